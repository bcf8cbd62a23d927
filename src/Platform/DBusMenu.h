#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "Platform/MenuItem.h"

class DBusServedObject;

// One node of a menu layout as the menu interface sends it: (ia{sv}av), children as variants.
struct DBusMenuLayout
{
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayout> children;
};
Q_DECLARE_METATYPE(DBusMenuLayout)
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuLayout &layout);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuLayout &layout);

// An item's properties, as GetGroupProperties answers: (ia{sv}).
struct DBusMenuItemProperties
{
    int id = 0;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(DBusMenuItemProperties)
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItemProperties &item);

// A menu offered to another process (the tray host) over the com.canonical.dbusmenu interface,
// which draws it and reports the clicks. Each item gets an id of its own when the items are
// set; ids are never used again, so a click on an item from a layout that has since changed
// reaches nothing rather than the item now at its place.
class DBusMenu : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *interfaceName = "com.canonical.dbusmenu";

    explicit DBusMenu(QObject *parent = nullptr);
    ~DBusMenu() override;

    // Serves the menu at `path` on `bus` (until destroyed).
    bool exportOn(const QDBusConnection &bus, const QString &path);
    QString path() const { return m_path; }

    // Replaces the items; a host that showed the menu is told to read it again.
    void setItems(const QList<MenuItem> &items);
    uint revision() const { return m_revision; }

    // The layout below `parentId` to `depth` levels (-1: all), with only `names` (empty: all).
    std::optional<DBusMenuLayout> layout(int parentId, int depth, const QStringList &names) const;
    // Runs the item's action for a "clicked" event; false for an unknown or inactive item.
    bool runEvent(int id, const QString &eventId);

    // A label as the menu interface reads it: an underscore marks a mnemonic, so a literal one
    // is doubled.
    static QString escapedLabel(const QString &text);
    // A shortcut as the menu interface reads it: one list of key names per key press.
    static QList<QStringList> shortcutKeys(const QKeySequence &sequence);

    static void registerTypes();

private:
    struct Node
    {
        int id = 0;
        MenuItem item;
        QList<int> children;
    };
    int add(const MenuItem &item);
    QVariantMap properties(const Node &node, const QStringList &names) const;
    DBusMenuLayout layoutOf(const Node &node, int depth, const QStringList &names) const;
    void handle(const QDBusMessage &message, const QDBusConnection &connection);

    QHash<int, Node> m_nodes; // 0 is the root
    int m_nextId = 1;
    uint m_revision = 1;
    QDBusConnection m_bus;
    QString m_path;
    std::unique_ptr<DBusServedObject> m_object;
};
