/*
 * Owns the gallery window, ties its visibility to the bar's edit mode and supplies the gallery's
 * QML with the accent, darkness and profile name from Preferences. show() builds the window if
 * there is none, raises it and reports it open; the event filter turns a close into a hide and
 * reports it closed. The getters cache nothing: changes in Preferences are passed on as this
 * class's own signals, upon which bindings read the getters again.
 */
#include "Settings/WidgetGalleryController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickView>

#include "Preferences.h"
#include "SettingEnums.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetEditing.h"
#include "Support/AppWindows.h"

namespace {

QColor windowColor(bool dark)
{
    return dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(0xEC, 0xEC, 0xEC);
}

} // namespace

WidgetGalleryController::WidgetGalleryController(QObject *parent)
    : QObject(parent)
{
    Preferences &prefs = Preferences::shared();
    connect(&prefs, &Preferences::accentChanged, this, &WidgetGalleryController::appearanceChanged);
    connect(&prefs, &Preferences::styleChanged, this, &WidgetGalleryController::appearanceChanged);
    connect(&prefs, &Preferences::profilesChanged, this, &WidgetGalleryController::profileLabelChanged);
    connect(&prefs, &Preferences::activeProfileIDChanged, this, &WidgetGalleryController::profileLabelChanged);
    // The window's background is set from here and not bound in QML, so it must be set again when
    // the style changes. An accent change also lands here and sets the same colour once more.
    // Before the first show() there is no window, and createWindow() picks the colour.
    connect(this, &WidgetGalleryController::appearanceChanged, this, [this] {
        if (m_window)
            m_window->setColor(windowColor(darkWindow()));
    });
    // The shared instance is never deleted, so its unique_ptr would never free the window by
    // itself. This signal comes while the application object still exists.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &WidgetGalleryController::releaseWindow);
}

// Defined here because the header only forward-declares QQuickView, and destroying the unique_ptr
// needs the complete type.
WidgetGalleryController::~WidgetGalleryController() = default;

WidgetGalleryController &WidgetGalleryController::shared()
{
    static WidgetGalleryController *instance = new WidgetGalleryController();
    return *instance;
}

WidgetGalleryController *WidgetGalleryController::create(QQmlEngine *, QJSEngine *)
{
    WidgetGalleryController *instance = &shared();
    // Keeps the QML engine from deleting the instance that C++ callers still reach through
    // shared().
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void WidgetGalleryController::show()
{
    if (!m_window)
        createWindow();
    AppWindows::bringToFront(m_window.get());
    // An unchanged value is ignored there, so calling show() on an open window only raises it.
    WidgetEditing::shared().setGalleryWindowOpen(true);
}

void WidgetGalleryController::createWindow()
{
    // Centred once; a window closed and shown again comes back where it was.
    m_window = AppWindows::makeView(tr("Add Widgets"),
                                    QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/Settings/WidgetGalleryView.qml")),
                                    minimumSize, contentSize, windowColor(darkWindow()),
                                    {{QStringLiteral("embedded"), false}});
    // Without the filter a close would take the window off the screen but leave the bar in edit
    // mode.
    m_window->installEventFilter(this);
}

bool WidgetGalleryController::eventFilter(QObject *watched, QEvent *event)
{
    // Closing only hides the window; the bar leaves edit mode unless the settings window
    // shows its Widgets page.
    if (m_window && watched == m_window.get() && event->type() == QEvent::Close) {
        WidgetEditing::shared().setGalleryWindowOpen(false);
        // Hidden rather than destroyed, so it reopens where it was.
        event->ignore();
        m_window->hide();
        // Returning true keeps the event from the window's own close handling, so the hide() above
        // is what takes it off the screen.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WidgetGalleryController::releaseWindow()
{
    // Detached first, so events raised while the view is torn down do not come back into
    // eventFilter(). A second call finds no window and does nothing.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window.reset();
}

void WidgetGalleryController::openWidgetOptions()
{
    SettingsWindowController::show(SettingsPage::widgetOptions);
}

void WidgetGalleryController::manageProfiles()
{
    SettingsWindowController::show(SettingsPage::profiles);
}

QColor WidgetGalleryController::accentColor() const
{
    return SettingEnums::color(Preferences::shared().accent());
}

bool WidgetGalleryController::darkWindow() const
{
    return Preferences::shared().style() != DockStyle::light;
}

QString WidgetGalleryController::profileLabel() const
{
    const Preferences &prefs = Preferences::shared();
    return profileLabel(prefs.profiles(), prefs.activeProfileID());
}

QString WidgetGalleryController::profileLabel(const QList<LayoutProfile> &profiles, const QUuid &active)
{
    // If several profiles share the id, the first one in the list gives the name.
    for (const LayoutProfile &profile : profiles)
        if (profile.id == active)
            return profile.name;
    return tr("Profile");
}
