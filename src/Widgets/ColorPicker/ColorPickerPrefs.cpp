#include "Widgets/ColorPicker/ColorPickerPrefs.h"

#include "Support/QmlSupport.h"

ColorPickerPrefs::ColorPickerPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_pickedColors(this, &ColorPickerPrefs::pickedColorsChanged, defaults, QStringLiteral("pickedColors"))
{
}

ColorPickerPrefs &ColorPickerPrefs::shared()
{
    static ColorPickerPrefs *instance = new ColorPickerPrefs(UserDefaults::standard());
    return *instance;
}

ColorPickerPrefs *ColorPickerPrefs::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}
