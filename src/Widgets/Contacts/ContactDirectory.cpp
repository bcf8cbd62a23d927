/*
 * Reads address cards through a replaceable reader and answers searches from the flattened result.
 * load() runs the reader off the calling thread against a time limit, and whichever answers first
 * settles the attempt. A successful answer passes through targetsOf() into m_entries, which the
 * member searches then filter, rank and cut. Until load() has succeeded those searches find
 * nothing, so callers have to start it and follow entriesChanged.
 */
#include "Widgets/Contacts/ContactDirectory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>

#include "Support/Demo.h"
#include "Platform/OffThread.h"
#include "Support/TextTrim.h"

namespace {

// The first type that tells something wins: "voice", "work" gives "work", "pref", "cell" gives
// "mobile", and "pref" alone gives the fallback. The comparison expects lower-case types.
QString labelOf(const QStringList &types, const QString &fallback)
{
    for (const QString &type : types) {
        // Kinds of number or address that say nothing about whose it is.
        if (type == QLatin1String("voice") || type == QLatin1String("pref") || type == QLatin1String("internet"))
            continue;
        if (type == QLatin1String("cell"))
            return QStringLiteral("mobile");
        if (!type.isEmpty())
            return type;
    }
    return fallback;
}

QList<AddressCard> sampleCards()
{
    auto card = [](const char *given, const char *family, const char *phone, const char *email) {
        AddressCard c;
        c.givenName = QString::fromUtf8(given);
        c.familyName = QString::fromUtf8(family);
        // A null argument leaves that list empty, which gives the samples one person without an
        // email and one without a phone.
        if (phone)
            c.phones.append({QString::fromUtf8(phone), {QStringLiteral("cell")}});
        if (email)
            c.emails.append({QString::fromUtf8(email), {QStringLiteral("home")}});
        return c;
    };
    return {card("Anna", "Berger", "+1 (555) 010-2233", "anna.berger@example.com"),
            card("Jonas", "Keller", "+1 (555) 010-4455", nullptr),
            card("Maya", "Lindqvist", nullptr, "maya@example.org")};
}

} // namespace

QVariantMap ContactTarget::toMap() const
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("isEmail"), isEmail}};
}

// A missing key reads as an empty text or false, so an incomplete map still yields a target.
ContactTarget ContactTarget::fromMap(const QVariantMap &map)
{
    return {map.value(QStringLiteral("name")).toString(), map.value(QStringLiteral("value")).toString(),
            map.value(QStringLiteral("label")).toString(), map.value(QStringLiteral("isEmail")).toBool()};
}

ContactDirectory &ContactDirectory::shared()
{
    // The reader is chosen once, at the first call. The object is never deleted, so references to
    // it stay valid until the process ends.
    static ContactDirectory *directory = new ContactDirectory(
        Demo::isOn() ? Reader([] { return std::optional<QList<AddressCard>>(sampleCards()); })
                     : Reader([] { return AddressBook::readAll(); }));
    return *directory;
}

ContactDirectory *ContactDirectory::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise take ownership of the singleton and delete an object that C++
    // code still uses.
    QQmlEngine::setObjectOwnership(&shared(), QQmlEngine::CppOwnership);
    return &shared();
}

