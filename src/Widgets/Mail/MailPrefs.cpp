#include "Widgets/Mail/MailPrefs.h"

MailPrefs::MailPrefs(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_mailSource(this, &MailPrefs::mailSourceChanged, defaults, QStringLiteral("mailSource"))
{
}

QVariant MailPrefs::mailSourceValue() const
{
    const auto source = mailSource();
    return source ? QVariant(int(*source)) : QVariant();
}

void MailPrefs::setMailSourceValue(const QVariant &value)
{
    std::optional<MailSource> source;
    bool ok = false;
    const int v = value.isValid() && !value.isNull() ? value.toInt(&ok) : -1;
    if (ok && allCases<MailSource>().contains(MailSource(v)))
        source = MailSource(v);
    setMailSource(source);
}
