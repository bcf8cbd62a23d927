#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The AI Usage page's key rows: one per provider with a billing interface, each with its
// secret-store account, the field's prompt and the provider's key page.
class AIUsageSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {provider, account, placeholder, link}, in page order.
    Q_PROPERTY(QVariantList keyFields READ keyFields CONSTANT)
public:
    using QObject::QObject;

    // The account of a provider's key; empty for providers read without a key.
    static QString account(const QString &provider);

    QVariantList keyFields() const;
};
