/*
 * Creates the settings window on demand, brings it forward and keeps the bar's edit mode in step
 * with it. Requests from C++ and QML meet in present, which sets the page in SettingsNavigation,
 * builds the window if there is none, shows it and then sets the edit mode. Afterwards page
 * changes and the window's close event update that mode. The window is destroyed when the
 * application is about to quit.
 */
#include "Settings/SettingsWindowController.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

#include "Settings/SettingsNavigation.h"
#include "Settings/WidgetEditing.h"
#include "Support/QmlSupport.h"

namespace {

constexpr QSize minimumSize(720, 500);
constexpr QSize initialSize(800, 620);

// The bar is in edit mode while the window shows its Widgets page.
void setShowsGallery(bool on)
{
    WidgetEditing::shared().setSettingsShowsGallery(on);
}

} // namespace

SettingsWindowController::SettingsWindowController(QObject *parent)
    : QObject(parent)
{
    // There is no application to connect to if the controller is made before it; releaseWindow
    // then has to be called by hand.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SettingsWindowController::releaseWindow);
}

void SettingsWindowController::releaseWindow()
{
    // The filter goes first, so that events sent while the view is being destroyed do not reach
    // eventFilter.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window.reset();
}

// Defined here because the header only declares QQuickView, and unique_ptr needs the full type to
// delete it.
SettingsWindowController::~SettingsWindowController() = default;

SettingsWindowController &SettingsWindowController::shared()
{
    // Never deleted, so the window's end depends on releaseWindow and not on the destructor.
    static SettingsWindowController *instance = new SettingsWindowController();
    return *instance;
}

SettingsWindowController *SettingsWindowController::create(QQmlEngine *, QJSEngine *)
{
    SettingsWindowController *s = &shared();
    // Keeps the QML engine from deleting an object that C++ callers share.
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

void SettingsWindowController::show(std::optional<SettingsPage> page)
{
    shared().present(page);
}

void SettingsWindowController::showPage(const QString &page)
{
    // An empty or unknown name gives no page, so the window opens on the current one.
    present(SettingsPages::fromRawValue(page));
}

void SettingsWindowController::present(std::optional<SettingsPage> page)
{
    SettingsNavigation &navigation = SettingsNavigation::shared();
    // Set before the window is created, so a new view loads with the requested page already
    // current.
    if (page)
        navigation.setPage(*page);
    if (!m_window)
        createWindow();
    m_window->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        m_window->raise();
    m_window->requestActivate();
    // Set here explicitly, because pageChanged does not fire for an unchanged page and its handler
    // ignores a hidden window. Reopening on Widgets would otherwise leave edit mode off.
    setShowsGallery(navigation.page() == SettingsPage::widgets);
}

void SettingsWindowController::createWindow()
{
    m_window = std::make_unique<QQuickView>();
    // The engine must be prepared before setSource, which loads the QML with it.
    setUpQmlEngine(*m_window->engine());
    m_window->setTitle(tr("Tamsel Settings"));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setMinimumSize(minimumSize);
    m_window->resize(initialSize);
    m_window->setColor(QColor(0xEC, 0xEC, 0xEC));
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tamsel/Settings/SettingsView.qml")));
    // A failed load is only logged; the window still exists and is shown, but without a root
    // object.
    if (m_window->status() == QQuickView::Error) {
        for (const auto &error : m_window->errors())
            qWarning().noquote() << "Tamsel settings:" << error.toString();
    }
    if (QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the initial size is taken off the centre: 400 across and 310 down for 800 by 620.
        // The available area leaves out space reserved by panels where the platform reports it.
        m_window->setPosition(area.center() - QPoint(initialSize.width() / 2, initialSize.height() / 2));
    }
    m_window->installEventFilter(this);

    // Choosing a page in the sidebar switches the bar's edit mode at once.
    connect(&SettingsNavigation::shared(), &SettingsNavigation::pageChanged, this, [this] {
        // A page can be chosen while the window is hidden; that must not start edit mode, and
        // present catches up when the window is shown.
        if (m_window && m_window->isVisible())
            setShowsGallery(SettingsNavigation::shared().page() == SettingsPage::widgets);
    });
}

bool SettingsWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // Closing hides the window (it is kept) and ends the bar's edit mode; minimising does not.
    if (m_window && watched == m_window.get() && event->type() == QEvent::Close)
        setShowsGallery(false);
    // The event is only observed; the base class lets it through, so the close goes ahead.
    return QObject::eventFilter(watched, event);
}

void SettingsWindowController::snapshot(const QString &path)
{
    QImage image;
    // Without a root object the QML failed to load and there is nothing to draw, so the image
    // stays null and the next test reports it.
    if (m_window && m_window->rootObject())
        image = m_window->grabWindow();
    if (image.isNull()) {
        qInfo().noquote() << QStringLiteral("Tamsel settings snapshot: no window or bitmap (window: %1)")
                                 .arg(m_window ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    }
    // The format is given explicitly, so the file is a PNG whatever its suffix.
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        qInfo().noquote() << QStringLiteral("Tamsel settings snapshot: ") + writer.errorString();
}
