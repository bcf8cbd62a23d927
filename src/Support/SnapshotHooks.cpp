/*
 * Renders the bar, the widget gallery and single widgets to PNG files, at times taken from the
 * environment, and can also report the first frame or print the offered kinds. Each rendering
 * loads QML source into a Stage, lets a frame pass, grabs the root item and writes the image. Bar
 * and gallery use one stage per picture, while a widget run keeps one stage and changes the kind
 * on it. Grabs finish later on the event loop, so a render function returns before its files
 * exist, and success is known only through its callback.
 */
#include "Support/SnapshotHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "Dock/DockController.h"
#include "Dock/WidgetDispatch.h"
#include "Settings/SettingsPage.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetGalleryFilter.h"
#include "Support/QmlSupport.h"
#include "WidgetKind.h"

namespace SnapshotHooks {

namespace {

constexpr double kBarScale = 2;
constexpr double kWidgetScale = 2;
// Image pixels per QML unit: the gallery's root is 900 wide, so its picture is 1350 pixels wide.
constexpr double kGalleryScale = 1.5;

bool writePng(const QImage &image, const QString &file)
{
    // A null image is how Stage::grab() reports failure, so it ends here as false.
    if (image.isNull())
        return false;
    // QSaveFile replaces the target only on commit(), so a failed encode leaves an earlier picture
    // at this path as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&out, "PNG"))
        return false;
    return out.commit();
}

// Whether an image under `item` is still loading (asynchronous images and providers).
bool imageLoading(const QQuickItem *item)
{
    // QQuickImageBase::Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    // Recurses through the visual children and stops at the first loading image; an invisible one
    // counts too.
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), imageLoading);
}

// The background of the widget and gallery renderings: sRGB white level 0.11, opaque.
const char *const kBackground = "Qt.rgba(0.11, 0.11, 0.11, 1)";

// An off-screen stage for one rendering: its own engine and a window that is never focused
// and never takes input. Items are grabbed with grabToImage, which keeps transparency.
class Stage : public QObject
{
public:
    Stage()
    {
        setUpQmlEngine(m_engine);
        m_window.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::WindowTransparentForInput | Qt::WindowStaysOnBottomHint);
        m_window.setColor(Qt::transparent);
        m_window.setTitle(QStringLiteral("Tamsel snapshot"));
    }
    ~Stage() override
    {
        // setParentItem() in load() gives a visual parent, not an owner, so the root is deleted
        // here, while its window and engine still exist.
        delete m_root;
    }

    bool load(const QString &qml)
    {
        QQmlComponent component(&m_engine);
        // The source comes from memory; this URL is its base for relative names and its label in
        // error messages.
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/tamsel/snapshot/Stage.qml")));
        QObject *object = component.create();
        m_root = qobject_cast<QQuickItem *>(object);
        if (!m_root) {
            // Either null, because creation failed, or an object that is no QQuickItem and has no
            // other owner.
            delete object;
            return false;
        }
        m_root->setParentItem(m_window.contentItem());
        // The size is provisional, as grab() fits the window to the root. Showing it matters,
        // though: grabToImage() refuses an item whose window is not visible.
        m_window.resize(1, 1);
        m_window.show();
        return true;
    }

    QQuickItem *root() const { return m_root; }

    // Lets a frame pass (layout and polish settle), then grabs the root at the given scale.
    void grab(double scale, std::function<void(const QImage &)> done)
    {
        afterFrame([this, scale, done = std::move(done)] {
            // Rounded up so that no partial edge is cut off: a root 150.4 wide counts as 151,
            // which at scale 2 asks for 302 pixels.
            const QSize size(int(std::ceil(m_root->width())), int(std::ceil(m_root->height())));
            if (size.isEmpty()) {
                done({});
                return;
            }
            m_window.resize(size);
            // Held in a member because dropping the last pointer would destroy the result before
            // it emits ready. There is room for one grab at a time.
            m_result = m_root->grabToImage(
                QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))));
            if (!m_result) {
                done({});
                return;
            }
            QObject::connect(m_result.data(), &QQuickItemGrabResult::ready, this,
                             [this, done] {
                                 // Taken out before the result is released, and released before
                                 // done(), so the callback finds the stage free for another grab.
                                 const QImage image = m_result->image();
                                 m_result.reset();
                                 done(image);
                             },
                             Qt::SingleShotConnection);
        });
    }

