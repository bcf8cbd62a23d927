#include "Settings/AppearanceSettingsModel.h"

#include <algorithm>
#include <functional>

#include "Bar/DockController.h"
#include "Bar/DockGeometry.h"
#include "Preferences.h"
#include "SettingEnums.h"
#include "Platform/Rounding.h"

namespace {

// The box a free-form bar has before the user ever resized it.
constexpr QSizeF defaultFreeformBox(640, 170);

// Every case of an enumeration as {value, title}, plus what `extra` adds, skipping `skip`.
template <typename E>
QVariantList options(std::function<void(E, QVariantMap &)> extra = {}, std::function<bool(E)> skip = {})
{
    QVariantList list;
    for (E value : allCases<E>()) {
        if (skip && skip(value))
            continue;
        QVariantMap option{{QStringLiteral("value"), int(value)},
                           {QStringLiteral("title"), SettingEnums::title(value)}};
        if (extra)
            extra(value, option);
        list.append(option);
    }
    return list;
}

} // namespace

AppearanceSettingsModel::AppearanceSettingsModel(QObject *parent)
    : QObject(parent)
{
    // The slider's range follows the bar controller live.
    connect(&DockController::shared(), &DockController::maxScaleChanged, this,
            &AppearanceSettingsModel::maxScaleChanged);
}

bool AppearanceSettingsModel::liquidGlassAvailable()
{
    // The style needs the glass material of a newer desktop than any this program runs on.
    return false;
}

QVariantList AppearanceSettingsModel::styles() const
{
    return options<DockStyle>({}, [](DockStyle style) {
        return style == DockStyle::liquidGlass && !liquidGlassAvailable();
    });
}

QVariantList AppearanceSettingsModel::accents() const
{
    return options<AccentChoice>([](AccentChoice accent, QVariantMap &option) {
        option.insert(QStringLiteral("color"), SettingEnums::color(accent));
    });
}

QVariantList AppearanceSettingsModel::overflows() const
{
    return options<BarOverflow>();
}

double AppearanceSettingsModel::maxScale() const
{
    return std::max(0.7, double(DockController::shared().maxScale()));
}

QSizeF AppearanceSettingsModel::rescaledBox(std::optional<QSizeF> stored, double oldScale, double newScale)
{
    const double r = newScale / oldScale;
    const QSizeF box = stored.value_or(defaultFreeformBox);
    return {roundHalfAwayFromZero(box.width() * r), roundHalfAwayFromZero(box.height() * r)};
}

void AppearanceSettingsModel::setScale(double scale)
{
    Preferences &prefs = Preferences::shared();
    const double old = prefs.scale();
    if (prefs.placement() == DockPlacement::freeform && old > 0)
        prefs.setFreeformSize(rescaledBox(prefs.freeformSize(), old, scale));
    prefs.setScale(scale);
}
