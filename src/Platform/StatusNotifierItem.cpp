/*
 * Puts one icon in the desktop's tray over D-Bus. The constructor converts the pictures, exports
 * the item and its menu, and then asks for a bus name; once that name is owned,
 * registerWithWatcher() announces it to the tray's watcher. A change of the watcher's owner clears
 * the registered state and announces the item again. The host's property reads and clicks come in
 * through handle(), which answers from properties() or queues the matching callback. Bus replies
 * arrive in the event loop, so the flags m_ownsName, m_registering and m_registerAgain carry the
 * state between steps.
 */
#include "Platform/StatusNotifierItem.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPoint>
#include <QtEndian>

#include <unistd.h>

#include "Platform/DBusServedObject.h"

StatusNotifierPixmap StatusNotifierPixmap::fromImage(const QImage &image)
{
    // One fixed format lets the loop below read each pixel as a 32-bit value with alpha in the top
    // byte, whatever the image came as.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    StatusNotifierPixmap pixmap{argb.width(), argb.height(), {}};
    // Four bytes a pixel with no padding between rows: a 22 by 22 picture takes 1936 bytes.
    // Widening to qsizetype first keeps the product from overflowing int.
    pixmap.data.resize(qsizetype(argb.width()) * argb.height() * 4);
    auto *out = reinterpret_cast<uchar *>(pixmap.data.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        // The bytes go out as A, R, G, B on any machine: 0xFF102030 is written as FF 10 20 30,
        // where a plain copy on a little-endian one would give 30 20 10 FF.
        for (int x = 0; x < argb.width(); ++x, out += 4)
            qToBigEndian<quint32>(line[x], out);
    }
    return pixmap;
}

// The order and types of the fields make up the wire signature (iiay), so they must stay in step
// with the reading operator and with introspection().
QDBusArgument &operator<<(QDBusArgument &arg, const StatusNotifierPixmap &pixmap)
{
    arg.beginStructure();
    arg << pixmap.width << pixmap.height << pixmap.data;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, StatusNotifierPixmap &pixmap)
{
    arg.beginStructure();
    arg >> pixmap.width >> pixmap.height >> pixmap.data;
    arg.endStructure();
    return arg;
}

// The pictures go out as a nested a(iiay) through the pixmap operator, which makes the whole
// (sa(iiay)ss). Reordering the fields here would break both that signature and the reader below.
QDBusArgument &operator<<(QDBusArgument &arg, const StatusNotifierToolTip &tip)
{
    arg.beginStructure();
    arg << tip.iconName << tip.pixmaps << tip.title << tip.text;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, StatusNotifierToolTip &tip)
{
    arg.beginStructure();
    arg >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    arg.endStructure();
    return arg;
}

