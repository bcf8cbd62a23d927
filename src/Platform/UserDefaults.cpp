#include "Platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QStringConverter>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <sys/stat.h>

#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "Platform/OffThread.h"
#include "Platform/SettingsFiles.h"

namespace {

Q_LOGGING_CATEGORY(lcSettings, "tamsel.settings")

constexpr qint64 kMaxExactInteger = (qint64(1) << 53);
// An editor's save is several events, and a rename replaces the watched file.
constexpr int kSettleMs = 150;

QVariant decodeValue(const QJsonValue &json, bool *lost);

// Which version of a file is on disk: a change by anyone changes one of these.
struct DiskStamp
{
    bool exists = false;
    qint64 modified = 0; // nanoseconds
    qint64 size = 0;
    quint64 inode = 0;
    bool operator==(const DiskStamp &) const = default;
};

DiskStamp stampOf(const QString &path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size),
            quint64(st.st_ino)};
}

QByteArray serialised(const QVariantMap &values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(it.key(), UserDefaults::encode(it.value()));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// One background thread serialises and writes every domain's file; the newest values for a
// path replace older pending ones, so a burst of changes costs one write and the last one
// wins. A file that changed on disk since the program last read or wrote it is not written
// over: the domain is told to take the disk's version in first.
class FileWriter
{
public:
    struct Job
    {
        QVariantMap values;
        // Run on the main thread once the file is written, or held back by a change on disk.
        std::function<void()> written;
        std::function<void()> heldBack;
    };

    static FileWriter &instance()
    {
        static FileWriter writer;
        return writer;
    }

    void enqueue(const QString &path, Job job)
    {
        {
            std::lock_guard lock(m_mutex);
            m_pending[path] = std::move(job);
        }
        m_wake.notify_all();
    }

    // The version of the file the program last read or wrote.
    DiskStamp known(const QString &path)
    {
        std::lock_guard lock(m_mutex);
        return m_known[path];
    }
    void setKnown(const QString &path, const DiskStamp &stamp)
    {
        std::lock_guard lock(m_mutex);
        m_known[path] = stamp;
    }

    std::set<QString> takeConflicts()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_conflicts, {});
    }

    void flush()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_pending.empty() && !m_busy; });
    }

    ~FileWriter()
    {
        flush();
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    FileWriter() : m_thread([this] { run(); }) {}

    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_pending.empty(); });
            if (m_pending.empty() && m_stop)
                return;
            auto it = m_pending.begin();
            const QString path = it->first;
            const Job job = std::move(it->second);
            m_pending.erase(it);
            m_busy = true;
            const DiskStamp expected = m_known[path];
            lock.unlock();
            const QByteArray bytes = serialised(job.values);
            const bool conflict = stampOf(path) != expected;
            const bool ok = !conflict && write(path, bytes);
            const DiskStamp now = ok ? stampOf(path) : DiskStamp{};
            lock.lock();
            if (conflict)
                m_conflicts.insert(path);
            if (ok && m_known[path] == expected)
                m_known[path] = now;
            m_busy = false;
            lock.unlock();
            if (QCoreApplication::instance()) {
                if (conflict && job.heldBack)
                    onMainThread(job.heldBack);
                else if (ok && job.written)
                    onMainThread(job.written);
            }
            lock.lock();
            if (m_pending.empty())
                m_idle.notify_all();
        }
    }

    template <typename Fn>
    static void onMainThread(Fn fn)
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
    }

    static bool write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        return file.commit(); // flushes to disk, then renames over the old file
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<QString, Job> m_pending;
    std::map<QString, DiskStamp> m_known;
    std::set<QString> m_conflicts;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

// What reading a domain's file found.
struct DiskRead
{
    enum class Status { Missing, Failed, KeptAside, Read } status = Status::Missing;
    QVariantMap values;
    bool dropped = false; // some value could not be decoded
    DiskStamp stamp;
    QString error;
};

DiskRead readDisk(const QString &path)
{
    DiskRead out;
    out.stamp = stampOf(path);
    QFile file(path);
    if (!out.stamp.exists)
        return out;
    if (out.stamp.size > SettingsFiles::kMaxFileBytes) {
        out.status = DiskRead::Status::KeptAside;
        return out;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        out.status = DiskRead::Status::Failed;
        out.error = file.errorString();
        return out;
    }
    // Never more than the cap is read, whatever the size says.
    const QByteArray bytes = file.read(SettingsFiles::kMaxFileBytes + 1);
    if (bytes.size() > SettingsFiles::kMaxFileBytes) {
        out.status = DiskRead::Status::KeptAside;
        return out;
    }
    std::optional<QVariantMap> values = SettingsFiles::parse(bytes, &out.dropped);
    if (!values) {
        out.status = DiskRead::Status::KeptAside;
        return out;
    }
    out.status = DiskRead::Status::Read;
    out.values = std::move(*values);
    return out;
}

