/*
 * Builds the bar's menu as a list of maps, hands it to the shared popup at the pointer and turns
 * the chosen id back into an action. The id strings are the only link between items() and
 * trigger(), so an item needs a change in both.
 */
#include "Bar/BarContextMenu.h"

#include <QCoreApplication>
#include <QCursor>

#include "Bar/BarActions.h"
#include "Bar/MenuPopup.h"
#include "Support/QmlSupport.h"

BarContextMenu &BarContextMenu::shared()
{
    // Lives for the process; reachable, so never reported as a leak.
    static BarContextMenu *instance = new BarContextMenu;
    return *instance;
}

BarContextMenu *BarContextMenu::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(shared());
}

BarContextMenu::~BarContextMenu() = default;

QVariantList BarContextMenu::items() const
{
    const auto item = [](const QString &text, const char *id) {
        return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("id"), QLatin1String(id)}};
    };
    // The separator carries no text or id, only its flag.
    return {item(tr("Add Widgets…"), "gallery"), item(tr("Settings…"), "settings"), item(tr("Hide Tamsel"), "hide"),
            QVariantMap{{QStringLiteral("separator"), true}}, item(tr("Quit Tamsel"), "quit")};
}

void BarContextMenu::trigger(const QString &id)
{
    // An id that matches no branch does nothing.
    if (id == QLatin1String("gallery"))
        BarActions::showGallery();
    else if (id == QLatin1String("settings"))
        BarActions::showSettings();
    else if (id == QLatin1String("hide"))
        BarActions::hideBar();
    else if (id == QLatin1String("quit"))
        QCoreApplication::quit();
}

void BarContextMenu::popup(QQuickItem *from)
{
    // Capturing `this` holds up because the one instance is never deleted.
    MenuPopup::shared().open(items(), QCursor::pos(), from, [this](const QString &id) { trigger(id); });
}
