/*
 * Shows the stored favourite contact and opens addresses for calling, texting or mailing it. The
 * contact is read from ContactsPrefs at each use and not cached, so the tile follows the
 * preference through its change signal. choose() completes a picked target from the directory and
 * stores it, and that signal then updates the properties. Only the answer about a video-call
 * handler is kept here, since it arrives through a callback.
 */
#include "Widgets/Contacts/ContactTileModel.h"

#include <QPointer>

#include "Platform/DesktopApps.h"
#include "Platform/IcuText.h"
#include "Platform/UrlOpener.h"
#include "Widgets/Contacts/ContactUrls.h"
#include "Widgets/Contacts/ContactsPrefs.h"

ContactTileModel::ContactTileModel(QObject *parent)
    : QObject(parent)
{
    connect(&ContactsPrefs::shared(), &ContactsPrefs::favoriteContactChanged, this, &ContactTileModel::changed);
    // Asking again with each new favourite lets the tile notice a handler installed or removed in
    // the meantime.
    connect(&ContactsPrefs::shared(), &ContactsPrefs::favoriteContactChanged, this, &ContactTileModel::findVideoHandler);
    findVideoHandler();
}

void ContactTileModel::findVideoHandler()
{
    // The video-call address has a scheme of the other platform's: Linux desktops rarely have a
    // program for it, and a button that opens nothing is not shown.
    const QString type = QStringLiteral("x-scheme-handler/") + ContactUrls::faceTime(QStringLiteral("0")).scheme();
    QPointer<ContactTileModel> self(this);
    DesktopApps::shared().hasHandler(type, [self](bool found) {
        // The tile may be gone when the answer comes, and an unchanged answer needs no signal.
        if (!self || found == self->m_videoHandler)
            return;
        self->m_videoHandler = found;
        emit self->changed();
    });
}

bool ContactTileModel::hasContact() const
{
    return ContactsPrefs::shared().favoriteContact().has_value();
}

QString ContactTileModel::name() const
{
    const auto contact = ContactsPrefs::shared().favoriteContact();
    return contact ? contact->name : QString();
}

bool ContactTileModel::hasPhone() const
{
    const auto contact = ContactsPrefs::shared().favoriteContact();
    return contact && contact->phone;
}

bool ContactTileModel::hasEmail() const
{
    const auto contact = ContactsPrefs::shared().favoriteContact();
    return contact && contact->email;
}

namespace {

// Reduced again here because the stored number may carry spaces or brackets: "+1 (555) 010"
// becomes "+1555010".
QString phone()
{
    const auto contact = ContactsPrefs::shared().favoriteContact();
    return contact && contact->phone ? ContactDirectory::phoneDigits(*contact->phone) : QString();
}

void open(const QUrl &url)
{
    // An address that could not be built is dropped without a message.
    if (url.isValid())
        UrlOpener::shared().open(url);
}

} // namespace

void ContactTileModel::call() const
{
    if (hasPhone())
        open(ContactUrls::tel(phone()));
}

void ContactTileModel::faceTime() const
{
    if (canVideoCall())
        open(ContactUrls::faceTime(phone()));
}

void ContactTileModel::message() const
{
    if (hasPhone())
        open(ContactUrls::sms(phone()));
}

void ContactTileModel::email() const
{
    const auto contact = ContactsPrefs::shared().favoriteContact();
    if (contact && contact->email)
        open(ContactUrls::mailto(*contact->email));
}

void ContactTileModel::remove()
{
    ContactsPrefs::shared().setFavoriteContact(std::nullopt);
}

// The second value comes from entries already loaded; while the directory is empty, only the
// picked value is stored.
void ContactTileModel::choose(const QVariantMap &target)
{
    const ContactTarget picked = ContactTarget::fromMap(target);
    ContactsPrefs::shared().setFavoriteContact(
        chosen(picked, ContactDirectory::shared().suggestions(picked.name, false)));
}

// "Anna Maria Berger" gives "AM". Taking graphemes and not single characters keeps a letter
// together with its combining accent.
QString ContactTileModel::initialsOf(const QString &name)
{
    QString out;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words.mid(0, 2))
        out += IcuText::graphemes(word, 1).value(0);
    return out.toUpper();
}

FavoriteContact ContactTileModel::chosen(const ContactTarget &target, const QList<ContactTarget> &suggestions)
{
    FavoriteContact contact{target.name, {}, {}};
    std::optional<QString> other;
    for (const ContactTarget &entry : suggestions) {
        // Suggestions match parts of names, so a search for "Ann" also returns "Anna"; the exact
        // comparison keeps another person's value out. The first entry of the other kind wins, and
        // without one that field stays unset.
        if (entry.name == target.name && entry.isEmail != target.isEmail) {
            other = entry.value;
            break;
        }
    }
    if (target.isEmail) {
        contact.email = target.value;
        contact.phone = other;
    } else {
        contact.phone = target.value;
        contact.email = other;
    }
    return contact;
}
