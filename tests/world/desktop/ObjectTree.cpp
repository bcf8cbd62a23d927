/*
 * Serves a tree of D-Bus objects from stored data instead of one QObject for each. Dispatcher
 * takes the messages for all paths and queues them to the tree's thread, where handle picks the
 * answer: a built-in interface, a stored property or a handler given to addMethod. m_objects leads
 * from path to interface to properties, while m_methods is kept by interface alone, so objects
 * that share an interface share its methods. Fill the tree before calling own, which makes it
 * visible on the bus.
 */
#include "ObjectTree.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSet>

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString kPeer = QStringLiteral("org.freedesktop.DBus.Peer");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");

using ManagedObjects = QMap<QDBusObjectPath, QMap<QString, QVariantMap>>;

// Gives the D-Bus signature of the held type, for example x for a qlonglong. A type that QtDBus
// has no signature for counts as v.
QString signatureOf(const QVariant &value)
{
    const char *signature = QDBusMetaType::typeToSignature(value.metaType());
    return signature ? QString::fromLatin1(signature) : QStringLiteral("v");
}

QString argumentXml(const QStringList &signatures, const char *direction)
{
    QString xml;
    for (const QString &signature : signatures)
        xml += QStringLiteral("      <arg type=\"%1\" direction=\"%2\"/>\n").arg(signature, QLatin1String(direction));
    return xml;
}

} // namespace

// The bus may deliver on its own thread; every call is handed to the tree's thread, which
// answers it.
class ObjectTree::Dispatcher : public QDBusVirtualObject
{
public:
    explicit Dispatcher(ObjectTree *tree) : m_tree(tree) {}
    // Left empty because handleMessage takes every message, Introspect included, and
    // ObjectTree::handle has the XML made.
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        // The message is captured by value because it must outlast this call. The queued call
        // waits for the event loop of the tree's thread and is dropped if the tree is destroyed
        // first. Since true is returned at once, sending the reply, errors included, is up to
        // handle.
        QMetaObject::invokeMethod(m_tree, [tree = m_tree, message] { tree->handle(message); }, Qt::QueuedConnection);
        return true;
    }

private:
    ObjectTree *m_tree;
};

ObjectTree::ObjectTree(QDBusConnection connection, QObject *parent)
    : QObject(parent), m_connection(std::move(connection)), m_dispatcher(std::make_unique<Dispatcher>(this))
{
    // The static makes this run once per process, however many trees there are. managedObjects can
    // send its answer only when these types are registered.
    static const bool registered = [] {
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        qDBusRegisterMetaType<ManagedObjects>();
        return true;
    }();
    Q_UNUSED(registered);
}

ObjectTree::~ObjectTree()
{
    // The name is given up first, so clients lose the service before its objects vanish. This body
    // runs before m_dispatcher is destroyed, so the connection lets go of it in time.
    if (!m_service.isEmpty())
        m_connection.unregisterService(m_service);
    if (m_registered)
        m_connection.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
}

bool ObjectTree::own(const QString &service)
{
    if (!m_connection.isConnected())
        return false;
    // The objects are registered before the name, so the tree can answer as soon as the name
    // appears. SubPath brings in the paths below / as well. If the name is then refused,
    // m_registered stays true and another try skips this step.
    if (!m_registered)
        m_registered = m_connection.registerVirtualObject(QStringLiteral("/"), m_dispatcher.get(), QDBusConnection::SubPath);
    if (!m_registered || !m_connection.registerService(service))
        return false;
    m_service = service;
    return true;
}

void ObjectTree::add(const QString &path, const QString &interface, const QVariantMap &properties)
{
    // Replaces the whole property map if the interface is already there, and leaves other
    // interfaces on the path alone. No signal is sent.
    m_objects[path][interface] = properties;
}

void ObjectTree::remove(const QString &path)
{
    m_objects.remove(path);
}

bool ObjectTree::has(const QString &path, const QString &interface) const
{
    const auto it = m_objects.constFind(path);
    return it != m_objects.cend() && it->contains(interface);
}

