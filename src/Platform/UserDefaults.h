#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

// A typed key-value store, one JSON file per domain under $XDG_CONFIG_HOME/tamsel/.
//
// Values are QVariants of these types only: QString, qint64 (integer), double (real), bool,
// QDateTime (date), QByteArray (data), QVariantList (array) and QVariantMap (dictionary) of
// these. Anything else is refused by set(). The type survives a round trip through the file
// (see README, "Settings files").
//
// Every change is written through: set() updates memory at once, emits valueChanged and
// schedules an atomic rewrite of the domain's file on a writer thread, so the UI thread never
// waits on the disk. flush() / flushAll() wait for pending writes (quit, tests).
class UserDefaults : public QObject
{
    Q_OBJECT
public:
    // The application's own settings.
    static UserDefaults &standard();
    // Another named domain (for example the earlier product's settings), one file each.
    static UserDefaults &domain(const QString &name);

    // The folder the files live in: $XDG_CONFIG_HOME/tamsel, or ~/.config/tamsel.
    static QString directory();
    // Waits until every domain's pending write has reached the disk.
    static void flushAll();
    // Tests: reload every domain (after flushing) from directory(), which follows the current
    // XDG_CONFIG_HOME. The objects stay the same, so references held elsewhere stay valid; a
    // key that reads differently afterwards is announced with valueChanged.
    static void resetAll();

    QString name() const { return m_name; }
    QString filePath() const;

    bool contains(const QString &key) const;
    QVariant value(const QString &key) const;
    QStringList keys() const;

    // Stores a value; returns false (and changes nothing) for a value of an unsupported type.
    bool set(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Typed reads: the stored value if it has exactly that type, otherwise nothing.
    std::optional<QString> string(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<double> real(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QVariantList> array(const QString &key) const;
    std::optional<QStringList> stringArray(const QString &key) const; // every element a string
    std::optional<QVariantMap> dictionary(const QString &key) const;

    void flush();

    // The file format, exposed for tests and tools.
    static bool isStorable(const QVariant &value);
    static QJsonValue encode(const QVariant &value);
    static QVariant decode(const QJsonValue &json);
    // A whole file's values; nothing when the bytes are not a JSON object. Values that cannot
    // be decoded are left out.
    static std::optional<QVariantMap> parseFile(QByteArrayView bytes);

    // Tools and fuzzing: a domain of its own that never reads or writes a file.
    static std::unique_ptr<UserDefaults> makeDetached(const QString &name);
    // Every value replaced as if the file held `values`; nothing is written.
    void replaceValues(const QVariantMap &values);

    ~UserDefaults() override;

signals:
    void valueChanged(const QString &key);

private:
    explicit UserDefaults(const QString &name, const QString &fileName);
    void load();
    void scheduleWrite();

    QString m_name;
    QString m_fileName;
    QVariantMap m_values;
    quint64 m_generation = 0;
};
