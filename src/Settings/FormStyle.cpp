#include "Settings/FormStyle.h"

#include "Preferences.h"
#include "SettingEnums.h"

FormStyle::FormStyle()
{
    connect(&Preferences::shared(), &Preferences::accentChanged, this, &FormStyle::accentColorChanged);
}

FormStyle *FormStyle::create(QQmlEngine *, QJSEngine *)
{
    return new FormStyle();
}

QColor FormStyle::accentColor() const
{
    return SettingEnums::color(Preferences::shared().accent());
}
