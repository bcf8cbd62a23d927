#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "Settings/SettingsPage.h"

class QJSEngine;
class QQmlEngine;
class QQuickView;

// The settings window: made on the first request and kept for the life of the process; later
// requests bring the same window forward, switching it to a page first when one is given.
class SettingsWindowController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static SettingsWindowController &shared();
    static SettingsWindowController *create(QQmlEngine *, QJSEngine *);

    // Nothing keeps the page last shown.
    static void show(std::optional<SettingsPage> page = std::nullopt);
    // From QML: a page's raw value, or "" for the page last shown.
    Q_INVOKABLE void showPage(const QString &page = QString());

    // Writes a PNG of the window's content; failures only go to the log.
    void snapshot(const QString &path);

    // Destroys the window and its views (at quit, so nothing outlives the application).
    void releaseWindow();

    QQuickView *window() const { return m_window.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SettingsWindowController(QObject *parent = nullptr);
    ~SettingsWindowController() override;
    void present(std::optional<SettingsPage> page);
    void createWindow();

    std::unique_ptr<QQuickView> m_window;
};
