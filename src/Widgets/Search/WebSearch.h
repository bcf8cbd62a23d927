#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Sends typed words to the web search engine's results page in the browser.
class WebSearch : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // Opens the results page for the text; false, and nothing opened, when the text is blank,
    // so the field keeps it. Otherwise the field is emptied, even when no address formed.
    Q_INVOKABLE bool search(const QString &text) const;

    // The results page for the text with blanks and tabs trimmed; nothing for a blank text.
    // Every reserved character of the text is percent-encoded, "+" included, which the engine
    // would otherwise read as a space.
    static std::optional<QUrl> url(const QString &text);
};
