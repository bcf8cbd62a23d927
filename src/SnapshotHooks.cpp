#include "SnapshotHooks.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "Bar/DockController.h"
#include "Bar/PopoverHost.h"
#include "Bar/WidgetDispatch.h"
#include "Settings/SettingsPage.h"
#include "Settings/SettingsWindowController.h"
#include "Settings/WidgetGalleryFilter.h"
#include "Support/QmlSupport.h"
#include "Platform/Rounding.h"
#include "Support/Symbols.h"
#include "WidgetKind.h"

namespace SnapshotHooks {

namespace {

constexpr double kBarScale = 2;
constexpr double kWidgetScale = 2;
constexpr double kGalleryScale = 1.5;

bool writePng(const QImage &image, const QString &file)
{
    if (image.isNull())
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&out, "PNG"))
        return false;
    return out.commit();
}

// Whether something under `item` is still loading: asynchronous images and providers, and
// tiles whose first data comes from a worker when they first appear (they say so in a
// `loading` property).
bool stillLoading(const QQuickItem *item)
{
    // QQuickImageBase::Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    if (item->property("loading").toBool())
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), stillLoading);
}

// The background and scheme of the widget and gallery renderings: a dark desktop (sRGB white
// level 0.11, opaque); widgets with TAMSEL_SNAPSHOT_SCHEME=light on a light one (0.93).
QString backdrop(bool mayBeLight)
{
    const bool light = mayBeLight && qEnvironmentVariable("TAMSEL_SNAPSHOT_SCHEME") == QLatin1String("light");
    return light ? QStringLiteral("color: Qt.rgba(0.93, 0.93, 0.93, 1); WidgetEnvironment.darkScheme: false")
                 : QStringLiteral("color: Qt.rgba(0.11, 0.11, 0.11, 1); WidgetEnvironment.darkScheme: true");
}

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
        delete m_root;
    }

    bool load(const QString &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/tamsel/snapshot/Stage.qml")));
        QObject *object = component.create();
        m_root = qobject_cast<QQuickItem *>(object);
        if (!m_root) {
            delete object;
            return false;
        }
        m_root->setParentItem(m_window.contentItem());
        m_window.resize(1, 1);
        m_window.show();
        return true;
    }

    QQuickItem *root() const { return m_root; }

    // Lets a frame pass (layout and polish settle), then grabs the root at the given scale.
    void grab(double scale, std::function<void(const QImage &)> done)
    {
        afterFrame([this, scale, done = std::move(done)] {
            const QSize size(int(std::ceil(m_root->width())), int(std::ceil(m_root->height())));
            if (size.isEmpty()) {
                done({});
                return;
            }
            m_window.resize(size);
            m_result = m_root->grabToImage(
                QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))));
            if (!m_result) {
                done({});
                return;
            }
            QObject::connect(m_result.data(), &QQuickItemGrabResult::ready, this,
                             [this, done] {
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
        m_window.update();
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QPointer<QQuickItem> m_root;
    QSharedPointer<QQuickItemGrabResult> m_result;
};

void renderOne(const QString &qml, double scale, const QString &file, std::function<void(bool)> done)
{
    auto *stage = new Stage;
    if (!stage->load(qml)) {
        delete stage;
        if (done)
            done(false);
        return;
    }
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

    void next()
    {
        if (m_next >= m_kinds.size()) {
            const int written = m_written;
            auto done = std::move(m_done);
            m_stage->deleteLater();
            if (done)
                done(written);
            return;
        }
        const QString raw = rawValue(m_kinds.at(m_next++));
        m_stage->root()->setProperty("kind", raw);
        m_waited.start();
        whenImagesLoaded(raw);
    }

private:
    // A tile's icons and first data may load on a worker; the image waits for them, up to a limit.
    void whenImagesLoaded(const QString &raw)
    {
        if (stillLoading(m_stage->root()) && m_waited.elapsed() < kImageWaitMs) {
            QTimer::singleShot(20, this, [this, raw] { whenImagesLoaded(raw); });
            return;
        }
        m_stage->grab(kWidgetScale, [this, raw](const QImage &image) {
            // A kind that yields no image is skipped; the others go on.
            if (writePng(image, m_folder.filePath(raw + QStringLiteral(".png"))))
                ++m_written;
            QTimer::singleShot(0, this, [this] { next(); });
        });
    }

    static constexpr qint64 kImageWaitMs = 3000;
    Stage *m_stage;
    QElapsedTimer m_waited;
    QDir m_folder;
    QList<WidgetKind> m_kinds;
    qsizetype m_next = 0;
    int m_written = 0;
    std::function<void(int)> m_done;
};

struct PlacedText
{
    QRectF rect; // in the area's coordinates
    QString text;
    bool clipped = false;
    bool elided = false;
};

// Whether an item paints a shape of its own (a pill, a button's plate) that its texts must stay
// inside.
bool paintsBox(const QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    if (item->property("color").value<QColor>().alpha() > 0)
        return true;
    const auto *border = item->property("border").value<QObject *>();
    return border && border->property("width").toDouble() > 0 && border->property("color").value<QColor>().alpha() > 0;
}

// Whether a text item's glyphs run past its own box, past the clip around it or sideways out
// of the painted shape around it (`box`, empty for none). An elided text fits by construction;
// one that neither elides nor wraps is cut at whatever clips it, or spills over its neighbours
// when nothing does: a label wider than its fixed-width pill runs into the next pill. With
// `scrolled`, texts below the fold are not cut off: only the sides count.
bool isClipped(const QQuickItem *item, const QQuickItem *area, const QRectF &clip, const QRectF &box, bool scrolled)
{
    constexpr double slack = 1;
    // A field that does not scroll to its cursor shows a value (a combo box's choice): what does
    // not fit is cut at its edge. Typed text scrolls.
    if (item->inherits("QQuickTextInput"))
        return !item->property("autoScroll").toBool()
               && item->property("contentWidth").toDouble()
                      > item->width() - item->property("leftPadding").toDouble()
                            - item->property("rightPadding").toDouble() + slack;
    if (!item->inherits("QQuickText"))
        return false;
    if (item->property("truncated").toBool())
        return false;
    const double drawn = item->property("contentWidth").toDouble();
    if (drawn > item->width() + slack)
        return true;
    // Where the glyphs sit inside the box: Text.AlignLeft 1, AlignRight 2, AlignHCenter 4.
    const int align = item->property("effectiveHorizontalAlignment").toInt();
    const double left = align == 2 ? item->width() - drawn : align == 4 ? (item->width() - drawn) / 2 : 0;
    const QRectF glyphs = item->mapRectToItem(area, QRectF(left, 0, drawn, item->height()));
    const auto sideways = [&](const QRectF &frame) {
        return glyphs.left() < frame.left() - slack || glyphs.right() > frame.right() + slack;
    };
    if (sideways(clip) || (!box.isNull() && sideways(box)))
        return true;
    // Above or below counts too: content taller than its tile spills out of the plate.
    return !scrolled && (glyphs.top() < clip.top() - slack || glyphs.bottom() > clip.bottom() + slack);
}

// What a text item shows, or nothing for an item that is not text or shows no readable text.
std::optional<QString> shownText(const QQuickItem *item)
{
    // QML types derived from Text carry their own class name; ask what they are built on.
    if (item->inherits("QQuickText")) {
        if (item->property("font").value<QFont>().family() == Symbols::fontFamily())
            return std::nullopt;
        return item->property("text").toString();
    }
    if (item->inherits("QQuickTextInput")) {
        // Only the normal echo mode shows what was typed; a password never leaves the field.
        if (item->property("echoMode").toInt() != 0)
            return std::nullopt;
        return item->property("displayText").toString();
    }
    if (item->inherits("QQuickTextEdit"))
        return item->property("text").toString();
    return std::nullopt;
}

// With `scrolled`, texts a clipping parent hides count too (a page's texts below the fold).
// `box`: the painted shape nearest around `item`, in the area's coordinates.
void collectTexts(const QQuickItem *item, const QQuickItem *area, const QRectF &clip, QList<PlacedText> &out,
                  bool scrolled = false, QRectF box = {})
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const QRectF bounds = item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height()));
    if (std::optional<QString> text = shownText(item); text && !text->trimmed().isEmpty()) {
        if (scrolled || clip.intersects(bounds))
            out.append({bounds, *text, isClipped(item, area, clip, box, scrolled), item->property("truncated").toBool()});
    }
    QRectF inner = item->clip() && !scrolled ? clip.intersected(bounds) : clip;
    if (inner.isEmpty())
        return;
    if (item != area && paintsBox(item))
        box = bounds;
    // What a scroll view holds beyond its edges is scrolled to, not cut off (a row of chips
    // that scrolls sideways); the shapes inside it still hold their texts.
    if (scrolled && item->inherits("QQuickFlickable")) {
        constexpr qreal far = 1e9;
        inner = QRectF(-far, -far, 2 * far, 2 * far);
        box = {};
    }
    for (const QQuickItem *child : item->childItems())
        collectTexts(child, area, inner, out, scrolled, box);
}

