/*
 * Holds the current settings page for C++ and QML alike and derives the header texts, the view's
 * address and the padding from it through the SettingsPages table. QML writes raw names, which
 * setPageName turns into a page before setPage stores it. The single pageChanged signal covers all
 * values that depend on the page.
 */
#include "Settings/SettingsNavigation.h"

#include <QJSEngine>
#include <QVariantMap>

SettingsNavigation::SettingsNavigation(QObject *parent)
    : QObject(parent)
{
}

SettingsNavigation &SettingsNavigation::shared()
{
    // Allocated once and never deleted, so references to it stay valid until the process ends.
    static SettingsNavigation *instance = new SettingsNavigation();
    return *instance;
}

SettingsNavigation *SettingsNavigation::create(QQmlEngine *, QJSEngine *)
{
    SettingsNavigation *s = &shared();
    // Without this the QML engine could take ownership of the object create returns and delete it,
    // leaving shared() with a dangling reference.
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

void SettingsNavigation::setPage(SettingsPage page)
{
    if (page == m_page)
        return;
    // Stored before the signal, since handlers read the page and its derived values back.
    m_page = page;
    emit pageChanged();
}

QString SettingsNavigation::pageName() const
{
    return rawValue(m_page);
}

void SettingsNavigation::setPageName(const QString &raw)
{
    if (const auto page = SettingsPages::fromRawValue(raw))
        setPage(*page);
}

QString SettingsNavigation::title() const
{
    return SettingsPages::title(m_page);
}

QString SettingsNavigation::subtitle() const
{
    return SettingsPages::subtitle(m_page);
}

QUrl SettingsNavigation::pageUrl() const
{
    return SettingsPages::componentUrl(m_page);
}

bool SettingsNavigation::pagePadded() const
{
    return SettingsPages::view(m_page).padded;
}

QVariantMap SettingsNavigation::info(const QString &raw) const
{
    const auto page = SettingsPages::fromRawValue(raw);
    // An unknown name gives an empty map, so QML finds none of the keys.
    if (!page)
        return {};
    return {{QStringLiteral("raw"), rawValue(*page)},
            {QStringLiteral("title"), SettingsPages::title(*page)},
            {QStringLiteral("subtitle"), SettingsPages::subtitle(*page)},
            {QStringLiteral("symbol"), SettingsPages::symbol(*page)},
            {QStringLiteral("color"), SettingsPages::color(*page)}};
}

QVariantList SettingsNavigation::pages() const
{
    QVariantList list;
    // Goes through the raw value so that a row here and a single info call have the same keys.
    for (SettingsPage page : allCases<SettingsPage>())
        list.append(info(rawValue(page)));
    return list;
}

QList<QUrl> SettingsNavigation::sections(const QString &raw) const
{
    const std::optional<SettingsPage> page = SettingsPages::fromRawValue(raw);
    return page ? SettingsPages::sectionUrls(*page) : QList<QUrl>();
}
