#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of a date field: the value, the month its calendar shows, and the latest moment
// it may take. Qt Quick Controls has no date picker; DateTimeField draws one over this.
class DateTimeFieldModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The value shown. Setting it from outside never emits `picked`.
    Q_PROPERTY(QDateTime value READ value WRITE setValue NOTIFY valueChanged)
    // With time: hour and minute can be picked too; without, the value keeps its clock time.
    Q_PROPERTY(bool showsTime READ showsTime WRITE setShowsTime NOTIFY valueChanged)
    // The latest moment the field offers; invalid means no limit.
    Q_PROPERTY(QDateTime maximum READ maximum WRITE setMaximum NOTIFY valueChanged)
    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownMonthChanged)
    // 0 to 11, as MonthGrid counts months.
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownMonthChanged)
    Q_PROPERTY(QString shownMonthTitle READ shownMonthTitle NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY shownMonthChanged)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)
    Q_PROPERTY(int hour READ hour NOTIFY valueChanged)
    Q_PROPERTY(int minute READ minute NOTIFY valueChanged)

public:
    explicit DateTimeFieldModel(QObject *parent = nullptr);

    QDateTime value() const { return m_value; }
    void setValue(const QDateTime &value);
    bool showsTime() const { return m_showsTime; }
    void setShowsTime(bool on);
    QDateTime maximum() const { return m_maximum; }
    void setMaximum(const QDateTime &maximum);
    int shownYear() const { return m_shown.year(); }
    int shownMonth() const { return m_shown.month() - 1; }
    QString shownMonthTitle() const;
    bool canShowNextMonth() const;
    QString text() const;
    int hour() const { return m_value.time().hour(); }
    int minute() const { return m_value.time().minute(); }

    // month counts from 1 here, as the calendar does.
    Q_INVOKABLE bool isSelectable(int year, int month, int day) const;
    Q_INVOKABLE bool isSelected(int year, int month, int day) const;
    Q_INVOKABLE void pickDay(int year, int month, int day);
    Q_INVOKABLE void pickTime(int hour, int minute);
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();

    // A value held to the maximum, when there is one.
    static QDateTime clamped(const QDateTime &value, const QDateTime &maximum);

signals:
    void valueChanged();
    void shownMonthChanged();
    // The user picked a new value.
    void picked(const QDateTime &value);

private:
    void commit(const QDateTime &value);
    void showMonthOf(const QDate &date);

    QDateTime m_value;
    QDateTime m_maximum;
    QDate m_shown; // first of the shown month
    bool m_showsTime = true;
};
