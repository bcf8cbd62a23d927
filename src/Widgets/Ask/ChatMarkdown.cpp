/*
 * Turns a message's inline Markdown into Qt rich text, reading from left to right. render() looks
 * at one character at a time and passes backticks, brackets, angle brackets and emphasis marks to
 * helpers that tell it where to go on. A construct that does not close is written as escaped text.
 * Link text and emphasis go back through render() one level deeper, as ranges of the same view. A
 * target becomes an anchor only if isWebLink() accepts it.
 */
#include "Widgets/Ask/ChatMarkdown.h"

#include <QUrl>

#include <optional>

namespace ChatMarkdown {

namespace {

// Bounds that keep hostile input cheap: how far a closer is looked for, how deep spans nest.
constexpr qsizetype lookAhead = 2048;
constexpr int deepest = 16;
// Longer texts show as written.
constexpr qsizetype longest = 32768;

// The ASCII punctuation a backslash can escape. The four ranges leave out letters, digits, blanks
// and everything from 0x80 up, so a backslash before one of those stays visible.
bool isPunctuation(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x80 && ((u >= '!' && u <= '/') || (u >= ':' && u <= '@') || (u >= '[' && u <= '`')
                        || (u >= '{' && u <= '~'));
}

bool isSpace(QChar c)
{
    return c.isSpace();
}

// Message text is written through here so that its characters cannot form tags. A line feed
// becomes a break and a carriage return is dropped, so "\r\n" gives a single break.
void escapeInto(QString &out, QChar c)
{
    switch (c.unicode()) {
    case '&': out += QLatin1String("&amp;"); break;
    case '<': out += QLatin1String("&lt;"); break;
    case '>': out += QLatin1String("&gt;"); break;
    case '"': out += QLatin1String("&quot;"); break;
    case '\n': out += QLatin1String("<br>"); break;
    case '\r': break;
    default: out += c;
    }
}

QString escaped(QStringView text)
{
    QString out;
    for (QChar c : text)
        escapeInto(out, c);
    return out;
}

// What parseLink() found. The text is only a range, left for the caller to render at its own
// depth; the target is a copy because it may have lost backslashes.
struct Link
{
    qsizetype textBegin = 0;
    qsizetype textEnd = 0;
    QString target;
    qsizetype end = 0; // just past the closing parenthesis
};

// Holds a view, so the string behind it must outlive the renderer. Indexes count from the start of
// the whole view, also in nested calls, and ranges leave out their end.
class Renderer
{
public:
    explicit Renderer(QStringView text) : s(text) {}

    QString render(qsizetype begin, qsizetype end, int depth) const
    {
        QString out;
        // Bounds the recursion: depths 0 to 16 are parsed, and text at depth 17 is only escaped.
        if (depth > deepest) {
            out += escaped(s.sliced(begin, end - begin));
            return out;
        }
        qsizetype i = begin;
        while (i < end) {
            const QChar c = s[i];
            // Tested before the marks, so an escaped one is never taken as markup: "\*" writes a
            // plain asterisk and skips both characters.
            if (c == QLatin1Char('\\') && i + 1 < end && isPunctuation(s[i + 1])) {
                escapeInto(out, s[i + 1]);
                i += 2;
            } else if (c == QLatin1Char('`')) {
                i = codeSpan(i, end, out);
            } else if (c == QLatin1Char('!') && i + 1 < end && s[i + 1] == QLatin1Char('[')) {
                if (const auto link = parseLink(i + 1, end)) {
                    // An image shows its description; nothing is fetched.
                    out += render(link->textBegin, link->textEnd, depth + 1);
                    i = link->end;
                } else {
                    escapeInto(out, c);
                    ++i;
                }
            } else if (c == QLatin1Char('[')) {
                if (const auto link = parseLink(i, end)) {
                    const QString inner = render(link->textBegin, link->textEnd, depth + 1);
                    // A refused target costs only the anchor: "[run](javascript:x)" still shows
                    // "run".
                    if (isWebLink(link->target))
                        out += anchor(link->target, inner);
                    else
                        out += inner;
                    i = link->end;
                } else {
                    escapeInto(out, c);
                    ++i;
                }
            } else if (c == QLatin1Char('<')) {
                i = autolink(i, end, out);
            } else if (c == QLatin1Char('*') || c == QLatin1Char('_') || c == QLatin1Char('~')) {
                i = emphasis(i, end, depth, out);
            } else {
                escapeInto(out, c);
                ++i;
            }
        }
        return out;
    }

private:
    qsizetype runLength(qsizetype i, qsizetype end) const
    {
        qsizetype n = 0;
        while (i + n < end && s[i + n] == s[i])
            ++n;
        return n;
    }

