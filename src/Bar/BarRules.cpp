/*
 * Turns setting values and measured sizes into the scales, colours, edges and offsets the bar is
 * drawn with. The object keeps no state of its own. Placement and style numbers pass through
 * placementOf() and styleOf() first, so an out-of-range one falls back to a default. The strip's
 * rules chain: stripOverflow() gives the hidden length, stripOffset() holds the offset within it,
 * and the two fade tests compare both.
 */
#include "Bar/BarRules.h"

#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>

#include "Platform/AppearancePortal.h"
#include "Bar/WidgetEnvironment.h"
#include "SettingEnums.h"
#include "Support/QmlSupport.h"
#include "WidgetKind.h"

BarRules &BarRules::shared()
{
    static BarRules instance;
    return instance;
}

BarRules *BarRules::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

namespace {

QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

QColor grey(qreal level, qreal alpha)
{
    return QColor::fromRgbF(float(level), float(level), float(level), float(alpha));
}

DockPlacement placementOf(int value)
{
    // The bound takes freeform as the highest value; a placement numbered above it would be read
    // as aboveDock.
    return (value >= 0 && value <= int(DockPlacement::freeform)) ? DockPlacement(value) : DockPlacement::aboveDock;
}

DockStyle styleOf(int value)
{
    // Same scheme with liquidGlass as the top: -1, for instance, gives dark.
    return (value >= 0 && value <= int(DockStyle::liquidGlass)) ? DockStyle(value) : DockStyle::dark;
}

} // namespace

qreal BarRules::tileScale(QSizeF natural, qreal maxWidth, qreal horizontalPadding) const
{
    // Content taller than the plate (a tall font, a third row) shrinks inside it rather than
    // spilling over the bar's edge; two pixels of plate stay clear above and below.
    constexpr qreal plateHeight = 64, verticalClearance = 2;
    const qreal availableWidth = maxWidth - 2 * horizontalPadding;
    const qreal availableHeight = plateHeight - 2 * verticalClearance;
    qreal scale = 1;
    // Only shrinking happens here, and the tighter side decides. Content of 300 by 80 with a cap
    // of 220 and padding of 10 has 200 by 60 to fill: 0.67 for the width, 0.75 for the height, so
    // 0.67.
    if (natural.width() > availableWidth)
        scale = availableWidth / natural.width();
    if (natural.height() > availableHeight)
        scale = std::min(scale, availableHeight / natural.height());
    // The floor outranks the fit: content that would need 0.3 is drawn at 0.5.
    return std::max(0.5, scale);
}

QColor BarRules::plateColor(bool darkScheme, bool hovering) const
{
    return withAlpha(darkScheme ? QColor(Qt::white) : QColor(Qt::black), hovering ? 0.11 : 0.07);
}

bool BarRules::isDarkScheme(int style, bool systemDark) const
{
    switch (styleOf(style)) {
    case DockStyle::dark:
    case DockStyle::glass: return true;
    case DockStyle::light: return false;
    case DockStyle::liquidGlass: return systemDark;
    }
    // With no default case above, a compiler can warn when a new style is left out of the switch.
    return true;
}

QColor BarRules::barFill(int style, const QColor &accent, bool tintBar) const
{
    switch (styleOf(style)) {
    case DockStyle::dark: return grey(0.07, 0.94);
    // Tinted glass takes the accent as the fill itself, which is why barTintOverlay() stays
    // transparent for it.
    case DockStyle::glass: return tintBar ? withAlpha(accent, 0.45) : grey(0, 0.2);
    case DockStyle::light: return grey(0.97, 0.95);
    // There is no system glass material here: the plain fill of older systems.
    case DockStyle::liquidGlass: return grey(0, 0.2);
    }
    return grey(0.07, 0.94);
}

QColor BarRules::barTintOverlay(int style, const QColor &accent, bool tintBar) const
{
    if (!tintBar)
        return Qt::transparent;
    switch (styleOf(style)) {
    case DockStyle::dark: return withAlpha(accent, 0.55);
    case DockStyle::light: return withAlpha(accent, 0.22);
    case DockStyle::glass:
    case DockStyle::liquidGlass: return Qt::transparent;
    }
    return Qt::transparent;
}

qreal BarRules::shadowOpacity(int style) const
{
    return styleOf(style) == DockStyle::liquidGlass ? 0 : 0.35;
}

QColor BarRules::accentColor(int accent) const
{
    if (accent < 0 || accent > int(AccentChoice::graphite))
        return SettingEnums::color(AccentChoice::blue);
    return SettingEnums::color(AccentChoice(accent));
}

int BarRules::popoverEdge(int placement) const
{
    // The popover opens away from the screen edge the bar sits on: a bar on the left gets the
    // trailing side, and placements without a case of their own open upwards.
    switch (placementOf(placement)) {
    case DockPlacement::top: return WidgetEnvironment::Bottom;
    case DockPlacement::left: return WidgetEnvironment::Trailing;
    case DockPlacement::right: return WidgetEnvironment::Leading;
    default: return WidgetEnvironment::Top;
    }
}

bool BarRules::isVertical(int placement) const
{
    return SettingEnums::isVertical(placementOf(placement));
}

bool BarRules::isFreelyMovable(int placement) const
{
    return SettingEnums::isFreelyMovable(placementOf(placement));
}

qreal BarRules::barScale(int placement, qreal userScale, QSizeF inner, QSizeF available) const
{
    // The user's scale has no effect on a free-form bar.
    if (placementOf(placement) == DockPlacement::freeform)
        return 1;
    // The user's scale is a ceiling. An inner size of 1000 by 90 in 800 by 400 at scale 1 gives
    // 0.8, as the width is the tightest. A side of zero, before anything is measured, would divide
    // by zero.
    if (inner.width() > 0 && inner.height() > 0)
        return std::min({userScale, available.width() / inner.width(), available.height() / inner.height()});
    return userScale;
}

