/*
 * Answers desktop portal calls with fixed values. Screenshot and PickColor work out their result
 * at once, then pass it to request(), which logs the call, opens a request object, returns its
 * path and emits the result there a moment later, so a running event loop is needed. The settings
 * calls reply directly and are not logged. The constructor sets up types, objects and handlers
 * before it claims the bus name.
 */
#include "DesktopPortal.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

struct PortalColor
{
    double red = 0, green = 0, blue = 0;
};

// The structure makes the colour one (ddd) value; without it three separate doubles would be
// written.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalColor &color)
{
    argument.beginStructure();
    argument << color.red << color.green << color.blue;
    argument.endStructure();
    return argument;
}

// Colours are only sent here, but registering the type with Qt D-Bus takes both operators.
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalColor &color)
{
    argument.beginStructure();
    argument >> color.red >> color.green >> color.blue;
    argument.endStructure();
    return argument;
}

// The settings the program may read; 0 is "no preference".
QVariantMap appearance()
{
    return {{QStringLiteral("color-scheme"), 0u}};
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace, because it specialises a Qt
// template.
Q_DECLARE_METATYPE(PortalColor)

DesktopPortal::DesktopPortal(QDBusConnection connection, QString folder, JsonLines &calls, QObject *parent)
    : QObject(parent), m_tree(std::move(connection)), m_folder(std::move(folder)), m_calls(calls)
{
    // Must run before the first PickColor answer, as Qt D-Bus cannot marshal a custom type it has
    // not registered.
    qDBusRegisterMetaType<PortalColor>();
    m_tree.add(kPath, kScreenshot, {{QStringLiteral("version"), 2u}});
    m_tree.add(kPath, kSettings, {{QStringLiteral("version"), 1u}});

    const QStringList optionsIn{QStringLiteral("s"), QStringLiteral("a{sv}")};
    const QStringList requestOut{QStringLiteral("o")};
    m_tree.addMethod(kScreenshot, QStringLiteral("Screenshot"), {optionsIn, requestOut, [this](const QDBusMessage &call) {
        const QString file = screenshot();
        // A failed save is no D-Bus error: the caller still gets a request path, and the failure
        // arrives as response code 2 with empty results.
        if (file.isEmpty())
            return request(call, 2, {});
        return request(call, 0, {{QStringLiteral("uri"), QUrl::fromLocalFile(file).toString()}});
    }});
    m_tree.addMethod(kScreenshot, QStringLiteral("PickColor"), {optionsIn, requestOut, [this](const QDBusMessage &call) {
        // Times 255 these are 51, 102 and 153, or 0x33, 0x66 and 0x99: the same colour that fills
        // the screenshot.
        return request(call, 0, {{QStringLiteral("color"), QVariant::fromValue(PortalColor{0.2, 0.4, 0.6})}});
    }});

    // Shared by Read and ReadOne, which copy it into their handlers. A missing argument turns into
    // an empty string and so ends in the NotFound error.
    const auto lookUp = [](const QDBusMessage &call, bool wrapTwice) {
        const QString space = call.arguments().value(0).toString();
        const QString key = call.arguments().value(1).toString();
        const QVariantMap values = space == kAppearance ? appearance() : QVariantMap();
        if (!values.contains(key))
            return call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                         QStringLiteral("Requested setting not found"));
        // Read, the older call, wraps the value in one variant more than ReadOne.
        const QVariant value = values.value(key);
        // The outer QDBusVariant is the v of the signature. For color-scheme, ReadOne sends a
        // variant holding 0, Read a variant holding a variant holding 0.
        return call.createReply(QVariant::fromValue(
            QDBusVariant(wrapTwice ? QVariant::fromValue(QDBusVariant(value)) : value)));
    };
    const QStringList twoNames{QStringLiteral("s"), QStringLiteral("s")};
    m_tree.addMethod(kSettings, QStringLiteral("Read"),
                     {twoNames, {QStringLiteral("v")}, [lookUp](const QDBusMessage &call) { return lookUp(call, true); }});
    m_tree.addMethod(kSettings, QStringLiteral("ReadOne"),
                     {twoNames, {QStringLiteral("v")}, [lookUp](const QDBusMessage &call) { return lookUp(call, false); }});
    m_tree.addMethod(kSettings, QStringLiteral("ReadAll"),
                     {{QStringLiteral("as")}, {QStringLiteral("a{sa{sv}}")}, [](const QDBusMessage &call) {
                          const QStringList spaces = call.arguments().value(0).toStringList();
                          QMap<QString, QVariantMap> all;
                          // An empty list asks for every namespace; a list naming only others gets
                          // an empty map, not an error.
                          if (spaces.isEmpty() || spaces.contains(kAppearance))
                              all.insert(kAppearance, appearance());
                          return call.createReply(QVariant::fromValue(all));
                      }});
    m_up = m_tree.own(service);
}

QDBusMessage DesktopPortal::request(const QDBusMessage &call, uint response, const QVariantMap &results)
{
    // A nested a{sv} arrives as an undecoded QDBusArgument, hence qdbus_cast.
    const QVariantMap options = qdbus_cast<QVariantMap>(call.arguments().value(1));
    // Logs the results that will be sent later, not the path returned now; a failed screenshot
    // shows up as an empty answer.
    m_calls.appendCall(service, call.member(), {call.arguments().value(0), options}, results);
    // The handle names a path element: only a token of letters, digits and underscores is
    // taken as it is; anything else gets one of ours.
    QString token = options.value(QStringLiteral("handle_token")).toString();
    static const QRegularExpression element(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!element.match(token).hasMatch())
        token = QStringLiteral("world%1").arg(++m_requests);
    // Sender :1.42 with token abc gives /org/freedesktop/portal/desktop/request/1_42/abc. Portal
    // clients can work this path out themselves and subscribe before they call.
    QString sender = call.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    m_tree.add(path, kRequest);
    // The answer to the call goes first: callers may only then learn the request's path.
    QTimer::singleShot(50, this, [this, path, response, results] {
        // The signal leaves while its object still exists; removal comes after. The timer is bound
        // to this, so it does not fire once the portal is destroyed.
        m_tree.emitSignal(path, kRequest, QStringLiteral("Response"), {response, results});
        m_tree.remove(path);
    });
    return call.createReply(QVariant::fromValue(QDBusObjectPath(path)));
}

QString DesktopPortal::screenshot()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    // The counter goes up even when saving fails, so a number is not reused within one run.
    const QString file = QDir(m_folder).filePath(QStringLiteral("screenshot-%1.png").arg(++m_shots));
    return image.save(file, "PNG") ? file : QString();
}
