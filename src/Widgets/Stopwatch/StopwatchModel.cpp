/*
 * Turns the stopwatch's elapsed time into the tile's text: a change of the watch starts or stops
 * the frame timer, and both the change and the timer end in a redraw.
 */
#include "Widgets/Stopwatch/StopwatchModel.h"

#include "Support/ElapsedText.h"
#include "Widgets/Stopwatch/Stopwatch.h"

StopwatchModel::StopwatchModel(QObject *parent)
    : StopwatchModel(&Stopwatch::shared(), parent)
{
}

StopwatchModel::StopwatchModel(Stopwatch *watch, QObject *parent)
    : QObject(parent), m_watch(watch)
{
    m_frames.setInterval(frameMs);
    connect(&m_frames, &QTimer::timeout, this, &StopwatchModel::redraw);
    if (m_watch)
        connect(m_watch, &Stopwatch::changed, this, &StopwatchModel::follow);
    // A watch already running when the tile is made sends no signal, so its state is taken here.
    follow();
}

void StopwatchModel::follow()
{
    if (m_watch && m_watch->isRunning())
        m_frames.start();
    else
        m_frames.stop();
    redraw();
}

void StopwatchModel::redraw()
{
    const QString text = ElapsedText::withTenths(m_watch ? m_watch->elapsed(m_watch->now()) : 0);
    if (text == m_timeText)
        return;
    m_timeText = text;
    emit timeTextChanged();
}
