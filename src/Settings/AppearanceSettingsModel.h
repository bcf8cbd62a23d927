#pragma once

#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The Appearance page's choices and its size rule.
class AppearanceSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList styles READ styles CONSTANT)
    Q_PROPERTY(QVariantList accents READ accents CONSTANT)
    Q_PROPERTY(QVariantList overflows READ overflows CONSTANT)
    Q_PROPERTY(double maxScale READ maxScale NOTIFY maxScaleChanged)
public:
    explicit AppearanceSettingsModel(QObject *parent = nullptr);

    // The bar styles this system can draw, in order: {value, title}.
    QVariantList styles() const;
    // {value, title, color}
    QVariantList accents() const;
    // {value, title}
    QVariantList overflows() const;
    // The size slider's upper end: the bar controller's largest scale, but at least 0.7.
    double maxScale() const;

    // The size slider's value as stored. In the free-form placement the stored box is
    // rescaled first, so the box and its tiles grow or shrink together.
    Q_INVOKABLE void setScale(double scale);

    // The free-form box after a scale change from `oldScale` to `newScale`, in whole points.
    static QSizeF rescaledBox(std::optional<QSizeF> stored, double oldScale, double newScale);

    // Whether the system can draw the liquid glass style.
    static bool liquidGlassAvailable();

signals:
    void maxScaleChanged();
};
