#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "Support/MinuteTickedModel.h"
#include "Support/MoonPhase.h"

// Today's moon for its tile: symbol, name and lit share, recomputed on the shared minute tick.
class MoonPhaseModel : public MinuteTickedModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString litText READ litText NOTIFY changed)

public:
    explicit MoonPhaseModel(QObject *parent = nullptr);
    explicit MoonPhaseModel(ClockTicker *ticker, QObject *parent = nullptr);

    QString symbol() const { return m_phase.symbol(); }
    QString name() const { return m_phase.name(); }
    QString litText() const;

signals:
    void changed();

private:
    void refresh() override;

    MoonPhase m_phase;
};