// What the store keeps per domain beside its values.
struct DomainState
{
    SettingsFiles::Location location = SettingsFiles::Location::Config;
    // Keys changed by the program and not yet on disk, with the generation of their change.
    QHash<QString, quint64> unwritten;
    // The next load takes in a change on disk instead of starting over, from this reading of
    // the file when there is one.
    bool merging = false;
    std::optional<DiskRead> readAhead;
    QTimer *settle = nullptr;
    QList<std::pair<QPointer<QObject>, std::function<void(const QString &)>>> fileEditListeners;
};

struct Registry
{
    // One watcher for every domain's folder and file (each watcher costs an inotify instance).
    QPointer<QFileSystemWatcher> watcher;
    QSet<QString> stateNames;
    std::map<const UserDefaults *, DomainState> states;
    std::map<QString, std::unique_ptr<UserDefaults>> domains; // last: goes first
};

Registry &registry()
{
    static Registry r;
    return r;
}

DomainState &stateOf(const UserDefaults *domain)
{
    return registry().states[domain];
}

const QString kStandardFile = QStringLiteral("defaults");

// Keeps the user's file under a new name before anything overwrites it.
void keepAside(const QString &path, bool move)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".unreadable-")
                         + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base + QStringLiteral(".json");
    for (int n = 1; QFile::exists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".json");
    if (move)
        QFile::rename(path, aside);
    else
        QFile::copy(path, aside);
    qCWarning(lcSettings).noquote() << info.fileName() << "could not be read whole and is kept as"
                                    << QFileInfo(aside).fileName();
}

QFileSystemWatcher *sharedWatcher()
{
    Registry &r = registry();
    if (!r.watcher && QCoreApplication::instance())
        r.watcher = new QFileSystemWatcher(QCoreApplication::instance());
    return r.watcher;
}

// Watches the folder (a save by rename replaces the file) and the file (a save in place).
void rewatch(const QString &path)
{
    QFileSystemWatcher *watcher = sharedWatcher();
    if (!watcher)
        return;
    const QStringList watched = watcher->files() + watcher->directories();
    for (const QString &p : {QFileInfo(path).absolutePath(), path}) {
        if (!watched.contains(p) && QFileInfo::exists(p))
            watcher->addPath(p);
    }
}

bool isPlainText(const QByteArray &bytes)
{
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

QString realToText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    return v > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
}

// Normalizes a value to the store's own types; an invalid QVariant when it has no place here.
QVariant normalized(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
        return QVariant::fromValue<qint64>(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return {};
        return QVariant::fromValue<qint64>(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant::fromValue<double>(value.toDouble());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &s : value.toStringList())
            list.append(s);
        return list;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &v : value.toList()) {
            const QVariant n = normalized(v);
            if (!n.isValid())
                return {};
            list.append(n);
        }
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap in = value.toMap();
        for (auto it = in.begin(); it != in.end(); ++it) {
            const QVariant n = normalized(it.value());
            if (!n.isValid())
                return {};
            map.insert(it.key(), n);
        }
        return map;
    }
    default:
        return {};
    }
}

} // namespace

UserDefaults::UserDefaults(const QString &name, const QString &fileName)
    : m_name(name), m_fileName(fileName)
{
    if (registry().stateNames.contains(name))
        stateOf(this).location = SettingsFiles::Location::State;
    if (!m_fileName.isEmpty())
        load();
}

std::unique_ptr<UserDefaults> UserDefaults::makeDetached(const QString &name)
{
    return std::unique_ptr<UserDefaults>(new UserDefaults(name, QString()));
}

UserDefaults::~UserDefaults()
{
    registry().states.erase(this);
}

UserDefaults &UserDefaults::standard()
{
    return domain(QString());
}

UserDefaults &UserDefaults::domain(const QString &name)
{
    auto &domains = registry().domains;
    auto it = domains.find(name);
    if (it == domains.end()) {
        const QString file = name.isEmpty() ? kStandardFile : name;
        it = domains.emplace(name, std::unique_ptr<UserDefaults>(new UserDefaults(name, file))).first;
    }
    return *it->second;
}

