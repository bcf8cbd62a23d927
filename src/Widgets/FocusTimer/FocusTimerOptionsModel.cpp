#include "Widgets/FocusTimer/FocusTimerOptionsModel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "Platform/FocusHook.h"
#include "Platform/OffThread.h"
#include "Widgets/FocusTimer/FocusTimer.h"
#include "Widgets/FocusTimer/FocusTimerPrefs.h"

namespace {

// The texts keep the Widget Options page's translation context, where they were first translated.
QString pageText(const char *text)
{
    return QCoreApplication::translate("WidgetOptionsModel", text);
}

} // namespace

FocusTimerOptionsModel::FocusTimerOptionsModel(QObject *parent)
    : QObject(parent)
{
    // A new default length shows on an idle or paused timer at once; a running one is left alone.
    connect(&FocusTimerPrefs::shared(), &FocusTimerPrefs::focusMinutesChanged, this, [] {
        if (!FocusTimer::shared().isRunning())
            FocusTimer::shared().reset();
    });
}

QString FocusTimerOptionsModel::shortcutStatusFor(const QStringList &available, const QString &onName,
                                                  const QString &offName)
{
    QStringList missing;
    for (const QString &name : {onName, offName}) {
        if (!available.contains(name))
            missing.append(name);
    }
    if (missing.isEmpty())
        return pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "✓ Both hooks found"));
    //: %1 is a list of hook file names.
    return pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Missing: %1")).arg(missing.join(QStringLiteral(", ")));
}

void FocusTimerOptionsModel::checkShortcuts()
{
    FocusHook::shared().list(this, [this](const QStringList &available) {
        const FocusTimerPrefs &prefs = FocusTimerPrefs::shared();
        m_shortcutStatus = shortcutStatusFor(available, prefs.focusOnShortcut(), prefs.focusOffShortcut());
        emit shortcutStatusChanged();
    });
}

void FocusTimerOptionsModel::openHooksFolder()
{
    // Made on first use, off the main thread, then shown.
    offThread([] {
        const QString folder = DesktopFocusHook().ensureFolder();
        if (!folder.isEmpty())
            onMainThread([folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    });
}
