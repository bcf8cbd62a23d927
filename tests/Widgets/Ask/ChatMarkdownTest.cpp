#include <QTextDocument>

#include <gtest/gtest.h>

#include "Widgets/Ask/ChatMarkdown.h"

namespace {

// The converted text without the wrapper that keeps spaces.
QString inner(const QString &markdown)
{
    QString html = ChatMarkdown::toRichText(markdown);
    const QString open = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    EXPECT_TRUE(html.startsWith(open) && html.endsWith(QStringLiteral("</span>")));
    return html.mid(open.size(), html.size() - open.size() - 7);
}

} // namespace

TEST(ChatMarkdown, InlineMarkupAndWhatStaysText)
{
    const QList<std::pair<QString, QString>> cases = {
        {"plain", "plain"},
        {"*em* and _em_", "<i>em</i> and <i>em</i>"},
        {"**strong** and __strong__", "<b>strong</b> and <b>strong</b>"},
        {"***both***", "<b><i>both</i></b>"},
        {"*a **b** c*", "<i>a <b>b</b> c</i>"},
        {"~~gone~~", "<s>gone</s>"},
        {"`a < b && c`", "<code>a &lt; b &amp;&amp; c</code>"},
        {"`` a `tick` ``", "<code>a `tick`</code>"},
        {"`*not em*`", "<code>*not em*</code>"},
        {"snake_case_name", "snake_case_name"},
        {"2 * 3 * 4", "2 * 3 * 4"},
        {"**unclosed", "**unclosed"},
        {"\\*literal\\*", "*literal*"},
        {"line one\nline two", "line one<br>line two"},
        {"[site](https://example.org/a?b=1&c=2)", "<a href=\"https://example.org/a?b=1&amp;c=2\">site</a>"},
        {"[**bold** link](http://example.org \"title\")", "<a href=\"http://example.org\"><b>bold</b> link</a>"},
        {"<https://example.org>", "<a href=\"https://example.org\">https://example.org</a>"},
        // Only web links become links; the others keep their text.
        {"[click](javascript:alert(1))", "click"},
        {"[secret](file:///etc/passwd)", "secret"},
        {"[x](data:text/html,<b>hi</b>)", "x"},
        {"<javascript:alert(1)>", "javascript:alert(1)"},
        // An image is its description; nothing is loaded.
        {"![a cat](https://example.org/cat.png)", "a cat"},
        // Raw HTML is text.
        {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
        {"<b>bold?</b> \"quoted\"", "&lt;b&gt;bold?&lt;/b&gt; &quot;quoted&quot;"},
        {"[a](https://example.org/\"><img src=x>)", "[a](https://example.org/&quot;&gt;&lt;img src=x&gt;)"},
    };
    for (const auto &[markdown, html] : cases)
        EXPECT_EQ(inner(markdown), html) << qPrintable(markdown);
}

TEST(ChatMarkdown, RichTextLoadsNoImageAndKeepsTheText)
{
    // What the bubble shows: the converted text read back by Qt's own rich-text reader.
    QTextDocument document;
    document.setHtml(ChatMarkdown::toRichText(
        QStringLiteral("Look: ![pic](https://example.org/x.png) <img src=\"file:///etc/hosts\"> and [more](https://a.example)")));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Look: pic <img src=\"file:///etc/hosts\"> and more"));
    EXPECT_FALSE(document.toHtml().contains(QStringLiteral("<img")));

    // Deep nesting and long runs of marks stay quick and keep every character.
    const QString hostile = QString(5000, QLatin1Char('*')) + QString(5000, QLatin1Char('['))
                            + QStringLiteral("x") + QString(3000, QLatin1Char('`'));
    QTextDocument heavy;
    heavy.setHtml(ChatMarkdown::toRichText(hostile));
    EXPECT_EQ(heavy.toPlainText(), hostile);
}