QVariant ObjectTree::property(const QString &path, const QString &interface, const QString &name) const
{
    // A missing path, interface or name gives an invalid QVariant, since value falls back to an
    // empty default at each step.
    return m_objects.value(path).value(interface).value(name);
}

void ObjectTree::setProperty(const QString &path, const QString &interface, const QString &name,
                             const QVariant &value, bool announce)
{
    // The interface must have been added before, but the name may be new: the lookup below creates
    // it.
    if (!has(path, interface))
        return;
    QVariant &slot = m_objects[path][interface][name];
    if (slot == value)
        return;
    slot = value;
    // With announce false the value is stored silently, as the media player does for Position. The
    // empty last argument would list properties that changed without their value being sent; here
    // the value goes along.
    if (announce)
        emitSignal(path, kProperties, QStringLiteral("PropertiesChanged"),
                   {interface, QVariantMap{{name, value}}, QStringList()});
}

void ObjectTree::addMethod(const QString &interface, const QString &member, Method method)
{
    m_methods[interface][member] = std::move(method);
}

void ObjectTree::emitSignal(const QString &path, const QString &interface, const QString &name,
                            const QVariantList &arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(arguments);
    m_connection.send(signal);
}

QDBusMessage ObjectTree::unknown(const QDBusMessage &call)
{
    return call.createErrorReply(QDBusError::UnknownMethod,
                                 QStringLiteral("No method %1.%2 here").arg(call.interface(), call.member()));
}

void ObjectTree::handle(const QDBusMessage &call)
{
    if (call.type() != QDBusMessage::MethodCallMessage)
        return;
    const QString path = call.path();
    const QString interface = call.interface();
    const QString member = call.member();
    QDBusMessage reply;
    // The order of these tests matters. Introspect, Ping and GetManagedObjects come before the
    // check for the object, because a path such as /org holds no object of its own and tools still
    // walk through it.
    if ((interface.isEmpty() || interface == kIntrospectable) && member == QLatin1String("Introspect")) {
        reply = call.createReply(introspection(path));
    } else if (interface == kPeer && member == QLatin1String("Ping")) {
        reply = call.createReply();
    } else if (m_objectManager && path == QLatin1String("/") && interface == kObjectManager
               && member == QLatin1String("GetManagedObjects")) {
        reply = managedObjects(call);
    } else if (!m_objects.contains(path)) {
        reply = call.createErrorReply(QDBusError::UnknownObject, QStringLiteral("No object at %1").arg(path));
    } else if (interface == kProperties) {
        reply = answerProperties(call);
    } else {
        // A call without an interface goes to the first of the object's interfaces that knows it.
        const Method *method = nullptr;
        // The keys come sorted, so org.mpris.MediaPlayer2 is tried before
        // org.mpris.MediaPlayer2.Player. When the call names an interface only that one can match,
        // and it must be present on this object, not just in m_methods.
        for (const QString &candidate : m_objects.value(path).keys()) {
            const auto methods = m_methods.constFind(candidate);
            if ((!interface.isEmpty() && candidate != interface) || methods == m_methods.cend())
                continue;
            const auto found = methods->constFind(member);
            if (found != methods->cend()) {
                method = &*found;
                break;
            }
        }
        // The handler runs in place inside m_methods, so it must not replace its own entry through
        // addMethod. It may change m_objects, as the loop ran over a copy of the keys.
        reply = method ? method->handler(call) : unknown(call);
    }
    // A call that wants no reply has still been carried out; only the sending is skipped.
    if (!call.isReplyRequired())
        return;
    m_connection.send(reply);
}