QString SettingsFiles::directory(Location where)
{
    const bool state = where == Location::State;
    QString base = qEnvironmentVariable(state ? "XDG_STATE_HOME" : "XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + (state ? QStringLiteral("/.local/state") : QStringLiteral("/.config"));
    return base + QStringLiteral("/tamsel");
}

UserDefaults &SettingsFiles::stateDomain(const QString &name)
{
    registry().stateNames.insert(name);
    return UserDefaults::domain(name);
}

void SettingsFiles::onFileEdit(UserDefaults &domain, QObject *context, std::function<void(const QString &)> heard)
{
    auto &listeners = stateOf(&domain).fileEditListeners;
    listeners.removeIf([](const auto &listener) { return !listener.first; });
    listeners.append({context, std::move(heard)});
}

UserDefaults &SettingsFiles::moveKey(UserDefaults &from, UserDefaults &to, const QString &key)
{
    if (!from.contains(key))
        return to;
    if (!to.contains(key)) {
        to.set(key, from.value(key));
        // On disk in its new home before it leaves the old one.
        FileWriter::instance().flush();
    }
    from.remove(key);
    return to;
}

QString UserDefaults::directory()
{
    return SettingsFiles::directory(SettingsFiles::Location::Config);
}

QString UserDefaults::filePath() const
{
    return SettingsFiles::directory(stateOf(this).location) + QLatin1Char('/') + m_fileName + QStringLiteral(".json");
}

void UserDefaults::flushAll()
{
    // A write held back by a change on disk is done once the disk's version is taken in.
    const bool mainThread =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    for (int round = 0; round < 4; ++round) {
        FileWriter::instance().flush();
        const std::set<QString> heldBack = FileWriter::instance().takeConflicts();
        if (!mainThread || heldBack.empty())
            return;
        for (auto &[name, domain] : registry().domains) {
            if (heldBack.count(domain->filePath())) {
                stateOf(domain.get()).merging = true;
                domain->load();
            }
        }
    }
}

void UserDefaults::resetAll()
{
    flushAll();
    // Objects stay alive (callers may hold references); only their contents are reloaded, and
    // each key that reads differently is announced so objects that keep a value read it again.
    for (auto &[name, domain] : registry().domains)
        domain->load();
}

void UserDefaults::flush()
{
    flushAll();
}

// Reads the file: at the start (and in tests' resets) in place of what was held; after a
// change on disk (`merging`), under the keys the program changed since it last wrote them.
void UserDefaults::load()
{
    DomainState &state = stateOf(this);
    const bool merging = std::exchange(state.merging, false);
    std::optional<DiskRead> readAhead = std::exchange(state.readAhead, std::nullopt);
    const QString path = filePath();
    FileWriter &writer = FileWriter::instance();
    if (merging && (readAhead ? readAhead->stamp : stampOf(path)) == writer.known(path))
        return; // the program's own write

    const DiskRead read = readAhead ? std::move(*readAhead) : readDisk(path);
    QVariantMap values;
    bool rewrite = false;
    switch (read.status) {
    case DiskRead::Status::Failed:
        qCWarning(lcSettings).noquote() << m_fileName << "could not be read:" << read.error;
        [[fallthrough]];
    case DiskRead::Status::Missing:
        writer.setKnown(path, read.stamp);
        // Nothing to take in: what the program holds is written again.
        if (merging)
            values = m_values, rewrite = true;
        break;
    case DiskRead::Status::KeptAside:
        keepAside(path, true);
        writer.setKnown(path, {});
        if (merging)
            values = m_values, rewrite = true;
        break;
    case DiskRead::Status::Read:
        // The file then says what the program reads; the user's version stays beside it.
        if (read.dropped) {
            keepAside(path, false);
            rewrite = true;
        }
        writer.setKnown(path, read.stamp);
        values = read.values;
        if (merging) {
            for (auto it = state.unwritten.cbegin(); it != state.unwritten.cend(); ++it) {
                if (m_values.contains(it.key()))
                    values.insert(it.key(), m_values.value(it.key()));
                else
                    values.remove(it.key());
            }
            rewrite = rewrite || !state.unwritten.isEmpty();
        }
        break;
    }
    if (!merging)
        state.unwritten.clear();

    const QVariantMap before = std::exchange(m_values, std::move(values));
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (m_values.value(it.key()) != it.value())
            changed.append(it.key());
    }
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (!before.contains(it.key()))
            changed.append(it.key());
    }
    if (rewrite)
        scheduleWrite();

    if (!state.settle && sharedWatcher()) {
        state.settle = new QTimer(this);
        state.settle->setSingleShot(true);
        state.settle->setInterval(kSettleMs);
        const auto mine = [this](const QString &changed) {
            const QString file = filePath();
            if (changed == file || changed == QFileInfo(file).absolutePath())
                stateOf(this).settle->start();
        };
        connect(sharedWatcher(), &QFileSystemWatcher::directoryChanged, this, mine);
        connect(sharedWatcher(), &QFileSystemWatcher::fileChanged, this, mine);
        // The file is read on a worker; only a file held back from a write is read at once.
        connect(state.settle, &QTimer::timeout, this, [this] {
            const QString file = filePath();
            rewatch(file);
            if (stampOf(file) == FileWriter::instance().known(file))
                return;
            offThread(this, [file] { return readDisk(file); }, [this](DiskRead read) {
                if (read.stamp != stampOf(filePath()) && read.stamp.exists)
                    return; // changed again meanwhile: the watch brings the next reading
                stateOf(this).readAhead = std::move(read);
                stateOf(this).merging = true;
                load();
            });
        });
    }
    rewatch(path);

    // Copied: a listener may add or drop listeners.
    const auto listeners = state.fileEditListeners;
    for (const QString &key : changed) {
        emit valueChanged(key);
        for (const auto &[context, heard] : listeners) {
            if (context)
                heard(key);
        }
    }
}

