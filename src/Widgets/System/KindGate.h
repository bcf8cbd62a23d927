#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "Enums.h"

class Preferences;

// Whether any of a few widget kinds is enabled, following the settings: the switch that lets a
// sampler's timer run only while one of its tiles is on the bar.
class KindGate : public QObject
{
    Q_OBJECT
public:
    KindGate(QList<WidgetKind> kinds, Preferences *preferences, QObject *parent = nullptr);

    bool isOpen() const { return m_open; }

signals:
    void openChanged(bool open);

private:
    void update();

    QList<WidgetKind> m_kinds;
    QPointer<Preferences> m_preferences;
    bool m_open = false;
};
