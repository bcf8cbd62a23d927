#include "SettingEnums.h"

#include <QCoreApplication>

namespace SettingEnums {

namespace {
// Not named tr: lupdate skips marked texts inside a call of that name.
QString translated(const char *text)
{
    return QCoreApplication::translate("SettingEnums", text);
}
} // namespace

QString title(DockPlacement placement)
{
    switch (placement) {
    case DockPlacement::aboveDock: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Above the dock"));
    case DockPlacement::bottomEdge: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Bottom edge (dock hidden)"));
    case DockPlacement::top: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Top of screen"));
    case DockPlacement::left: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Left edge"));
    case DockPlacement::right: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Right edge"));
    case DockPlacement::free: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Free — drag it anywhere"));
    case DockPlacement::freeform: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Free — drag and resize"));
    }
    return {};
}

bool isVertical(DockPlacement placement)
{
    return placement == DockPlacement::left || placement == DockPlacement::right;
}

bool isFreelyMovable(DockPlacement placement)
{
    return placement == DockPlacement::free || placement == DockPlacement::freeform;
}

QString title(DockStyle style)
{
    switch (style) {
    case DockStyle::dark: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Dark"));
    case DockStyle::glass: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Glass"));
    case DockStyle::light: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Light"));
    case DockStyle::liquidGlass: return QStringLiteral("Liquid Glass"); // a name, not translated
    }
    return {};
}

QString title(AccentChoice accent)
{
    switch (accent) {
    case AccentChoice::blue: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Blue"));
    case AccentChoice::purple: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Purple"));
    case AccentChoice::pink: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Pink"));
    case AccentChoice::orange: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Orange"));
    case AccentChoice::green: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Green"));
    case AccentChoice::graphite: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Graphite"));
    }
    return {};
}

QColor color(AccentChoice accent)
{
    switch (accent) {
    case AccentChoice::blue: return QColor(0x00, 0x7A, 0xFF);
    case AccentChoice::purple: return QColor(0xAF, 0x52, 0xDE);
    case AccentChoice::pink: return QColor(0xFF, 0x2D, 0x55);
    case AccentChoice::orange: return QColor(0xFF, 0x95, 0x00);
    case AccentChoice::green: return QColor(0x34, 0xC7, 0x59);
    case AccentChoice::graphite: return QColor(0x8E, 0x8E, 0x93);
    }
    return {};
}

QString title(BarOverflow overflow)
{
    switch (overflow) {
    case BarOverflow::shrink: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Shrink the bar"));
    case BarOverflow::scroll: return translated(QT_TRANSLATE_NOOP("SettingEnums", "Scroll"));
    }
    return {};
}

} // namespace SettingEnums
