/*
 * Ties the colour history to the "pickedColors" key and to its change signal.
 */
#include "Widgets/ColorPicker/ColorPickerPrefs.h"

ColorPickerPrefs::ColorPickerPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_pickedColors(this, &ColorPickerPrefs::pickedColorsChanged, defaults, QStringLiteral("pickedColors"))
{
}