// Lines top to bottom (texts whose vertical centres fall within one another's extent share a
// line, whatever their sizes), each line left to right.
QList<PlacedText> readingOrder(QList<PlacedText> texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const PlacedText &a, const PlacedText &b) { return a.rect.center().y() < b.rect.center().y(); });
    QList<QList<PlacedText>> lines;
    double lineBottom = 0;
    for (const PlacedText &text : texts) {
        const double centre = text.rect.center().y();
        if (lines.isEmpty() || centre > lineBottom) {
            lines.append({text});
            lineBottom = text.rect.bottom();
        } else {
            lines.last().append(text);
            lineBottom = std::max(lineBottom, text.rect.bottom());
        }
    }
    QList<PlacedText> result;
    for (QList<PlacedText> &line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const PlacedText &a, const PlacedText &b) { return a.rect.left() < b.rect.left(); });
        result.append(line);
    }
    return result;
}

QList<PlacedText> placedTexts(const QQuickItem *area, bool scrolled = false)
{
    QList<PlacedText> texts;
    if (area)
        collectTexts(area, area, QRectF(0, 0, area->width(), area->height()), texts, scrolled);
    return readingOrder(std::move(texts));
}

// Every text, or only those with the flag `only` set.
QStringList textsOf(const QList<PlacedText> &placed, bool PlacedText::*only = nullptr)
{
    QStringList texts;
    for (const PlacedText &text : placed)
        if (!only || text.*only)
            texts.append(text.text);
    return texts;
}