namespace {

// The types named here must match the values properties() puts in its map, and the method
// arguments must match the signatures handle() compares with. A change to one needs the same
// change in the other.
QString introspection()
{
    return QStringLiteral(
        "<interface name=\"org.kde.StatusNotifierItem\">"
        "<property name=\"Category\" type=\"s\" access=\"read\"/>"
        "<property name=\"Id\" type=\"s\" access=\"read\"/>"
        "<property name=\"Title\" type=\"s\" access=\"read\"/>"
        "<property name=\"Status\" type=\"s\" access=\"read\"/>"
        "<property name=\"WindowId\" type=\"i\" access=\"read\"/>"
        "<property name=\"IconThemePath\" type=\"s\" access=\"read\"/>"
        "<property name=\"IconName\" type=\"s\" access=\"read\"/>"
        "<property name=\"IconPixmap\" type=\"a(iiay)\" access=\"read\"/>"
        "<property name=\"OverlayIconName\" type=\"s\" access=\"read\"/>"
        "<property name=\"OverlayIconPixmap\" type=\"a(iiay)\" access=\"read\"/>"
        "<property name=\"AttentionIconName\" type=\"s\" access=\"read\"/>"
        "<property name=\"AttentionIconPixmap\" type=\"a(iiay)\" access=\"read\"/>"
        "<property name=\"AttentionMovieName\" type=\"s\" access=\"read\"/>"
        "<property name=\"ToolTip\" type=\"(sa(iiay)ss)\" access=\"read\"/>"
        "<property name=\"ItemIsMenu\" type=\"b\" access=\"read\"/>"
        "<property name=\"Menu\" type=\"o\" access=\"read\"/>"
        "<method name=\"ContextMenu\"><arg type=\"i\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/></method>"
        "<method name=\"Activate\"><arg type=\"i\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/></method>"
        "<method name=\"SecondaryActivate\"><arg type=\"i\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/></method>"
        "<method name=\"Scroll\"><arg type=\"i\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/></method>"
        "<signal name=\"NewTitle\"/><signal name=\"NewIcon\"/><signal name=\"NewAttentionIcon\"/>"
        "<signal name=\"NewOverlayIcon\"/><signal name=\"NewToolTip\"/>"
        "<signal name=\"NewStatus\"><arg type=\"s\"/></signal>"
        "</interface>");
}

// Each item of the process gets a number of its own, so a new one never meets the name of one
// still being let go.
int nextItemNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

// Qt can only put these structures into a message once their operators are registered. The list of
// pixmaps is a type of its own and needs its own entry. The static initialiser runs once per
// process, however many items are made.
void StatusNotifierItem::registerTypes()
{
    static const bool once = [] {
        qDBusRegisterMetaType<StatusNotifierPixmap>();
        qDBusRegisterMetaType<QList<StatusNotifierPixmap>>();
        qDBusRegisterMetaType<StatusNotifierToolTip>();
        return true;
    }();
    Q_UNUSED(once);
    DBusMenu::registerTypes();
}

// The process id and the item number make the bus name unique: the first item of process 4242 is
// org.kde.StatusNotifierItem-4242-1. Without a bus connection the constructor stops early, and the
// flags stay false so that the destructor has nothing to undo.
StatusNotifierItem::StatusNotifierItem(const QDBusConnection &bus, Description description, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_description(std::move(description))
    , m_service(QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(::getpid()).arg(nextItemNumber()))
    , m_object(std::make_unique<DBusServedObject>(QLatin1String(itemInterface), introspection(),
                                                  [this](const QDBusMessage &m, const QDBusConnection &c) { handle(m, c); }))
{
    registerTypes();
    for (const QImage &picture : std::as_const(m_description.pictures))
        m_pixmaps.append(StatusNotifierPixmap::fromImage(picture));
    if (!m_bus.isConnected())
        return;
    // The item and its menu are in place before the name is asked for, so a host that learns the
    // name finds both there.
    m_objectRegistered = m_bus.registerVirtualObject(QLatin1String(itemPath), m_object.get());
    m_menu.exportOn(m_bus, QLatin1String(menuPath));
    // A tray started (or restarted) later takes the item too.
    m_watcher = new QDBusServiceWatcher(QLatin1String(watcherService), m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &owner) {
                // Kept even when empty (the watcher left), because registerWithWatcher() compares
                // it with the sender of a late answer.
                m_watcherOwner = owner;
                // A new owner knows nothing of an earlier registration, so the item counts as
                // unregistered until this one has answered.
                if (m_registered) {
                    m_registered = false;
                    emit registeredChanged();
                }
                if (!owner.isEmpty())
                    registerWithWatcher();
            });
    claimName();
}

StatusNotifierItem::~StatusNotifierItem()
{
    // Taken off the connection while m_object still exists; members are destroyed only after this
    // body.
    if (m_objectRegistered)
        m_bus.unregisterObject(QLatin1String(itemPath));
    if (m_ownsName) {
        // Letting the name go takes the icon off the tray; no answer is needed.
        QDBusMessage release = DBusServedObject::busCall(QStringLiteral("ReleaseName"));
        release << m_service;
        m_bus.send(release);
    }
}

// Returns at once; the outcome comes later through the watcher. A tray that shows up before then
// is not lost, since the reply itself leads to registerWithWatcher().
void StatusNotifierItem::claimName()
{
    QDBusMessage request = DBusServedObject::busCall(QStringLiteral("RequestName"));
    request << m_service << uint(4); // DBUS_NAME_FLAG_DO_NOT_QUEUE
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // 1: now the owner. Anything else leaves the program without an icon.
        m_ownsName = !reply.isError() && reply.value() == 1;
        if (m_ownsName)
            registerWithWatcher();
    });
}

