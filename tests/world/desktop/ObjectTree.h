#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

// One daemon's objects held as data: every path has interfaces with their properties, and
// methods answer through handlers. Serves Properties (with PropertiesChanged), Introspectable
// (so that dynamic QDBusInterface clients find the properties) and, when asked, ObjectManager at
// "/". Calls are handled on the thread that made the tree, whichever thread the bus delivers on.
class ObjectTree : public QObject
{
    Q_OBJECT
public:
    // Answers one call: a reply made from it, or an error reply.
    using Handler = std::function<QDBusMessage(const QDBusMessage &call)>;
    struct Method
    {
        QStringList in;  // argument signatures, for introspection
        QStringList out;
        Handler handler;
    };

    explicit ObjectTree(QDBusConnection connection, QObject *parent = nullptr);
    ~ObjectTree() override;

    // Serves the tree under `service`; false when the name or the root path is taken.
    bool own(const QString &service);
    void serveObjectManager() { m_objectManager = true; }
    QDBusConnection connection() const { return m_connection; }

    void add(const QString &path, const QString &interface, const QVariantMap &properties = {});
    void remove(const QString &path);
    bool has(const QString &path) const { return m_objects.contains(path); }
    bool has(const QString &path, const QString &interface) const;
    QVariant property(const QString &path, const QString &interface, const QString &name) const;
    // Announces the change with PropertiesChanged unless told not to (MPRIS's Position).
    void setProperty(const QString &path, const QString &interface, const QString &name, const QVariant &value,
                     bool announce = true);
    // Every object with `interface` answers `member` through the handler.
    void addMethod(const QString &interface, const QString &member, Method method);
    void emitSignal(const QString &path, const QString &interface, const QString &name, const QVariantList &arguments);

    // The error every daemon answers for a call it does not know.
    static QDBusMessage unknown(const QDBusMessage &call);

private:
    class Dispatcher;
    using Interfaces = QMap<QString, QVariantMap>;

    void handle(const QDBusMessage &call);
    QDBusMessage answerProperties(const QDBusMessage &call);
    QDBusMessage managedObjects(const QDBusMessage &call) const;
    QString introspection(const QString &path) const;

    QDBusConnection m_connection;
    QString m_service;
    std::unique_ptr<Dispatcher> m_dispatcher;
    bool m_registered = false;
    bool m_objectManager = false;
    QMap<QString, Interfaces> m_objects;
    QMap<QString, QMap<QString, Method>> m_methods; // interface -> member -> method
};