    static QString anchor(const QString &target, const QString &inner)
    {
        // The encoded URL is ASCII, so Latin-1 loses nothing. Escaping it afterwards turns the
        // ampersands of a query into entities and keeps a quote from ending the attribute.
        const QString href = QString::fromLatin1(QUrl(target).toEncoded());
        return QLatin1String("<a href=\"") + escaped(href) + QLatin1String("\">") + inner
               + QLatin1String("</a>");
    }

    // Looks for a later run of backticks exactly as long as the opening one, so a pair can enclose
    // a single backtick. Nothing in between is parsed, backslashes included. Without a match the
    // opening run is written as text.
    qsizetype codeSpan(qsizetype i, qsizetype end, QString &out) const
    {
        const qsizetype n = runLength(i, end);
        const qsizetype limit = std::min(end, i + n + lookAhead);
        for (qsizetype j = i + n; j < limit;) {
            if (s[j] != QLatin1Char('`')) {
                ++j;
                continue;
            }
            const qsizetype m = runLength(j, end);
            if (m == n) {
                QString code = s.sliced(i + n, j - i - n).toString();
                code.replace(QLatin1Char('\n'), QLatin1Char(' '));
                // One space goes from each end if both are there, which lets code begin or end
                // with a backtick. Code made only of spaces keeps them.
                if (code.size() >= 2 && code.front() == QLatin1Char(' ') && code.back() == QLatin1Char(' ')
                    && !code.trimmed().isEmpty())
                    code = code.mid(1, code.size() - 2);
                out += QLatin1String("<code>") + escaped(code) + QLatin1String("</code>");
                return j + m;
            }
            j += m;
        }
        out += escaped(s.sliced(i, n));
        return i + n;
    }

    // "[text](target)" or "[text](target "title")" starting at the bracket.
    std::optional<Link> parseLink(qsizetype i, qsizetype end) const
    {
        // One limit for the whole link: text, target and title must all end within it, counted
        // from the bracket.
        const qsizetype limit = std::min(end, i + lookAhead);
        int nesting = 0;
        qsizetype close = -1;
        for (qsizetype j = i; j < limit; ++j) {
            const QChar c = s[j];
            if (c == QLatin1Char('\\')) {
                ++j;
            } else if (c == QLatin1Char('[')) {
                // In "[a [b] c](u)" the count goes 1, 2, 1, 0, so the last bracket closes the
                // text.
                ++nesting;
            } else if (c == QLatin1Char(']') && --nesting == 0) {
                close = j;
                break;
            }
        }
        if (close < 0 || close + 1 >= end || s[close + 1] != QLatin1Char('('))
            return std::nullopt;
        qsizetype j = close + 2;
        const auto skipBlanks = [&] {
            while (j < limit && (s[j] == QLatin1Char(' ') || s[j] == QLatin1Char('\t') || s[j] == QLatin1Char('\n')))
                ++j;
        };
        skipBlanks();
        QString target;
        if (j < limit && s[j] == QLatin1Char('<')) {
            ++j;
            while (j < limit && s[j] != QLatin1Char('>') && s[j] != QLatin1Char('\n') && s[j] != QLatin1Char('<'))
                target += s[j++];
            if (j >= limit || s[j] != QLatin1Char('>'))
                return std::nullopt;
            ++j;
        } else {
            int parens = 0;
            while (j < limit && !isSpace(s[j]) && s[j].category() != QChar::Other_Control) {
                if (s[j] == QLatin1Char('\\') && j + 1 < limit && isPunctuation(s[j + 1])) {
                    target += s[j + 1];
                    j += 2;
                    continue;
                }
                if (s[j] == QLatin1Char('('))
                    ++parens;
                // Balanced parentheses stay in the target. In "(a(b))" the first closer finds a
                // count of 1 and is kept; the next finds 0 and ends the target.
                if (s[j] == QLatin1Char(')') && parens-- == 0)
                    break;
                target += s[j++];
            }
        }
        skipBlanks();
        // The title is read past and not shown, but one that does not close makes the whole thing
        // plain text.
        if (j < limit && (s[j] == QLatin1Char('"') || s[j] == QLatin1Char('\'') || s[j] == QLatin1Char('('))) {
            const QChar closer = s[j] == QLatin1Char('(') ? QLatin1Char(')') : s[j];
            ++j;
            while (j < limit && s[j] != closer)
                j += s[j] == QLatin1Char('\\') ? 2 : 1;
            if (j >= limit)
                return std::nullopt;
            ++j;
            skipBlanks();
        }
        if (j >= limit || s[j] != QLatin1Char(')'))
            return std::nullopt;
        return Link{i + 1, close, target, j + 1};
    }

