// The contact directory, the favourite contact tile and the quick-send composer.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

#include "Preferences.h"
#include "Widgets/Contacts/ContactDirectory.h"
#include "Widgets/Contacts/ContactTileModel.h"
#include "Widgets/Contacts/ContactUrls.h"
#include "Widgets/Contacts/ContactsPrefs.h"
#include "Widgets/Contacts/QuickSendModel.h"
#include "fakes/FakeDesktopApps.h"
#include "fakes/FakeUrlOpener.h"
#include "harness/Eventually.h"
#include "harness/TempConfig.h"

namespace {

ContactTarget phone(const char *name, const char *value, const char *label = "mobile")
{
    return {QString::fromUtf8(name), QString::fromUtf8(value), QString::fromUtf8(label), false};
}
ContactTarget mail(const char *name, const char *value, const char *label = "home")
{
    return {QString::fromUtf8(name), QString::fromUtf8(value), QString::fromUtf8(label), true};
}

TEST(ContactDirectory, VCardsBecomeTargets)
{
    // Six cards: a full one, one named by FN alone, one named by ORG alone, one without a name,
    // one whose name is not valid UTF-8 and one that is never closed.
    const QByteArray vcf = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berger;Anna;;;\r\nFN:Anna Berger\r\n"
                           "TEL;TYPE=CELL,VOICE:+1 (555) 010-22 33\r\nTEL:0044 20\r\n"
                           "EMAIL;TYPE=INTERNET,WORK:Anna.Berger@Example.COM\r\nEMAIL:a@b.c\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Only Formatted\r\nTEL;TYPE=HOME:12\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Acme Inc.;Sales\r\nTEL;TYPE=PREF,WORK:555\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:nobody@example.com\r\nEND:VCARD\r\n"
                           "garbage between cards\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:\xff\xfe;x\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Never Ended\r\n";
    // Numbers keep a leading plus and their digits. TYPE words such as VOICE, INTERNET and PREF
    // give no label, CELL becomes mobile, and an entry without TYPE is labelled phone or email. Of
    // an ORG the part before the semicolon is the name. A card's numbers come before its
    // addresses.
    const QList<ContactTarget> expected{
        phone("Anna Berger", "+15550102233"),
        phone("Anna Berger", "004420", "phone"),
        mail("Anna Berger", "Anna.Berger@Example.COM", "work"),
        mail("Anna Berger", "a@b.c", "email"),
        phone("Only Formatted", "12", "home"),
        phone("Acme Inc.", "555", "work"),
    };
    const QList<AddressCard> cards = AddressBook::parseVCards(vcf);
    EXPECT_EQ(ContactDirectory::targetsOf(cards).mid(0, expected.size()), expected);
    // A card without N, FN and ORG names nobody and is left out, as are broken ones.
    EXPECT_EQ(ContactDirectory::targetsOf(cards).size(), expected.size());
}

TEST(ContactDirectory, ReadsTheVCardFolderOneLevelDeep)
{
    QTemporaryDir dir;
    // An ASSERT in a lambda leaves the lambda alone, not the test. The file is closed, and so
    // written out, when f goes out of scope, which is before the folder is read.
    auto write = [&](const QString &relative, const QByteArray &text) {
        QDir().mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    auto card = [](const char *fn) { return "BEGIN:VCARD\nVERSION:3.0\nFN:" + QByteArray(fn) + "\nEMAIL:x@y.z\nEND:VCARD\n"; };
    write("contacts/top.vcf", card("Top"));
    write("contacts/book/abc.vcf", card("Nested"));
    write("contacts/book/deeper/no.vcf", card("Too Deep"));
    write("contacts/notes.txt", card("Not A VCard"));

    // A missing folder gives nullopt and not an empty list. ContactDirectory takes nullopt from
    // its reader as no address book, and reports denied.
    EXPECT_EQ(AddressBook::readVCardFolder(dir.filePath("missing")), std::nullopt);
    const auto cards = AddressBook::readVCardFolder(dir.filePath("contacts"));
    ASSERT_TRUE(cards);
    QStringList names;
    for (const AddressCard &c : *cards)
        names << c.formattedName;
    EXPECT_EQ(names, (QStringList{"Top", "Nested"}));
}

TEST(ContactDirectory, Suggestions)
{
    // The last two names test the order beyond ASCII. U+FF21 has to sort before U+1F600, which is
    // code point order; a comparison of UTF-16 units would swap them, since the emoji starts with
    // the surrogate D83D.
    const QList<ContactTarget> entries{
        phone("Zoe Andersen", "+15551234"),
        mail("Zoe Andersen", "Zoe@Example.com"),
        phone("Andrea Bell", "+4479001212"),
        phone("Bob", "12"),
        phone("\U0001F600 Smiley", "+155512999"),
        phone("\uFF21 Fullwidth", "+155512888"),
    };
    auto names = [&](const char *query, bool emailsOnly) {
        QStringList out;
        for (const ContactTarget &t : ContactDirectory::suggestions(entries, QString::fromUtf8(query), emailsOnly))
            out << t.name + '|' + t.value;
        return out;
    };
    EXPECT_TRUE(names("   ", false).isEmpty());
    // Names that begin with the query first, then the rest, each in name order.
    EXPECT_EQ(names("and", false), (QStringList{"Andrea Bell|+4479001212", "Zoe Andersen|+15551234",
                                                "Zoe Andersen|Zoe@Example.com"}));
    // Two digits match as text only; three or more match any number's digits.
    EXPECT_EQ(names("12", false), (QStringList{"Andrea Bell|+4479001212", "Bob|12", "Zoe Andersen|+15551234",
                                               "\uFF21 Fullwidth|+155512888", "\U0001F600 Smiley|+155512999"}));
    // The digits 55512 are looked for inside each number's digits: +15551234 contains them, while
    // 12 and +4479001212 do not.
    EXPECT_EQ(names("(555) 12", false), (QStringList{"Zoe Andersen|+15551234", "\uFF21 Fullwidth|+155512888",
                                                     "\U0001F600 Smiley|+155512999"}));
    EXPECT_EQ(names("zoe@example", false), (QStringList{"Zoe Andersen|Zoe@Example.com"}));
    EXPECT_EQ(names("zoe", true), (QStringList{"Zoe Andersen|Zoe@Example.com"}));

    QList<ContactTarget> many;
    for (int i = 0; i < 7; ++i)
        many << phone("Sam", "1");
    EXPECT_EQ(ContactDirectory::suggestions(many, "sam", false).size(), ContactDirectory::maxSuggestions);
}

TEST(ContactDirectory, AccessFollowsWhetherAnAddressBookAnswers)
{
    // The reader runs on another thread than the test, so what they share is atomic.
    std::atomic<int> reads = 0;
    std::atomic<bool> answers = false;
    ContactDirectory directory([&]() -> std::optional<QList<AddressCard>> {
        ++reads;
        if (!answers)
            return std::nullopt;
        AddressCard c;
        c.givenName = "Ann";
        c.emails = {{"ann@example.com", {}}};
        return QList<AddressCard>{c};
    });
    QSignalSpy access(&directory, &ContactDirectory::accessChanged);
    directory.load();
    ASSERT_TRUE(access.wait(2000));
    EXPECT_EQ(directory.access(), ContactDirectory::Access::denied);
    EXPECT_TRUE(directory.entries().isEmpty());
    EXPECT_TRUE(directory.suggestions("ann", false).isEmpty());

    // The next showing asks again, and now the address book is there.
    answers = true;
    // A second load() while the first is under way starts no further read, and neither does one
    // after access is granted. Four calls thus make two reads: one denied, one granted.
    directory.load();
    directory.load();
    ASSERT_TRUE(access.wait(2000));
    EXPECT_EQ(directory.access(), ContactDirectory::Access::granted);
    EXPECT_EQ(directory.entries().size(), 1);
    directory.load();
    QTest::qWait(20);
    EXPECT_EQ(reads, 2);
}

TEST(ContactDirectory, ASlowAddressBookCountsAsNoAnswer)
{
    std::atomic<bool> release = false;
    // The reader blocks until release is set. With a limit of 30 the directory gives up first and
    // reports denied, though this address book would have answered.
    ContactDirectory directory(
        [&]() -> std::optional<QList<AddressCard>> {
            while (!release)
                QThread::msleep(5);
            return QList<AddressCard>{};
        },
        30);
    QSignalSpy access(&directory, &ContactDirectory::accessChanged);
    directory.load();
    ASSERT_TRUE(access.wait(2000));
    EXPECT_EQ(directory.access(), ContactDirectory::Access::denied);
    // Ends the reader's loop, which refers to a local of this test and must not outlive it. The
    // wait then lets the late empty list arrive, which would turn access to granted if it were
    // taken.
    release = true;
    QTest::qWait(50);
    EXPECT_EQ(directory.access(), ContactDirectory::Access::denied) << "a late answer is dropped";
}

TEST(ContactUrls, EverythingIsPercentEncoded)
{
    // Signs with a meaning in a URL are encoded so that typed text stays in its field: in the
    // body, & would start another field and # would end the query; in the address, ? would start
    // the fields. A line break in the subject becomes one space, so Bcc stays part of the subject,
    // while in the body it becomes %0D%0A. Other letters are encoded as UTF-8, é as %C3%A9.
    const struct
    {
        QUrl url;
        const char *encoded;
    } cases[] = {
        {ContactUrls::tel("+41790001122"), "tel:+41790001122"},
        {ContactUrls::sms("+41790001122", "Hi & bye?#"), "sms:+41790001122?body=Hi%20%26%20bye%3F%23"},
        {ContactUrls::mailto("a?cc=x@evil.org&b#c@example.org"), "mailto:a%3Fcc%3Dx@evil.org%26b%23c@example.org"},
        {ContactUrls::mailto("a@b.c", "Hi\r\nBcc: x@y.z", "line 1\nline 2 é"),
         "mailto:a@b.c?subject=Hi%20Bcc%3A%20x%40y.z&body=line%201%0D%0Aline%202%20%C3%A9"},
        {ContactUrls::faceTime("+4179"), "facetime:+4179"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.url.toEncoded(), QByteArray(c.encoded));
}

TEST(ContactTile, InitialsDigitsAndChoice)
{
    // The initials come from the first two words, so anna maria berger gives AM. Spaces around and
    // between words do not count, and an emoji is taken whole, although it is two UTF-16 units in
    // a QString.
    const struct
    {
        const char *name;
        const char *initials;
    } names[] = {{"anna maria berger", "AM"}, {"  Anna   Berger ", "AB"}, {"Cher", "C"}, {"", ""},
                 {"émile zola", "ÉZ"}, {"\U0001F600 Smile", "\U0001F600S"}};
    for (const auto &n : names)
        EXPECT_EQ(ContactTileModel::initialsOf(QString::fromUtf8(n.name)), QString::fromUtf8(n.initials)) << n.name;
    EXPECT_EQ(ContactDirectory::phoneDigits("+1 (555) 010-22 33 ext"), "+15550102233");
    // Arabic-Indic digits are digits as well and are kept as they are, not turned into 0 to 9.
    EXPECT_EQ(ContactDirectory::phoneDigits("\u0661\u0662\u0663"), "\u0661\u0662\u0663");

    const ContactTarget annMail = mail("Ann", "ann@example.com");
    // For a chosen address the first number under exactly the same name is added: Ann Other is
    // passed over and +2 wins against +3. A chosen number is kept as it is, so +3 stays, and gets
    // the address instead. With nothing to add the other half stays empty.
    const QList<ContactTarget> both{phone("Ann Other", "+1"), phone("Ann", "+2"), mail("Ann", "ann@example.com"),
                                    phone("Ann", "+3")};
    EXPECT_EQ(ContactTileModel::chosen(annMail, both), (FavoriteContact{"Ann", QString("+2"), QString("ann@example.com")}));
    EXPECT_EQ(ContactTileModel::chosen(annMail, {annMail}), (FavoriteContact{"Ann", {}, QString("ann@example.com")}));
    EXPECT_EQ(ContactTileModel::chosen(phone("Ann", "+3"), both), (FavoriteContact{"Ann", QString("+3"), QString("ann@example.com")}));
}

TEST(ContactTile, ButtonsOpenTheirAddresses)
{
    TempConfig config;
    FakeUrlOpener opener;
    FakeDesktopApps apps;
    // Set before the tile is made; without a program for this scheme faceTime() opens nothing.
    apps.handlers = {QStringLiteral("x-scheme-handler/facetime")};
    ContactTileModel tile;
    ContactsPrefs::shared().setFavoriteContact(FavoriteContact{"Ann", QString("+41 (79) 000-11"), QString("a&b@c.d")});
    EXPECT_TRUE(tile.hasPhone());
    tile.call();
    tile.faceTime();
    tile.message();
    tile.email();
    // One URL for each call above, in order. Numbers lose spaces, brackets and dashes, and
    // fromEncoded keeps the %26 of the expected address encoded.
    EXPECT_EQ(opener.opened, (QList<QUrl>{QUrl("tel:+417900011"), QUrl::fromEncoded("facetime:+417900011"),
                                          QUrl("sms:+417900011"), QUrl::fromEncoded("mailto:a%26b@c.d")}));

    ContactsPrefs::shared().setFavoriteContact(FavoriteContact{"Ann", {}, QString("a@c.d")});
    opener.opened.clear();
    tile.call();
    EXPECT_TRUE(opener.opened.isEmpty());
    tile.remove();
    EXPECT_FALSE(tile.hasContact());
}

// The video-call button is offered only where the desktop has a program for its address.
TEST(ContactTile, VideoCallOnlyWhereSomethingTakesIt)
{
    TempConfig config;
    FakeUrlOpener opener;
    FakeDesktopApps apps;
    ContactsPrefs::shared().setFavoriteContact(FavoriteContact{"Ann", QString("+4179"), {}});
    {
        // This tile exists while no program is registered. faceTime() must do nothing even when
        // called directly, so the one URL comes from call().
        ContactTileModel tile;
        EXPECT_TRUE(tile.hasPhone());
        EXPECT_FALSE(tile.canVideoCall());
        tile.faceTime();
        tile.call();
        EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("tel:+4179")}) << "no address nothing would open";
    }
    apps.handlers = {QStringLiteral("x-scheme-handler/facetime")};
    ContactTileModel tile;
    EXPECT_TRUE(tile.canVideoCall());
    ContactsPrefs::shared().setFavoriteContact(FavoriteContact{"Ann", {}, QString("a@c.d")});
    EXPECT_FALSE(tile.canVideoCall()) << "no number to call";
    ContactsPrefs::shared().setFavoriteContact(std::nullopt);
}

TEST(QuickSend, TypedTargets)
{
    using C = QuickSendModel::Channel;
    // The text is trimmed and stays the name, while the value of a number is reduced to plus and
    // digits. An address is accepted in both channels, a number just for messages. Refused are
    // 12345, which is too short, a number written with dots, and an address whose domain has no
    // dot.
    const struct
    {
        const char *typed;
        C channel;
        std::optional<ContactTarget> target;
    } cases[] = {
        {" +1 (555) 010-2233 ", C::message, ContactTarget{"+1 (555) 010-2233", "+15550102233", "typed", false}},
        {"+1 (555) 010-2233", C::email, std::nullopt},
        {"ann@example.com", C::message, ContactTarget{"ann@example.com", "ann@example.com", "typed", true}},
        {"ann@example.com", C::email, ContactTarget{"ann@example.com", "ann@example.com", "typed", true}},
        {"12345", C::message, std::nullopt},
        {"555.010.2233", C::message, std::nullopt},
        {"ann@localhost", C::message, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuickSendModel::typedTarget(QString::fromUtf8(c.typed), c.channel), c.target) << c.typed;
}

TEST(QuickSend, ComposerPicksAndSends)
{
    FakeDesktopApps apps;
    // Answers come later instead of inside send(), so the sending state can be observed.
    apps.deferred = true;
    ContactDirectory directory([] { return std::nullopt; });
    directory.setEntriesForTest({phone("Ann", "+15550102233"), mail("Ann", "ann@example.com")});
    QuickSendModel composer(&directory);

    // A number already in the directory is not offered twice.
    composer.setQuery("+15550102233");
    EXPECT_EQ(composer.suggestions().size(), 1);
    EXPECT_EQ(composer.pickFirst(), int(QuickSendModel::Field::body));

    composer.setChannel(QuickSendModel::Channel::email);
    composer.setQuery("nobody matches");
    // -1 stands for nothing picked; otherwise the result is the field to go to next, as an int.
    EXPECT_EQ(composer.pickFirst(), -1);
    // A phone target switches back to messages.
    EXPECT_EQ(composer.pick(phone("Ann", "+15550102233")), QuickSendModel::Field::body);
    EXPECT_EQ(composer.channel(), QuickSendModel::Channel::message);

    composer.setText(" \n ");
    EXPECT_FALSE(composer.canSend());
    // Blank text cannot be sent, but the spaces around real text are kept and arrive as %20%20 at
    // both ends.
    composer.setText("  hi & bye  ");
    ASSERT_TRUE(composer.canSend());
    composer.send();
    EXPECT_TRUE(composer.isSending());
    EXPECT_FALSE(composer.canSend());
    ASSERT_TRUE(eventually([&] { return !composer.isSending(); }));
    EXPECT_EQ(apps.urls.value(0), QUrl::fromEncoded("sms:+15550102233?body=%20%20hi%20%26%20bye%20%20"));
    EXPECT_TRUE(composer.statusOk());
    EXPECT_TRUE(composer.text().isEmpty());
    EXPECT_TRUE(composer.hasRecipient());

    // No handler: the text stays, and the status says what to check.
    apps.result = DesktopApps::Result::NoHandler;
    // Picking an address does not switch the channel to e-mail, so it is set first.
    composer.setChannel(QuickSendModel::Channel::email);
    composer.pick(mail("Ann", "ann@example.com"));
    EXPECT_EQ(composer.channel(), QuickSendModel::Channel::email) << "an address keeps the channel";
    composer.setSubject("Hello");
    composer.setText("body");
    composer.send();
    ASSERT_TRUE(eventually([&] { return !composer.isSending(); }));
    EXPECT_FALSE(composer.statusOk());
    EXPECT_EQ(composer.text(), "body");
    EXPECT_EQ(apps.urls.value(1), QUrl::fromEncoded("mailto:ann@example.com?subject=Hello&body=body"));

    // Texts go to numbers only: an address in the message channel fails without asking anyone.
    apps.result = DesktopApps::Result::Opened;
    composer.setChannel(QuickSendModel::Channel::message);
    // The address and the text of the failed mail are still set, and the fake would now report
    // success, so the failure can come from the composer alone. No third URL reaches the fake.
    composer.send();
    ASSERT_TRUE(eventually([&] { return !composer.isSending(); }));
    EXPECT_FALSE(composer.statusOk());
    EXPECT_EQ(apps.urls.size(), 2);
}

} // namespace
