#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "Enums.h"

class Preferences;
enum class ServiceKey;

// Whether any of a few widget kinds is on the bar, following the settings, or something (an open
// panel) holds it open: the switch that lets a service run only while it is needed.
class KindGate : public QObject
{
    Q_OBJECT
public:
    KindGate(QList<WidgetKind> kinds, Preferences *preferences, QObject *parent = nullptr);
    // Opens for the kinds that need the service of that key.
    KindGate(ServiceKey key, Preferences *preferences, QObject *parent = nullptr);

    bool isOpen() const { return m_open; }
    // Whether one of the kinds is on the bar, holds aside.
    bool kindOnBar() const;
    const QList<WidgetKind> &kinds() const { return m_kinds; }

    // Holds are counted: the gate stays open until each hold is released.
    void hold();
    void release();
    int holds() const { return m_holds; }

signals:
    void openChanged(bool open);

private:
    void update();

    QList<WidgetKind> m_kinds;
    QPointer<Preferences> m_preferences;
    int m_holds = 0;
    bool m_open = false;
};
