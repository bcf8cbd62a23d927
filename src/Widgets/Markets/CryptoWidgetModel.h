#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class CryptoService;
class MarketsPrefs;

// The crypto tile's own state and texts: whether its list is open, and the list's title and
// source line for the ranking chosen now.
class CryptoWidgetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showingList READ showingList NOTIFY showingListChanged)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY rankingChanged)
    Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY rankingChanged)

public:
    explicit CryptoWidgetModel(QObject *parent = nullptr);
    // Tests: another store and service.
    CryptoWidgetModel(MarketsPrefs *prefs, CryptoService *service, QObject *parent = nullptr);

    bool showingList() const { return m_showingList; }
    QString listTitle() const;
    QString sourceLine() const;

    Q_INVOKABLE void toggle();
    // The list went away (outside click, Escape).
    Q_INVOKABLE void dismissed();
    // The tile came on screen.
    Q_INVOKABLE void appeared();

signals:
    void showingListChanged();
    void rankingChanged();

private:
    void setShowingList(bool showing);

    MarketsPrefs &m_prefs;
    CryptoService &m_service;
    bool m_showingList = false;
};
