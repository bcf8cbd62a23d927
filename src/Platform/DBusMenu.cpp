/*
 * Serves a tree of menu items to another process over D-Bus and runs the action of a clicked one.
 * setItems() flattens the tree through add() into m_nodes, where nodes name their children by id,
 * then raises the revision and signals the change. Calls from the bus enter at handle(), which
 * picks a branch by member and signature and answers from that hash through layout() and
 * properties(). Clicks are acknowledged first and reach runEvent() only after whenSameUser() has
 * asked the bus for the sender's user. An empty m_path means the menu is not exported.
 */
#include "Platform/DBusMenu.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <unistd.h>

#include "Platform/DBusServedObject.h"

// A D-Bus signature cannot refer to itself, so each child is wrapped in a variant and written by
// this same operator. The array is opened with the variant's type id because even an empty array
// needs its element type.
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuLayout &layout)
{
    arg.beginStructure();
    arg << layout.id << layout.properties;
    arg.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayout &child : layout.children)
        arg << QDBusVariant(QVariant::fromValue(child));
    arg.endArray();
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuLayout &layout)
{
    // Children are appended below, so those left from an earlier read have to go first.
    layout = {};
    arg.beginStructure();
    arg >> layout.id >> layout.properties;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        layout.children.append(qdbus_cast<DBusMenuLayout>(child.variant()));
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItemProperties &item)
{
    arg.beginStructure();
    arg << item.id << item.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItemProperties &item)
{
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.endStructure();
    return arg;
}

namespace {

// handle() compares these argument signatures as literal strings, so a method whose arguments
// change has to be changed in both places.
QString introspection()
{
    return QStringLiteral(
        "<interface name=\"com.canonical.dbusmenu\">"
        "<property name=\"Version\" type=\"u\" access=\"read\"/>"
        "<property name=\"TextDirection\" type=\"s\" access=\"read\"/>"
        "<property name=\"Status\" type=\"s\" access=\"read\"/>"
        "<property name=\"IconThemePath\" type=\"as\" access=\"read\"/>"
        "<method name=\"GetLayout\"><arg type=\"i\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/>"
        "<arg type=\"as\" direction=\"in\"/><arg type=\"u\" direction=\"out\"/>"
        "<arg type=\"(ia{sv}av)\" direction=\"out\"/></method>"
        "<method name=\"GetGroupProperties\"><arg type=\"ai\" direction=\"in\"/><arg type=\"as\" direction=\"in\"/>"
        "<arg type=\"a(ia{sv})\" direction=\"out\"/></method>"
        "<method name=\"GetProperty\"><arg type=\"i\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
        "<arg type=\"v\" direction=\"out\"/></method>"
        "<method name=\"Event\"><arg type=\"i\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
        "<arg type=\"v\" direction=\"in\"/><arg type=\"u\" direction=\"in\"/></method>"
        "<method name=\"EventGroup\"><arg type=\"a(isvu)\" direction=\"in\"/><arg type=\"ai\" direction=\"out\"/></method>"
        "<method name=\"AboutToShow\"><arg type=\"i\" direction=\"in\"/><arg type=\"b\" direction=\"out\"/></method>"
        "<method name=\"AboutToShowGroup\"><arg type=\"ai\" direction=\"in\"/><arg type=\"ai\" direction=\"out\"/>"
        "<arg type=\"ai\" direction=\"out\"/></method>"
        "<signal name=\"ItemsPropertiesUpdated\"><arg type=\"a(ia{sv})\"/><arg type=\"a(ias)\"/></signal>"
        "<signal name=\"LayoutUpdated\"><arg type=\"u\"/><arg type=\"i\"/></signal>"
        "<signal name=\"ItemActivationRequested\"><arg type=\"i\"/><arg type=\"u\"/></signal>"
        "</interface>");
}

// The C++ types decide the wire types and have to match the introspection: uint goes out as u, and
// a QStringList as an array of strings even when empty.
QVariantMap menuProperties()
{
    return {{QStringLiteral("Version"), uint(3)},
            {QStringLiteral("TextDirection"), QStringLiteral("ltr")},
            {QStringLiteral("Status"), QStringLiteral("normal")},
            {QStringLiteral("IconThemePath"), QStringList()}};
}

// Runs `then` once the bus says the message's sender runs as this process's user: the session
// bus is the user's own, but a bus can be set up to let others in.
void whenSameUser(const QDBusConnection &bus, const QDBusMessage &message, QObject *context,
                  std::function<void()> then)
{
    QDBusMessage ask = DBusServedObject::busCall(QStringLiteral("GetConnectionUnixUser"));
    ask << message.service();
    // The menu is both the watcher's parent and the connection's context: if it is destroyed
    // before the bus answers, the callback never runs and the pointer it captured is not used.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection(bus).asyncCall(ask), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [then = std::move(then)](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         const QDBusPendingReply<uint> uid = *w;
                         if (!uid.isError() && uid.value() == uint(::getuid()))
                             then();
                     });
}

} // namespace