    // "<https://…>" is a link; anything else in angle brackets, raw HTML included, is text.
    qsizetype autolink(qsizetype i, qsizetype end, QString &out) const
    {
        const qsizetype limit = std::min(end, i + lookAhead);
        qsizetype j = i + 1;
        while (j < limit && s[j] != QLatin1Char('>') && s[j] != QLatin1Char('<') && !isSpace(s[j]))
            ++j;
        if (j < limit && s[j] == QLatin1Char('>') && j > i + 1) {
            const QString target = s.sliced(i + 1, j - i - 1).toString();
            const qsizetype colon = target.indexOf(QLatin1Char(':'));
            // At least two characters must stand before the colon to count as a scheme. The
            // brackets are then dropped, even if the target is shown as mere text. Without a
            // scheme, as in "<div>", only the bracket is written here and the rest is read as
            // usual.
            if (colon >= 2) {
                if (isWebLink(target))
                    out += anchor(target, escaped(target));
                else
                    out += escaped(target);
                return j + 1;
            }
        }
        escapeInto(out, s[i]);
        return i + 1;
    }

    // A run opens only if a non-space follows it, so the asterisk in "2 * 3" stays text. The
    // character before it is looked up in the whole view, even outside the range being rendered.
    bool canOpen(qsizetype i, qsizetype n, qsizetype end) const
    {
        if (i + n >= end || isSpace(s[i + n]))
            return false;
        // Inside a word an underscore is just an underscore (snake_case).
        return s[i] != QLatin1Char('_') || i == 0 || !s[i - 1].isLetterOrNumber();
    }

    // A closer needs a non-space before it. An underscore also needs no letter or digit after it,
    // so "_a_b_" closes at the last one.
    bool canClose(qsizetype j, qsizetype n, qsizetype begin, qsizetype end) const
    {
        if (j <= begin || isSpace(s[j - 1]))
            return false;
        return s[j] != QLatin1Char('_') || j + n >= end || !s[j + n].isLetterOrNumber();
    }

    qsizetype emphasis(qsizetype i, qsizetype end, int depth, QString &out) const
    {
        const QChar mark = s[i];
        const qsizetype n = runLength(i, end);
        const bool tilde = mark == QLatin1Char('~');
        // Tildes count only as a pair, the other marks in runs of one to three. A refused run is
        // written whole, so its characters are not tried again one by one.
        if ((tilde && n != 2) || (!tilde && n > 3) || !canOpen(i, n, end)) {
            out += escaped(s.sliced(i, n));
            return i + n;
        }
        const qsizetype limit = std::min(end, i + n + lookAhead);
        for (qsizetype j = i + n; j < limit;) {
            if (s[j] == QLatin1Char('\\')) {
                j += 2;
                continue;
            }
            if (s[j] == QLatin1Char('`')) {
                // A code span binds tighter: its marks close nothing.
                QString ignored;
                // Called only for the index after the span; its output is dropped because render()
                // parses the same text again once a closer is found.
                j = codeSpan(j, limit, ignored);
                continue;
            }
            if (s[j] != mark) {
                ++j;
                continue;
            }
            const qsizetype m = runLength(j, limit);
            // Only a run of equal length closes: "**a*b**" passes over the single asterisk and
            // ends at the pair.
            if (m == n && canClose(j, n, i + n, end)) {
                const QString inner = render(i + n, j, depth + 1);
                // Indexed by run length, which the check at the top keeps between 1 and 3. Closing
                // tags are in reverse order so that they nest.
                static const char *const open[] = {"", "<i>", "<b>", "<b><i>"};
                static const char *const close[] = {"", "</i>", "</b>", "</i></b>"};
                if (tilde)
                    out += QLatin1String("<s>") + inner + QLatin1String("</s>");
                else
                    out += QLatin1String(open[n]) + inner + QLatin1String(close[n]);
                return j + m;
            }
            j += m;
        }
        out += escaped(s.sliced(i, n));
        return i + n;
    }

    QStringView s;
};

} // namespace

bool isWebLink(const QString &target)
{
    // Strict mode refuses a malformed target instead of repairing it; the host test below refuses
    // one that has a scheme but names no server.
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

QString toRichText(const QString &markdown)
{
    const Renderer renderer(markdown);
    // Exactly 32768 characters are still parsed; one more and the text is only escaped.
    const QString body = markdown.size() > longest ? escaped(markdown) : renderer.render(0, markdown.size(), 0);
    // Spaces as typed; line breaks come through as <br>.
    return QLatin1String("<span style=\"white-space:pre-wrap\">") + body + QLatin1String("</span>");
}

} // namespace ChatMarkdown
