#pragma once

#include <QString>

// The inline Markdown of chat messages (emphasis, strong, code, strikethrough, links) as Qt
// rich text. Everything else is text: raw HTML shows as written, an image shows its
// description and nothing is loaded, and only http and https links become links.
namespace ChatMarkdown {

QString toRichText(const QString &markdown);

// Whether a link target may become a clickable link.
bool isWebLink(const QString &target);

} // namespace ChatMarkdown
