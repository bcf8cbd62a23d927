#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "Platform/CommandRunner.h"
#include "Platform/DisplayMirroring.h"

// The screen-mirroring tile's state: the displays connected besides the main one and whether
// they show its picture, read again whenever the screens change and after each switch.
class MirroringModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int externalCount READ externalCount NOTIFY changed)
    Q_PROPERTY(bool isMirrored READ isMirrored NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    using Reader = std::function<QList<DisplayOutput>()>;
    using Runner = std::function<void(const QString &, const QStringList &, QObject *, CommandRunner::Callback)>;

    explicit MirroringModel(QObject *parent = nullptr);
    // `display` names the X display to act on (empty: the session's own).
    MirroringModel(Reader reader, Runner run, bool canSwitch, const QByteArray &display = {},
                   QObject *parent = nullptr);
    ~MirroringModel() override;

    DisplayArrangement arrangement() const { return m_arrangement; }
    int externalCount() const { return m_arrangement.externalCount(); }
    bool isMirrored() const { return m_arrangement.isMirrored; }
    QString summary() const { return summary(m_arrangement); }
    static QString summary(const DisplayArrangement &arrangement);

    // Mirrors every external display onto the main one, or extends the desktop onto them.
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void openDisplaySettings() const;
    Q_INVOKABLE void read();

signals:
    void changed();
    // A switch has been handed to the system (tests wait for it).
    void switched();

private:
    Reader m_reader;
    Runner m_run;
    bool m_canSwitch = false;
    QByteArray m_display;
    DisplayArrangement m_arrangement;
};
