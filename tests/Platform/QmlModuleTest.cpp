#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include "Support/QmlSupport.h"

// Views in sub-folders of src/ resolve as types of the one "Tamsel" module.
TEST(QmlModule, TypesFromSubFoldersResolve)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import Tamsel\nProbeItem {}", QUrl::fromLocalFile(QStringLiteral("/tmp/probe.qml")));
    std::unique_ptr<QObject> o(c.create());
    ASSERT_TRUE(o) << c.errorString().toStdString();
    EXPECT_EQ(o->property("answer").toInt(), 42);
}