private:
    void afterFrame(std::function<void()> next)
    {
        // The frame and the timer below each hold a copy of `once`; the shared flag lets whichever
        // comes first run `next` and turns the other into a no-op. It needs no lock, since the
        // queued connection and the timer both deliver on this object's thread.
        auto fired = std::make_shared<bool>(false);
        auto once = [fired, next] {
            if (!*fired) {
                *fired = true;
                next();
            }
        };
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, this, once,
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        // A window that is not rendering (not exposed yet) still moves on.
        QTimer::singleShot(250, this, once);
        // An idle scene swaps no frames, so without this request the wait would last until the
        // timer.
        m_window.update();
    }

    // Declared before the window, so it is destroyed after it.
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QPointer<QQuickItem> m_root;
    QSharedPointer<QQuickItemGrabResult> m_result;
};

void renderOne(const QString &qml, double scale, const QString &file, std::function<void(bool)> done)
{
    auto *stage = new Stage;
    if (!stage->load(qml)) {
        // No code of the stage is on the call stack yet, so a plain delete works. In this case
        // `done` is called before renderOne() returns.
        delete stage;
        if (done)
            done(false);
        return;
    }
    // Nobody else holds the stage: it lives until this callback. The callback runs inside the
    // stage's own handlers, hence deleteLater() rather than delete.
    stage->grab(scale, [stage, file, done](const QImage &image) {
        const bool ok = writePng(image, file);
        stage->deleteLater();
        if (done)
            done(ok);
    });
}

// Renders the kinds one after another on one stage.
class WidgetRun : public QObject
{
public:
    WidgetRun(Stage *stage, QDir folder, QList<WidgetKind> kinds, std::function<void(int)> done)
        : QObject(stage), m_stage(stage), m_folder(std::move(folder)), m_kinds(std::move(kinds)),
          m_done(std::move(done))
    {
    }

    // Handles one kind per call and is called again once its picture has been tried. An empty list
    // goes straight to the end and reports 0.
    void next()
    {
        if (m_next >= m_kinds.size()) {
            // The count and the callback move into locals, so nothing of this object is used once
            // its owner, the stage, is due for deletion.
            const int written = m_written;
            auto done = std::move(m_done);
            m_stage->deleteLater();
            if (done)
                done(written);
            return;
        }
        // The index moves on before the rendering, so a kind that fails is not tried again.
        const QString raw = rawValue(m_kinds.at(m_next++));
        m_stage->root()->setProperty("kind", raw);
        // Restarted for each kind, so a slow one does not use up the waiting time of the next.
        m_waited.start();
        whenImagesLoaded(raw);
    }

private:
    // A tile's icons may load on a worker; the image waits for them, up to a limit.
    void whenImagesLoaded(const QString &raw)
    {
        // Past the limit the tile is grabbed as it stands. With 20 ms between checks, 3000 ms
        // allows about 150 rounds.
        if (imageLoading(m_stage->root()) && m_waited.elapsed() < kImageWaitMs) {
            QTimer::singleShot(20, this, [this, raw] { whenImagesLoaded(raw); });
            return;
        }
        m_stage->grab(kWidgetScale, [this, raw](const QImage &image) {
            // A kind that yields no image is skipped; the others go on.
            if (writePng(image, m_folder.filePath(raw + QStringLiteral(".png"))))
                ++m_written;
            // Goes back to the event loop first, so the next kind does not start nested inside
            // this grab's callback.
            QTimer::singleShot(0, this, [this] { next(); });
        });
    }

    static constexpr qint64 kImageWaitMs = 3000;
    // Also the QObject parent, so it outlives this run.
    Stage *m_stage;
    QElapsedTimer m_waited;
    QDir m_folder;
    QList<WidgetKind> m_kinds;
    qsizetype m_next = 0;
    // Counts files written, not kinds tried; this is the number `done` receives.
    int m_written = 0;
    std::function<void(int)> m_done;
};

} // namespace

void onFirstFrame(QQuickWindow *window, std::function<void(qint64)> report)
{
    // The lambda has to disconnect itself, but its connection exists only after connect() returns;
    // the shared holder lets it be filled in afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Direct: a threaded render loop swaps on its own thread, and the moment is what counts.
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, report = std::move(report)] {
            // Emptied by the first report, so a further call ends here.
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            // Microseconds since the Unix epoch. `report` runs on the thread that swapped the
            // frame, so it must not count on being on the GUI thread.
            report(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
        },
        Qt::DirectConnection);
}

bool listKindsIfAsked()
{
    // Being set is enough, even to an empty value. The result tells the caller whether a list was
    // asked for.
    if (!qEnvironmentVariableIsSet("TAMSEL_LIST_KINDS"))
        return false;
    for (WidgetKind kind : WidgetGalleryFilter::offeredKinds())
        std::printf("%s\n", qPrintable(rawValue(kind)));
    std::fflush(stdout);
    return true;
}

