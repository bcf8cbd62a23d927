#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "Platform/AddressBook.h"

class QJSEngine;
class QQmlEngine;

// One way to reach someone: a person or organisation with one phone number or one address.
struct ContactTarget
{
    QString name;
    QString value; // the number reduced to digits and "+", or the address as stored
    QString label; // "mobile", "home", "work", ...; "phone" or "email" without one
    bool isEmail = false;

    bool operator==(const ContactTarget &) const = default;
    QVariantMap toMap() const;
    static ContactTarget fromMap(const QVariantMap &map);
};

// The address book as a flat list of targets, read once per process on a worker, and the
// matches for what the user types. Never writes to the address book.
class ContactDirectory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
    Q_PROPERTY(int count READ count NOTIFY entriesChanged)
    // For QML, which cannot reach the enum's values through the singleton instance.
    Q_PROPERTY(bool denied READ denied NOTIFY accessChanged)

public:
    enum class Access { unknown, granted, denied };
    Q_ENUM(Access)

    // Blocking; nothing when no address book answers.
    using Reader = std::function<std::optional<QList<AddressCard>>()>;

    static ContactDirectory &shared();
    static ContactDirectory *create(QQmlEngine *, QJSEngine *);
    explicit ContactDirectory(Reader reader, int timeLimitMs = 15'000, QObject *parent = nullptr);

    Access access() const { return m_access; }
    bool denied() const { return m_access == Access::denied; }
    const QList<ContactTarget> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    bool isLoaded() const { return m_loaded; }

    // Reads the address book once; until an address book answers, each call asks again.
    Q_INVOKABLE void load();
    QList<ContactTarget> suggestions(const QString &query, bool emailsOnly) const;
    Q_INVOKABLE QVariantList suggestionMaps(const QString &query, bool emailsOnly) const;

    static constexpr int maxSuggestions = 6;
    static QList<ContactTarget> targetsOf(const QList<AddressCard> &cards);
    static QList<ContactTarget> suggestions(const QList<ContactTarget> &entries, const QString &query, bool emailsOnly);
    // Numbers keep their digits (of any script) and plus signs.
    static QString phoneDigits(const QString &number);
    // Plain order of Unicode scalar values, so characters beyond U+FFFF sort after U+FFFF.
    static bool scalarLess(const QString &a, const QString &b);

    void setEntriesForTest(QList<ContactTarget> entries);

signals:
    void accessChanged();
    void entriesChanged();

private:
    Reader m_reader;
    int m_timeLimitMs;
    Access m_access = Access::unknown;
    QList<ContactTarget> m_entries;
    bool m_loaded = false;
    bool m_reading = false;
    quint64 m_attempt = 0;
};
