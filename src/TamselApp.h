#pragma once

#include <QImage>
#include <QList>
#include <QObject>

#include <memory>

class AppDelegate;
class Preferences;
class StatusNotifierItem;
class TrayMenu;

// The application: its delegate, which starts everything once the event loop runs, and the
// tray icon with its menu, present while the settings ask for it.
class TamselApp : public QObject
{
    Q_OBJECT
public:
    explicit TamselApp(Preferences &prefs, QObject *parent = nullptr);
    ~TamselApp() override;

    // Queues the launch for when the event loop runs.
    void launch();

    AppDelegate &delegate() const { return *m_delegate; }
    StatusNotifierItem *trayIcon() const { return m_tray.get(); }
    TrayMenu *trayMenu() const { return m_menu.get(); }

    // The tray icon's name in the icon theme, empty when it has none there.
    static QString trayIconName();
    // The tray icon's pictures, one per size: a screen with a bar along its bottom.
    static QList<QImage> iconPictures();

private:
    void updateTrayIcon();

    Preferences &m_prefs;
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<TrayMenu> m_menu;
    std::unique_ptr<StatusNotifierItem> m_tray;
};
