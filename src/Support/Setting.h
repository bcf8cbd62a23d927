#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "Platform/UserDefaults.h"
#include "Support/QmlSupport.h"

// How a value of one type is kept under a key of the user defaults. read() is strict: a stored
// value of another type reads as nothing, so the setting falls back to its default; write()
// gives the stored form, or an invalid QVariant to remove the key.
template <typename T, typename = void>
struct SettingCodec;

template <>
struct SettingCodec<QString>
{
    static std::optional<QString> read(UserDefaults &d, const QString &key) { return d.string(key); }
    static QVariant write(const QString &v) { return v; }
};

template <>
struct SettingCodec<bool>
{
    static std::optional<bool> read(UserDefaults &d, const QString &key) { return d.boolean(key); }
    static QVariant write(bool v) { return v; }
};

// An integer past int's range reads as the nearest int.
template <>
struct SettingCodec<int>
{
    static std::optional<int> read(UserDefaults &d, const QString &key)
    {
        const auto v = d.integer(key);
        if (!v)
            return std::nullopt;
        return int(std::clamp<qint64>(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    static QVariant write(int v) { return v; }
};

// A stored integer reads as a real too.
template <>
struct SettingCodec<double>
{
    static std::optional<double> read(UserDefaults &d, const QString &key)
    {
        if (const auto v = d.real(key))
            return v;
        if (const auto v = d.integer(key))
            return double(*v);
        return std::nullopt;
    }
    static QVariant write(double v) { return QVariant::fromValue(v); }
};

template <>
struct SettingCodec<QStringList>
{
    static std::optional<QStringList> read(UserDefaults &d, const QString &key) { return d.stringArray(key); }
    static QVariant write(const QStringList &v) { return v; }
};

// An invalid date is not stored.
template <>
struct SettingCodec<QDateTime>
{
    static std::optional<QDateTime> read(UserDefaults &d, const QString &key) { return d.date(key); }
    static QVariant write(const QDateTime &v) { return v.isValid() ? QVariant(v) : QVariant(); }
};

// An integer kept within [Min, Max]; past them it reads as the nearest bound.
template <int Min, int Max>
struct ClampedIntCodec
{
    static std::optional<int> read(UserDefaults &d, const QString &key)
    {
        const auto v = SettingCodec<int>::read(d, key);
        return v ? std::optional<int>(std::clamp(*v, Min, Max)) : std::nullopt;
    }
    static QVariant write(int v) { return v; }
};

// Enumerations by their case names; an unknown name reads as nothing.
template <typename E>
struct SettingCodec<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static std::optional<E> read(UserDefaults &d, const QString &key)
    {
        const auto raw = d.string(key);
        if (!raw || raw->isEmpty() || raw->contains(QLatin1Char(':')))
            return std::nullopt;
        bool ok = false;
        const int v = QMetaEnum::fromType<E>().keyToValue(raw->toLatin1().constData(), &ok);
        return ok ? std::optional<E>(E(v)) : std::nullopt;
    }
    static QVariant write(E v) { return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(v))); }
};

// Optional settings: absent (or unreadable) is empty, and empty removes the key.
template <typename T>
struct SettingCodec<std::optional<T>>
{
    static std::optional<std::optional<T>> read(UserDefaults &d, const QString &key)
    {
        return std::optional<std::optional<T>>(SettingCodec<T>::read(d, key));
    }
    static QVariant write(const std::optional<T> &v) { return v ? SettingCodec<T>::write(*v) : QVariant(); }
};

// An optional setting as QML sees it: undefined when empty; undefined or null empties it.
template <typename T>
QVariant optionalVariant(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

template <typename T>
std::optional<T> optionalFromVariant(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.value<T>();
}

// A date that is not valid is no date.
inline std::optional<QDateTime> validDate(const std::optional<QDateTime> &value)
{
    return value && value->isValid() ? value : std::nullopt;
}

// Files kept as a list of their paths.
struct FilePathsCodec
{
    static std::optional<QList<QUrl>> read(UserDefaults &d, const QString &key)
    {
        const auto paths = d.stringArray(key);
        if (!paths)
            return std::nullopt;
        QList<QUrl> urls;
        for (const QString &path : *paths)
            urls.append(QUrl::fromLocalFile(path));
        return urls;
    }
    static QVariant write(const QList<QUrl> &urls)
    {
        QStringList paths;
        for (const QUrl &url : urls)
            paths.append(url.isLocalFile() ? url.toLocalFile() : url.path());
        return paths;
    }
};

// The same, leaving out files that are gone.
struct ExistingFilePathsCodec
{
    static std::optional<QList<QUrl>> read(UserDefaults &d, const QString &key)
    {
        auto urls = FilePathsCodec::read(d, key);
        if (urls)
            urls->removeIf([](const QUrl &url) { return !QFileInfo::exists(url.toLocalFile()); });
        return urls;
    }
    static QVariant write(const QList<QUrl> &urls) { return FilePathsCodec::write(urls); }
};

// What every setting shares, whatever its type: its key and the owner's change signal.
class SettingBase
{
public:
    SettingBase(const SettingBase &) = delete;
    SettingBase &operator=(const SettingBase &) = delete;

    const QString &key() const { return m_key; }
    UserDefaults &defaults() const { return m_defaults; }

protected:
    SettingBase(QObject *owner, std::function<void()> changed, UserDefaults &defaults, QString key);
    virtual ~SettingBase() = default;

    // Publishes the new value, then writes it (an equal value still notifies and writes).
    void publishAndStore(const QVariant &stored);
    virtual void reload() = 0;

    UserDefaults &m_defaults;
    QString m_key;
    std::function<void()> m_changed;

private:
    bool m_storing = false;
};

// One setting of a family: its key, its default, the owner's change signal and the strict
// reading of the stored value. The value is read once and kept; a write of the same key by
// anyone else (another model, a profile, the first launch's copy of older settings) is read
// again and published.
template <typename T, typename Codec = SettingCodec<T>>
class Setting : public SettingBase
{
public:
    template <typename Owner>
    Setting(Owner *owner, void (Owner::*changed)(), UserDefaults &defaults, const QString &key, T fallback = T())
        : SettingBase(owner, [owner, changed] { emit(owner->*changed)(); }, defaults, key)
        , m_fallback(std::move(fallback))
    {
        reload();
    }

    // A setting its owner reads when it needs it: nobody is told of a change.
    Setting(QObject *owner, UserDefaults &defaults, const QString &key, T fallback = T())
        : SettingBase(owner, nullptr, defaults, key), m_fallback(std::move(fallback))
    {
        reload();
    }

    const T &get() const { return m_value; }
    const T &fallback() const { return m_fallback; }

    void set(const T &value)
    {
        m_value = value;
        publishAndStore(Codec::write(m_value));
    }

    // Publishes a value that is not kept: observers see it before the owner sets the one it keeps.
    void show(const T &value)
    {
        m_value = value;
        m_changed();
    }

protected:
    void reload() override
    {
        std::optional<T> stored = Codec::read(m_defaults, m_key);
        m_value = stored ? std::move(*stored) : m_fallback;
    }

private:
    T m_fallback;
    T m_value;
};

// The one instance of a family's settings object, the same in C++ and in every QML engine. A
// family's settings class derives from it beside QObject and keeps a public constructor that
// takes the user defaults, so tests can open their own.
template <typename Self>
struct SharedSettings
{
    static Self &shared()
    {
        static Self *instance = new Self(UserDefaults::standard());
        return *instance;
    }
    static Self *create(QQmlEngine *, QJSEngine *) { return qmlSingleton(shared()); }
};
