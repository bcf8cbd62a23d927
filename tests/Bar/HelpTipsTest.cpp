#include <gtest/gtest.h>

#include <QTextDocument>

#include "Bar/HelpTips.h"

// Help texts carry event titles and bookmark names: the tooltip shows them as written.
TEST(HelpTips, ShowsTextAsWritten)
{
    for (const char *text : {"Join the meeting", "a < b && c > d", "<b>Later</b>", R"(<img src="http://127.0.0.1:9/p.png">x)",
                             "Line one\nline two"}) {
        const QString shown = HelpTips::shownText(QString::fromUtf8(text));
        if (!Qt::mightBeRichText(shown)) {
            EXPECT_EQ(shown, QString::fromUtf8(text));
            continue;
        }
        QTextDocument document;
        document.setHtml(shown);
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8(text)) << text;
        EXPECT_FALSE(shown.contains(QLatin1String("<img"))) << text;
    }
}