// The first item under `item`, itself included, that matches, depth first. (Delegates of the
// bar's repeaters hang in the item tree only, not in the object tree.)
QQuickItem *findItem(QQuickItem *item, const std::function<bool(const QQuickItem *)> &matches)
{
    if (matches(item))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, matches))
            return found;
    }
    return nullptr;
}

// A widget names its pop-up panel in a `popover` property of its root.
bool namesPanel(const QQuickItem *item)
{
    return item->metaObject()->indexOfProperty("popover") >= 0;
}

// Reads the bar's tiles now, then opens their panels one at a time, then writes the file.
class TileTextRun : public QObject
{
public:
    TileTextRun(QString file, int settleMs, bool settingsPages, std::function<void(bool)> done)
        : m_file(std::move(file)), m_settleMs(settleMs), m_settingsPages(settingsPages), m_done(std::move(done))
    {
    }

    void start()
    {
        m_waited.start();
        awaitCue();
    }

private:
    // Tiles whose data is still on its way are waited for, up to a bound, rather than read as
    // they are at a fixed moment: on a busy machine the secret store or a server answers late.
    static bool showsLoading(const QStringList &texts)
    {
        static const QStringList loading = [] {
            QStringList words{QStringLiteral("Loading…")};
            for (const char *context : {"StocksService", "StocksWidgetModel", "CryptoService", "WeatherService",
                                        "HolidayService", "AIUsageWidget", "DeliveriesModel"})
                words.append(QCoreApplication::translate(context, "Loading…"));
            return words;
        }();
        return std::any_of(texts.cbegin(), texts.cend(), [](const QString &t) { return loading.contains(t); });
    }

    // TAMSEL_TILE_TEXTS_AFTER=<file>: the reading waits (up to two minutes) for that file, which
    // the test world writes once it has done what the tiles should show (a copy, say).
    void awaitCue()
    {
        constexpr qint64 maxCueWaitMs = 120000;
        const QString cue = qEnvironmentVariable("TAMSEL_TILE_TEXTS_AFTER");
        if (!cue.isEmpty() && !QFile::exists(cue) && m_waited.elapsed() < maxCueWaitMs) {
            QTimer::singleShot(200, this, [this] { awaitCue(); });
            return;
        }
        // The world makes its change before it writes the cue, so the news of it (a new clipboard
        // owner, say) is already on its way to us: a round trip to the window system brings it
        // in and hands it out before the tiles are read.
        if (!cue.isEmpty())
            QGuiApplication::sync();
        m_waited.restart();
        readTiles();
    }

