/*
 * Checks which address a web search leads to and when it is opened. WebSearch::url builds an
 * optional address on the endpoint held by Endpoints, and search opens it through the URL opener,
 * a fake here. The endpoint override is shared by the whole process, so each test sets it before
 * comparing addresses.
 */
#include <gtest/gtest.h>

#include "Support/Endpoints.h"
#include "Widgets/Search/WebSearch.h"
#include "fakes/FakeUrlOpener.h"

namespace {

TEST(WebSearch, ResultsPageEncodesTheTrimmedText)
{
    // The test main points every web row at a closed port; this test is about the real page.
    Endpoints::setOverride(Endpoints::webSearch, Endpoints::builtIn(Endpoints::webSearch));
    // A bare "+" in a query can be read as a space, and "&" or "#" would end the search text
    // early, so all must be escaped.
    const struct { QString text; const char *url; } cases[] = {
        {QStringLiteral("  cats\t"), "https://www.google.com/search?q=cats"},
        {QStringLiteral("new york"), "https://www.google.com/search?q=new%20york"},
        {QStringLiteral("c++"), "https://www.google.com/search?q=c%2B%2B"},
        {QStringLiteral("a&b=c#d"), "https://www.google.com/search?q=a%26b%3Dc%23d"},
        {QStringLiteral("crème brûlée"), "https://www.google.com/search?q=cr%C3%A8me%20br%C3%BBl%C3%A9e"},
        {QStringLiteral("line\nbreak"), "https://www.google.com/search?q=line%0Abreak"},
    };
    for (const auto &t : cases) {
        const auto url = WebSearch::url(t.text);
        ASSERT_TRUE(url) << t.text.toStdString();
        EXPECT_EQ(url->toEncoded(), QByteArray(t.url)) << t.text.toStdString();
    }
    for (const QString &blank : {QString(), QStringLiteral(" \t "), QStringLiteral("\u00a0")})
        EXPECT_FALSE(WebSearch::url(blank));
}

TEST(WebSearch, OpensThePageAndClearsOnlyForWords)
{
    FakeUrlOpener opener;
    WebSearch web;
    EXPECT_FALSE(web.search(QStringLiteral("   ")));
    EXPECT_TRUE(opener.opened.isEmpty());

    Endpoints::setOverride(Endpoints::webSearch, QUrl(QStringLiteral("http://127.0.0.1:9/")));
    EXPECT_TRUE(web.search(QStringLiteral(" tea ")));
    // Cleared before the ASSERT, which would leave the test on failure and skip it.
    Endpoints::setOverride(Endpoints::webSearch, {});
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toEncoded(), QByteArray("http://127.0.0.1:9/search?q=tea"));
}

} // namespace
