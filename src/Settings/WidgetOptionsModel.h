#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Enums.h"

// The Widget Options page: the bar's widgets as a list, the focus timer's hooks check and the
// choices that come from other services.
class WidgetOptionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // One row per kind on the bar, in bar order: {kind, title, symbol, caption}; a caption
    // marks an extra page, which the store adds and removes by itself.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY rowsChanged)
    Q_PROPERTY(QString shortcutStatus READ shortcutStatus NOTIFY shortcutStatusChanged)
    Q_PROPERTY(bool remindersListsAvailable READ remindersListsAvailable NOTIFY remindersChanged)
    Q_PROPERTY(QVariantList reminderLists READ reminderLists NOTIFY remindersChanged)
    Q_PROPERTY(QVariantList deliverySources READ deliverySources CONSTANT)
    Q_PROPERTY(QVariantList mailSources READ mailSources CONSTANT)
public:
    explicit WidgetOptionsModel(QObject *parent = nullptr);

    QVariantList rows() const;
    double listHeight() const;
    QString shortcutStatus() const { return m_shortcutStatus; }
    bool remindersListsAvailable() const;
    QVariantList reminderLists() const;
    // {text, value}: value -1 for none, else the source.
    QVariantList deliverySources() const;
    // {text, value}: value -1 for the first present, else the source.
    QVariantList mailSources() const;

    // A drop on the list: source positions and the destination position within the rows.
    Q_INVOKABLE void move(const QList<int> &sources, int destination);
    Q_INVOKABLE void moveRow(int from, int to) { move({from}, to); }
    Q_INVOKABLE void remove(const QString &kind);
    Q_INVOKABLE void checkShortcuts();
    // Opens the hooks folder in the file manager, creating it first.
    Q_INVOKABLE void openHooksFolder();
    Q_INVOKABLE void parcelKeyChanged();
    Q_INVOKABLE void seventeenTrackKeyChanged();

    // The new widget order after a drop: the moved list of active kinds, then every other
    // stored kind in stored order.
    static QList<WidgetKind> orderAfterMove(const QList<WidgetKind> &active,
                                            const QList<WidgetKind> &stored,
                                            const QList<int> &sources, int destination);
    // The list's height for a number of rows; longer lists scroll inside it.
    static double listHeightFor(int rows);
    // The check's result from the names that would run (exact, case-sensitive).
    static QString shortcutStatusFor(const QStringList &available, const QString &onName,
                                     const QString &offName);

signals:
    void rowsChanged();
    void shortcutStatusChanged();
    void remindersChanged();

private:
    QString m_shortcutStatus;
};