    void readTiles()
    {
        constexpr qint64 maxDataWaitMs = 60000;
        QQuickItem *bar = DockController::shared().barView();
        const QStringList kinds = bar ? bar->property("activeWidgets").toStringList() : QStringList();
        QList<Record> records;
        bool loading = false;
        for (const QString &kind : kinds) {
            const QString name = QStringLiteral("tile:") + kind;
            QQuickItem *tile = findItem(bar, [&](const QQuickItem *item) { return item->objectName() == name; });
            const QList<PlacedText> placed = placedTexts(tile);
            records.append({kind, textsOf(placed), textsOf(placed, &PlacedText::clipped),
                            textsOf(placed, &PlacedText::elided), {}, tile});
            loading = loading || showsLoading(records.last().texts) || (tile && stillLoading(tile));
        }
        if (loading && m_waited.elapsed() < maxDataWaitMs) {
            QTimer::singleShot(500, this, [this] { readTiles(); });
            return;
        }
        m_records = records;
        nextPanel();
    }

    struct Record
    {
        QString kind;
        QStringList texts;
        QStringList clipped;
        QStringList elided;
        std::optional<QStringList> panel;
        QPointer<QQuickItem> tile;
    };
    struct Page
    {
        QString page;
        QStringList texts;
        QStringList clipped;
        QStringList elided;
    };

    void nextPanel()
    {
        while (m_next < m_records.size()) {
            Record &record = m_records[m_next++];
            QQuickItem *owner = record.tile ? findItem(record.tile, namesPanel) : nullptr;
            auto *component = owner ? owner->property("popover").value<QQmlComponent *>() : nullptr;
            if (!component)
                continue;
            PopoverHost &host = PopoverHost::shared();
            QPointer<QQuickItem> content = host.open(owner, component);
            record.panel = QStringList();
            const QString prompt = promptFor(record.kind);
            QTimer::singleShot(m_settleMs, this, [this, content, prompt, owner = QPointer<QQuickItem>(owner)] {
                const auto read = [this, content, owner] {
                    if (content)
                        m_records[m_next - 1].panel = visibleTexts(content);
                    if (owner)
                        PopoverHost::shared().close(owner);
                    nextPanel();
                };
                if (prompt.isEmpty() || !content)
                    read();
                else
                    ask(content, prompt, read);
            });
            return;
        }
        if (m_settingsPages)
            nextPage();
        else
            finish();
    }

    // Each settings page in turn, every text on it, scrolled out of sight or not.
    void nextPage()
    {
        const QList<SettingsPage> pages = allCases<SettingsPage>();
        if (m_pages.size() >= pages.size()) {
            finish();
            return;
        }
        const SettingsPage page = pages.at(m_pages.size());
        SettingsWindowController::show(page);
        QTimer::singleShot(m_settleMs, this, [this, page] {
            QQuickView *window = SettingsWindowController::shared().window();
            const QList<PlacedText> placed = placedTexts(window ? window->rootObject() : nullptr, true);
            m_pages.append({rawValue(page), textsOf(placed), textsOf(placed, &PlacedText::clipped),
                            textsOf(placed, &PlacedText::elided)});
            nextPage();
        });
    }

    // TAMSEL_PANEL_PROMPT names a kind and what to type into its panel's prompt field.
    static QString promptFor(const QString &kind)
    {
        const QString hook = qEnvironmentVariable("TAMSEL_PANEL_PROMPT");
        const QString prefix = kind + QLatin1Char('=');
        return hook.startsWith(prefix) ? hook.mid(prefix.size()) : QString();
    }

    // Types the prompt, presses Return and reads once the field takes input again (the answer
    // is whole), or after 20 s.
    void ask(QQuickItem *content, const QString &prompt, std::function<void()> read)
    {
        QQuickItem *field = findItem(content, [](const QQuickItem *item) {
            return item->objectName() == QLatin1String("prompt");
        });
        if (!field || !field->isEnabled()) {
            read();
            return;
        }
        field->setProperty("text", prompt);
        field->forceActiveFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(field, &press);
        auto *poll = new QTimer(this);
        auto *waited = new QElapsedTimer;
        waited->start();
        connect(poll, &QTimer::timeout, this, [poll, waited, field = QPointer<QQuickItem>(field), read, settle = m_settleMs] {
            if (field && !field->isEnabled() && waited->elapsed() < 20000)
                return;
            poll->deleteLater();
            delete waited;
            QTimer::singleShot(settle, read);
        });
        poll->start(100);
    }