void scheduleFromEnvironment()
{
    if (qEnvironmentVariableIsSet("TAMSEL_FIRST_FRAME")) {
        onFirstFrame(DockController::shared().panelWindow(), [](qint64 at) {
            // Splits microseconds into seconds and a six-digit fraction: 5000042 prints as
            // 5.000042.
            std::fprintf(stderr, "tamsel: first frame %lld.%06lld\n", at / 1000000, at % 1000000);
        });
    }
    const QList<Step> steps = plan(QProcessEnvironment::systemEnvironment());
    for (const Step &step : steps) {
        // Every delay counts from this call, not from the step before, so a slow step does not
        // hold back the schedule: 1.5 seconds becomes 1500 ms. The step is captured by value
        // because the list is gone when the timer fires.
        QTimer::singleShot(int(std::lround(step.seconds * 1000)), qApp, [step] {
            switch (step.action) {
            case Action::Bar:
                renderBar(step.path);
                break;
            case Action::ShowSettingsPage:
                SettingsWindowController::show(SettingsPages::fromRawValue(step.page));
                break;
            case Action::WriteSettingsPage:
                SettingsWindowController::shared().snapshot(step.path);
                break;
            case Action::Widgets:
                renderWidgets(step.path, widgetKinds());
                break;
            case Action::Gallery:
                renderGallery(step.path);
                break;
            }
        });
    }
}

void renderBar(const QString &file, std::function<void(bool)> done)
{
    // A bar of its own, unconnected to the bar controller, so its size reports go nowhere.
    if (WidgetDispatch::componentUrl(QStringLiteral("DockBarView")).isEmpty()) {
        if (done)
            done(false);
        return;
    }
    static const char *const qml = R"(import QtQuick
import Tamsel
Item {
    width: bar.reportedSize.width
    height: bar.reportedSize.height
    DockBarView {
        id: bar
        anchors.fill: parent
        placement: Preferences.placement
        barStyle: Preferences.style
        accent: Preferences.accent
        tintBar: Preferences.tintBar
        barOverflow: Preferences.barOverflow
        userScale: Preferences.scale
        verticalWidth: Preferences.verticalWidth
        freeformSize: Preferences.freeformSize
        activeWidgets: Preferences.activeWidgetKinds
        availableSize: {
            const screen = Qt.application.screens[0]
            return screen ? Qt.size(screen.desktopAvailableWidth, screen.desktopAvailableHeight)
                          : Qt.size(1440, 900)
        }
        Binding on widgetTint {
            when: Preferences.widgetTint !== undefined && Preferences.widgetTint !== null
            value: Preferences.widgetTint
        }
        extraTile: TripBatteryAlerts.alert !== undefined ? tripTile : null
        Component {
            id: tripTile
            TripAlertTile { alert: TripBatteryAlerts.alert }
        }
    }
}
)";
    // The root takes its size from the bar's report. If that is still 0 by 0 after the frame wait,
    // grab() passes on a null image and `done` gets false.
    renderOne(QString::fromUtf8(qml), kBarScale, file, std::move(done));
}

void renderGallery(const QString &file, std::function<void(bool)> done)
{
    if (WidgetDispatch::componentUrl(QStringLiteral("WidgetGalleryGrid")).isEmpty()) {
        if (done)
            done(false);
        return;
    }
    // The grid sits 22 units in from each edge, which is why 44 comes off its width and is added
    // to the root's height.
    const QString qml = QStringLiteral(R"(import QtQuick
import Tamsel
Rectangle {
    color: %1
    WidgetEnvironment.darkScheme: true
    width: 900
    height: grid.height + 44
    WidgetGalleryGrid {
        id: grid
        x: 22
        y: 22
        width: 900 - 44
        query: ""
        columns: 3
    }
}
)").arg(QLatin1String(kBackground));
    renderOne(qml, kGalleryScale, file, std::move(done));
}

void renderWidgets(const QString &folder, const QList<WidgetKind> &kinds, std::function<void(int)> done)
{
    // WidgetRun sets `kind` on the root by name, so the alias has to keep that name. The margin is
    // 16 on each side: a 100 by 60 view makes a 132 by 92 root and, at scale 2, a 264 by 184
    // image.
    const QString qml = QStringLiteral(R"(import QtQuick
import Tamsel
Rectangle {
    property alias kind: view.kind
    color: %1
    WidgetEnvironment.darkScheme: true
    width: view.width + 32
    height: view.height + 32
    WidgetView { id: view; x: 16; y: 16 }
}
)").arg(QLatin1String(kBackground));
    auto *stage = new Stage;
    if (!stage->load(qml)) {
        delete stage;
        if (done)
            done(0);
        return;
    }
    // Owned by the stage, so both go when the last kind is written.
    auto *run = new WidgetRun(stage, QDir(folder), kinds, std::move(done));
    run->next();
}

} // namespace SnapshotHooks
