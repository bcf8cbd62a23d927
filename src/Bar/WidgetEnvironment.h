#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Values an item sets for its whole subtree, the way the bar hands the popover edge, the tile
// width cap, the widget tint and its colour scheme to every tile:
//
//     Item { WidgetEnvironment.tileMaxWidth: 224 }        // an ancestor sets it
//     Tile { maxWidth: WidgetEnvironment.tileMaxWidth }   // a descendant reads it
//
// A value not set on an item comes from the nearest ancestor that set it, else its default.
class WidgetEnvironment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use as an attached property")
    QML_ATTACHED(WidgetEnvironment)
    Q_PROPERTY(Edge dockPopoverEdge READ dockPopoverEdge WRITE setDockPopoverEdge RESET resetDockPopoverEdge NOTIFY changed)
    Q_PROPERTY(qreal tileMaxWidth READ tileMaxWidth WRITE setTileMaxWidth RESET resetTileMaxWidth NOTIFY changed)
    // An invalid colour means none: widgets keep their own colours.
    Q_PROPERTY(QColor widgetTint READ widgetTint WRITE setWidgetTint RESET resetWidgetTint NOTIFY changed)
    // The accent colour controls use.
    Q_PROPERTY(QColor tint READ tint WRITE setTint RESET resetTint NOTIFY changed)
    // Colour scheme of the content: true for light text on a dark bar.
    Q_PROPERTY(bool darkScheme READ darkScheme WRITE setDarkScheme RESET resetDarkScheme NOTIFY changed)
    // The foreground colour of that scheme, and the tints of it the tiles and panels share:
    // secondary and tertiary text, hairline separators, and the plate of a quiet button.
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed)
    Q_PROPERTY(QColor fill READ fill NOTIFY changed)

public:
    enum Edge { Top, Bottom, Leading, Trailing };
    Q_ENUM(Edge)
    // The type scale, in pixels: `font.pixelSize: WidgetEnvironment.Body`. Display sizes used
    // once (a clock face, a big reading) stay where they are.
    enum TextSize {
        Micro = 9,
        Caption = 10,
        Footnote = 11,
        Body = 12,
        Headline = 13,
        Title = 15,
        Value = 17,
        LargeValue = 22,
    };
    Q_ENUM(TextSize)

    explicit WidgetEnvironment(QObject *attachee);
    ~WidgetEnvironment() override;
    static WidgetEnvironment *qmlAttachedProperties(QObject *object);
    // The environment of an item, created when needed.
    static WidgetEnvironment *of(QQuickItem *item);
    // Lets an item outside the tree (a popover's content in its own window) inherit from another.
    static void inheritFrom(QQuickItem *root, QQuickItem *source);

    Edge dockPopoverEdge() const;
    void setDockPopoverEdge(Edge edge);
    void resetDockPopoverEdge();
    qreal tileMaxWidth() const;
    void setTileMaxWidth(qreal width);
    void resetTileMaxWidth();
    QColor widgetTint() const;
    void setWidgetTint(const QColor &color);
    void resetWidgetTint();
    QColor tint() const;
    void setTint(const QColor &color);
    void resetTint();
    bool darkScheme() const;
    void setDarkScheme(bool dark);
    void resetDarkScheme();
    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor separator() const;
    QColor fill() const;

signals:
    void changed();

private:
    template <typename T>
    void assign(std::optional<T> &slot, const std::optional<T> &value);
    void resolve();
    static void providerAppeared();
    static QQuickItem *upward(QQuickItem *item);
    QColor primaryAt(qreal alpha) const;

    QPointer<QQuickItem> m_item;
    QPointer<WidgetEnvironment> m_parent;
    QList<QMetaObject::Connection> m_watches;

    std::optional<Edge> m_popoverEdge;
    std::optional<qreal> m_tileMaxWidth;
    std::optional<QColor> m_widgetTint;
    std::optional<QColor> m_tint;
    std::optional<bool> m_darkScheme;
};
