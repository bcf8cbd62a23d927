#include "Widgets/Mail/MailPrefs.h"

#include <QCoreApplication>

namespace {

// The texts keep the Widget Options page's translation context, where they were first translated.
QString pageText(const char *text)
{
    return QCoreApplication::translate("WidgetOptionsModel", text);
}

// One choice of a settings picker.
QVariantMap pickerChoice(const QString &text, int value)
{
    return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("value"), value}};
}

} // namespace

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

QVariantList MailPrefs::sourceChoices() const
{
    return {pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "The first one set up")), -1),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Evolution")), int(MailSource::evolution)),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Thunderbird")), int(MailSource::thunderbird)),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "notmuch")), int(MailSource::notmuch)),
            pickerChoice(pageText(QT_TRANSLATE_NOOP("WidgetOptionsModel", "Maildir")), int(MailSource::maildir))};
}
