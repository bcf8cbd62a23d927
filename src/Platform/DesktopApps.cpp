#include "Platform/DesktopApps.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

DesktopApps *g_override = nullptr;

void finish(const DesktopApps::Done &done, DesktopApps::Result result)
{
    if (done)
        done(result);
}

} // namespace

DesktopApps &DesktopApps::shared()
{
    if (g_override)
        return *g_override;
    static XdgDesktopApps real;
    return real;
}

void DesktopApps::setShared(DesktopApps *apps)
{
    g_override = apps;
}

XdgDesktopApps::XdgDesktopApps()
    : XdgDesktopApps(Tools())
{
}

XdgDesktopApps::XdgDesktopApps(Tools tools)
    : m_tools(std::move(tools))
{
}

QString XdgDesktopApps::desktopId(const QByteArray &xdgMimeOutput)
{
    const QString line = QString::fromUtf8(xdgMimeOutput).section(QLatin1Char('\n'), 0, 0).trimmed();
    // A plain file name: nothing that could read as an option or a path.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]*\\.desktop$"));
    return valid.match(line).hasMatch() ? line : QString();
}

bool XdgDesktopApps::launch(const QString &path, const QString &gio)
{
    QProcess launcher;
    launcher.setProgram(gio);
    launcher.setArguments({QStringLiteral("launch"), path});
    launcher.setStandardInputFile(QProcess::nullDevice());
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.setStandardErrorFile(QProcess::nullDevice());
    return launcher.startDetached();
}

void XdgDesktopApps::openDefaultApplication(const QString &mimeType, Done done)
{
    auto *query = new QProcess;
    query->setStandardInputFile(QProcess::nullDevice());
    query->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(query, &QProcess::errorOccurred, query, [query, done](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        query->deleteLater();
        finish(done, Result::NoHandler);
    });
    QObject::connect(
        query, &QProcess::finished, query, [tools = m_tools, query, done](int code, QProcess::ExitStatus status) {
            query->deleteLater();
            const QString id = (status == QProcess::NormalExit && code == 0)
                                   ? desktopId(query->readAllStandardOutput())
                                   : QString();
            const QString path = id.isEmpty()
                                     ? QString()
                                     : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
            if (path.isEmpty()) {
                finish(done, Result::NoHandler);
                return;
            }
            finish(done, launch(path, tools.gio) ? Result::Opened : Result::LaunchFailed);
        });
    query->start(m_tools.xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
}
