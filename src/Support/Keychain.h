#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "Platform/SecretStore.h"

// The user's own keys for web services, one secret-store item per account under the
// application's service. Nothing here blocks: every operation answers through a handler on the
// event loop, within the store's short time limit. A handler given a context object is dropped
// when that object is gone.
//
// The last value seen for each account of the application's service is kept in memory, so a
// view can fill a field at once (cached()) and reading an account twice asks the store once.
class Keychain : public QObject
{
    Q_OBJECT
public:
    // The application's identifier, and that of the earlier product whose keys are copied over.
    // Constants rather than QString objects, so they are usable during static initialisation.
    static constexpr QLatin1String service{"app.tamsel.Tamsel"};
    static constexpr QLatin1String earlierService{"app.torvi.Torvi"};
    // The accounts copied from the earlier product when missing, in this order.
    static constexpr std::array<QLatin1String, 2> migratedAccounts{QLatin1String("finnhub"),
                                                                   QLatin1String("coingecko")};

    using ReadHandler = std::function<void(const std::optional<QString> &key)>;
    // A read that also says whether the store answered at all: a store that is starting or
    // overloaded says nothing about the key, and a service should not act as if it were gone.
    // A store that cannot be there (no session bus, no secret service) answers "no key" at once.
    struct Lookup
    {
        bool answered = false;
        std::optional<QString> key;
    };
    using LookupHandler = std::function<void(const Lookup &)>;
    // How often a read is put to a store that is there but cannot answer before it counts as
    // no key, and the pause before each further attempt (the store's pause, three times longer
    // each time).
    static constexpr int readAttempts = 4;
    static std::chrono::milliseconds pauseBefore(int attempt, std::chrono::milliseconds storePause);
    using SetHandler = std::function<void(bool stored)>;

    explicit Keychain(SecretStore &store, QObject *parent = nullptr);

    // The instance the application uses (on the system's secret service), created on first use.
    static Keychain &shared();
    // Tests: make shared() answer with another instance (nullptr restores the real one).
    static void setShared(Keychain *keychain);

    // The item's UTF-8 text trimmed of white space and line breaks; nothing when the item is
    // missing, not UTF-8, empty, or the store cannot be reached.
    void read(const QString &service, const QString &account, QObject *context, ReadHandler handler);
    void read(const QString &account, QObject *context, ReadHandler handler);
    void lookUp(const QString &account, QObject *context, LookupHandler handler);

    // Stores the trimmed key under the application's service; nothing or an empty key removes
    // the item. The new key replaces the old one in one step, so a failed write keeps the key
    // that was stored; the handler learns whether the change was made.
    void set(const std::optional<QString> &key, const QString &account, QObject *context = nullptr,
             SetHandler handler = {});

    // Copies each of migratedAccounts from the earlier product's service when the application
    // holds no key for it. Runs on every launch; the earlier items are never changed.
    void migrateFromTorvi(QObject *context = nullptr, std::function<void()> done = {});

    // What the last read or successful set of this account under the application's service
    // found: the key, or an empty text for no key. Nothing when not known yet.
    std::optional<QString> cached(const QString &account) const;

signals:
    // A key of the application's service was stored or removed.
    void changed(const QString &account);

private:
    static std::optional<QString> keyFromData(const QByteArray &data);
    void lookUp(const QString &service, const QString &account, QObject *context, LookupHandler handler);
    // Reads through the store (never the memory) and remembers what it learns.
    void fetch(const QString &service, const QString &account,
               std::function<void(bool answered, const std::optional<QString> &key)> done);
    // fetch(), asked again while the store cannot answer, up to `attempts` times in all.
    void fetchAnswered(const QString &service, const QString &account, int attempts, LookupHandler answer);
    void migrateNext(qsizetype index, QPointer<QObject> context, bool hasContext,
                     std::function<void()> done);

    SecretStore &m_store;
    QHash<QString, QString> m_cache;
};