void DBusMenu::registerTypes()
{
    static const bool once = [] {
        qDBusRegisterMetaType<DBusMenuLayout>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
        qDBusRegisterMetaType<QList<QStringList>>();
        qDBusRegisterMetaType<QList<int>>();
        return true;
    }();
    Q_UNUSED(once);
}

// Starts with a bare root, so the layout of id 0 has an answer before setItems() is called. m_bus
// is an unconnected placeholder until exportOn(), as QDBusConnection has no default constructor.
DBusMenu::DBusMenu(QObject *parent)
    : QObject(parent)
    , m_bus(QString())
    , m_object(std::make_unique<DBusServedObject>(QLatin1String(interfaceName), introspection(),
                                                  [this](const QDBusMessage &m, const QDBusConnection &c) { handle(m, c); }))
{
    registerTypes();
    m_nodes.insert(0, Node{0, MenuItem::submenu({}, {}), {}});
}

// The path is taken off the bus while m_object, destroyed after this body, still exists.
DBusMenu::~DBusMenu()
{
    if (!m_path.isEmpty())
        m_bus.unregisterObject(m_path);
}

// A menu is exported at most once: a second call returns false and leaves the first export alone.
// m_path is set only after the registration worked, so a failed call can be repeated.
bool DBusMenu::exportOn(const QDBusConnection &bus, const QString &path)
{
    if (!m_path.isEmpty())
        return false;
    m_bus = bus;
    if (!m_bus.registerVirtualObject(path, m_object.get()))
        return false;
    m_path = path;
    return true;
}

// Numbers the tree depth first, parent before children: File with Open and Quit, followed by Help,
// become 1, 2, 3 and 4.
int DBusMenu::add(const MenuItem &item)
{
    const int id = m_nextId++;
    Node node{id, item, {}};
    // The subtree is kept as ids in node.children; without this each node would also hold copies
    // of the items below it.
    node.item.children.clear();
    for (const MenuItem &child : item.children)
        node.children.append(add(child));
    m_nodes.insert(id, node);
    return id;
}

// m_nextId runs on across calls: three items set twice get ids 1 to 3, then 4 to 6. The revision
// rises even while nothing is exported, so a later GetLayout reports the current one.
void DBusMenu::setItems(const QList<MenuItem> &items)
{
    m_nodes.clear();
    Node root{0, MenuItem::submenu({}, {}), {}};
    for (const MenuItem &item : items)
        root.children.append(add(item));
    m_nodes.insert(0, root);
    ++m_revision;
    if (m_path.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(m_path, QLatin1String(interfaceName), QStringLiteral("LayoutUpdated"));
    // The 0 names the root as the changed parent, which covers the whole tree.
    signal << m_revision << 0;
    m_bus.send(signal);
}

QString DBusMenu::escapedLabel(const QString &text)
{
    QString label = text;
    return label.replace(QLatin1Char('_'), QStringLiteral("__"));
}

// Modifiers come first in a fixed order, then the key: Ctrl+Shift+K gives Control, Shift, k. Two
// presses, such as Ctrl+K, Ctrl+S, give two lists.
QList<QStringList> DBusMenu::shortcutKeys(const QKeySequence &sequence)
{
    QList<QStringList> presses;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList keys;
        const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
        if (mods & Qt::ControlModifier)
            keys << QStringLiteral("Control");
        if (mods & Qt::AltModifier)
            keys << QStringLiteral("Alt");
        if (mods & Qt::ShiftModifier)
            keys << QStringLiteral("Shift");
        if (mods & Qt::MetaModifier)
            keys << QStringLiteral("Super");
        const Qt::Key key = combination.key();
        // Key names as the desktop's toolkits spell them.
        static const QHash<int, QString> named = {
            {Qt::Key_Comma, QStringLiteral("comma")},   {Qt::Key_Period, QStringLiteral("period")},
            {Qt::Key_Space, QStringLiteral("space")},   {Qt::Key_Minus, QStringLiteral("minus")},
            {Qt::Key_Plus, QStringLiteral("plus")},     {Qt::Key_Slash, QStringLiteral("slash")},
            {Qt::Key_Return, QStringLiteral("Return")}, {Qt::Key_Escape, QStringLiteral("Escape")},
        };
        // The table goes first because the fallback would spell a comma as the character itself.
        // Keys such as F5 do reach the fallback.
        if (named.contains(key))
            keys << named.value(key);
        else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
            keys << QString(QChar(key)).toLower();
        else
            keys << QKeySequence(key).toString(QKeySequence::PortableText);
        presses.append(keys);
    }
    return presses;
}

