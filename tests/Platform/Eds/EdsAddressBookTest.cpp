/*
 * Checks which source AddressBook reads from, against a real data server on a private bus and a
 * vCard file on disk. The test first reads with the server empty, then adds a contact through the
 * server's own client library and reads again. The two steps depend on their order, since the
 * first needs a server without contacts. The server is shared by the suite through a static
 * pointer.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#pragma push_macro("signals")
#undef signals
#include <libebook/libebook.h>
#pragma pop_macro("signals")

#include "Platform/AddressBook.h"
#include "harness/DataServerBus.h"

namespace {

// A real data server on a bus of its own (see DataServerBus).
class EdsAddressBookTest : public ::testing::Test
{
protected:
    // One server serves the whole suite, so a contact added by one test is still there for the
    // next.
    static void SetUpTestSuite() { server = new DataServerBus; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server->bus().isUp()) << server->bus().error().toStdString();
        // Looks for the installed service file up front, so a machine without the server fails
        // here with a readable reason instead of in a later read.
        ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.gnome.evolution.dataserver.AddressBook10.service")))
            << "evolution-data-server is not installed (scripts/setup.sh installs it)";
    }

    // Adds a card to the server's own address book, as a contacts program would.
    static bool addToServer(const char *vcard)
    {
        // One error variable serves the whole chain. Each call runs only if the one before it
        // succeeded, so the first failure is the one reported below.
        GError *error = nullptr;
        ESourceRegistry *registry = e_source_registry_new_sync(nullptr, &error);
        bool ok = false;
        if (registry) {
            ESource *book = e_source_registry_ref_builtin_address_book(registry);
            // The 10 is the number of seconds the call may wait for the address book to report
            // that it is connected.
            EClient *client = e_book_client_connect_sync(book, 10, nullptr, &error);
            if (client) {
                EContact *contact = e_contact_new_from_vcard(vcard);
                ok = e_book_client_add_contact_sync(E_BOOK_CLIENT(client), contact, E_BOOK_OPERATION_FLAG_NONE,
                                                    nullptr, nullptr, &error);
                g_object_unref(contact);
                g_object_unref(client);
            }
            g_object_unref(book);
            g_object_unref(registry);
        }
        if (error)
            ADD_FAILURE() << error->message;
        // Frees the error if there is one and does nothing on null, so both outcomes pass through
        // here.
        g_clear_error(&error);
        return ok;
    }

    static DataServerBus *server;
};

DataServerBus *EdsAddressBookTest::server = nullptr;

// An empty server lets the vCard folder speak; once the server holds someone, it is the one
// address book read.
TEST_F(EdsAddressBookTest, TheServerAnswersBeforeTheVCardFolder)
{
    const QString folder = AddressBook::vCardFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/folk.vcf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lind;Ada;;;\r\nTEL;TYPE=HOME:+1 555 0100\r\nEND:VCARD\r\n");
    // Closing flushes the card to disk; before that, the reader could find an empty or partial
    // file.
    file.close();

    std::optional<QList<AddressCard>> cards = AddressBook::readAll(10);
    ASSERT_TRUE(cards.has_value());
    ASSERT_EQ(cards->size(), 1);
    EXPECT_EQ(cards->at(0).givenName, QStringLiteral("Ada"));

    ASSERT_TRUE(addToServer("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Østby;Jørn;;;\r\nORG:Harbour Works\r\n"
                            "TEL;TYPE=CELL:+47 400 00 000\r\nEMAIL;TYPE=WORK,INTERNET:jorn@example.org\r\n"
                            "END:VCARD\r\n"));
    cards = AddressBook::readAll(10);
    ASSERT_TRUE(cards.has_value());
    // Still one card, although the folder file is unchanged: the two sources are not merged, and
    // Ada gives way to the server's contact.
    ASSERT_EQ(cards->size(), 1);
    const AddressCard &jorn = cards->at(0);
    EXPECT_EQ(jorn.givenName, QStringLiteral("Jørn"));
    EXPECT_EQ(jorn.familyName, QStringLiteral("Østby"));
    EXPECT_EQ(jorn.organisation, QStringLiteral("Harbour Works"));
    ASSERT_EQ(jorn.phones.size(), 1);
    EXPECT_EQ(jorn.phones[0].value, QStringLiteral("+47 400 00 000"));
    // The card says CELL, and the types are expected in lower case.
    EXPECT_EQ(jorn.phones[0].types, QStringList{QStringLiteral("cell")});
    ASSERT_EQ(jorn.emails.size(), 1);
    EXPECT_EQ(jorn.emails[0].value, QStringLiteral("jorn@example.org"));
    // The address carries two types, WORK and INTERNET, so this looks for one of them instead of
    // comparing the whole list.
    EXPECT_TRUE(jorn.emails[0].types.contains(QStringLiteral("work")));
}

} // namespace
