#include "Widgets/System/MirroringModel.h"

#include <QGuiApplication>
#include <QScreen>

#include "Platform/SettingsPanes.h"

MirroringModel::MirroringModel(QObject *parent)
    : MirroringModel([] { return DisplayMirroring::readOutputs(); },
                     [](const QString &tool, const QStringList &args, QObject *context, CommandRunner::Callback done) {
                         CommandRunner::run(tool, args, context, std::move(done));
                     },
                     DisplayMirroring::canSwitch(), {}, parent)
{
}

MirroringModel::MirroringModel(Reader reader, Runner run, bool canSwitch, const QByteArray &display, QObject *parent)
    : QObject(parent), m_reader(std::move(reader)), m_run(std::move(run)), m_canSwitch(canSwitch), m_display(display)
{
    // Any change of the screens may be a display plugged in, taken away or rearranged.
    auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &MirroringModel::read);
    };
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (QScreen *screen : app->screens())
            watch(screen);
        connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
            watch(screen);
            read();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &MirroringModel::read);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &MirroringModel::read);
    }
    read();
}

MirroringModel::~MirroringModel() = default;

QString MirroringModel::summary(const DisplayArrangement &a)
{
    const int n = a.externalCount();
    if (n == 0)
        return tr("No display by cable");
    const QString count = n == 1 ? tr("1 display") : tr("%n displays", "", n);
    return a.isMirrored ? tr("Mirroring · %1").arg(count) : tr("Extended · %1").arg(count);
}

void MirroringModel::read()
{
    const DisplayArrangement a = DisplayMirroring::arrangement(m_reader());
    if (a == m_arrangement)
        return;
    m_arrangement = a;
    emit changed();
}

void MirroringModel::toggle()
{
    read();
    const QStringList switchArgs = DisplayMirroring::switchArguments(m_arrangement, !m_arrangement.isMirrored);
    if (!m_canSwitch || switchArgs.isEmpty())
        return;
    QStringList args;
    if (!m_display.isEmpty())
        args << QStringLiteral("--display") << QString::fromLocal8Bit(m_display);
    args << switchArgs;
    m_run(QStringLiteral("/usr/bin/xrandr"), args, this, [this](CommandRunner::Result) {
        read();
        emit switched();
    });
}

void MirroringModel::openDisplaySettings() const
{
    SettingsPanes::open(SettingsPanes::Pane::Displays);
}
