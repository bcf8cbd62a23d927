#include <gtest/gtest.h>

#include <QMutex>

#include "Bar/BarViewFixture.h"
#include "Bar/PopoverHost.h"
#include "Preferences.h"
#include "Widgets/Projects/ProjectsPrefs.h"

namespace {

// QML's warnings while a panel opens: a binding that reads its own property, a name QML cannot
// resolve. Each leaves part of the panel empty or wrong without failing anything else.
QStringList g_warnings;
QMutex g_lock;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("qrc:/"))) {
        QMutexLocker locker(&g_lock);
        g_warnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

class PanelOpening : public ::testing::TestWithParam<const char *>
{
};

// Opening the panel of each tile runs its bindings without a QML warning.
TEST_P(PanelOpening, WithoutWarnings)
{
    // A project, so that the projects panel has a card to bind.
    ProjectItem project;
    project.name = QStringLiteral("Refit");
    project.tasks.append(ProjectTask{});
    ProjectsPrefs::shared().setProjects({project});
    QuickFixture f;
    QQuickItem *tile = f.load(QByteArray(GetParam()) + " { }");
    ASSERT_TRUE(tile);
    g_warnings.clear();
    g_previous = qInstallMessageHandler(collect);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, tile->mapToScene(QPointF(10, 10)).toPoint());
    f.settle(200);
    qInstallMessageHandler(g_previous);
    EXPECT_TRUE(PopoverHost::shared().windowFor(tile)) << "no panel opened";
    PopoverHost::shared().closeAll();
    f.settle();
    ProjectsPrefs::shared().setProjects({});
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tiles, PanelOpening, ::testing::Values("AsciiWidget", "ProjectsWidget", "DevToolsWidget"));

} // namespace
