#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>
#include <QTimeZone>

#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcSettings, "tamsel.settings")

constexpr qint64 kMaxExactInteger = (qint64(1) << 53);

// One background thread writes every domain's file; the newest bytes for a path replace
// older pending ones, so a burst of changes costs one write.
class FileWriter
{
public:
    static FileWriter &instance()
    {
        static FileWriter writer;
        return writer;
    }

    void enqueue(const QString &path, QByteArray bytes)
    {
        {
            std::lock_guard lock(m_mutex);
            m_pending[path] = std::move(bytes);
        }
        m_wake.notify_all();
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
            const QByteArray bytes = std::move(it->second);
            m_pending.erase(it);
            m_busy = true;
            lock.unlock();
            write(path, bytes);
            lock.lock();
            m_busy = false;
            if (m_pending.empty())
                m_idle.notify_all();
        }
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(bytes);
        file.commit(); // flushes to disk, then renames over the old file
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::map<QString, QByteArray> m_pending;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

struct Registry
{
    std::map<QString, std::unique_ptr<UserDefaults>> domains;
};

Registry &registry()
{
    static Registry r;
    return r;
}

const QString kStandardFile = QStringLiteral("defaults");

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
    if (!m_fileName.isEmpty())
        load();
}

std::unique_ptr<UserDefaults> UserDefaults::makeDetached(const QString &name)
{
    return std::unique_ptr<UserDefaults>(new UserDefaults(name, QString()));
}

UserDefaults::~UserDefaults() = default;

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

QString UserDefaults::directory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/tamsel");
}

QString UserDefaults::filePath() const
{
    return directory() + QLatin1Char('/') + m_fileName + QStringLiteral(".json");
}

void UserDefaults::flushAll()
{
    FileWriter::instance().flush();
}

void UserDefaults::resetAll()
{
    flushAll();
    // Objects stay alive (callers may hold references); only their contents are reloaded, and
    // each key that reads differently is announced so objects that keep a value read it again.
    for (auto &[name, domain] : registry().domains) {
        const QVariantMap before = std::exchange(domain->m_values, {});
        domain->load();
        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (domain->m_values.value(it.key()) != it.value())
                changed.append(it.key());
        }
        for (auto it = domain->m_values.cbegin(); it != domain->m_values.cend(); ++it) {
            if (!before.contains(it.key()))
                changed.append(it.key());
        }
        for (const QString &key : changed)
            emit domain->valueChanged(key);
    }
}

void UserDefaults::flush()
{
    FileWriter::instance().flush();
}

void UserDefaults::load()
{
    QFile file(filePath());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote() << m_fileName << "could not be read:" << file.errorString();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    const std::optional<QVariantMap> values = parseFile(bytes);
    if (!values) {
        // Keep what the user had under a new name before anything overwrites it.
        const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = directory() + QLatin1Char('/') + m_fileName + QStringLiteral(".unreadable-") + stamp;
        for (int n = 1; QFile::exists(aside + QStringLiteral(".json")); ++n)
            aside = directory() + QLatin1Char('/') + m_fileName + QStringLiteral(".unreadable-") + stamp
                    + QLatin1Char('-') + QString::number(n);
        QFile::rename(filePath(), aside + QStringLiteral(".json"));
        qCWarning(lcSettings).noquote() << m_fileName << "was unreadable and is kept as"
                                        << QFileInfo(aside).fileName() + QStringLiteral(".json");
        return;
    }
    for (auto it = values->cbegin(); it != values->cend(); ++it)
        m_values.insert(it.key(), it.value());
}

std::optional<QVariantMap> UserDefaults::parseFile(QByteArrayView bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    QVariantMap values;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QVariant v = decode(it.value());
        if (v.isValid())
            values.insert(it.key(), v);
    }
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
    QJsonObject object;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        object.insert(it.key(), encode(it.value()));
    FileWriter::instance().enqueue(filePath(), QJsonDocument(object).toJson(QJsonDocument::Indented));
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
    scheduleWrite();
    emit valueChanged(key);
    return true;
}

void UserDefaults::remove(const QString &key)
{
    if (m_values.remove(key) == 0)
        return;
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
            const QVariant d = decode(v);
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
                    const QVariant d = decode(it.value());
                    if (d.isValid())
                        map.insert(it.key(), d);
                }
                return map;
            }
        }
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QVariant d = decode(it.value());
            if (d.isValid())
                map.insert(it.key(), d);
        }
        return map;
    }
    default:
        return {};
    }
}
