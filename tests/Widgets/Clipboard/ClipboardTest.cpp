// The clipboard history: which copies are recorded, in what order, and how they show.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Platform/ClipboardWriter.h"
#include "Widgets/Clipboard/ClipboardMonitor.h"
#include "harness/FreshPreferences.h"

namespace {

// A clipboard the test fills by hand, and a monitor over it that checks 10 ms after a change.
struct Fixture
{
    // Owned here and lent to the monitor as a raw pointer. It is declared before the monitor, as
    // is the flag below, so both exist for as long as the monitor can call back.
    std::unique_ptr<QMimeData> content = std::make_unique<QMimeData>();
    bool enabled = true;
    // Both callbacks read the members at the time of the call, so a test can swap the content or
    // flip the flag without telling the monitor. They capture this, so a Fixture must stay where
    // it was built.
    ClipboardMonitor monitor{ClipboardMonitor::Source{[this] { return content.get(); }, [this] { return enabled; }}, 10};

    // Replaces the content first and then reports the change. The previous QMimeData is freed, so
    // pointers from earlier reads are dead after this. A hint adds a second format beside the
    // text; without one the text stands alone.
    void copy(const QString &text, const char *hint = nullptr, const QByteArray &hintData = {})
    {
        content = std::make_unique<QMimeData>();
        content->setText(text);
        if (hint)
            content->setData(QString::fromLatin1(hint), hintData);
        monitor.noteChange();
    }
    // Until the noted change is judged, however late a loaded machine runs the check.
    void settle()
    {
        // Waiting runs the event loop, which the check's timer needs in order to fire. With no
        // check pending this returns at once.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !monitor.isCheckPending(); }, 5000));
    }
};

TEST(ClipboardMonitor, RecordsOnlyWhatTheRulesAllow)
{
    Fixture f;
    // Set directly and not through copy(), so no change is reported to the monitor.
    f.content->setText(QStringLiteral("at launch"));
    f.settle();
    EXPECT_TRUE(f.monitor.items().isEmpty()) << "content at launch counts as seen";

    // Of a burst inside one check interval only the last copy counts.
    f.copy(QStringLiteral("first"));
    // The event loop does not run between the two copies, so the first text is already replaced
    // when the check reads.
    f.copy(QStringLiteral("second"));
    f.settle();
    EXPECT_EQ(f.monitor.items(), QStringList{QStringLiteral("second")});

    // Each of these is reported and judged like a normal copy but must leave the history as it
    // was. The concealed type hides by being present, even with empty data, while the password
    // manager hint depends on its value. The last text is one character over the limit.
    const struct
    {
        const char *what;
        QString text;
        const char *hint;
        QByteArray hintData;
    } ignored[] = {
        {"concealed", QStringLiteral("hunter2"), "org.nspasteboard.ConcealedType", {}},
        {"password manager secret", QStringLiteral("hunter2"), "x-kde-passwordManagerHint", "secret"},
        {"spaces only", QStringLiteral("   "), nullptr, {}},
        {"line breaks only", QStringLiteral("\n\r\n"), nullptr, {}},
        {"too long", QString(ClipboardMonitor::maxLength + 1, QLatin1Char('x')), nullptr, {}},
    };
    for (const auto &c : ignored) {
        f.copy(c.text, c.hint, c.hintData);
        f.settle();
        EXPECT_EQ(f.monitor.items(), QStringList{QStringLiteral("second")}) << c.what;
    }

    // A hint that is not "secret" hides nothing.
    f.copy(QStringLiteral("  word  "), "x-kde-passwordManagerHint", "public");
    f.settle();
    EXPECT_EQ(f.monitor.items().value(0), QStringLiteral("  word  ")) << "stored as copied";

    // Content without text.
    f.content = std::make_unique<QMimeData>();
    // copy() would add text, so the image is put in place and reported by hand. The two entries
    // still there are "  word  " and "second".
    f.content->setImageData(QImage(2, 2, QImage::Format_RGB32));
    f.monitor.noteChange();
    f.settle();
    EXPECT_EQ(f.monitor.items().size(), 2);
}

// A read that its owner did not answer in time is not a change seen: it is read again, a few
// times, then given up until the next copy.
TEST(ClipboardMonitor, AnUnansweredReadIsReadAgain)
{
    // Three ways a read can come back without an answer: a null pointer, data that lists no
    // formats, and a text format whose bytes are empty. Each call makes a new object, which the
    // source below takes over.
    const struct
    {
        const char *what;
        std::function<QMimeData *()> unanswered;
    } cases[] = {
        {"no data", [] { return nullptr; }},
        {"no formats", [] { return new QMimeData; }},
        {"text offered, none came", [] {
             auto *data = new QMimeData;
             data->setData(QStringLiteral("text/plain"), QByteArray());
             return data;
         }},
    };
    for (const auto &c : cases) {
        // Keeps the object of the latest read alive after the callback returns. Like the counters,
        // it is declared before the monitor that reads through it.
        std::unique_ptr<QMimeData> shown;
        int reads = 0;
        int answeredFrom = 3;
        // Counts every read and answers from number answeredFrom on. With 3, the first two reads
        // go unanswered and the third brings "late".
        ClipboardMonitor monitor{ClipboardMonitor::Source{[&]() -> const QMimeData * {
                                                              if (++reads < answeredFrom) {
                                                                  shown.reset(c.unanswered());
                                                              } else {
                                                                  shown = std::make_unique<QMimeData>();
                                                                  shown->setText(QStringLiteral("late"));
                                                              }
                                                              return shown.get();
                                                          },
                                                          [] { return true; }},
                                 10};
        int readingChanges = 0;
        QObject::connect(&monitor, &ClipboardMonitor::readingChanged, [&] { ++readingChanges; });
        monitor.noteChange();
        // Still reading while the owner has not answered: renderings of the tile wait for it.
        EXPECT_TRUE(monitor.isReading()) << c.what;
        // The check stays pending across the repeated reads, so this one wait covers all of them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.isCheckPending(); }, 5000));
        EXPECT_EQ(monitor.items(), QStringList{QStringLiteral("late")}) << c.what;
        EXPECT_EQ(reads, 3) << c.what;
        EXPECT_FALSE(monitor.isReading()) << c.what;
        // One change when reading begins and one when it ends; the repeated reads in between do
        // not toggle it.
        EXPECT_EQ(readingChanges, 2) << c.what;

        reads = 0;
        // Far more than the monitor will try, so this owner never answers.
        answeredFrom = 100;
        monitor.noteChange();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.isCheckPending(); }, 5000));
        // The first read does not count as a reread, hence the added one. Giving up ends the
        // reading state and leaves the history alone.
        EXPECT_EQ(reads, 1 + ClipboardMonitor::maxRereads) << c.what << ": an owner that never answers";
        EXPECT_FALSE(monitor.isReading()) << c.what << ": an owner that never answers";
        EXPECT_EQ(monitor.items(), QStringList{QStringLiteral("late")}) << c.what;
    }
}

