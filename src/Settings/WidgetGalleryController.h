#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "LayoutProfile.h"

class QJSEngine;
class QQmlEngine;
class QQuickView;

// The standalone gallery window ("Add Widgets"): made on the first show() and kept for the
// life of the process; closing only hides it. The bar is in edit mode while it is open.
// Also what the gallery views read that is not a setting as such.
class WidgetGalleryController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY appearanceChanged)
    // The window form is dark unless the bar's style is light.
    Q_PROPERTY(bool darkWindow READ darkWindow NOTIFY appearanceChanged)
    Q_PROPERTY(QString profileLabel READ profileLabel NOTIFY profileLabelChanged)

public:
    static WidgetGalleryController &shared();
    static WidgetGalleryController *create(QQmlEngine *, QJSEngine *);

    static constexpr QSize contentSize{900, 660};
    static constexpr QSize minimumSize{640, 460};

    // Opens the window or brings it to the front, and puts the bar in edit mode.
    Q_INVOKABLE void show();
    // The footer button and the profile menu's last item.
    Q_INVOKABLE void openWidgetOptions();
    Q_INVOKABLE void manageProfiles();

    QQuickView *window() const { return m_window.get(); }
    // Destroys the window (at quit, so no view outlives the application).
    void releaseWindow();

    QColor accentColor() const;
    bool darkWindow() const;
    QString profileLabel() const;
    // The active profile's name, or "Profile" when no saved profile has the active id.
    static QString profileLabel(const QList<LayoutProfile> &profiles, const QUuid &active);

signals:
    void appearanceChanged();
    void profileLabelChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WidgetGalleryController(QObject *parent = nullptr);
    ~WidgetGalleryController() override;
    void createWindow();

    std::unique_ptr<QQuickView> m_window;
};