    void finish()
    {
        QByteArray lines;
        const auto add = [&lines](QJsonObject object, const QStringList &clipped, const QStringList &elided) {
            if (!clipped.isEmpty())
                object.insert(QStringLiteral("clipped"), QJsonArray::fromStringList(clipped));
            if (!elided.isEmpty())
                object.insert(QStringLiteral("elided"), QJsonArray::fromStringList(elided));
            lines += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        };
        for (const Record &record : std::as_const(m_records)) {
            QJsonObject object{{QStringLiteral("kind"), record.kind},
                               {QStringLiteral("texts"), QJsonArray::fromStringList(record.texts)}};
            if (record.panel)
                object.insert(QStringLiteral("panel"), QJsonArray::fromStringList(*record.panel));
            add(object, record.clipped, record.elided);
        }
        for (const Page &page : std::as_const(m_pages))
            add({{QStringLiteral("settings"), page.page}, {QStringLiteral("texts"), QJsonArray::fromStringList(page.texts)}},
                page.clipped, page.elided);
        lines += QJsonDocument(QJsonObject{{QStringLiteral("done"), true}}).toJson(QJsonDocument::Compact) + '\n';
        QSaveFile out(m_file);
        const bool ok = out.open(QIODevice::WriteOnly) && out.write(lines) == lines.size() && out.commit();
        auto done = std::move(m_done);
        deleteLater();
        if (done)
            done(ok);
    }

    QString m_file;
    int m_settleMs;
    bool m_settingsPages;
    QElapsedTimer m_waited;
    std::function<void(bool)> m_done;
    QList<Record> m_records;
    QList<Page> m_pages;
    qsizetype m_next = 0;
};

} // namespace

QStringList visibleTexts(const QQuickItem *area)
{
    return textsOf(placedTexts(area));
}

QStringList clippedTexts(const QQuickItem *area)
{
    return textsOf(placedTexts(area), &PlacedText::clipped);
}

void writeTileTexts(const QString &file, int panelSettleMs, std::function<void(bool)> done)
{
    auto *run = new TileTextRun(file, panelSettleMs, qEnvironmentVariableIsSet("TAMSEL_SETTINGS_TEXTS"), std::move(done));
    run->start();
}

void onFirstFrame(QQuickWindow *window, std::function<void(qint64)> report)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Direct: a threaded render loop swaps on its own thread, and the moment is what counts.
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, report = std::move(report)] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            report(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
        },
        Qt::DirectConnection);
}

void onEveryFrame(QQuickWindow *window, std::function<void(qint64, qint64)> report)
{
    // Both ends on the thread that renders: direct connections, and the start kept per window.
    auto started = std::make_shared<std::atomic<qint64>>(0);
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [started, now] { started->store(now()); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [started, now, report = std::move(report)] {
            const qint64 begin = started->exchange(0);
            const qint64 end = now();
            const auto wall = std::chrono::system_clock::now().time_since_epoch();
            report(std::chrono::duration_cast<std::chrono::microseconds>(wall).count(), begin ? end - begin : 0);
        },
        Qt::DirectConnection);
}

bool listKindsIfAsked()
{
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
            std::fprintf(stderr, "tamsel: first frame %lld.%06lld\n", at / 1000000, at % 1000000);
        });
    }
    if (qEnvironmentVariableIsSet("TAMSEL_FRAME_LOG")) {
        onEveryFrame(DockController::shared().panelWindow(), [](qint64 at, qint64 took) {
            std::fprintf(stderr, "tamsel: frame %lld.%06lld %.3f\n", at / 1000000, at % 1000000, double(took) / 1000.0);
        });
    }
    const QList<Step> steps = plan(QProcessEnvironment::systemEnvironment());
    for (const Step &step : steps) {
        QTimer::singleShot(int(roundHalfAwayFromZero(step.seconds * 1000)), qApp, [step] {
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
            case Action::TileTexts:
                writeTileTexts(step.path);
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
    renderOne(QString::fromUtf8(qml), kBarScale, file, std::move(done));
}

void renderGallery(const QString &file, std::function<void(bool)> done)
{
    if (WidgetDispatch::componentUrl(QStringLiteral("WidgetGalleryGrid")).isEmpty()) {
        if (done)
            done(false);
        return;
    }
    const QString qml = QStringLiteral(R"(import QtQuick
import Tamsel
Rectangle {
    %1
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
)").arg(backdrop(false));
    renderOne(qml, kGalleryScale, file, std::move(done));
}

void renderWidgets(const QString &folder, const QList<WidgetKind> &kinds, std::function<void(int)> done)
{
    const QString qml = QStringLiteral(R"(import QtQuick
import Tamsel
Rectangle {
    property alias kind: view.kind
    %1
    width: view.width + 32
    height: view.height + 32
    WidgetView { id: view; x: 16; y: 16 }
}
)").arg(backdrop(true));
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
