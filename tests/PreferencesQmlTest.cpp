/*
 * Builds a small QML object from inline source, bound to the Preferences singleton, and checks the
 * traffic in both directions. Its properties, read from C++, show what the bindings received; its
 * function addStocks then writes from QML, and the shared Preferences object is asked for the
 * result. The engine has to be set up before the source is loaded, since the source imports the
 * Tamsel module.
 */
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include "Preferences.h"
#include "Support/QmlSupport.h"

// What views bind to: raw-value kind names, enums as ints, empty optionals as undefined.
TEST(PreferencesQml, TheSingletonCrossesIntoQml)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import QtQml\nimport Tamsel\nQtObject {\n"
              "  property var kinds: Preferences.activeWidgetKinds\n"
              "  property bool aboveDock: Preferences.placement === Enums.DockPlacement.aboveDock\n"
              "  property bool noWidth: Preferences.verticalWidth === undefined\n"
              "  property int profileCount: Preferences.profileEntries.length\n"
              "  function addStocks() { Preferences.toggleWidgetNamed('stocks');\n"
              "                         Preferences.verticalWidth = 200; Preferences.style = Enums.DockStyle.light }\n"
              "}",
              QUrl::fromLocalFile(QStringLiteral("/tmp/prefs.qml")));
    std::unique_ptr<QObject> o(c.create());
    ASSERT_TRUE(o) << c.errorString().toStdString();
    EXPECT_EQ(o->property("kinds").toStringList(),
              (QStringList{"clock", "weather", "apps", "system", "pomodoro", "nowPlaying"}));
    EXPECT_TRUE(o->property("aboveDock").toBool());
    EXPECT_TRUE(o->property("noWidth").toBool());
    EXPECT_EQ(o->property("profileCount").toInt(), 1);

    QMetaObject::invokeMethod(o.get(), "addStocks");
    // Reading the property again shows that the binding followed the change, with the new kind
    // added at the end.
    EXPECT_EQ(o->property("kinds").toStringList().last(), QStringLiteral("stocks"));
    EXPECT_EQ(Preferences::shared().verticalWidth(), 200);
    EXPECT_EQ(Preferences::shared().style(), DockStyle::light);
}
