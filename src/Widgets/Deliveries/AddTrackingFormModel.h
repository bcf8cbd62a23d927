#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "KnownCarrier.h"

class DeliveriesPrefs;
class SeventeenTrackService;

// Adds a tracking number to the stored list: registered with the tracking service first when
// that is the source, kept as it is for manual numbers.
class AddTrackingFormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    // A KnownCarrier value, -1 for none.
    Q_PROPERTY(int carrier READ carrierValue WRITE setCarrierValue NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    // Manual numbers pick their carrier; the tracking service finds it by itself.
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY changed)
    // Each {value, name}: "none" (-1) first, then every carrier in declaration order.
    Q_PROPERTY(QVariantList carrierOptions READ carrierOptions CONSTANT)

public:
    explicit AddTrackingFormModel(QObject *parent = nullptr);
    AddTrackingFormModel(DeliveriesPrefs &prefs, SeventeenTrackService &tracker, QObject *parent = nullptr);

    QString number() const { return m_number; }
    // Typing re-detects the carrier unless another one was chosen.
    void setNumber(const QString &number);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    std::optional<KnownCarrier> carrier() const { return m_carrier; }
    int carrierValue() const { return m_carrier ? int(*m_carrier) : -1; }
    void setCarrierValue(int value);
    QString message() const { return m_message; }
    bool sending() const { return m_sending; }
    bool canAdd() const;
    bool showsPicker() const;
    QVariantList carrierOptions() const;

    Q_INVOKABLE void add();

signals:
    void changed();
    // The number is stored; the form may close.
    void done();

private:
    void setMessage(const QString &message);

    DeliveriesPrefs &m_prefs;
    SeventeenTrackService &m_tracker;
    QString m_number;
    QString m_title;
    std::optional<KnownCarrier> m_carrier;
    QString m_message;
    bool m_sending = false;
};
