#pragma once

#include <QQuickPaintedItem>

// A shape drawn with a painter, whose every property is part of its look: a change of one
// repaints it, and nothing else asks for a frame (a Shape asks for a second one from its polish
// step on every change).
class PaintedShape : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PaintedShape(QQuickItem *parent = nullptr)
        : QQuickPaintedItem(parent)
    {
        setAntialiasing(true);
    }

signals:
    void appearanceChanged();

protected:
    template <typename T>
    void change(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        emit appearanceChanged();
        update();
    }
};
