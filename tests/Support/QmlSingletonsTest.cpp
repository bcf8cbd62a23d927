#include <QPointer>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

#include "Support/QmlSingletons.h"
#include "Support/QmlSupport.h"

namespace {

// QML and C++ must hold one object per service in every engine (bar, panels, gallery, settings,
// snapshots), and an engine that goes must leave it alive for the others.
TEST(QmlSingletons, EveryEngineGetsTheCppInstanceAndLeavesItAlive)
{
    ASSERT_GT(qmlSingletons().size(), 40) << "the table lost the module's singletons";
    QList<QPointer<QObject>> instances;
    {
        auto first = std::make_unique<QQmlEngine>();
        auto second = std::make_unique<QQmlEngine>();
        setUpQmlEngine(*first);
        setUpQmlEngine(*second);
        for (const QmlSingleton &s : qmlSingletons()) {
            const std::string name = s.name.toStdString();
            const int id = qmlTypeId("Tamsel", s.major, s.minor, s.name.toUtf8().constData());
            ASSERT_GE(id, 0) << name;
            QObject *cpp = s.cppInstance();
            ASSERT_TRUE(cpp) << name;
            EXPECT_EQ(first->singletonInstance<QObject *>(id), cpp) << name;
            EXPECT_EQ(second->singletonInstance<QObject *>(id), cpp) << name;
            instances.append(cpp);
        }
    }
    for (qsizetype i = 0; i < instances.size(); ++i)
        EXPECT_TRUE(instances[i]) << qmlSingletons()[i].name.toStdString() << " went with an engine";
}

} // namespace
