#pragma once

#include <QQuickWindow>

#include <optional>

class QPropertyAnimation;

// The bar's window: frameless, see-through, above other windows, on every workspace, never
// focused and never listed in task bars or window switchers.
class DockPanel : public QQuickWindow
{
    Q_OBJECT
public:
    explicit DockPanel(QWindow *parent = nullptr);
    ~DockPanel() override;

    // Brings the panel on screen above other windows, without focusing it.
    void orderFront();
    // Takes it off screen until ordered front again.
    void orderOut();

    // Faded panels ignore the pointer; shown ones take it where the bar is.
    void setIgnoresMouseEvents(bool ignores);
    bool ignoresMouseEvents() const { return m_ignoresMouse; }
    // The part of the panel that takes pointer input (the bar and a little around it);
    // nothing means the whole panel.
    void setInputRect(const std::optional<QRect> &rect);

    // Fades to the given opacity over the given time.
    void animateAlpha(qreal alpha, int milliseconds);
    qreal targetAlpha() const { return m_targetAlpha; }

protected:
    void showEvent(QShowEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;

private:
    void applyInputRegion();

    bool m_ignoresMouse = false;
    bool m_hintsSentAfterMap = false;
    std::optional<QRect> m_inputRect;
    qreal m_targetAlpha = 1;
    QPropertyAnimation *m_fade = nullptr;
};
