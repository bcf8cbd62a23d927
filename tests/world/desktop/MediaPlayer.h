#pragma once

#include <QDBusConnection>
#include <QObject>

#include "JsonLines.h"
#include "ObjectTree.h"

// A media player on the session bus (MPRIS): "Harbour Lights" playing at 1:01 of 4:05, with a
// second track behind Next and Previous. The position stands still, so every look reads the same.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.mpris.MediaPlayer2.worldplayer");

    MediaPlayer(QDBusConnection connection, JsonLines &calls, QObject *parent = nullptr);
    bool isUp() const { return m_up; }

private:
    void command(const QString &interface, const QString &member, const QStringList &in,
                 std::function<void(const QDBusMessage &)> act);
    void showTrack(int index, qlonglong position);
    void setStatus(const QString &status);

    ObjectTree m_tree;
    JsonLines &m_calls;
    int m_track = 0;
    bool m_up = false;
};
