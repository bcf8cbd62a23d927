/*
 * Passes values down the item tree through attached objects. Each environment links to the closest
 * environment above it, and a getter returns its own value, else asks that link, else falls back
 * to a default. Where the tree ends, a bridge set by inheritFrom leads on to another item. A set
 * of live environments lets a first-time value make them all search again, and each one repeats
 * the changed signal of its link, so a change travels down the chain.
 */
#include "Bar/WidgetEnvironment.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QSet>
#include <QtQml/qqml.h>

#include <limits>

namespace {

// Every live environment. When some item starts providing a value (rare: an ancestor sets
// something for the first time), all of them look for their nearest provider again.
QSet<WidgetEnvironment *> &all()
{
    static QSet<WidgetEnvironment *> set;
    return set;
}

// Maps the root of a separate tree to the item it inherits from. The key is used only for lookup,
// while the value is a QPointer, so a destroyed source reads as null and the search ends there.
QHash<QQuickItem *, QPointer<QQuickItem>> &bridges()
{
    static QHash<QQuickItem *, QPointer<QQuickItem>> b;
    return b;
}

bool systemIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    // Compares the two colours instead of using a fixed threshold: window lightness 30 with text
    // lightness 220 is dark, and equal values count as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace

// An attachee that is not a QQuickItem leaves m_item null; resolve then finds no parent and the
// getters give own values or defaults.
WidgetEnvironment::WidgetEnvironment(QObject *attachee)
    : QObject(attachee)
    , m_item(qobject_cast<QQuickItem *>(attachee))
{
    all().insert(this);
    resolve();
}

WidgetEnvironment::~WidgetEnvironment()
{
    all().remove(this);
}

void WidgetEnvironment::providerAppeared()
{
    // Works on a copy, because resolve emits changed and a handler may create or destroy
    // environments, which alters the set during the loop. The contains check then skips those that
    // have gone since the copy was made.
    const QList<WidgetEnvironment *> envs = all().values();
    for (WidgetEnvironment *env : envs) {
        if (all().contains(env))
            env->resolve();
    }
}

WidgetEnvironment *WidgetEnvironment::qmlAttachedProperties(QObject *object)
{
    return new WidgetEnvironment(object);
}

WidgetEnvironment *WidgetEnvironment::of(QQuickItem *item)
{
    return qobject_cast<WidgetEnvironment *>(qmlAttachedPropertiesObject<WidgetEnvironment>(item, true));
}

void WidgetEnvironment::inheritFrom(QQuickItem *root, QQuickItem *source)
{
    // The cleanup is connected on the first bridge of a root only; calling again for the same root
    // just replaces its source. Without the cleanup a later item at the same address would inherit
    // by mistake.
    if (!bridges().contains(root))
        QObject::connect(root, &QObject::destroyed, root, [root] { bridges().remove(root); });
    bridges().insert(root, source);
    // Environments under the root may have ended their search at it, so they must look again now
    // that the path goes on.
    providerAppeared();
}

QQuickItem *WidgetEnvironment::upward(QQuickItem *item)
{
    // A real parent takes precedence; the bridge counts only while the item has none.
    if (QQuickItem *parent = item->parentItem())
        return parent;
    const auto it = bridges().constFind(item);
    return it == bridges().constEnd() ? nullptr : it->data();
}

// Walks up from the item to the first other item that already has an environment, and links to it.
// That one need not hold a value itself, as its getters pass the question further up.
void WidgetEnvironment::resolve()
{
    for (const auto &c : std::as_const(m_watches))
        disconnect(c);
    m_watches.clear();

    WidgetEnvironment *found = nullptr;
    for (QQuickItem *item = m_item; item && !found; item = upward(item)) {
        // Watches every item passed on the way, so moving any of them to another parent starts a
        // new search. Items above the one found are watched by its own environment.
        m_watches.append(connect(item, &QQuickItem::parentChanged, this, &WidgetEnvironment::resolve));
        // The item's own environment must not be taken as the link, or a getter without a value
        // would call itself forever.
        if (item == m_item)
            continue;
        found = qobject_cast<WidgetEnvironment *>(qmlAttachedPropertiesObject<WidgetEnvironment>(item, false));
    }
    if (found)
        m_watches.append(connect(found, &WidgetEnvironment::changed, this, &WidgetEnvironment::changed));
    // Signals only when the link differs, so a search that ends at the same environment causes no
    // needless updates.
    if (found != m_parent) {
        m_parent = found;
        emit changed();
    }
}

// Stores or clears a value; an equal one causes no signal. Only the step from unset to set makes
// all environments search again, since descendants created earlier may not be linked to this one
// yet. A reset needs no search: the links stay and the getter falls through to the next one up.
template <typename T>
void WidgetEnvironment::assign(std::optional<T> &slot, const std::optional<T> &value)
{
    if (slot == value)
        return;
    const bool appeared = !slot.has_value();
    // Must come before the search, because that emits changed in relinked descendants, whose
    // readers then fetch the new value.
    slot = value;
    if (appeared)
        providerAppeared();
    emit changed();
}

WidgetEnvironment::Edge WidgetEnvironment::dockPopoverEdge() const
{
    return m_popoverEdge ? *m_popoverEdge : m_parent ? m_parent->dockPopoverEdge() : Top;
}
void WidgetEnvironment::setDockPopoverEdge(Edge edge) { assign(m_popoverEdge, std::optional(edge)); }
void WidgetEnvironment::resetDockPopoverEdge() { assign(m_popoverEdge, {}); }

qreal WidgetEnvironment::tileMaxWidth() const
{
    // Infinity stands for no cap. With 224 set on an ancestor and nothing nearer, a tile gets 224;
    // after a reset there it gets the next value further up, or infinity.
    return m_tileMaxWidth ? *m_tileMaxWidth
           : m_parent     ? m_parent->tileMaxWidth()
                          : std::numeric_limits<qreal>::infinity();
}
void WidgetEnvironment::setTileMaxWidth(qreal width) { assign(m_tileMaxWidth, std::optional(width)); }
void WidgetEnvironment::resetTileMaxWidth() { assign(m_tileMaxWidth, {}); }

QColor WidgetEnvironment::widgetTint() const
{
    return m_widgetTint ? *m_widgetTint : m_parent ? m_parent->widgetTint() : QColor();
}
// An invalid colour set here is still a set value and hides an ancestor's tint; only the reset
// brings inheritance back.
void WidgetEnvironment::setWidgetTint(const QColor &color) { assign(m_widgetTint, std::optional(color)); }
void WidgetEnvironment::resetWidgetTint() { assign(m_widgetTint, {}); }

QColor WidgetEnvironment::tint() const
{
    return m_tint ? *m_tint : m_parent ? m_parent->tint() : QColor(0x00, 0x7A, 0xFF);
}
void WidgetEnvironment::setTint(const QColor &color) { assign(m_tint, std::optional(color)); }
void WidgetEnvironment::resetTint() { assign(m_tint, {}); }

bool WidgetEnvironment::darkScheme() const
{
    return m_darkScheme ? *m_darkScheme : m_parent ? m_parent->darkScheme() : systemIsDark();
}
void WidgetEnvironment::setDarkScheme(bool dark) { assign(m_darkScheme, std::optional(dark)); }
void WidgetEnvironment::resetDarkScheme() { assign(m_darkScheme, {}); }

QColor WidgetEnvironment::primary() const
{
    return darkScheme() ? QColor(Qt::white) : QColor(Qt::black);
}

// The shared shades are the scheme's foreground at a given opacity, so they follow darkScheme:
// secondary is white at 0.55 on a dark scheme and black at 0.55 on a light one.
QColor WidgetEnvironment::primaryAt(qreal alpha) const
{
    QColor color = primary();
    color.setAlphaF(alpha);
    return color;
}

QColor WidgetEnvironment::secondary() const { return primaryAt(0.55); }
QColor WidgetEnvironment::tertiary() const { return primaryAt(0.35); }
QColor WidgetEnvironment::separator() const { return primaryAt(0.15); }
QColor WidgetEnvironment::fill() const { return primaryAt(0.09); }