// Builds the full set for the node's kind, then cuts it down to the names asked for. A name the
// item does not have is left out without an error: asking a separator for label and visible gives
// visible alone.
QVariantMap DBusMenu::properties(const Node &node, const QStringList &names) const
{
    QVariantMap p;
    const MenuItem &item = node.item;
    if (node.id == 0) {
        p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (item.kind == MenuItem::Kind::Separator) {
        p.insert(QStringLiteral("type"), QStringLiteral("separator"));
        p.insert(QStringLiteral("visible"), item.visible);
    } else {
        p.insert(QStringLiteral("label"), escapedLabel(item.text));
        p.insert(QStringLiteral("enabled"), item.enabled);
        p.insert(QStringLiteral("visible"), item.visible);
        if (item.kind == MenuItem::Kind::Submenu)
            p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        if (item.toggle != MenuItem::Toggle::None) {
            p.insert(QStringLiteral("toggle-type"), item.toggle == MenuItem::Toggle::Radio ? QStringLiteral("radio")
                                                                                             : QStringLiteral("checkmark"));
            p.insert(QStringLiteral("toggle-state"), item.checked ? 1 : 0);
        }
        if (!item.shortcut.isEmpty())
            p.insert(QStringLiteral("shortcut"), QVariant::fromValue(shortcutKeys(item.shortcut)));
    }
    if (names.isEmpty())
        return p;
    QVariantMap chosen;
    for (const QString &name : names) {
        if (p.contains(name))
            chosen.insert(name, p.value(name));
    }
    return chosen;
}

// Depth counts the levels below this node: 0 gives the node alone, 1 adds its direct children. A
// negative depth is passed on as -1, so it never reaches 0 and the walk ends at the leaves.
DBusMenuLayout DBusMenu::layoutOf(const Node &node, int depth, const QStringList &names) const
{
    DBusMenuLayout layout{node.id, properties(node, names), {}};
    if (depth == 0)
        return layout;
    for (int child : node.children)
        layout.children.append(layoutOf(m_nodes.value(child), depth < 0 ? -1 : depth - 1, names));
    return layout;
}

std::optional<DBusMenuLayout> DBusMenu::layout(int parentId, int depth, const QStringList &names) const
{
    const auto it = m_nodes.constFind(parentId);
    if (it == m_nodes.constEnd())
        return std::nullopt;
    return layoutOf(*it, depth, names);
}

// Events other than clicked return true for a known id and do nothing. A click needs an enabled,
// visible item of kind Action with an action set.
bool DBusMenu::runEvent(int id, const QString &eventId)
{
    const auto it = m_nodes.constFind(id);
    if (it == m_nodes.constEnd())
        return false;
    if (eventId != QLatin1String("clicked"))
        return true;
    const MenuItem &item = it->item;
    if (item.kind != MenuItem::Kind::Action || !item.enabled || !item.visible || !item.action)
        return false;
    // A copy: the action may replace the items, this one among them.
    const std::function<void()> action = item.action;
    // Neither the iterator nor item may be used after this call: an action that calls setItems()
    // empties m_nodes beneath them.
    action();
    return true;
}

// Each branch compares the whole signature before it indexes args, which settles their number and
// types; a known method with other arguments ends at refuseUnknown(). Each path has to send a
// reply, since DBusServedObject reports the message as handled.
void DBusMenu::handle(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString member = message.member();
    const QList<QVariant> args = message.arguments();
    const QString signature = message.signature();
    const auto invalid = [&](const QString &why) {
        connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), why));
    };

    if (DBusServedObject::isProperties(message)) {
        DBusServedObject::answerProperties(message, connection, menuProperties());
        return;
    }

    if (member == QLatin1String("GetLayout") && signature == QLatin1String("iias")) {
        const std::optional<DBusMenuLayout> found = layout(args[0].toInt(), args[1].toInt(), args[2].toStringList());
        if (!found)
            return invalid(QStringLiteral("No such item"));
        connection.send(message.createReply(QVariantList{m_revision, QVariant::fromValue(*found)}));
    } else if (member == QLatin1String("GetGroupProperties") && signature == QLatin1String("aias")) {
        QList<DBusMenuItemProperties> result;
        for (int id : qdbus_cast<QList<int>>(args[0])) {
            // Unknown ids are skipped, so the answer can be shorter than the request and has to be
            // matched by id, not by place.
            if (const auto it = m_nodes.constFind(id); it != m_nodes.constEnd())
                result.append({id, properties(*it, args[1].toStringList())});
        }
        connection.send(message.createReply(QVariant::fromValue(result)));
    } else if (member == QLatin1String("GetProperty") && signature == QLatin1String("is")) {
        const auto it = m_nodes.constFind(args[0].toInt());
        // With one name in the filter the map holds at most one entry, so p.first() below is the
        // value asked for. An empty map covers both an unknown item and a property it lacks.
        const QVariantMap p = it == m_nodes.constEnd() ? QVariantMap() : properties(*it, {args[1].toString()});
        if (p.isEmpty())
            return invalid(QStringLiteral("No such property"));
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(p.first()))));
    } else if (member == QLatin1String("Event") && signature == QLatin1String("isvu")) {
        const int id = args[0].toInt();
        if (!m_nodes.contains(id))
            return invalid(QStringLiteral("No such item"));
        // The reply goes out first, so the host waits neither for the user check nor for the
        // action. runEvent() looks the id up again, as the items may be replaced in between.
        connection.send(message.createReply());
        whenSameUser(connection, message, this, [this, id, eventId = args[1].toString()] { runEvent(id, eventId); });
    } else if (member == QLatin1String("EventGroup") && signature == QLatin1String("a(isvu)")) {
        QList<std::pair<int, QString>> events;
        QList<int> unknown;
        // An array of structures arrives undecoded and is read by hand. Even the unused data and
        // timestamp have to be taken, to keep the stream in step.
        const QDBusArgument group = args[0].value<QDBusArgument>();
        group.beginArray();
        while (!group.atEnd()) {
            int id = 0;
            QString eventId;
            QDBusVariant data;
            uint timestamp = 0;
            group.beginStructure();
            group >> id >> eventId >> data >> timestamp;
            group.endStructure();
            if (m_nodes.contains(id))
                events.append({id, eventId});
            else
                unknown.append(id);
        }
        group.endArray();
        // Only a group with no known id at all is an error. With 3 known and 99 not, the reply
        // lists 99 and the event for 3 still goes ahead; an empty group gets an empty list.
        if (events.isEmpty() && !unknown.isEmpty())
            return invalid(QStringLiteral("No such item"));
        connection.send(message.createReply(QVariant::fromValue(unknown)));
        whenSameUser(connection, message, this, [this, events] {
            // Events run in the order sent; if one replaces the items, the ids after it are no
            // longer found and do nothing.
            for (const auto &[id, eventId] : events)
                runEvent(id, eventId);
        });
    } else if (member == QLatin1String("AboutToShow") && signature == QLatin1String("i")) {
        // The menu is always current: nothing to update before it shows.
        connection.send(message.createReply(false));
    } else if (member == QLatin1String("AboutToShowGroup") && signature == QLatin1String("ai")) {
        QList<int> unknown;
        for (int id : qdbus_cast<QList<int>>(args[0])) {
            if (!m_nodes.contains(id))
                unknown.append(id);
        }
        // The first list is the items that need an update, here none; the second is the ids not
        // found.
        connection.send(message.createReply(QVariantList{QVariant::fromValue(QList<int>()), QVariant::fromValue(unknown)}));
    } else {
        DBusServedObject::refuseUnknown(message, connection);
    }
}