TEST(ClipboardMonitor, DisabledKindRecordsNothingUntilTheNextCopy)
{
    Fixture f;
    f.enabled = false;
    f.copy(QStringLiteral("while disabled"));
    f.settle();
    // The copy has already been judged and dropped. Enabling again does not look back at it,
    // although it is still the clipboard's content.
    f.enabled = true;
    f.settle();
    EXPECT_TRUE(f.monitor.items().isEmpty());
    f.copy(QStringLiteral("after"));
    f.settle();
    EXPECT_EQ(f.monitor.items(), QStringList{QStringLiteral("after")});
}

TEST(ClipboardMonitor, HistoryOrderAndCapacity)
{
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    // recorded() takes a list and returns the new one, newest first. Recording A again moves it to
    // the front instead of adding a second A.
    EXPECT_EQ(ClipboardMonitor::recorded(ClipboardMonitor::recorded({a}, b), a), (QStringList{a, b}));

    // Canonically equivalent texts are one entry: the precomposed é replaces e + accent.
    const QString decomposed = QStringLiteral("cafe\u0301");
    const QString precomposed = QStringLiteral("caf\u00e9");
    EXPECT_EQ(ClipboardMonitor::recorded({decomposed, b}, precomposed), (QStringList{precomposed, b}));

    // One entry more than fits: "1", the oldest, falls off the end, leaving "21" down to "2".
    QStringList items;
    for (int i = 1; i <= 21; ++i)
        items = ClipboardMonitor::recorded(items, QString::number(i));
    ASSERT_EQ(items.size(), ClipboardMonitor::limit);
    EXPECT_EQ(items.first(), QStringLiteral("21"));
    EXPECT_EQ(items.last(), QStringLiteral("2"));
}

