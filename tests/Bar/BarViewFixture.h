#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Support/QmlSupport.h"

// Builds a QML snippet of the "Tamsel" module in an offscreen window and lets it lay out.
class QuickFixture
{
public:
    QuickFixture() { setUpQmlEngine(engine); }
    ~QuickFixture()
    {
        root.reset();
        window.reset();
    }

    QQuickItem *load(const QByteArray &qml, QSize size = QSize(1600, 1000))
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tamsel\n" + qml, QUrl(QStringLiteral("qrc:/test/Snippet.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (!root)
            return nullptr;
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        root->setParentItem(window->contentItem());
        window->show();
        settle();
        return root.get();
    }

    // Runs the event loop for a moment and then until the window has drawn a frame: layouts run
    // at polish time, just before a frame, which a loaded machine may not reach in the moment
    // alone.
    void settle(int ms = 50)
    {
        QTest::qWait(ms);
        if (!window)
            return;
        QSignalSpy drawn(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        EXPECT_TRUE(drawn.wait(10000)) << "the window never drew";
    }

    static bool waitFor(const std::function<bool()> &condition, int ms = 2000)
    {
        QDeadlineTimer deadline(ms);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    // Searches the visual tree: items made by repeaters have no QObject parent.
    QQuickItem *find(const char *objectName) const { return find(root.get(), QString::fromLatin1(objectName)); }
    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
};
