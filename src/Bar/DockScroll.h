#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// How far the bar's scrolling strip is scrolled. There is one strip at a time, so one position
// serves every placement; the strip sets the limit, the controller's wheel handling the offset.
class DockScroll : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(qreal maxOffset READ maxOffset NOTIFY maxOffsetChanged)

public:
    static DockScroll &shared();
    static DockScroll *create(QQmlEngine *, QJSEngine *);

    qreal offset() const { return m_offset; }
    void setOffset(qreal offset);
    qreal maxOffset() const { return m_maxOffset; }
    // The strip's current overflow; pulls the offset back when it now lies beyond it.
    Q_INVOKABLE void setMaxOffset(qreal maxOffset);

signals:
    void offsetChanged();
    void maxOffsetChanged();

private:
    DockScroll() = default;
    qreal m_offset = 0;
    qreal m_maxOffset = 0;
};