TEST(ClipboardMonitor, DisplayFormIsOneLine)
{
    // A run of line breaks, \r\n included, becomes a single space, and the ends are trimmed.
    // Spaces next to a break are kept: in the last row the space before the newline, the newline
    // and the space after it make three.
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("one\n\nthree"), QStringLiteral("one three")},
        {QStringLiteral("  word  "), QStringLiteral("word")},
        {QStringLiteral("a\r\nb\rc\u2028d\u0085e\ff"), QStringLiteral("a b c d e f")},
        {QStringLiteral("\t x \n y\t"), QStringLiteral("x   y")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClipboardMonitor::displayForm(c.text), c.shown) << c.text.toStdString();
}

TEST(ClipboardMonitor, FollowsTheDesktopClipboard)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    ClipboardMonitor monitor(
        {[clipboard] { return clipboard->mimeData(QClipboard::Clipboard); }, [] { return true; }}, 10);
    monitor.start();

    // setMimeData() takes ownership, so the test does not delete this.
    auto *secret = new QMimeData;
    secret->setText(QStringLiteral("s3cret"));
    secret->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
    clipboard->setMimeData(secret, QClipboard::Clipboard);
    // Nothing signals that a copy was ignored, so the test waits a fixed time, several times the
    // 10 ms check.
    QTest::qWait(60);
    EXPECT_TRUE(monitor.items().isEmpty());

    // Our own copies go out as plain text and come back like any other.
    SystemClipboardWriter().setText(QStringLiteral("plain"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.items().isEmpty(); }, 5000));
    EXPECT_EQ(monitor.items(), QStringList{QStringLiteral("plain")});
    EXPECT_EQ(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});

    // The primary selection is not the clipboard.
    clipboard->setText(QStringLiteral("selected"), QClipboard::Selection);
    QTest::qWait(60);
    EXPECT_EQ(monitor.items().size(), 1);
}

// Nothing watches the clipboard while the tile is not on the bar.
TEST(ClipboardMonitor, WatchesOnlyWhileTheTileIsOnTheBar)
{
    FreshPreferences prefs;
    prefs->setEnabledWidgets({WidgetKind::clock});
    QClipboard *clipboard = QGuiApplication::clipboard();
    // With preferences given, the enabled widgets decide whether start() begins to follow.
    ClipboardMonitor monitor({[clipboard] { return clipboard->mimeData(QClipboard::Clipboard); }, [] { return true; },
                              prefs.prefs.get()},
                             10);
    monitor.start();
    EXPECT_FALSE(monitor.isFollowing());
    clipboard->setText(QStringLiteral("unseen"));
    QTest::qWait(60);
    EXPECT_TRUE(monitor.items().isEmpty());

    prefs->setEnabledWidgets({WidgetKind::clipboard});
    // The preference change takes effect at once, with no turn of the event loop. "unseen" is on
    // the clipboard at this moment, but the list below must hold "seen" alone.
    EXPECT_TRUE(monitor.isFollowing());
    clipboard->setText(QStringLiteral("seen"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.items() == QStringList{QStringLiteral("seen")}; }, 2000));
    prefs->setEnabledWidgets({});
    EXPECT_FALSE(monitor.isFollowing());
}

} // namespace