QSizeF BarRules::scrollLimit(int placement, qreal userScale, QSizeF available) const
{
    // NaN must not slip through max() as a scale.
    const qreal s = std::isnan(userScale) ? 0.1 : std::max(0.1, userScale);
    const qreal p = placementOf(placement) == DockPlacement::free ? 18 : 0;
    // The limits are in unscaled units, hence the division: 1000 available at scale 2 leaves 500 -
    // 44 = 456 of width, or 438 for the free placement. The floors of 120 and 80 keep the strip
    // usable on a very small screen.
    return QSizeF(std::max(120.0, available.width() / s - 44 - p), std::max(80.0, available.height() / s - 44));
}

QSizeF BarRules::freeformBox(const QVariant &stored) const
{
    QSizeF size(640, 170);
    // Anything that is not a size keeps the default, which gives a box of 624 by 154.
    if (stored.metaType().id() == QMetaType::QSizeF || stored.metaType().id() == QMetaType::QSize)
        size = stored.toSizeF();
    return QSizeF(std::max(60.0, size.width() - 16), std::max(40.0, size.height() - 16));
}

qreal BarRules::freeformFactor(QSizeF box, QSizeF natural) const
{
    if (natural.width() <= 0 || natural.height() <= 0)
        return 1;
    // Enlargement stops at 1.6: a box of 624 by 154 around content of 300 by 70 would allow 2.08,
    // but gets 1.6.
    return std::min({1.6, box.width() / natural.width(), box.height() / natural.height()});
}

QSizeF BarRules::reportedSize(QSizeF inner, qreal scale) const
{
    // Rounding up keeps a fractional last pixel inside the window: 100.2 becomes 101.
    return QSizeF(std::ceil(inner.width() * scale), std::ceil(inner.height() * scale));
}

qreal BarRules::stripOverflow(qreal natural, qreal limit, bool isOn) const
{
    // Switched off, the strip has no overflow, which in turn makes stripOffset() 0 and both fade
    // tests false.
    return isOn ? std::max(0.0, natural - limit) : 0;
}

qreal BarRules::stripOffset(qreal offset, qreal overflow) const
{
    // The outer max() has the last word, so a negative offset or overflow ends at 0.
    return std::max(0.0, std::min(offset, overflow));
}

bool BarRules::fadesLeading(qreal shownOffset, qreal overflow) const
{
    return overflow > 0 && shownOffset > 1;
}

bool BarRules::fadesTrailing(qreal shownOffset, qreal overflow) const
{
    // One unit of tolerance keeps rounding from showing a fade at the very end: with an overflow
    // of 50 the fade is there at 48 and gone at 49.
    return overflow > 0 && overflow - 1 > shownOffset;
}

bool BarRules::animatesStep(qreal from, qreal to, qreal fullScale) const
{
    // For a full scale of 100 a move of 10 animates and one of 9 does not. NaN compares false, so
    // it never animates.
    return std::abs(to - from) >= 0.1 * std::abs(fullScale);
}

qreal BarRules::ringEnd(qreal value) const
{
    // NaN would pass through both comparisons below unchanged.
    if (std::isnan(value))
        return 0.001;
    return std::max(std::min(value, 1.0), 0.001);
}

qreal BarRules::pixelShare(qreal share, qreal pixels) const
{
    // Written as a negation so that a NaN length also counts as no length.
    if (std::isnan(share) || !(pixels >= 1))
        return share;
    // A share of 0.503 on 40 pixels is 20.12, rounds to 20 and comes back as 0.5.
    return std::round(share * pixels) / pixels;
}

QList<QPointF> BarRules::sparklinePoints(const QList<qreal> &values, qreal width, qreal height) const
{
    QList<QPointF> points;
    const qsizetype n = values.size();
    // A single value would make the divisor n - 1 zero, and one point draws no line.
    if (n < 2)
        return points;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    points.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const qreal x = width * qreal(i) / qreal(n - 1);
        // Y grows downwards, so the highest value sits at 0. Values 2, 4, 3 in 100 by 20 give (0,
        // 20), (50, 0), (100, 10). Equal values have no range to divide by and become a line at
        // half height.
        const qreal y = *hi != *lo ? (1 - (values[i] - *lo) / (*hi - *lo)) * height : height / 2;
        points.append(QPointF(x, y));
    }
    return points;
}

QColor BarRules::accentTinted(const QColor &widgetTint, const QColor &fallback) const
{
    return widgetTint.isValid() ? widgetTint : fallback;
}

bool BarRules::isExtraPage(const QString &kind) const
{
    // A string that names no kind gives an empty optional: false here, an empty string in the two
    // lookups below.
    const auto k = fromRawValue<WidgetKind>(kind);
    if (!k)
        return false;
    return WidgetKinds::isExtraPage(*k);
}

QString BarRules::kindTitle(const QString &kind) const
{
    const auto k = fromRawValue<WidgetKind>(kind);
    return k ? WidgetKinds::title(*k) : QString();
}

QString BarRules::kindSymbol(const QString &kind) const
{
    const auto k = fromRawValue<WidgetKind>(kind);
    return k ? WidgetKinds::symbol(*k) : QString();
}

bool BarRules::systemIsDark() const
{
    return AppearancePortal::paletteIsDark();
}

QColor BarRules::colorOrNone(const QVariant &value) const
{
    // The exact type is tested because value() would also convert, turning a string such as "red"
    // into a colour.
    return value.metaType().id() == QMetaType::QColor ? value.value<QColor>() : QColor();
}
