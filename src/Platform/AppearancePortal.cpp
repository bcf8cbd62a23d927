/*
 * Asks the desktop portal for the colour scheme and listens for its changes over one D-Bus
 * connection. An answer to read() and a SettingChanged signal both pass through isDark(), so one
 * rule decides what counts as dark. read() reports through its callback and records in m_failure
 * why an answer is missing, while signals come out as darkChanged() and leave m_failure alone.
 * paletteIsDark() needs no bus and looks only at the application's palette.
 */
#include "Platform/AppearancePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

namespace {

constexpr int kCallTimeoutMs = 5000;
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Empty where the desktop simply offers no portal, or no colour scheme in it.
QString failureOf(const QString &error)
{
    // These errors mean there is nothing to ask, so they count as no failure: ServiceUnknown gives
    // an empty string, while NoReply after a timeout comes back as it is.
    static const QStringList absent = {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
        QStringLiteral("org.freedesktop.portal.Error.NotFound"),
    };
    return absent.contains(error) ? QString() : error;
}

} // namespace

AppearancePortal::AppearancePortal(QObject *parent)
    : AppearancePortal(QDBusConnection::sessionBus(), parent)
{
}

AppearancePortal::AppearancePortal(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    // Naming the service makes the bus deliver only what the portal's current owner sends.
    m_bus.connect(QLatin1String(service), QLatin1String(path), QLatin1String(interface),
                  QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
}

void AppearancePortal::read(std::function<void(std::optional<bool>)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                                      QLatin1String(interface), QStringLiteral("Read"));
    call << kNamespace << kKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    // With this as parent and receiver, an answer that arrives after the object is destroyed is
    // dropped and done is not called.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done = std::move(done)](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
            // Set before done runs, so the callback can already ask lastFailure().
            m_failure = reply.type() == QDBusMessage::ErrorMessage ? failureOf(reply.errorName())
                                                                    : QStringLiteral("unreadable answer");
            done(std::nullopt);
            return;
        }
        const std::optional<bool> dark = isDark(reply.arguments().constFirst());
        m_failure = dark ? QString() : QStringLiteral("unreadable answer");
        done(dark);
    });
}

std::optional<bool> AppearancePortal::isDark(const QVariant &value)
{
    // Read's answer takes two rounds to reach the number and SettingChanged's one; a value still
    // wrapped after four fails the type check below.
    QVariant v = value;
    // Read wraps the value in one more variant than SettingChanged does; allow a few levels.
    for (int depth = 0; depth < 4 && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    if (v.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return v.toUInt() == 1;
}

void AppearancePortal::settingChanged(const QDBusMessage &message)
{
    const QVariantList args = message.arguments();
    // The portal sends this signal for its other settings too, so namespace and key must both
    // match.
    if (args.size() != 3 || args[0].toString() != kNamespace || args[1].toString() != kKey)
        return;
    if (const auto dark = isDark(args[2]))
        emit darkChanged(*dark);
}

bool AppearancePortal::paletteIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    // Window lightness 40 under text lightness 230 is dark; equal values give false.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}
