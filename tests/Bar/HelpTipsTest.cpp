#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

#include "Bar/HelpTips.h"
#include "Support/QmlSupport.h"
#include "harness/ItemTexts.h"

// Help texts carry event titles and bookmark names: the tooltip shows them as written, never as
// markup, in a window of its own that goes when hidden.
TEST(HelpTips, ShowsTextAsWritten)
{
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QQmlComponent c(&engine);
    c.setData("import QtQuick\nItem { width: 40; height: 20 }", QUrl(QStringLiteral("qrc:/test/Anchor.qml")));
    std::unique_ptr<QObject> anchor(c.create());
    auto *item = qobject_cast<QQuickItem *>(anchor.get());
    ASSERT_TRUE(item) << c.errorString().toStdString();

    HelpTips &tips = HelpTips::shared();
    for (const char *text : {"Join the meeting", "a < b && c > d", "<b>Later</b>", R"(<img src="http://127.0.0.1:9/p.png">x)",
                             "Line one\nline two"}) {
        tips.show(QPointF(100, 100), QString::fromUtf8(text), item);
        QQuickWindow *window = tips.window();
        ASSERT_TRUE(window) << text;
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(itemTexts(window->contentItem()), QStringList{QString::fromUtf8(text)});
        for (QQuickItem *child : window->contentItem()->findChildren<QQuickItem *>()) {
            if (child->inherits("QQuickText"))
                EXPECT_EQ(child->property("textFormat").toInt(), 0 /* PlainText */) << text;
        }
    }
    QPointer<QQuickWindow> last = tips.window();
    tips.hide();
    EXPECT_FALSE(tips.window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(last);

    // Nothing to say, or nowhere to say it from: no window.
    tips.show(QPointF(100, 100), QString(), item);
    EXPECT_FALSE(tips.window());
    tips.show(QPointF(100, 100), QStringLiteral("Help"), nullptr);
    EXPECT_FALSE(tips.window());
}