std::optional<QVariantMap> UserDefaults::parseFile(QByteArrayView bytes)
{
    return SettingsFiles::parse(bytes, nullptr);
}

std::optional<QVariantMap> SettingsFiles::parse(QByteArrayView bytes, bool *dropped)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    QVariantMap values;
    const QJsonObject object = doc.object();
    // Whatever cannot be decoded would be gone at the next write.
    bool lost = false;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QVariant v = decodeValue(it.value(), &lost);
        if (v.isValid())
            values.insert(it.key(), v);
        else
            lost = true;
    }
    if (dropped)
        *dropped = lost;
    return values;
}

void UserDefaults::replaceValues(const QVariantMap &values)
{
    const QStringList before = m_values.keys();
    m_values.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (isStorable(it.value()))
            m_values.insert(it.key(), it.value());
    }
    for (const QString &key : before)
        emit valueChanged(key);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (!before.contains(it.key()))
            emit valueChanged(it.key());
    }
}

void UserDefaults::scheduleWrite()
{
    if (m_fileName.isEmpty())
        return;
    // The map is shared until changed, so this copy is cheap; the writer serialises it.
    QPointer<UserDefaults> self(this);
    FileWriter::Job job;
    job.values = m_values;
    job.written = [self, generation = m_generation] {
        if (!self)
            return;
        DomainState &state = stateOf(self);
        state.unwritten.removeIf(
            [generation](QHash<QString, quint64>::iterator it) { return it.value() <= generation; });
        rewatch(self->filePath()); // the folder may exist only now
    };
    job.heldBack = [self] {
        if (!self)
            return;
        stateOf(self).merging = true;
        self->load();
    };
    FileWriter::instance().enqueue(filePath(), std::move(job));
}

bool UserDefaults::contains(const QString &key) const
{
    return m_values.contains(key);
}

QVariant UserDefaults::value(const QString &key) const
{
    return m_values.value(key);
}

QStringList UserDefaults::keys() const
{
    return m_values.keys();
}

bool UserDefaults::set(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    const QVariant n = normalized(value);
    if (!n.isValid())
        return false;
    m_values.insert(key, n);
    if (!m_fileName.isEmpty())
        stateOf(this).unwritten.insert(key, ++m_generation);
    scheduleWrite();
    emit valueChanged(key);
    return true;
}

void UserDefaults::remove(const QString &key)
{
    if (m_values.remove(key) == 0)
        return;
    if (!m_fileName.isEmpty())
        stateOf(this).unwritten.insert(key, ++m_generation);
    scheduleWrite();
    emit valueChanged(key);
}

bool UserDefaults::isStorable(const QVariant &value)
{
    return normalized(value).isValid();
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

std::optional<qint64> UserDefaults::integer(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::LongLong)
        return v.toLongLong();
    return std::nullopt;
}

std::optional<double> UserDefaults::real(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::Double)
        return v.toDouble();
    return std::nullopt;
}

std::optional<bool> UserDefaults::boolean(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    return std::nullopt;
}

std::optional<QDateTime> UserDefaults::date(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    return std::nullopt;
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

std::optional<QVariantList> UserDefaults::array(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::QVariantList)
        return v.toList();
    return std::nullopt;
}

