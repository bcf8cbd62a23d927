/*
 * Gives the style cards their fill and tile colours. preview and tile hold the colours by
 * DockStyle; the functions for QML take a plain number, turn it into a style with styleOf and pick
 * one part of the result. Nothing is stored, so each call works the colours out anew.
 */
#include "Settings/StyleCardColors.h"

#include "Support/QmlSupport.h"

namespace {

DockStyle styleOf(int value)
{
    // QML can pass any number, so it is matched against the real styles instead of being cast; one
    // that fits none is treated as dark.
    for (DockStyle s : allCases<DockStyle>()) {
        if (int(s) == value)
            return s;
    }
    return DockStyle::dark;
}

} // namespace

StyleCardColors::Preview StyleCardColors::preview(DockStyle style)
{
    using Kind = Preview::Kind;
    switch (style) {
    case DockStyle::dark: return {Kind::solid, QColor::fromRgbF(0.1f, 0.1f, 0.1f), {}, {}};
    case DockStyle::light: return {Kind::solid, QColor::fromRgbF(0.96f, 0.96f, 0.96f), {}, {}};
    case DockStyle::glass: return {Kind::material, QColor::fromRgbF(0.45f, 0.5f, 0.58f, 0.45f), {}, {}};
    case DockStyle::liquidGlass:
        return {Kind::gradient, QColor(Qt::transparent), QColor::fromRgbF(1, 1, 1, 0.5f),
                QColor::fromRgbF(0, 1, 1, 0.25f)};
    }
    // Only for a value outside the enumerators: a solid fill with an invalid colour.
    return {};
}

QColor StyleCardColors::tile(DockStyle style)
{
    // Dark tiles on the near-white bar; translucent white on every other.
    return style == DockStyle::light ? QColor::fromRgbF(0, 0, 0, 0.12f) : QColor::fromRgbF(1, 1, 1, 0.2f);
}

StyleCardColors *StyleCardColors::create(QQmlEngine *, QJSEngine *)
{
    // Has static storage, so ownership must never pass to an engine that would delete it.
    static StyleCardColors instance;
    return qmlSingleton(instance);
}

QColor StyleCardColors::previewColor(int style)
{
    return preview(styleOf(style)).color;
}

bool StyleCardColors::previewIsGradient(int style)
{
    return preview(styleOf(style)).kind == Preview::Kind::gradient;
}

QColor StyleCardColors::gradientFrom(int style)
{
    const Preview p = preview(styleOf(style));
    // Solid and material previews leave from and to as invalid colours; QML gets a valid
    // transparent one instead.
    return p.kind == Preview::Kind::gradient ? p.from : QColor(Qt::transparent);
}

QColor StyleCardColors::gradientTo(int style)
{
    const Preview p = preview(styleOf(style));
    return p.kind == Preview::Kind::gradient ? p.to : QColor(Qt::transparent);
}

QColor StyleCardColors::tileColor(int style)
{
    return tile(styleOf(style));
}
