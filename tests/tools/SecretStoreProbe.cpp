// Runs the keychain against the session bus it finds, for the tests that start it inside a
// private bus (with or without a keyring daemon). Prints one line per check and exits 0 when
// every check passed.
//
//   secret_store_probe wait                 until a secret service is on the bus (10 s at most)
//   secret_store_probe keyring              read, write, replace, delete, migrate on a real keyring
//   secret_store_probe unanswered <ms>      reads give nothing, writes fail, within the limit
//   secret_store_probe absent <ms>          with no store that can be there: no key, at once
//   secret_store_probe put                  stores the keys of standard input, one "account key"
//                                           a line (the test world's; never on the command line)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "Platform/SecretServiceStore.h"
#include "Support/Keychain.h"

namespace {

int failures = 0;

void check(bool ok, const char *what)
{
    std::printf("%s %s\n", ok ? "ok" : "FAIL", what);
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

// Runs the event loop until the operation answers (or 15 s pass, which counts as no answer).
template <typename T>
std::optional<T> await(const std::function<void(std::function<void(T)>)> &start)
{
    std::optional<T> result;
    QEventLoop loop;
    start([&](T value) {
        result = std::move(value);
        loop.quit();
    });
    if (!result) {
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result;
}

std::optional<QString> readKey(Keychain &keychain, const QString &service, const QString &account)
{
    return await<std::optional<QString>>([&](auto done) {
               keychain.read(service, account, nullptr, done);
           })
        .value_or(std::nullopt);
}

bool setKey(Keychain &keychain, const std::optional<QString> &key, const QString &account)
{
    return await<bool>([&](auto done) { keychain.set(key, account, nullptr, done); }).value_or(false);
}

SecretStore::ReadResult rawRead(SecretStore &store, const QString &service, const QString &account)
{
    return await<SecretStore::ReadResult>([&](auto done) { store.read(service, account, done); })
        .value_or(SecretStore::ReadResult{});
}

bool rawWrite(SecretStore &store, const QString &service, const QString &account, const QByteArray &data)
{
    return await<bool>([&](auto done) { store.write(service, account, data, done); }).value_or(false);
}

int waitForService()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    for (int i = 0; i < 100; ++i) {
        if (bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
            return 0;
        QThread::msleep(100);
    }
    return 1;
}

void keyring()
{
    SecretServiceStore store;
    const QString finnhub = QStringLiteral("finnhub");
    const QString coingecko = QStringLiteral("coingecko");
    const QString parcel = QStringLiteral("parcel");

    // A fresh Keychain for each look, so nothing comes from its memory.
    auto fresh = [&](const QString &service, const QString &account) {
        Keychain keychain(store);
        return readKey(keychain, service, account);
    };
    Keychain keychain(store);

    check(!fresh(Keychain::service, finnhub), "empty keyring reads nothing");
    check(setKey(keychain, QStringLiteral("  fh-1\n"), finnhub), "set reports success");
    check(fresh(Keychain::service, finnhub) == QStringLiteral("fh-1"), "stored key reads back trimmed");
    const SecretStore::ReadResult raw = rawRead(store, Keychain::service, finnhub);
    check(raw.status == SecretStore::Status::found && raw.data == "fh-1", "item holds the trimmed UTF-8 text");
    check(setKey(keychain, QStringLiteral("fh-2"), finnhub) &&
              fresh(Keychain::service, finnhub) == QStringLiteral("fh-2"),
          "a new key replaces the old one");

    const QByteArray notUtf8("\xff\xfe\x00k", 4);
    check(rawWrite(store, Keychain::service, parcel, notUtf8), "binary item written");
    check(rawRead(store, Keychain::service, parcel).data == notUtf8, "binary item reads back unchanged");
    check(!fresh(Keychain::service, parcel), "an item that is not UTF-8 reads as no key");

    rawWrite(store, Keychain::earlierService, finnhub, "fh-old");
    rawWrite(store, Keychain::earlierService, coingecko, "cg-old");
    bool migrated = false;
    keychain.migrateFromTorvi(nullptr, [&] { migrated = true; });
    QElapsedTimer clock;
    clock.start();
    while (!migrated && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    check(migrated, "migration finishes");
    check(fresh(Keychain::service, coingecko) == QStringLiteral("cg-old"), "missing key copied from the earlier service");
    check(fresh(Keychain::service, finnhub) == QStringLiteral("fh-2"), "own key not overwritten by the copy");
    check(fresh(Keychain::earlierService, coingecko) == QStringLiteral("cg-old"), "earlier item left in place");

    check(setKey(keychain, std::nullopt, finnhub) && !fresh(Keychain::service, finnhub), "no key removes the item");
    check(setKey(keychain, QStringLiteral(" \n"), coingecko) && !fresh(Keychain::service, coingecko),
          "a blank key removes the item");
    check(rawRead(store, Keychain::service, finnhub).status == SecretStore::Status::notFound,
          "removed item is gone from the keyring");
}

void unanswered(int limitMs)
{
    SecretServiceStore store{std::chrono::milliseconds(limitMs)};
    Keychain keychain(store);
    // The answer must come within the limit plus a margin for a slow machine.
    const qint64 bound = limitMs + 3000;
    QElapsedTimer clock;

    clock.start();
    check(!readKey(keychain, Keychain::service, QStringLiteral("finnhub")), "read gives nothing");
    // A read is asked again while the store cannot answer.
    std::chrono::milliseconds pauses{0};
    for (int attempt = 2; attempt <= Keychain::readAttempts; ++attempt)
        pauses += Keychain::pauseBefore(attempt, store.retryPause());
    check(clock.elapsed() <= Keychain::readAttempts * limitMs + pauses.count() + 3000,
          "read answers within its attempts' limits and pauses");

    clock.restart();
    check(!setKey(keychain, QStringLiteral("key"), QStringLiteral("finnhub")), "write reports failure");
    check(clock.elapsed() <= bound, "write answers within the limit");

    clock.restart();
    check(!setKey(keychain, std::nullopt, QStringLiteral("finnhub")), "removal reports failure");
    check(clock.elapsed() <= bound, "removal answers within the limit");
}

void absent(int limitMs)
{
    SecretServiceStore store{std::chrono::milliseconds(limitMs)};
    check(rawRead(store, Keychain::service, QStringLiteral("finnhub")).status == SecretStore::Status::absent,
          "the store says it cannot be there");
    Keychain keychain(store);
    QElapsedTimer clock;
    clock.start();
    const std::optional<Keychain::Lookup> found = await<Keychain::Lookup>(
        [&](auto done) { keychain.lookUp(QStringLiteral("finnhub"), nullptr, done); });
    // Within one limit, with none of the pauses before asking again.
    check(found && found->answered && !found->key && clock.elapsed() < 2 * limitMs, "no key at once");
}

} // namespace

// Jobs left pending by a silent service must not hold the exit up, so the probe leaves
// without running destructors.
[[noreturn]] void leave(int rc)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(rc);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("wait"))
        leave(waitForService());
    if (mode == QLatin1String("put")) {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            leave(2);
        Keychain keychain(SecretServiceStore::shared());
        // Read to the end first: a pipe reports no data before it is read.
        int stored = 0;
        for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (fields.size() == 2) {
                check(setKey(keychain, fields.at(1), fields.at(0)), "key stored");
                ++stored;
            }
        }
        leave(failures == 0 && stored > 0 ? 0 : 1);
    }
    if (mode == QLatin1String("keyring"))
        keyring();
    else if (mode == QLatin1String("unanswered") && argc > 2)
        unanswered(std::atoi(argv[2]));
    else if (mode == QLatin1String("absent") && argc > 2)
        absent(std::atoi(argv[2]));
    else
        leave(2);
    leave(failures == 0 ? 0 : 1);
}
