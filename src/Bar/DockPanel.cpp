/*
 * Wraps the bar's window so that its hints, input region and opacity survive being hidden and
 * shown again. Hints go out in two stages, before mapping and at the first expose after it, and
 * both input setters end in one function that decides the region.
 */
#include "Bar/DockPanel.h"

#include <QPropertyAnimation>
#include <QSurfaceFormat>

#include "Platform/PanelWindowHints.h"

DockPanel::DockPanel(QWindow *parent)
    : QQuickWindow(parent)
{
    setTitle(QStringLiteral("Tamsel"));
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
             | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    QSurfaceFormat format = this->format();
    // The format is read when the native window is created, so alpha must be requested before
    // create().
    format.setAlphaBufferSize(8);
    setFormat(format);
    setColor(Qt::transparent);
    setGeometry(0, 0, 600, 100);

    m_fade = new QPropertyAnimation(this, "opacity", this);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);

    // The window type and states must be on the window before it is first mapped.
    create();
    PanelWindowHints::applyBeforeMap(this);
}

DockPanel::~DockPanel() = default;

void DockPanel::orderFront()
{
    if (!isVisible()) {
        // Window managers drop a window's states when it is unmapped.
        PanelWindowHints::applyBeforeMap(this);
        // Lets exposeEvent send its hints again for the new mapping.
        m_hintsSentAfterMap = false;
        QQuickWindow::show();
    }
    raise();
}

void DockPanel::orderOut()
{
    hide();
}

void DockPanel::setIgnoresMouseEvents(bool ignores)
{
    if (m_ignoresMouse == ignores)
        return;
    m_ignoresMouse = ignores;
    applyInputRegion();
}

void DockPanel::setInputRect(const std::optional<QRect> &rect)
{
    if (m_inputRect == rect)
        return;
    m_inputRect = rect;
    applyInputRegion();
}

void DockPanel::applyInputRegion()
{
    // Ignoring the pointer overrides the stored rectangle without erasing it, so it applies again
    // afterwards.
    if (m_ignoresMouse)
        PanelWindowHints::setInputRegion(this, QRect());
    else
        PanelWindowHints::setInputRegion(this, m_inputRect);
}

void DockPanel::animateAlpha(qreal alpha, int milliseconds)
{
    m_targetAlpha = alpha;
    // Calling start() on a running animation does nothing, so a fade in progress is stopped first.
    // The new one begins at the current opacity, so reversing midway doesn't jump.
    m_fade->stop();
    m_fade->setDuration(milliseconds);
    m_fade->setStartValue(opacity());
    m_fade->setEndValue(alpha);
    m_fade->start();
}

void DockPanel::showEvent(QShowEvent *event)
{
    QQuickWindow::showEvent(event);
    applyInputRegion();
}

void DockPanel::exposeEvent(QExposeEvent *event)
{
    QQuickWindow::exposeEvent(event);
    // Expose events recur while the window is up; the flag limits the hints to one sending per
    // orderFront mapping.
    if (isExposed() && !m_hintsSentAfterMap) {
        m_hintsSentAfterMap = true;
        PanelWindowHints::applyAfterMap(this);
    }
}