QDBusMessage ObjectTree::answerProperties(const QDBusMessage &call)
{
    const QVariantList args = call.arguments();
    const QString member = call.member();
    const auto text = [&](int i) { return i < args.size() ? args.at(i).toString() : QString(); };
    const QString interface = text(0);
    if (!has(call.path(), interface))
        return call.createErrorReply(QDBusError::UnknownInterface, QStringLiteral("No interface %1").arg(interface));
    QVariantMap &properties = m_objects[call.path()][interface];
    // GetAll has to be handled before the lookup below, because it carries no property name.
    if (member == QLatin1String("GetAll") && args.size() == 1)
        return call.createReply(QVariant::fromValue(properties));
    const QString name = text(1);
    const auto found = properties.constFind(name);
    if (found == properties.cend() || args.size() < 2)
        return call.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("No property %1").arg(name));
    // The QDBusVariant wrapper makes the reply type v, as Get requires; without it a string would
    // go out as s.
    if (member == QLatin1String("Get") && args.size() == 2)
        return call.createReply(QVariant::fromValue(QDBusVariant(*found)));
    if (member == QLatin1String("Set") && args.size() == 3) {
        const QVariant value = args.at(2).value<QDBusVariant>().variant();
        // Keeps the type of a property fixed: one stored as a double, signature d, refuses an int,
        // signature i, with InvalidArgs.
        if (signatureOf(value) != signatureOf(*found))
            return call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("%1 is of another type").arg(name));
        setProperty(call.path(), interface, name, value);
        return call.createReply();
    }
    return unknown(call);
}

QDBusMessage ObjectTree::managedObjects(const QDBusMessage &call) const
{
    ManagedObjects managed;
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        managed.insert(QDBusObjectPath(it.key()), it.value());
    return call.createReply(QVariant::fromValue(managed));
}

QString ObjectTree::introspection(const QString &path) const
{
    QString xml = QStringLiteral(
        "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n<node>\n"
        "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
        "    <method name=\"Introspect\"><arg type=\"s\" direction=\"out\"/></method>\n  </interface>\n");
    const auto object = m_objects.constFind(path);
    if (object != m_objects.cend()) {
        xml += QStringLiteral(
            "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
            "    <method name=\"Get\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"v\" direction=\"out\"/></method>\n"
            "    <method name=\"GetAll\"><arg type=\"s\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"out\"/></method>\n"
            "    <method name=\"Set\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"v\" direction=\"in\"/></method>\n"
            "    <signal name=\"PropertiesChanged\"><arg type=\"s\"/><arg type=\"a{sv}\"/><arg type=\"as\"/></signal>\n"
            "  </interface>\n");
        for (auto it = object->cbegin(); it != object->cend(); ++it) {
            xml += QStringLiteral("  <interface name=\"%1\">\n").arg(it.key());
            const QMap<QString, Method> methods = m_methods.value(it.key());
            for (auto m = methods.cbegin(); m != methods.cend(); ++m)
                xml += QStringLiteral("    <method name=\"%1\">\n").arg(m.key()) + argumentXml(m->in, "in")
                       + argumentXml(m->out, "out") + QStringLiteral("    </method>\n");
            // The readwrite access fits answerProperties, where Set accepts any stored property as
            // long as its type stays the same.
            for (auto p = it->cbegin(); p != it->cend(); ++p)
                xml += QStringLiteral("    <property name=\"%1\" type=\"%2\" access=\"readwrite\"/>\n")
                           .arg(p.key(), signatureOf(p.value()));
            xml += QStringLiteral("  </interface>\n");
        }
    }
    if (m_objectManager && path == QLatin1String("/"))
        xml += QStringLiteral("  <interface name=\"org.freedesktop.DBus.ObjectManager\">\n"
                              "    <method name=\"GetManagedObjects\"><arg type=\"a{oa{sa{sv}}}\" direction=\"out\"/>"
                              "</method>\n  </interface>\n");
    // The next step of every path below this one, so tools can walk the tree.
    const QString prefix = path == QLatin1String("/") ? path : path + QLatin1Char('/');
    // Several paths can share their next step: below /org/freedesktop/NetworkManager, the paths
    // Settings, Settings/1 and Settings/2 all give Settings, which must be listed once.
    QSet<QString> seen;
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
        // The slash at the end of prefix keeps /a/bc from counting as a child of /a/b. For the
        // root the prefix equals the path itself, hence the second test.
        if (!it.key().startsWith(prefix) || it.key() == path)
            continue;
        const QString child = it.key().mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
        if (!child.isEmpty() && !seen.contains(child)) {
            seen.insert(child);
            xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(child);
        }
    }
    return xml + QStringLiteral("</node>\n");
}
