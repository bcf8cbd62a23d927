/*
 * Turns typed words into a results-page address and hands it to the desktop's URL opener.
 */
#include "Widgets/Search/WebSearch.h"

#include "Platform/UrlOpener.h"
#include "Support/Endpoints.h"
#include "Support/HttpClient.h"
#include "Support/TextTrim.h"

std::optional<QUrl> WebSearch::url(const QString &text)
{
    const QString words = trimSpaceSeparators(text);
    if (words.isEmpty())
        return std::nullopt;
    const QUrl url = HttpClient::buildUrl(Endpoints::base(Endpoints::webSearch), QStringLiteral("/search"),
                                          {{QStringLiteral("q"), words}});
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

bool WebSearch::search(const QString &text) const
{
    // Tests for blank text itself, because url() gives nothing both for blank text and for an
    // address that did not form, and only the first may return false.
    if (trimSpaceSeparators(text).isEmpty())
        return false;
    if (const auto page = url(text))
        UrlOpener::shared().open(*page);
    return true;
}