std::optional<QStringList> UserDefaults::stringArray(const QString &key) const
{
    const auto list = array(key);
    if (!list)
        return std::nullopt;
    QStringList out;
    for (const QVariant &v : *list) {
        if (v.metaType().id() != QMetaType::QString)
            return std::nullopt;
        out.append(v.toString());
    }
    return out;
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString &key) const
{
    const QVariant v = m_values.value(key);
    if (v.metaType().id() == QMetaType::QVariantMap)
        return v.toMap();
    return std::nullopt;
}

QJsonValue UserDefaults::encode(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong: {
        const qint64 v = value.toLongLong();
        if (v > -kMaxExactInteger && v < kMaxExactInteger)
            return double(v);
        return QJsonObject{{QStringLiteral("$integer"), QString::number(v)}};
    }
    case QMetaType::Double: {
        const double v = value.toDouble();
        if (std::isfinite(v))
            return QJsonObject{{QStringLiteral("$real"), v}};
        return QJsonObject{{QStringLiteral("$real"), realToText(v)}};
    }
    case QMetaType::QDateTime:
        return QJsonObject{{QStringLiteral("$date"),
                            value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        if (isPlainText(bytes))
            return QJsonObject{{QStringLiteral("$text"), QString::fromUtf8(bytes)}};
        return QJsonObject{{QStringLiteral("$base64"), QString::fromLatin1(bytes.toBase64())}};
    }
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &v : value.toList())
            array.append(encode(v));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.insert(it.key(), encode(it.value()));
        // A one-key dictionary whose key starts with '$' would read back as a tagged value.
        if (object.size() == 1 && object.begin().key().startsWith(QLatin1Char('$')))
            return QJsonObject{{QStringLiteral("$dictionary"), object}};
        return object;
    }
    default:
        return QJsonValue(QJsonValue::Null);
    }
}

QVariant UserDefaults::decode(const QJsonValue &json)
{
    return decodeValue(json, nullptr);
}

namespace {

QVariant decodeValue(const QJsonValue &json, bool *lost)
{
    // Elements and entries that cannot be decoded are left out, and said so.
    const auto element = [lost](const QJsonValue &v) {
        QVariant d = decodeValue(v, lost);
        if (!d.isValid() && lost)
            *lost = true;
        return d;
    };
    switch (json.type()) {
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double: {
        const double d = json.toDouble();
        // A whole number is an integer; a person who types 1.5 means a real.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < double(kMaxExactInteger))
            return QVariant::fromValue<qint64>(qint64(d));
        return QVariant::fromValue<double>(d);
    }
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &v : json.toArray()) {
            const QVariant d = element(v);
            if (d.isValid())
                list.append(d);
        }
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        if (object.size() == 1 && object.begin().key().startsWith(QLatin1Char('$'))) {
            const QString tag = object.begin().key();
            const QJsonValue payload = object.begin().value();
            if (tag == QLatin1String("$real")) {
                if (payload.isDouble())
                    return QVariant::fromValue<double>(payload.toDouble());
                const QString t = payload.toString();
                if (t == QLatin1String("nan"))
                    return QVariant::fromValue<double>(std::nan(""));
                if (t == QLatin1String("inf"))
                    return QVariant::fromValue<double>(HUGE_VAL);
                if (t == QLatin1String("-inf"))
                    return QVariant::fromValue<double>(-HUGE_VAL);
                return {};
            }
            if (tag == QLatin1String("$integer")) {
                bool ok = false;
                const qint64 v = payload.toString().toLongLong(&ok);
                return ok ? QVariant::fromValue<qint64>(v) : QVariant();
            }
            if (tag == QLatin1String("$date")) {
                const QDateTime dt = QDateTime::fromString(payload.toString(), Qt::ISODateWithMs);
                return dt.isValid() ? QVariant(dt.toUTC()) : QVariant();
            }
            if (tag == QLatin1String("$text")) {
                if (!payload.isString())
                    return {};
                return payload.toString().toUtf8();
            }
            if (tag == QLatin1String("$base64")) {
                if (!payload.isString())
                    return {};
                auto result = QByteArray::fromBase64Encoding(payload.toString().toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
                return result ? QVariant(*result) : QVariant();
            }
            if (tag == QLatin1String("$dictionary")) {
                if (!payload.isObject())
                    return {};
                QVariantMap map;
                const QJsonObject inner = payload.toObject();
                for (auto it = inner.begin(); it != inner.end(); ++it) {
                    const QVariant d = element(it.value());
                    if (d.isValid())
                        map.insert(it.key(), d);
                }
                return map;
            }
        }
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QVariant d = element(it.value());
            if (d.isValid())
                map.insert(it.key(), d);
        }
        return map;
    }
    default:
        return {};
    }
}

} // namespace
