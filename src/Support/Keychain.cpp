#include "Support/Keychain.h"

#include <QStringDecoder>
#include <QTimer>

#include "Platform/SecretServiceStore.h"

namespace {

Keychain *s_override = nullptr;

// Calls f unless a context was given and has gone since.
template <typename F>
auto guarded(QObject *context, F f)
{
    return [ctx = QPointer<QObject>(context), hasContext = context != nullptr, f](auto &&...args) {
        if (hasContext && !ctx)
            return;
        f(std::forward<decltype(args)>(args)...);
    };
}

} // namespace

Keychain::Keychain(SecretStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

Keychain &Keychain::shared()
{
    if (s_override)
        return *s_override;
    static Keychain *keychain = new Keychain(SecretServiceStore::shared());
    return *keychain;
}

void Keychain::setShared(Keychain *keychain)
{
    s_override = keychain;
}

std::optional<QString> Keychain::keyFromData(const QByteArray &data)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = QString(utf8.decode(data)).trimmed();
    if (utf8.hasError() || text.isEmpty())
        return std::nullopt;
    return text;
}

void Keychain::fetch(const QString &service, const QString &account,
                     std::function<void(bool answered, const std::optional<QString> &key)> done)
{
    QPointer<Keychain> self(this);
    m_store.read(service, account, [self, service, account, done](const SecretStore::ReadResult &r) {
        // A store that cannot be there holds no key now; asking it again would only keep its
        // users waiting. It is not remembered, as one may start later.
        const bool answered = r.status != SecretStore::Status::failed;
        const std::optional<QString> key =
            r.status == SecretStore::Status::found ? keyFromData(r.data) : std::nullopt;
        // A store that could not be asked says nothing about the item.
        if (self && answered && r.status != SecretStore::Status::absent && service == Keychain::service)
            self->m_cache.insert(account, key.value_or(QString()));
        done(answered, key);
    });
}

void Keychain::read(const QString &service, const QString &account, QObject *context,
                    ReadHandler handler)
{
    lookUp(service, account, context, [handler = std::move(handler)](const Lookup &found) { handler(found.key); });
}

void Keychain::lookUp(const QString &account, QObject *context, LookupHandler handler)
{
    lookUp(service, account, context, std::move(handler));
}

void Keychain::lookUp(const QString &service, const QString &account, QObject *context,
                      LookupHandler handler)
{
    auto answer = guarded(context, std::move(handler));
    if (service == Keychain::service && m_cache.contains(account)) {
        const QString known = m_cache.value(account);
        QTimer::singleShot(0, this, [answer, known] {
            answer(Lookup{true, known.isEmpty() ? std::nullopt : std::optional(known)});
        });
        return;
    }
    fetchAnswered(service, account, readAttempts, std::move(answer));
}

std::chrono::milliseconds Keychain::pauseBefore(int attempt, std::chrono::milliseconds storePause)
{
    std::chrono::milliseconds pause = storePause;
    for (int i = 2; i < attempt; ++i)
        pause *= 3;
    return attempt < 2 ? std::chrono::milliseconds(0) : pause;
}

// The first call into the secret service opens a session with it, which can outlast the store's
// limit while the service is starting (at login, on a busy machine); its answer is then lost. A
// read the store could not answer is asked again after a pause, so a key that is there is not
// taken for a missing one.
void Keychain::fetchAnswered(const QString &service, const QString &account, int attempts,
                             LookupHandler answer)
{
    QPointer<Keychain> self(this);
    fetch(service, account, [self, service, account, attempts, answer](bool answered, const std::optional<QString> &key) {
        if (!answered && attempts > 1 && self) {
            const int next = readAttempts - attempts + 2;
            QTimer::singleShot(pauseBefore(next, self->m_store.retryPause()), self.data(),
                               [self, service, account, attempts, answer] {
                                   self->fetchAnswered(service, account, attempts - 1, answer);
                               });
            return;
        }
        answer({answered, key});
    });
}

void Keychain::read(const QString &account, QObject *context, ReadHandler handler)
{
    read(service, account, context, std::move(handler));
}

void Keychain::set(const std::optional<QString> &key, const QString &account, QObject *context,
                   SetHandler handler)
{
    const QString trimmed = key ? key->trimmed() : QString();
    QPointer<Keychain> self(this);
    const std::function<void(bool)> answer = handler ? guarded(context, handler) : SetHandler();
    auto finished = [self, account, trimmed, answer](bool stored) {
        if (self) {
            if (stored) {
                self->m_cache.insert(account, trimmed);
                emit self->changed(account);
            } else {
                // What the store holds now is unknown: ask it again next time.
                self->m_cache.remove(account);
            }
        }
        if (answer)
            answer(stored);
    };
    if (trimmed.isEmpty())
        m_store.remove(service, account, finished);
    else
        m_store.write(service, account, trimmed.toUtf8(), finished);
}

void Keychain::migrateFromTorvi(QObject *context, std::function<void()> done)
{
    migrateNext(0, context, context != nullptr, std::move(done));
}

void Keychain::migrateNext(qsizetype index, QPointer<QObject> context, bool hasContext,
                           std::function<void()> done)
{
    if (hasContext && !context)
        return;
    if (index >= qsizetype(migratedAccounts.size())) {
        if (done)
            done();
        return;
    }
    const QString account = migratedAccounts.at(std::size_t(index));
    QPointer<Keychain> self(this);
    auto next = [self, index, context, hasContext, done] {
        if (self)
            self->migrateNext(index + 1, context, hasContext, done);
    };
    fetch(service, account, [self, account, next](bool answered, const std::optional<QString> &own) {
        // Copy only when the store said there is no usable key; a store that did not answer
        // may well hold a newer key that the copy would overwrite.
        if (!self || !answered || own) {
            next();
            return;
        }
        self->fetch(earlierService, account,
                    [self, account, next](bool, const std::optional<QString> &earlier) {
                        if (self && earlier)
                            self->set(earlier, account, nullptr, [next](bool) { next(); });
                        else
                            next();
                    });
    });
}

std::optional<QString> Keychain::cached(const QString &account) const
{
    const auto it = m_cache.constFind(account);
    if (it == m_cache.constEnd())
        return std::nullopt;
    return *it;
}
