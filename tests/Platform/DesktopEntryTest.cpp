/*
 * Covers desktop entries in three stages: parsing the bytes of one entry, turning its Exec line
 * into an argument list, and scanning folders into a catalogue that answers by id, path and name.
 * The parsing and Exec tests work on literal input alone. The catalogue tests write real files
 * through Folders, and its temporary tree lives as long as the test's local object. The last test
 * works through the process environment, which it shares with whatever else runs in the same
 * program.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Platform/DesktopEntry.h"
#include "Platform/DesktopEntryCatalogue.h"

namespace {

using Args = std::optional<QStringList>;

TEST(DesktopEntry, ReadsTheDesktopEntryGroupOnly)
{
    // The bytes combine a key ahead of any group, a header ending in CRLF, a repeated key, spaces
    // around keys and values, and a second Desktop Entry group after another group. The first Name
    // wins over the repeated one, and neither Exec=evil nor Icon=replaced may reach the entry.
    const QByteArray file = "# comment\n"
                            "Name=Outside\n"
                            "[Desktop Entry]\r\n"
                            "Type=Application\n"
                            "Name=Text Editor\n"
                            "Name[de]=Texteditor\n"
                            "Name[de_CH]=Editor\n"
                            "Name = Second wins nothing\n"
                            "  Icon = org.gnome.TextEditor  \n"
                            "Exec=gnome-text-editor\\s--new-window %U\n"
                            "Path=/tmp\n"
                            "StartupWMClass=gnome-text-editor\n"
                            "NoDisplay=true\n"
                            "Hidden=false\n"
                            "[Desktop Action new]\n"
                            "Name=New Window\n"
                            "Exec=evil\n"
                            "[Desktop Entry]\n"
                            "Icon=replaced\n";
    const auto entry = DesktopEntry::parse(file);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isApplication());
    EXPECT_EQ(entry->name, "Text Editor");
    EXPECT_EQ(entry->icon, "org.gnome.TextEditor");
    // The file holds \s, which the parser turns into a space before the line is ever split. The
    // field code %U stays untouched at this stage.
    EXPECT_EQ(entry->exec, "gnome-text-editor --new-window %U");
    EXPECT_EQ(entry->path, "/tmp");
    EXPECT_EQ(entry->startupWmClass, "gnome-text-editor");
    EXPECT_TRUE(entry->noDisplay);
    EXPECT_FALSE(entry->hidden);

    // The lookup falls from the most specific key to the plain one. de_CH.UTF-8 loses its encoding
    // and finds Name[de_CH], de_AT has no key of its own and takes Name[de], and fr_FR, C and the
    // empty language end at the plain Name.
    const std::pair<const char *, const char *> names[] = {
        {"de_CH.UTF-8", "Editor"}, {"de_AT", "Texteditor"}, {"de", "Texteditor"},
        {"fr_FR", "Text Editor"},  {"C", "Text Editor"},     {"", "Text Editor"},
    };
    for (const auto &[language, name] : names)
        EXPECT_EQ(DesktopEntry::parse(file, QString::fromLatin1(language))->name, name) << language;
}

TEST(DesktopEntry, RefusesWhatIsNoEntry)
{
    // The two cases with NUL bytes pass a length, because a QByteArray made from a bare literal
    // would stop at the first NUL. The literal after \x7f is split since E is a hex digit and
    // would otherwise be read as part of the escape.
    const QByteArray cases[] = {
        "",
        "Type=Application\nName=No group\n",
        "[Desktop Action x]\nName=Other group\n",
        QByteArray("[Desktop Entry]\nName=\xff\xfe\x80\n"),
        QByteArray("[Desktop Entry]\nName=A\0B\n", 25),
        QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0", 12),
    };
    for (const QByteArray &bytes : cases)
        EXPECT_FALSE(DesktopEntry::parse(bytes)) << bytes.toHex().constData();
    // An empty group is still an entry, just not an application.
    EXPECT_FALSE(DesktopEntry::parse("[Desktop Entry]\n")->isApplication());
}

TEST(ExecLine, SplitsByTheQuotingRules)
{
    // An empty optional means the whole line is refused: an open quote, a trailing backslash, no
    // words at all or an empty program name. An empty quoted word after the program is kept as an
    // argument. Inside quotes the backslash goes away before a quote, $, backslash or backtick but
    // stays before n; outside quotes it joins the next space to the word.
    const std::pair<QString, Args> cases[] = {
        {"foo", QStringList{"foo"}},
        {"  foo   bar\tbaz ", QStringList{"foo", "bar", "baz"}},
        {"\"/opt/My App/run\" --x", QStringList{"/opt/My App/run", "--x"}},
        {"sh -c \"echo \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"", QStringList{"sh", "-c", "echo \"hi\" $HOME \\ `x`"}},
        {"app \"a\\nb\"", QStringList{"app", "a\\nb"}},
        {"app \"\"", QStringList{"app", ""}},
        {"app pre\"quoted part\"post", QStringList{"app", "prequoted partpost"}},
        {"app a\\ b", QStringList{"app", "a b"}},
        // Shell syntax is plain text: no substitution, no second command.
        {"foo $(rm -rf ~); echo `id` | cat > /tmp/x & 'single'",
         QStringList{"foo", "$(rm", "-rf", "~);", "echo", "`id`", "|", "cat", ">", "/tmp/x", "&", "'single'"}},
        {"foo \"unterminated", std::nullopt},
        {"foo \"ends in backslash\\", std::nullopt},
        {"foo trailing\\", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\"\" arg", std::nullopt},
    };
    for (const auto &[exec, expected] : cases)
        EXPECT_EQ(ExecLine::split(exec), expected) << exec.toStdString();
}

TEST(ExecLine, ExpandsFieldCodes)
{
    // The percent escapes would show any decoding on the way: %26 turned into & would cut the body
    // short and start another parameter.
    const QUrl mail(QStringLiteral("mailto:a@b.org?subject=Hi%20there&body=x%26y"));
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"));
    const QUrl other = QUrl::fromLocalFile(QStringLiteral("/tmp/c"));
    struct Case
    {
        QStringList args;
        QList<QUrl> targets;
        QStringList expected;
    };
    // %u and %U insert URLs, %f and %F local paths, so the mailto target drops out of the latter
    // and three targets give two paths. A code with nothing to insert removes an argument that
    // consists of it alone, but --name=%c keeps its text as --name=. A doubled percent is a
    // literal, so %%u yields the text %u and uses no target.
    const Case cases[] = {
        {{"app", "%u"}, {mail}, {"app", "mailto:a@b.org?subject=Hi%20there&body=x%26y"}},
        {{"app", "%u"}, {}, {"app"}},
        {{"app", "%U"}, {file, other}, {"app", "file:///tmp/a%20b.txt", "file:///tmp/c"}},
        {{"app", "%f"}, {file}, {"app", "/tmp/a b.txt"}},
        {{"app", "%F"}, {mail, file, other}, {"app", "/tmp/a b.txt", "/tmp/c"}},
        {{"app", "%f"}, {mail}, {"app"}},
        {{"app", "--open=%u"}, {mail}, {"app", "--open=mailto:a@b.org?subject=Hi%20there&body=x%26y"}},
        {{"app", "%i", "%c", "%k", "--name=%c", "100%%", "%"}, {}, {"app", "--name=", "100%", "%"}},
        {{"app", "%%u"}, {mail}, {"app", "%u"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExecLine::expand(c.args, c.targets), c.expected) << c.args.join(' ').toStdString();
    // A line whose program is only a field code starts nothing.
    EXPECT_FALSE(ExecLine::command(QStringLiteral("%u"), {}));
}

// A fixture tree of applications folders.
struct Folders
{
    // Deletes the whole tree when the fixture goes out of scope, so checks that touch the files
    // have to run before that.
    QTemporaryDir root;

    QString path(const QString &relative) const { return root.filePath(relative); }
    void write(const QString &relative, const QByteArray &text) const
    {
        // Opening a file for writing does not create its parent folders, so they are made first.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    static QByteArray app(const char *name, const char *extra = "")
    {
        // The extra keys go last, inside the same group, and have to bring their own newline.
        return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=true\n" + extra;
    }
};

TEST(DesktopEntryCatalogue, FindsEntriesByTheFolderRules)
{
    Folders f;
    f.write("home/a.desktop", Folders::app("Home A"));
    f.write("home/kde/kate.desktop", Folders::app("Kate"));
    f.write("home/kde/deeper/hidden-away.desktop", Folders::app("Too deep"));
    f.write("home/junk.desktop", "\x01\x02 not an entry");
    f.write("home/readme.txt", Folders::app("Not a desktop file"));
    f.write("home/gone.desktop", Folders::app("Gone", "Hidden=true\n"));
    f.write("home/menu-only.desktop", Folders::app("Menu only", "NoDisplay=true\n"));
    f.write("home/needs.desktop", Folders::app("Needs", "TryExec=/nonexistent/program\n"));
    f.write("home/has.desktop", Folders::app("Has", "TryExec=sh\n"));
    f.write("home/link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.org\n");
    f.write("system/a.desktop", Folders::app("System A"));
    f.write("system/gone.desktop", Folders::app("Shadowed by the hidden one"));
    f.write("system/junk.desktop", Folders::app("Junk above shadows nothing"));
    f.write("system/b.desktop", "[Desktop Entry]\nType=Application\nExec=b\n");
    QDir().mkpath(f.path("real"));
    f.write("real/linked.desktop", Folders::app("Linked"));
    ASSERT_TRUE(QFile::link(f.path("real"), f.path("flatpak")));
    ASSERT_TRUE(QFile::link(f.path("real/linked.desktop"), f.path("system/filelink.desktop")));

    // The order of the folders is their priority. The home copy of a.desktop wins over the system
    // one, and the hidden gone.desktop still claims its id. The unreadable junk.desktop claims
    // nothing, so the system file of that name is listed. A missing folder adds nothing and does
    // not stop the scan.
    const QList<AppEntry> entries =
        DesktopEntryCatalogue::scan({f.path("home"), f.path("system"), f.path("flatpak"), f.path("missing")}, {});
    QStringList seen;
    for (const AppEntry &e : entries)
        seen << e.id + QLatin1Char('=') + e.displayName();
    // An id is the path below the scanned folder with slashes turned into dashes, so
    // kde/kate.desktop becomes kde-kate.desktop, while the file one level deeper is left out.
    // Entries are expected in folder order and by id within a folder. The entry without a Name
    // still displays as b.
    EXPECT_EQ(seen, (QStringList{"a.desktop=Home A", "gone.desktop=Gone", "has.desktop=Has",
                                 "kde-kate.desktop=Kate", "link.desktop=Link", "menu-only.desktop=Menu only",
                                 "needs.desktop=Needs", "b.desktop=b", "filelink.desktop=Linked",
                                 "junk.desktop=Junk above shadows nothing", "linked.desktop=Linked"}));

    DesktopEntryCatalogue catalogue({});
    catalogue.setEntries(entries);
    // The lookup is dereferenced at once, so this is only for ids that the list above is known to
    // hold.
    const auto suggestable = [&](const char *id) { return catalogue.findId(QString::fromLatin1(id))->isSuggestable(); };
    EXPECT_TRUE(suggestable("a.desktop"));
    EXPECT_TRUE(suggestable("has.desktop"));
    EXPECT_FALSE(suggestable("gone.desktop"));
    EXPECT_FALSE(suggestable("menu-only.desktop"));
    EXPECT_FALSE(suggestable("needs.desktop"));
    EXPECT_FALSE(suggestable("link.desktop"));

    // The linked folder resolves; a linked file keeps its own name.
    const QString real = QFileInfo(f.path("real")).canonicalFilePath();
    EXPECT_EQ(catalogue.findId("linked.desktop")->identity, real + "/linked.desktop");
    // The path goes through the flatpak link, yet it has to reach the same entry whose identity
    // names the real folder.
    EXPECT_EQ(catalogue.find(f.path("flatpak/linked.desktop")), catalogue.findId("linked.desktop"));
    // Only the folder part is resolved here. Following the file link as well would give
    // real/linked.desktop, which is already the identity of another entry.
    EXPECT_EQ(catalogue.findId("filelink.desktop")->identity,
              QFileInfo(f.path("system")).canonicalFilePath() + "/filelink.desktop");
    // The program is the Exec word found on the search path with its links resolved, so the
    // expected value takes the same two steps instead of naming a fixed place.
    EXPECT_EQ(catalogue.findId("a.desktop")->program, QFileInfo(QStandardPaths::findExecutable("true")).canonicalFilePath());
}

TEST(DesktopEntryCatalogue, NamesUnknownEntriesAfterReadingThem)
{
    Folders f;
    f.write("elsewhere/org.example.Tool.desktop", Folders::app("Tool", "Icon=tool\n"));
    DesktopEntryCatalogue catalogue({});
    const QString path = f.path("elsewhere/org.example.Tool.desktop");
    // The first question about an unknown path is answered at once from the file name without its
    // suffix; the entry's own name comes after the changed signal.
    EXPECT_EQ(catalogue.nameOf(path), "org.example.Tool");
    // The spy starts after the call that sets off the reading, so the test relies on the signal
    // coming from the event loop inside wait. One emitted within nameOf would be missed.
    QSignalSpy changed(&catalogue, &DesktopEntryCatalogue::changed);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(catalogue.nameOf(path), "Tool");
    EXPECT_EQ(catalogue.iconOf(path), "tool");
    // With no file behind the path, the name taken from the path is the answer, so a caller has
    // something to show.
    EXPECT_EQ(catalogue.nameOf(f.path("elsewhere/missing.desktop")), "missing");
}

TEST(DesktopEntryCatalogue, ApplicationFoldersFollowTheEnvironment)
{
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", "/h");
    // The relative folder is dropped, the trailing slash of /b/ does not end up doubled, and the
    // second /a adds nothing because the first one keeps its place.
    qputenv("XDG_DATA_DIRS", "/a:relative:/b/:/a");
    EXPECT_EQ(DesktopEntryCatalogue::applicationFolders(), (QStringList{"/h/applications", "/a/applications", "/b/applications"}));
    qunsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(DesktopEntryCatalogue::applicationFolders(),
              (QStringList{"/h/applications", "/usr/local/share/applications", "/usr/share/applications"}));
    qputenv("XDG_DATA_HOME", home);
    if (dirs.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", dirs);
}

} // namespace
