#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Widgets/Deliveries/DeliverySource.h"
#include "Widgets/Deliveries/Deliveries.h"

class ParcelService;
class DeliveriesPrefs;
class SeventeenTrackService;

// What the deliveries tile and panel show, over the chosen source: the rows, the tile's empty
// line and badge, and the panel's header, footer and content choice with its own view state
// (an add form open, the one expanded row, the source chooser asked for).
class DeliveriesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // -1 while no source is chosen.
    Q_PROPERTY(int source READ sourceValue NOTIFY changed)
    // Each {id, title, summary, carrierName, number, symbol, color, link, localID, events}; the
    // events as {description, line}, at most six.
    Q_PROPERTY(QVariantList items READ itemEntries NOTIFY changed)
    // The first two rows not delivered yet.
    Q_PROPERTY(QVariantList tileRows READ tileRows NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    // "+N" over the tile, or empty.
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(bool needsKey READ needsKey NOTIFY changed)
    Q_PROPERTY(QString sourceName READ sourceName NOTIFY changed)
    Q_PROPERTY(bool showsRefresh READ showsRefresh NOTIFY changed)
    Q_PROPERTY(QString listEmptyText READ listEmptyText NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    // "chooser", "key" or "list".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    // "parcel" or "tracking": which add form the source takes.
    Q_PROPERTY(QString addForm READ addForm NOTIFY changed)
    Q_PROPERTY(bool adding READ adding WRITE setAdding NOTIFY changed)
    Q_PROPERTY(QString expanded READ expanded NOTIFY changed)
    Q_PROPERTY(bool choosingSource READ choosingSource WRITE setChoosingSource NOTIFY changed)

public:
    explicit DeliveriesModel(QObject *parent = nullptr);
    // Tests: other services and settings than the shared ones.
    DeliveriesModel(DeliveriesPrefs &prefs, ParcelService &parcel, SeventeenTrackService &tracker,
                    QObject *parent = nullptr);

    std::optional<DeliverySource> source() const;
    int sourceValue() const;
    QList<DeliveryItem> items() const;
    QList<DeliveryItem> active() const;
    QVariantList itemEntries() const;
    QVariantList tileRows() const;
    QString emptyText() const;
    QString badge() const;
    bool needsKey() const;
    QString sourceName() const;
    bool showsRefresh() const;
    QString listEmptyText() const;
    QString footer() const;
    QString content() const;
    QString addForm() const;
    bool adding() const { return m_adding; }
    void setAdding(bool value);
    QString expanded() const { return m_expanded; }
    bool choosingSource() const { return m_choosingSource; }
    void setChoosingSource(bool value);

    // The tile came on screen: starts the chosen source's service.
    Q_INVOKABLE void start();
    // Opens a row's detail, or closes it when it is the open one.
    Q_INVOKABLE void toggleExpanded(const QString &id);
    Q_INVOKABLE void refresh();
    // Removes every stored number with that identifier.
    Q_INVOKABLE void remove(const QString &localID);
    Q_INVOKABLE bool openTracking(const QString &link);
    Q_INVOKABLE void copyNumber(const QString &number);

    // How a state looks: its symbol name and colour ("" for the secondary colour).
    static QString symbol(std::optional<ParcelDelivery::State> state);
    static QString color(std::optional<ParcelDelivery::State> state);
    // The events line under a description: date and location, each when present.
    static QString eventLine(const TrackedEvent &event);
    static QVariantMap entry(const DeliveryItem &item);

signals:
    void changed();

private:
    void watch();
    QDateTime now() const;

    DeliveriesPrefs &m_prefs;
    ParcelService &m_parcel;
    SeventeenTrackService &m_tracker;
    bool m_adding = false;
    QString m_expanded;
    bool m_choosingSource = false;
};
