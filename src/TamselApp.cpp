#include "TamselApp.h"

#include <QDBusConnection>
#include <QPainter>

#include "AppDelegate.h"
#include "Platform/AppId.h"
#include "Platform/StatusNotifierItem.h"
#include "Preferences.h"
#include "TrayMenu.h"

TamselApp::TamselApp(Preferences &prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_delegate(std::make_unique<AppDelegate>())
{
    connect(&m_prefs, &Preferences::showMenuBarIconChanged, this,
            &TamselApp::updateTrayIcon);
    updateTrayIcon();
}

TamselApp::~TamselApp() = default;

void TamselApp::launch()
{
    QMetaObject::invokeMethod(
        m_delegate.get(), [d = m_delegate.get()] { d->applicationDidFinishLaunching(); },
        Qt::QueuedConnection);
}

void TamselApp::updateTrayIcon()
{
    if (!m_prefs.showMenuBarIcon()) {
        // Removing the icon also takes it off the tray host.
        m_tray.reset();
        return;
    }
    if (m_tray)
        return;
    if (!m_menu)
        m_menu = std::make_unique<TrayMenu>(m_prefs);
    m_tray = std::make_unique<StatusNotifierItem>(
        QDBusConnection::sessionBus(),
        StatusNotifierItem::Description{AppId::desktopId(), tr("Tamsel"), {}, iconPictures()});
    StatusNotifierItem *tray = m_tray.get();
    tray->menu().setItems(m_menu->items());
    connect(m_menu.get(), &TrayMenu::changed, tray, [this, tray] { tray->menu().setItems(m_menu->items()); });
}

QList<QImage> TamselApp::iconPictures()
{
    QList<QImage> pictures;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QImage pixmap(size, size, QImage::Format_ARGB32_Premultiplied);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        const qreal pen = std::max<qreal>(1, s / 14);
        p.setPen(QPen(Qt::white, pen));
        p.setBrush(Qt::NoBrush);
        const QRectF screen(pen, s * 0.16, s - 2 * pen, s * 0.68);
        p.drawRoundedRect(screen, s * 0.1, s * 0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const QRectF bar(screen.left() + s * 0.2, screen.bottom() - s * 0.2, screen.width() - s * 0.4,
                         s * 0.1);
        p.drawRoundedRect(bar, s * 0.04, s * 0.04);
        p.end();
        pictures.append(pixmap);
    }
    return pictures;
}