ContactDirectory::ContactDirectory(Reader reader, int timeLimitMs, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
    , m_timeLimitMs(timeLimitMs)
{
}

void ContactDirectory::load()
{
    if (m_loaded || m_reading)
        return;
    m_reading = true;
    const quint64 attempt = ++m_attempt;
    QPointer<ContactDirectory> self(this);
    // Runs twice for each attempt, once from the reader and once from the timer, and the first run
    // clears m_reading so that the second is dropped. The attempt number covers a retry: if
    // attempt 1 timed out and attempt 2 is running, a late answer from 1 no longer matches and
    // cannot end 2.
    auto finish = [self, attempt](std::optional<QList<AddressCard>> cards) {
        if (!self || self->m_attempt != attempt || !self->m_reading)
            return;
        self->m_reading = false;
        // Without an answer m_loaded stays false, which lets load() try again. Repeated failures
        // signal the denied state only once.
        if (!cards) {
            if (self->m_access != Access::denied) {
                self->m_access = Access::denied;
                emit self->accessChanged();
            }
            return;
        }
        // An empty list of cards also counts as an answer: access is granted, there are no
        // entries, and later calls do not read again.
        self->m_loaded = true;
        self->m_access = Access::granted;
        self->m_entries = targetsOf(*cards);
        emit self->accessChanged();
        emit self->entriesChanged();
    };
    // A data server that hangs must not keep the composer waiting: past the limit it counts
    // as no answer, and the next load() asks again.
    QTimer::singleShot(m_timeLimitMs, this, [finish] { finish(std::nullopt); });
    // The worker gets its own copy and so does not reach into this object's member.
    Reader reader = m_reader;
    offThread(this, reader, finish);
}

// Gives one target for each phone and each email, phones first, so a card with two numbers and one
// address becomes three entries. A card without any name, or without phone and email, adds
// nothing.
QList<ContactTarget> ContactDirectory::targetsOf(const QList<AddressCard> &cards)
{
    QList<ContactTarget> out;
    for (const AddressCard &card : cards) {
        QStringList parts;
        if (!card.givenName.isEmpty())
            parts.append(card.givenName);
        if (!card.familyName.isEmpty())
            parts.append(card.familyName);
        QString name = parts.join(QLatin1Char(' '));
        // vCards always carry FN; it names those without N.
        if (name.isEmpty())
            name = card.formattedName.trimmed();
        if (name.isEmpty())
            name = card.organisation;
        if (name.isEmpty())
            continue;
        for (const AddressCard::Value &phone : card.phones)
            out.append({name, phoneDigits(phone.value), labelOf(phone.types, QStringLiteral("phone")), false});
        for (const AddressCard::Value &email : card.emails)
            out.append({name, email.value, labelOf(email.types, QStringLiteral("email")), true});
    }
    return out;
}

QString ContactDirectory::phoneDigits(const QString &number)
{
    QString out;
    // Whole code points are needed because some scripts have digits beyond U+FFFF, which UTF-16
    // splits into two units.
    const QList<uint> scalars = number.toUcs4();
    for (char32_t c : scalars) {
        if (c == U'+' || QChar::isNumber(c))
            out.append(QString::fromUcs4(&c, 1));
    }
    return out;
}

// Comparing UTF-16 units would put U+1F600, stored as D83D DE00, before U+FF21; comparing code
// points puts it after.
bool ContactDirectory::scalarLess(const QString &a, const QString &b)
{
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

QList<ContactTarget> ContactDirectory::suggestions(const QList<ContactTarget> &entries, const QString &query,
                                                   bool emailsOnly)
{
    const QString q = trimBlanks(query).toLower();
    if (q.isEmpty())
        return {};
    // Digits are collected apart from the text so that "555-01" becomes "55501" and finds
    // "+15550102233" despite the hyphen.
    QString digits;
    for (char32_t c : q.toUcs4()) {
        if (QChar::isNumber(c))
            digits.append(QString::fromUcs4(&c, 1));
    }
    QList<ContactTarget> kept;
    for (const ContactTarget &entry : entries) {
        if (emailsOnly && !entry.isEmail)
            continue;
        // The minimum of three keeps a stray digit or two in a longer query from matching many
        // numbers; a bare "12" still matches as text.
        if (entry.name.toLower().contains(q) || entry.value.toLower().contains(q)
            || (digits.size() >= 3 && entry.value.contains(digits)))
            kept.append(entry);
    }
    // Names that begin with the query come first, then scalar order decides. The sort is stable,
    // so entries of one name keep their order from the cards.
    std::stable_sort(kept.begin(), kept.end(), [&q](const ContactTarget &a, const ContactTarget &b) {
        const bool aPrefix = a.name.toLower().startsWith(q);
        const bool bPrefix = b.name.toLower().startsWith(q);
        if (aPrefix != bPrefix)
            return aPrefix;
        return scalarLess(a.name, b.name);
    });
    // Cut only after sorting, so that the best six remain and not the first six found.
    if (kept.size() > maxSuggestions)
        kept.resize(maxSuggestions);
    return kept;
}

QList<ContactTarget> ContactDirectory::suggestions(const QString &query, bool emailsOnly) const
{
    return suggestions(m_entries, query, emailsOnly);
}

QVariantList ContactDirectory::suggestionMaps(const QString &query, bool emailsOnly) const
{
    QVariantList out;
    for (const ContactTarget &target : suggestions(query, emailsOnly))
        out.append(target.toMap());
    return out;
}

// Leaves m_loaded and m_access untouched, so a later load() still reads and replaces these
// entries.
void ContactDirectory::setEntriesForTest(QList<ContactTarget> entries)
{
    m_entries = std::move(entries);
    emit entriesChanged();
}
