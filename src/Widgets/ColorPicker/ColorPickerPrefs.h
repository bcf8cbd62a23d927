/*
 * Offers one stored list to QML and C++ alike, with getter and setter passing straight through to
 * a single setting.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "Support/Setting.h"

// The colour picker's history, newest first, as hex texts.
class ColorPickerPrefs : public QObject, public SharedSettings<ColorPickerPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList pickedColors READ pickedColors WRITE setPickedColors NOTIFY pickedColorsChanged)

public:
    explicit ColorPickerPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    QStringList pickedColors() const { return m_pickedColors.get(); }
    // Replaces the whole list as given; the limit of eight and the removal of repeats are applied
    // in ColorPickerModel::withPicked(), not here.
    void setPickedColors(const QStringList &value) { m_pickedColors.set(value); }

signals:
    void pickedColorsChanged();

private:
    Setting<QStringList> m_pickedColors;
};
