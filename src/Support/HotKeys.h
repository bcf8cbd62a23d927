#pragma once

#include "Enums.h"
#include "Platform/GlobalKeyGrabber.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class BarVisibility;
class QJSEngine;
class QQmlEngine;

// The three system-wide keys, each with Alt and Super held: L shows or hides the bar, M opens
// the quick message and I the assistant. Where the desktop lets no program grab keys (or
// another program holds one), those keys are simply absent.
//
// QML: the singleton `HotKeys`, the same object as HotKeys::shared().
class HotKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // How the keys reach the program: "portal" (the desktop's shortcuts portal; "portal-cancelled"
    // when the user cancelled or refused its dialog, "portal-failed" when it did not bind the
    // keys or never answered), "x11" (key
    // grabs), "none" (neither: the desktop's own shortcut settings can run the command line),
    // "pending" (still asking the desktop), or empty before the keys were first switched on.
    Q_PROPERTY(QString route READ route NOTIFY routeChanged)
public:
    using GrabberFactory = std::function<std::unique_ptr<GlobalKeyGrabber>()>;

    static constexpr Qt::KeyboardModifiers modifiers = Qt::AltModifier | Qt::MetaModifier;

    static HotKeys &shared();
    static HotKeys *create(QQmlEngine *, QJSEngine *);

    // `bar` null: whichever bar is registered as the shared one at the time of the press.
    // (No default constructor, so that QML takes the shared instance from create().)
    explicit HotKeys(GrabberFactory makeGrabber, BarVisibility *bar = nullptr,
                     QObject *parent = nullptr);
    ~HotKeys() override;

    // Replaces the registration as a whole: releases every key, then, when enabled, claims
    // the three again. Calling it twice never registers a key twice.
    Q_INVOKABLE void update(bool enabled);
    // Shows the bar, then asks the kind's tile to open its panel.
    void open(WidgetKind kind);
    // Creates the grabber and listens to it; done once, by the first enabling update().
    void installHandler();

    // What is currently registered (for tests and diagnostics).
    qsizetype registeredCount() const { return m_registered.size(); }
    QList<quint32> actionIds() const;
    QString route() const;

signals:
    void routeChanged();

private:
    void handlePressed(quint32 id);

    QList<GlobalKeyGrabber::Handle> m_registered;
    QHash<quint32, std::function<void()>> m_actions;
    bool m_handlerInstalled = false;
    bool m_enabled = false;

    GrabberFactory m_makeGrabber;
    std::unique_ptr<GlobalKeyGrabber> m_grabber;
    BarVisibility *m_bar = nullptr;
};