void StatusNotifierItem::registerWithWatcher()
{
    // The watcher is told the name, so there is nothing to announce before it is owned. The reply
    // in claimName() calls again once it is.
    if (!m_ownsName)
        return;
    // One at a time: the name's claim and a watcher's arrival may both ask at once.
    if (m_registering) {
        // Remembered rather than sent, so that two answers can't arrive out of order and leave
        // m_registered wrong. Several requests during one call fold into a single repeat.
        m_registerAgain = true;
        return;
    }
    m_registering = true;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(watcherService), QLatin1String(watcherPath),
                                                       QLatin1String(watcherService),
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    // Not started for us: a watcher comes with the tray, and the owner watch sees it come.
    call.setAutoStartService(false);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // Cleared before anything else, as the repeat below would otherwise only mark itself as
        // pending again.
        m_registering = false;
        const bool taken = !w->isError();
        if (m_registerAgain) {
            m_registerAgain = false;
            // Asked again meanwhile: done only if the watcher that took it is the one there now.
            if (!taken || w->reply().service() != m_watcherOwner) {
                registerWithWatcher();
                return;
            }
        }
        // The signal goes out only on a real change, so a repeated success stays silent.
        if (taken != m_registered) {
            m_registered = taken;
            emit registeredChanged();
        }
    });
}

QVariantMap StatusNotifierItem::properties() const
{
    // An empty list still has to carry the pixmap type, or it could not be sent as the a(iiay)
    // that introspection() promises.
    const QVariant noPixmaps = QVariant::fromValue(QList<StatusNotifierPixmap>());
    return {
        {QStringLiteral("Category"), QStringLiteral("ApplicationStatus")},
        {QStringLiteral("Id"), m_description.id},
        {QStringLiteral("Title"), m_description.title},
        {QStringLiteral("Status"), QStringLiteral("Active")},
        {QStringLiteral("WindowId"), 0},
        {QStringLiteral("IconThemePath"), QString()},
        {QStringLiteral("IconName"), m_description.iconName},
        {QStringLiteral("IconPixmap"), QVariant::fromValue(m_pixmaps)},
        {QStringLiteral("OverlayIconName"), QString()},
        {QStringLiteral("OverlayIconPixmap"), noPixmaps},
        {QStringLiteral("AttentionIconName"), QString()},
        {QStringLiteral("AttentionIconPixmap"), noPixmaps},
        {QStringLiteral("AttentionMovieName"), QString()},
        {QStringLiteral("ToolTip"), QVariant::fromValue(StatusNotifierToolTip{{}, {}, m_description.title, {}})},
        {QStringLiteral("ItemIsMenu"), false},
        {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(QLatin1String(menuPath)))},
    };
}

void StatusNotifierItem::handle(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString member = message.member();
    const QList<QVariant> args = message.arguments();
    const QString signature = message.signature();

    if (DBusServedObject::isProperties(message)) {
        DBusServedObject::answerProperties(message, connection, properties());
        return;
    }

    // Missing arguments read as 0 here. That does no harm, since the point is used only by the
    // branches that have checked for two integers.
    const QPoint at(args.value(0).toInt(), args.value(1).toInt());
    // Stays empty unless both the name and the exact signature match. The signature check is also
    // what makes args[0] and args[1] valid in the Scroll branch. There, "Horizontal" in any case
    // gives a horizontal scroll, and any other word a vertical one.
    std::function<void()> run;
    if (member == QLatin1String("Activate") && signature == QLatin1String("ii"))
        run = [this, at] { if (onActivate) onActivate(at); };
    else if (member == QLatin1String("SecondaryActivate") && signature == QLatin1String("ii"))
        run = [this, at] { if (onSecondaryActivate) onSecondaryActivate(at); };
    else if (member == QLatin1String("ContextMenu") && signature == QLatin1String("ii"))
        run = [this, at] { if (onContextMenu) onContextMenu(at); };
    else if (member == QLatin1String("Scroll") && signature == QLatin1String("is"))
        run = [this, delta = args[0].toInt(), vertical = args[1].toString().compare(QLatin1String("horizontal"), Qt::CaseInsensitive) != 0] {
            if (onScroll)
                onScroll(delta, vertical ? Qt::Vertical : Qt::Horizontal);
        };
    if (!run) {
        DBusServedObject::refuseUnknown(message, connection);
        return;
    }
    // The host gets its answer even when no callback is set, because each one is looked up only
    // when the queued call runs.
    connection.send(message.createReply());
    // After the answer is on its way, from the event loop.
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}
