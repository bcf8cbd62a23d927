#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The deliveries' section of the Widget Options page: the sources to pick from, and word to
// the services when a key is saved.
class DeliveriesOptionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sources READ sources CONSTANT)
public:
    explicit DeliveriesOptionsModel(QObject *parent = nullptr) : QObject(parent) {}

    // {text, value}: value -1 for none, else the source.
    QVariantList sources() const;
    Q_INVOKABLE void parcelKeyChanged();
    Q_INVOKABLE void seventeenTrackKeyChanged();
};
