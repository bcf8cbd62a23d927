#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ParcelService;
class DeliveriesPrefs;
class SeventeenTrackService;

// Where deliveries come from: the three choices, and storing the one picked.
class SourceChooserModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Each {source, symbol, title, detail, checked}, in the order shown.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)

public:
    explicit SourceChooserModel(QObject *parent = nullptr);
    SourceChooserModel(DeliveriesPrefs &prefs, ParcelService &parcel, SeventeenTrackService &tracker,
                       QObject *parent = nullptr);

    QVariantList choices() const;

    // Stores the source (also when it is the current one), starts its service, then `done`.
    Q_INVOKABLE void choose(int source);

signals:
    void choicesChanged();
    void done();

private:
    DeliveriesPrefs &m_prefs;
    ParcelService &m_parcel;
    SeventeenTrackService &m_tracker;
};
