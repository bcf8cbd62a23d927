#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "Bar/PackedRowsLayout.h"

// The Qt Quick container around PackedRowsLayout: lays its visible child items out from their
// implicit sizes and takes the arranged size as its own implicit size.
class PackedRows : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Not set (NaN, zero or less) means the automatic width.
    Q_PROPERTY(qreal fixedWidth READ fixedWidth WRITE setFixedWidth NOTIFY layoutFieldsChanged)
    // An empty size means no box.
    Q_PROPERTY(QSizeF fitBox READ fitBox WRITE setFitBox NOTIFY layoutFieldsChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutFieldsChanged)

public:
    explicit PackedRows(QQuickItem *parent = nullptr);

    qreal fixedWidth() const { return m_fixedWidth; }
    void setFixedWidth(qreal width);
    QSizeF fitBox() const { return m_fitBox; }
    void setFitBox(QSizeF box);
    qreal spacing() const { return m_layout.spacing; }
    void setSpacing(qreal spacing);

    PackedRowsLayout layout() const { return m_layout; }

signals:
    void layoutFieldsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    void watch(QQuickItem *child);
    void relayout();
    QList<QQuickItem *> laidOutChildren() const;

    PackedRowsLayout m_layout;
    qreal m_fixedWidth = qQNaN();
    QSizeF m_fitBox;
};
