/*
 * Keeps the texts and hand angles of one clock tile up to date. Setting the style picks the tick
 * to listen to, and each tick runs update(), which formats the values for that style and stores
 * them. The texts live in one array whose index also decides the signal, so the getters, update()
 * and setText() must agree on the numbers.
 */
#include "Widgets/Clocks/ClockModel.h"

#include <QGuiApplication>

#include "Platform/DesktopApps.h"
#include "Support/ClockFormats.h"

HandAngles HandAngles::at(const QTime &time)
{
    const int h = time.hour();
    const int m = time.minute();
    const int s = time.second();
    // Seconds count as a fraction of a minute and minutes as a fraction of an hour: 15:30:30 gives
    // 30.5 minutes, so 105.25 degrees for the hour hand, 183 for the minute hand and 180 for the
    // second hand.
    const double minutes = m + s / 60.0;
    return {(minutes / 60.0 + h % 12) * 30.0, minutes * 6.0, s * 6.0};
}

ClockModel::ClockModel(QObject *parent)
    : ClockModel(&ClockTicker::shared(), nullptr, parent)
{
}

ClockModel::ClockModel(ClockTicker *ticker, const ClockFormats *formats, QObject *parent)
    : QObject(parent), m_ticker(ticker), m_formats(formats)
{
    resubscribe();
}

ClockModel::~ClockModel() = default;

void ClockModel::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    // Runs before styleChanged is emitted, so whoever reacts to that signal already finds the new
    // style's texts.
    resubscribe();
    emit styleChanged();
}

void ClockModel::resubscribe()
{
    // The old connection must go first, or the ticks of the former period would keep calling
    // update() as well.
    disconnect(m_connection);
    if (!m_ticker)
        return;
    // Only the analog face shows seconds; the digital times and the date change on the minute.
    if (m_style != Analog) {
        m_subscription = ClockSubscription(m_ticker, ClockTicker::Period::Minute);
        m_connection = connect(m_ticker, &ClockTicker::minuteTick, this, &ClockModel::update);
    } else {
        m_subscription = ClockSubscription(m_ticker, ClockTicker::Period::Second);
        m_connection = connect(m_ticker, &ClockTicker::secondTick, this, &ClockModel::update);
    }
    // Fills in the new style's values at once; a digital face would otherwise stay empty or
    // outdated until the next minute.
    update(m_ticker->now());
}

void ClockModel::setText(int index, const QString &value)
{
    // An unchanged text ends here without a signal, so a tick within the same day leaves the date
    // bindings alone.
    if (m_texts[index] == value)
        return;
    m_texts[index] = value;
    switch (index) {
    case 0: emit clockTimeChanged(); break;
    case 1: emit clockDateLineChanged(); break;
    case 2: emit flipTimeChanged(); break;
    case 3: emit weekdayChanged(); break;
    case 4: emit dayChanged(); break;
    case 5: emit monthChanged(); break;
    case 6: emit analogWeekdayChanged(); break;
    case 7: emit analogDateChanged(); break;
    }
}

void ClockModel::update(const QDateTime &now)
{
    // Without formats of its own the model asks for the current ones at every update instead of
    // keeping a reference.
    const ClockFormats &f = m_formats ? *m_formats : ClockFormats::current();
    const QDateTime local = now.toLocalTime();
    // The texts of the other styles keep their last values until their style is chosen again.
    switch (m_style) {
    case Clock:
        setText(0, f.format(ClockFormats::ClockTime, now));
        setText(1, f.format(ClockFormats::ClockDateLine, now));
        break;
    case Flip:
        setText(2, f.format(ClockFormats::FlipTime, now));
        break;
    case Date:
        setText(3, f.format(ClockFormats::DateWeekday, now));
        setText(4, f.format(ClockFormats::DateDay, now));
        setText(5, f.format(ClockFormats::DateMonth, now));
        break;
    case Analog: {
        setText(6, f.format(ClockFormats::AnalogWeekday, now));
        setText(7, f.format(ClockFormats::AnalogDate, now));
        const HandAngles a = HandAngles::at(local.time());
        // Exact comparison of doubles works here because the same time of day goes through the
        // same arithmetic and gives identical values.
        if (a.hour != m_angles.hour || a.minute != m_angles.minute || a.second != m_angles.second) {
            m_angles = a;
            emit anglesChanged();
        }
        break;
    }
    }
}

QFont ClockModel::flipFont()
{
    QFont font = QGuiApplication::font();
    // Fixed in pixels, so the size does not follow the point size of the application font it
    // starts from.
    font.setPixelSize(52);
    font.setWeight(QFont::Bold);
    font.setStretch(QFont::Condensed);
    return font;
}

void ClockModel::openCalendar()
{
    DesktopApps::shared().openDefaultApplication(QStringLiteral("text/calendar"));
}
