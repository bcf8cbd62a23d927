#include "Settings/FormStyle.h"

#include "Preferences.h"
#include "SettingEnums.h"
#include "Support/QmlSupport.h"

FormStyle::FormStyle()
{
    connect(&Preferences::shared(), &Preferences::accentChanged, this, &FormStyle::accentColorChanged);
}

FormStyle *FormStyle::create(QQmlEngine *, QJSEngine *)
{
    static FormStyle instance;
    return qmlSingleton(instance);
}

QColor FormStyle::accentColor() const
{
    return SettingEnums::color(Preferences::shared().accent());
}
