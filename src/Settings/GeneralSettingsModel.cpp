#include "Settings/GeneralSettingsModel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "Bar/DockController.h"
#include "Bar/DockGeometry.h"
#include "Platform/LoginItem.h"
#include "Preferences.h"
#include "Settings/PlacementDetail.h"
#include "Support/AppLanguage.h"
#include "Support/DockFollower.h"
#include "Support/HotKeys.h"
#include "Platform/Rounding.h"

namespace {

constexpr double minBarWidth = 180;
constexpr double maxBarWidth = 900;
// What the side bar adds around its tiles (padding and margin).
constexpr double barChrome = 28 + 16;

} // namespace

GeneralSettingsModel::GeneralSettingsModel(QObject *parent)
    : QObject(parent)
    , m_launchAtLogin(LoginItem::isEnabled())
    , m_language(AppLanguages::id(AppLanguages::current()))
    , m_hasDock(DockFollower::shared().hasDock())
{
    auto *app = qGuiApp;
    if (app) {
        connect(app, &QGuiApplication::screenAdded, this, &GeneralSettingsModel::screenNamesChanged);
        connect(app, &QGuiApplication::screenRemoved, this, &GeneralSettingsModel::screenNamesChanged);
    }
}

void GeneralSettingsModel::setLaunchAtLogin(bool on)
{
    if (on == m_launchAtLogin)
        return;
    m_launchAtLogin = on;
    if (!LoginItem::setEnabled(on))
        m_launchAtLogin = LoginItem::isEnabled();
    emit launchAtLoginChanged();
}

void GeneralSettingsModel::chooseLanguage(const QString &id)
{
    if (id == m_language)
        return;
    const auto language = AppLanguages::fromId(id);
    if (!language)
        return;
    m_language = id;
    AppLanguages::apply(*language);
    emit languageChanged();
    setAskToRestart(true);
}

void GeneralSettingsModel::restartNow()
{
    setAskToRestart(false);
    AppLanguages::relaunch();
}

void GeneralSettingsModel::setAskToRestart(bool ask)
{
    if (ask == m_askToRestart)
        return;
    m_askToRestart = ask;
    emit askToRestartChanged();
}

QVariantList GeneralSettingsModel::languages() const
{
    return AppLanguages::menu();
}

QVariantList GeneralSettingsModel::placementsFor(bool hasDock)
{
    QVariantList list;
    for (DockPlacement placement : allCases<DockPlacement>()) {
        list.append(QVariantMap{{QStringLiteral("value"), int(placement)},
                                {QStringLiteral("title"), PlacementDetail::title(placement, hasDock)},
                                {QStringLiteral("detail"), PlacementDetail::detail(placement, hasDock)},
                                {QStringLiteral("symbol"), PlacementDetail::symbol(placement)},
                                {QStringLiteral("offered"), hasDock || placement != DockPlacement::bottomEdge}});
    }
    return list;
}

QStringList GeneralSettingsModel::screenNames() const
{
    QStringList names;
    for (const QScreen *screen : QGuiApplication::screens())
        names.append(screen->name());
    return names;
}

void GeneralSettingsModel::setHotKeysEnabled(bool on)
{
    Preferences::shared().setHotKeysEnabled(on);
    HotKeys::shared().update(on);
}

double GeneralSettingsModel::widthWhenAutomaticEnds(double unscaledWidth)
{
    return roundHalfAwayFromZero(std::max(minBarWidth, unscaledWidth - barChrome));
}

double GeneralSettingsModel::storedBarWidth(double sliderValue)
{
    return std::clamp(roundHalfAwayFromZero(sliderValue), minBarWidth, maxBarWidth);
}

void GeneralSettingsModel::setAutomaticWidth(bool on)
{
    Preferences &prefs = Preferences::shared();
    if (on) {
        prefs.setVerticalWidth(std::nullopt);
        return;
    }
    const double width = DockController::shared().unscaledSize().width();
    prefs.setVerticalWidth(widthWhenAutomaticEnds(width));
}

void GeneralSettingsModel::setBarWidth(double width)
{
    Preferences::shared().setVerticalWidth(storedBarWidth(width));
}
