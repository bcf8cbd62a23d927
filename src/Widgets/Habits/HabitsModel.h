#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "Habit.h"
#include "Support/MinuteTickedModel.h"

// The habits tile and its editor. Day keys are local calendar dates ("2026-03-07"), so a dot
// is the day the user lived, and the week has seven different days across clock changes.
class HabitsModel : public MinuteTickedModel
{
    Q_OBJECT
    QML_ELEMENT
    // The first three habits for the tile: {id, name, dots: [{key, done, today, help}]}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // Every habit for the editor: {id, name, count}.
    Q_PROPERTY(QVariantList habits READ habits NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    static constexpr int tileRows = 3;
    static constexpr int shownDays = 7;

    explicit HabitsModel(QObject *parent = nullptr);
    // For tests: a ticker of their own (its clock is the model's clock) and a time zone.
    HabitsModel(ClockTicker *ticker, const QTimeZone &zone, QObject *parent = nullptr);

    // The key of a calendar date.
    static QString dayKey(const QDate &date);
    // The keys of the `count` days that end with the day of `until` in `zone`, oldest first.
    static QStringList lastDays(int count, const QDateTime &until,
                                const QTimeZone &zone = QTimeZone::systemTimeZone());
    // A typed name without its blank ends (spaces of every kind and tabs, not line breaks).
    static QString trimmedName(const QString &typed);

    QVariantList rows() const;
    QVariantList habits() const;
    bool isEmpty() const;

    // Flips the day in the stored habit of that id; nothing when it is gone.
    Q_INVOKABLE void toggle(const QString &id, const QString &key);
    // Appends a habit named by the trimmed text; false (and nothing stored) when it is blank.
    Q_INVOKABLE bool add(const QString &name);
    // Removes every stored habit of that id.
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE static bool canAdd(const QString &name) { return !trimmedName(name).isEmpty(); }

signals:
    void changed();

private:
    void refresh() override;
    QList<Habit> shownHabits() const;

    QStringList m_days;
};
