#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "Support/Setting.h"
#include "Widgets/Mail/MailSource.h"

// The mail family's one setting: which store the tile reads; none stored, the first present.
class MailPrefs : public QObject, public SharedSettings<MailPrefs>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant mailSource READ mailSourceValue WRITE setMailSourceValue NOTIFY mailSourceChanged)
    Q_PROPERTY(QVariantList sourceChoices READ sourceChoices CONSTANT)

public:
    explicit MailPrefs(UserDefaults &defaults, QObject *parent = nullptr);

    std::optional<MailSource> mailSource() const { return m_mailSource.get(); }
    void setMailSource(const std::optional<MailSource> &value) { m_mailSource.set(value); }
    // QML sees the source as its enumeration value, undefined when none is chosen.
    QVariant mailSourceValue() const;
    void setMailSourceValue(const QVariant &value);
    // The settings' picker: {text, value}, value -1 for the first present, else the source.
    QVariantList sourceChoices() const;

signals:
    void mailSourceChanged();

private:
    Setting<std::optional<MailSource>> m_mailSource;
};
