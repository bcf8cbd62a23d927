#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Widgets/Deliveries/ParcelAnswers.h"

class ParcelService;

// Adds a delivery to the user's Parcel account, with a carrier picked from the service's list.
class AddToParcelFormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QString carrierQuery READ carrierQuery WRITE setCarrierQuery NOTIFY changed)
    // The chosen carrier's code; empty while none is chosen.
    Q_PROPERTY(QString carrier READ carrier NOTIFY changed)
    Q_PROPERTY(QString carrierLabel READ carrierLabel NOTIFY changed)
    Q_PROPERTY(QString postcode READ postcode WRITE setPostcode NOTIFY changed)
    Q_PROPERTY(bool showsPostcode READ showsPostcode NOTIFY changed)
    // Each {code, name}.
    Q_PROPERTY(QVariantList matches READ matchEntries NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)

public:
    using Match = QPair<QString, QString>; // code, name
    static constexpr qsizetype maxMatches = 6;

    explicit AddToParcelFormModel(QObject *parent = nullptr);
    explicit AddToParcelFormModel(ParcelService &service, QObject *parent = nullptr);

    QString number() const { return m_number; }
    void setNumber(const QString &value);
    QString description() const { return m_description; }
    void setDescription(const QString &value);
    QString carrierQuery() const { return m_carrierQuery; }
    void setCarrierQuery(const QString &value);
    QString carrier() const { return m_carrier; }
    QString carrierLabel() const;
    QString postcode() const { return m_postcode; }
    void setPostcode(const QString &value);
    bool showsPostcode() const;
    QVariantList matchEntries() const;
    QString message() const { return m_message; }
    bool sending() const { return m_sending; }
    bool canAdd() const;

    // Carriers whose name (or else code) holds the query, by name, at most six; none once a
    // carrier is chosen.
    static QList<Match> matches(const QString &query, bool carrierChosen,
                                const QHash<QString, ParcelAnswers::Carrier> &carriers,
                                const QLocale &locale = QLocale());

    // The form came on screen: the carriers are loaded once.
    Q_INVOKABLE void load();
    Q_INVOKABLE void choose(const QString &code);
    // Back to the query, which keeps its text.
    Q_INVOKABLE void change();
    Q_INVOKABLE void add();

signals:
    void changed();
    void done();

private:
    ParcelService &m_service;
    QString m_number;
    QString m_description;
    QString m_carrierQuery;
    QString m_carrier;
    QString m_postcode;
    QString m_message;
    bool m_sending = false;
};
