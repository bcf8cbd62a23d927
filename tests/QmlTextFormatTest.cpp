/*
 * Turns QML source into tokens, the tokens into a flat list of objects with their bindings, and
 * the bindings into a list of complaints. problemsIn runs that path for one document: QmlReader
 * collects the objects, isLiteral judges the source of a value by tokenizing it again, and tables
 * of type names say which property matters where. The reader has one position that its methods
 * move forward, so each must be entered with it on the first token of what it reads. Two tests pin
 * the reader and the rules on samples; the last applies them to the program's own files.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

// Text items default to AutoText: a string that looks like HTML is drawn as rich text and the
// addresses of its images are fetched. This check reads every QML file of the program and fails
// on any place where a bound (not literal) string can reach a text item that would interpret it.

namespace {

// begin and end are offsets into the source, end exclusive, so a value can be cut out with its
// original spacing. newlineBefore matters because a line break can end a QML binding without a
// semicolon.
struct Token
{
    enum Kind { Identifier, String, Number, Punct };
    Kind kind;
    QString text;
    qsizetype begin;
    qsizetype end;
    int line;
    bool newlineBefore;
};

// Comments and blanks leave no token, strings keep their quotes, and each remaining character is a
// token of its own, so "===" becomes three. Unknown or unfinished input is not an error.
QList<Token> tokenize(const QString &s)
{
    QList<Token> tokens;
    int line = 1;
    bool newline = true;
    qsizetype i = 0;
    // Takes the current i as the token's end, so callers move i past the token first. The start
    // line is passed in because a string can run over several lines.
    const auto add = [&](Token::Kind kind, qsizetype begin, int startLine) {
        tokens.append({kind, s.mid(begin, i - begin), begin, i, startLine, newline});
        newline = false;
    };
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            newline = true;
            ++i;
        } else if (c.isSpace()) {
            ++i;
        } else if (s.mid(i, 2) == QLatin1String("//")) {
            // Stops on the line break without taking it, so the branch above still counts the line
            // and sets the flag.
            while (i < s.size() && s[i] != QLatin1Char('\n'))
                ++i;
        } else if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
            // A comment that is never closed runs to the end of the text.
            const qsizetype end = close < 0 ? s.size() : close + 2;
            // Breaks inside the comment count for the line number but do not set the newline flag.
            line += int(s.mid(i, end - i).count(QLatin1Char('\n')));
            i = end;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            const qsizetype begin = i;
            const int startLine = line;
            for (++i; i < s.size() && s[i] != c; ++i) {
                // The character after a backslash is passed over, so an escaped quote does not end
                // the string.
                if (s[i] == QLatin1Char('\\'))
                    ++i;
                else if (s[i] == QLatin1Char('\n'))
                    ++line;
            }
            ++i;
            add(Token::String, begin, startLine);
        } else if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('$')) {
            const qsizetype begin = i;
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('$')))
                ++i;
            add(Token::Identifier, begin, line);
        } else if (c.isDigit()) {
            const qsizetype begin = i;
            // Letters and dots belong to the number, which keeps 0x1F and 1.5 in one token.
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('.')))
                ++i;
            add(Token::Number, begin, line);
        } else {
            const qsizetype begin = i++;
            add(Token::Punct, begin, line);
        }
    }
    return tokens;
}

struct QmlObject
{
    QString type; // without its module qualifier
    int line = 0;
    // Set for the outermost object and for that of an inline component, the two whose properties
    // are filled in by users elsewhere.
    bool root = false;
    // Bindings and property declarations of the object itself, by name ("text", "ToolTip.text"),
    // with the source of their values.
    QHash<QString, QString> bindings;
};

// Reads the object tree of a QML document, as far as this check needs it: each object's type and
// the values of its own bindings.
class QmlReader
{
public:
    explicit QmlReader(const QString &source) : m_source(source), m_tokens(tokenize(source)) {}

    // An object is listed when its opening brace is read, so parents stand before their children.
    // A further call finds the position at the end and returns the same list.
    QList<QmlObject> objects()
    {
        while (m_at < m_tokens.size()) {
            if (is(m_at, u"import") || is(m_at, u"pragma")) {
                skipLine();
            } else if (objectStartsAt(m_at)) {
                readObject(true);
            } else {
                ++m_at;
            }
        }
        return m_objects;
    }

private:
    // False past the last token, so callers can look ahead without checking the range. A string's
    // text includes its quotes, so a brace within a string does not match one here.
    bool is(qsizetype at, QStringView text) const
    {
        return at < m_tokens.size() && m_tokens[at].text == text;
    }
    bool isIdentifier(qsizetype at) const
    {
        return at < m_tokens.size() && m_tokens[at].kind == Token::Identifier;
    }

    void skipLine()
    {
        // Steps first, because the token it starts on usually has newlineBefore set and would stop
        // the loop at once.
        ++m_at;
        while (m_at < m_tokens.size() && !m_tokens[m_at].newlineBefore)
            ++m_at;
    }

    // Past a dotted name starting at `at`.
    qsizetype pathEnd(qsizetype at) const
    {
        // For "Module.Type {" this goes from Module to Type and returns the index of the brace. If
        // there is no identifier at the start, the index comes back unchanged.
        while (isIdentifier(at) && is(at + 1, u".") && isIdentifier(at + 2))
            at += 2;
        return isIdentifier(at) ? at + 1 : at;
    }

    // "Type {" or "Module.Type {" or "Type on property {".
    bool objectStartsAt(qsizetype at) const
    {
        if (!isIdentifier(at))
            return false;
        const qsizetype end = pathEnd(at);
        // The last part decides: an upper-case letter marks a type, while a lower-case group such
        // as "font {" is not an object.
        if (!m_tokens[end - 1].text.front().isUpper())
            return false;
        if (is(end, u"{"))
            return true;
        return is(end, u"on") && isIdentifier(end + 1) && pathEnd(end + 1) < m_tokens.size()
               && is(pathEnd(end + 1), u"{");
    }

    void skipBalanced()
    {
        // Entered on the opening bracket and left just past its partner. The three kinds of
        // bracket share one counter, and the first token is taken in every case, so a call always
        // moves on.
        int depth = 0;
        do {
            if (is(m_at, u"{") || is(m_at, u"(") || is(m_at, u"["))
                ++depth;
            else if (is(m_at, u"}") || is(m_at, u")") || is(m_at, u"]"))
                --depth;
            ++m_at;
        } while (m_at < m_tokens.size() && depth > 0);
    }

    void readObject(bool root)
    {
        // Only the last part of the name is kept: "C.Label" becomes Label, so the tables below
        // need not know what a file calls its imports.
        const qsizetype typeEnd = pathEnd(m_at);
        QmlObject object{m_tokens[typeEnd - 1].text, m_tokens[m_at].line, root, {}};
        m_at = typeEnd;
        while (!is(m_at, u"{"))
            ++m_at; // "on property"
        ++m_at;
        // The index is kept, not a reference: reading a nested object appends to the list and may
        // move its elements.
        const qsizetype index = m_objects.size();
        m_objects.append(object);

        // Every branch moves on by at least one token, so malformed source still ends the loop.
        while (m_at < m_tokens.size() && !is(m_at, u"}")) {
            if (is(m_at, u";")) {
                ++m_at;
            } else if (is(m_at, u"function")) {
                // Parameters and return type are passed over up to the body, which is then skipped
                // as a whole: braces in script code are blocks or plain objects, not QML objects.
                while (m_at < m_tokens.size() && !is(m_at, u"{"))
                    ++m_at;
                skipBalanced();
            } else if (is(m_at, u"enum")) {
                while (m_at < m_tokens.size() && !is(m_at, u"{"))
                    ++m_at;
                skipBalanced();
            } else if (is(m_at, u"signal")) {
                // A signal has no body and ends with its line.
                skipLine();
            } else if (is(m_at, u"component") && isIdentifier(m_at + 1) && is(m_at + 2, u":")) {
                // Past "component", the name and the colon, to the type of the component's
                // outermost object.
                m_at += 3;
                readObject(true);
            } else if ((is(m_at, u"property") || is(m_at, u"readonly") || is(m_at, u"required")
                        || is(m_at, u"default"))
                       && !is(m_at + 1, u":")) {
                // Passes words such as "readonly" that stand before "property". When one of these
                // words is followed by a colon it is the name of an ordinary binding and does not
                // come here.
                while (m_at < m_tokens.size() && !is(m_at, u"property"))
                    ++m_at;
                // property type name [: value]; the type may be list<T>.
                m_at += 2;
                if (is(m_at, u"<")) {
                    while (m_at < m_tokens.size() && !is(m_at, u">"))
                        ++m_at;
                    ++m_at;
                }
                if (!isIdentifier(m_at))
                    continue;
                const QString name = m_tokens[m_at].text;
                ++m_at;
                // A declaration without a value leaves no entry, so bindings.contains means that a
                // value was given.
                if (is(m_at, u":")) {
                    ++m_at;
                    const QString value = readValue();
                    m_objects[index].bindings.insert(name, value);
                }
            } else if (objectStartsAt(m_at)) {
                readObject(false);
            } else if (isIdentifier(m_at)) {
                // A dotted name is joined into one key, dots included; this is how "ToolTip.text"
                // can be looked up later. A name without a colon after it is passed over.
                const qsizetype end = pathEnd(m_at);
                QString name;
                for (qsizetype t = m_at; t < end; ++t)
                    name += m_tokens[t].text;
                m_at = end;
                if (is(m_at, u":")) {
                    ++m_at;
                    const QString value = readValue();
                    m_objects[index].bindings.insert(name, value);
                }
            } else {
                ++m_at;
            }
        }
        // Past the closing brace, so the caller goes on with the object's next sibling.
        ++m_at;
    }

    // Whether an expression goes on across the line break before token `next`.
    bool continues(qsizetype last, qsizetype next) const
    {
        // The first list is for the token that ends a line, the second for the one that starts the
        // next. Opening brackets are only in the first: "foo(" at the end of a line goes on, but a
        // line that starts with a bracket is something new.
        static const QString operators = QStringLiteral("+-*/%?:&|=!<>,.([{");
        const Token &a = m_tokens[last];
        const Token &b = m_tokens[next];
        if (a.kind == Token::Punct && operators.contains(a.text))
            return true;
        return b.kind == Token::Punct && QStringLiteral("+-*/%?:&|=<>.").contains(b.text);
    }

    // The source of a binding's value; objects inside it are read as objects.
    QString readValue()
    {
        // The object gets its own entry in the list, and the binding keeps just its type, as "Text
        // {}". For contentItem or delegate it is enough to know that one is there.
        if (objectStartsAt(m_at)) {
            const QString type = m_tokens[pathEnd(m_at) - 1].text;
            readObject(false);
            return type + QStringLiteral(" {}");
        }
        const qsizetype first = m_at;
        int depth = 0;
        while (m_at < m_tokens.size()) {
            const Token &t = m_tokens[m_at];
            // A closing bracket at depth 0 belongs to the enclosing object, so it is left for the
            // caller.
            if (depth == 0 && (t.text == u"}" || t.text == u"]" || t.text == u")"))
                break;
            if (depth == 0 && t.text == u";") {
                // The semicolon is taken but does not become part of the value.
                ++m_at;
                return m_source.mid(m_tokens[first].begin, t.begin - m_tokens[first].begin);
            }
            // Inside brackets line breaks are free; outside they end the value unless an operator
            // carries it on. The first token is exempt, since a value may start on the line after
            // its colon.
            if (depth == 0 && m_at > first && t.newlineBefore && !continues(m_at - 1, m_at))
                break;
            // Handles objects inside a value, such as the entries of a states list. readObject
            // takes their braces itself, so depth does not see them.
            if (objectStartsAt(m_at)) {
                readObject(false);
                continue;
            }
            if (t.text == u"{" || t.text == u"(" || t.text == u"[")
                ++depth;
            else if (t.text == u"}" || t.text == u")" || t.text == u"]")
                --depth;
            ++m_at;
        }
        if (m_at == first)
            return {};
        // Cut from the source rather than joined from tokens, so spacing and comments stay. The
        // entries of ownTexts must match this text exactly.
        return m_source.mid(m_tokens[first].begin, m_tokens[m_at - 1].end - m_tokens[first].begin);
    }

    QString m_source;
    QList<Token> m_tokens;
    qsizetype m_at = 0;
    QList<QmlObject> m_objects;
};

// Whether an expression can only ever give text written in the program itself: string and
// number literals, their translations, sums of them, arrays of them, and choices between them.
bool isLiteral(const QList<Token> &t, qsizetype begin, qsizetype end)
{
    // Nothing at all is not a literal, so an empty branch of a choice, or a missing binding passed
    // in as empty text, counts as bound.
    if (begin >= end)
        return false;
    // Gives the index of the partner of the bracket at open, or end when the range holds none;
    // callers take end as a failure.
    const auto matching = [&](qsizetype open) {
        int depth = 0;
        for (qsizetype i = open; i < end; ++i) {
            if (t[i].text == u"(" || t[i].text == u"[" || t[i].text == u"{")
                ++depth;
            else if ((t[i].text == u")" || t[i].text == u"]" || t[i].text == u"}") && --depth == 0)
                return i;
        }
        return end;
    };
    // cond ? a : b — only the outcomes matter.
    for (qsizetype i = begin, depth = 0; i < end; ++i) {
        if (t[i].text == u"(" || t[i].text == u"[")
            ++depth;
        else if (t[i].text == u")" || t[i].text == u"]")
            --depth;
        else if (depth == 0 && t[i].text == u"?") {
            // Finds the colon that belongs to this question mark. In a ? b ? "x" : "y" : "z" the
            // inner mark raises nested to 1, the first colon brings it back to 0, and the second
            // colon is the match. The outcomes are then judged separately, which handles the inner
            // choice by recursion.
            int nested = 0;
            for (qsizetype j = i + 1, d = 0; j < end; ++j) {
                if (t[j].text == u"(" || t[j].text == u"[")
                    ++d;
                else if (t[j].text == u")" || t[j].text == u"]")
                    --d;
                else if (d == 0 && t[j].text == u"?")
                    ++nested;
                else if (d == 0 && t[j].text == u":" && nested-- == 0)
                    return isLiteral(t, i + 1, j) && isLiteral(t, j + 1, end);
            }
            return false;
        }
    }
    // term (+ term)*
    qsizetype i = begin;
    while (i < end) {
        const Token &a = t[i];
        if (a.kind == Token::String) {
            // A template string with a placeholder takes in a value; without one it is as fixed as
            // a quoted string.
            if (a.text.startsWith(QLatin1Char('`')) && a.text.contains(QLatin1String("${")))
                return false;
            ++i;
        } else if (a.kind == Token::Number) {
            ++i;
        } else if (a.text == u"(") {
            const qsizetype close = matching(i);
            if (close >= end || !isLiteral(t, i + 1, close))
                return false;
            i = close + 1;
        } else if (a.text == u"[") {
            const qsizetype close = matching(i);
            if (close >= end)
                return false;
            // Each element must be a literal in its own right. The closing bracket ends the last
            // one, and j > from lets an empty list and a trailing comma pass.
            for (qsizetype from = i + 1, j = i + 1; j <= close; ++j) {
                if ((j == close || t[j].text == u",") && j > from) {
                    if (!isLiteral(t, from, j))
                        return false;
                    from = j + 1;
                }
            }
            i = close + 1;
        } else if ((a.text == u"qsTr" || a.text == u"qsTranslate" || a.text == u"qsTrId") && i + 1 < end
                   && t[i + 1].text == u"(") {
            const qsizetype close = matching(i + 1);
            if (close >= end)
                return false;
            // Every argument a literal: the text, its context, its disambiguation, its count.
            for (qsizetype j = i + 2; j < close; ++j) {
                if (t[j].kind != Token::String && t[j].kind != Token::Number && t[j].text != u",")
                    return false;
            }
            i = close + 1;
        } else {
            return false;
        }
        // A term must be followed by the end or by a plus with another term behind it. This is
        // what rejects qsTr("Hi %1").arg(name): the call itself is fine, but a dot comes next.
        if (i < end) {
            if (t[i].text != u"+")
                return false;
            ++i;
            if (i == end)
                return false;
        }
    }
    return true;
}

// The two indexes cover the whole expression, so leftovers after a literal start also make it
// fail.
bool isLiteral(const QString &expression)
{
    const QList<Token> tokens = tokenize(expression);
    return isLiteral(tokens, 0, tokens.size());
}

// Looks for the names anywhere in the value, so a choice such as cond ? Text.RichText :
// Text.PlainText counts as rich because one of its outcomes is. An explicit AutoText counts too.
bool isRichFormat(const QString &value)
{
    static const QRegularExpression rich(QStringLiteral(R"(\b(RichText|StyledText|AutoText|MarkdownText)\b)"));
    return rich.match(value).hasMatch();
}

// Items that draw `text` themselves and have a `textFormat`. The editors are plain by default;
// bound text still says so, so that the choice never rests on a default.
const QStringList textItems = {QStringLiteral("Text"), QStringLiteral("Label"), QStringLiteral("TextEdit"),
                               QStringLiteral("TextArea")};
// Controls whose style draws their text with a label left at AutoText; a bound text needs a
// content item of their own (which this check then reads like any Text).
const QHash<QString, QString> styledTexts = {
    {QStringLiteral("Button"), QStringLiteral("text")},         {QStringLiteral("ToolButton"), QStringLiteral("text")},
    {QStringLiteral("DelayButton"), QStringLiteral("text")},    {QStringLiteral("CheckBox"), QStringLiteral("text")},
    {QStringLiteral("RadioButton"), QStringLiteral("text")},    {QStringLiteral("Switch"), QStringLiteral("text")},
    {QStringLiteral("ItemDelegate"), QStringLiteral("text")},   {QStringLiteral("CheckDelegate"), QStringLiteral("text")},
    {QStringLiteral("RadioDelegate"), QStringLiteral("text")},  {QStringLiteral("SwitchDelegate"), QStringLiteral("text")},
    {QStringLiteral("SwipeDelegate"), QStringLiteral("text")},  {QStringLiteral("MenuItem"), QStringLiteral("text")},
    {QStringLiteral("TabButton"), QStringLiteral("text")},      {QStringLiteral("MenuBarItem"), QStringLiteral("text")},
    {QStringLiteral("ToolTip"), QStringLiteral("text")},        {QStringLiteral("GroupBox"), QStringLiteral("title")},
    {QStringLiteral("Dialog"), QStringLiteral("title")},        {QStringLiteral("Menu"), QStringLiteral("title")},
};
// These two draw their title outside contentItem, so another property has to be replaced. Types
// not listed here fall back to contentItem.
const QHash<QString, QString> styledTextItems = {
    {QStringLiteral("GroupBox"), QStringLiteral("label")},
    {QStringLiteral("Dialog"), QStringLiteral("header")},
};

// Places that draw markup of our own from bound text, each escaping whatever outside text it
// holds: the assistant's answers go through the chat's markdown renderer, which escapes every
// character of the answer that it does not turn into markup itself.
const QStringList richTextAllowed = {QStringLiteral("Widgets/Ask/ChatBubble.qml")};

// Controls bound to lists and texts that the program itself holds (modes, units, currency codes,
// languages, carriers, tools, choices of a setting, the field's own date text), by file and
// expression: no outside text reaches their style's labels. A control over outside data gets a
// plain-text content item or delegate instead.
const QSet<QPair<QString, QString>> ownTexts = {
    {QStringLiteral("Widgets/Converter/ConverterView.qml"), QStringLiteral("modelData")},
    {QStringLiteral("Widgets/Converter/ConverterView.qml"), QStringLiteral("converter.currencies")},
    {QStringLiteral("Widgets/Converter/ConverterView.qml"), QStringLiteral("converter.categoryTitles")},
    {QStringLiteral("Widgets/Converter/ConverterView.qml"), QStringLiteral("converter.unitSymbols")},
    {QStringLiteral("Widgets/Translate/TranslatePanel.qml"), QStringLiteral("translator.targets")},
    {QStringLiteral("Widgets/Contacts/QuickSendView.qml"), QStringLiteral("modelData")},
    {QStringLiteral("Widgets/FocusTimer/FocusDurationView.qml"), QStringLiteral("view.model.minutesText(modelData)")},
    {QStringLiteral("Widgets/DevTools/DevToolsPanel.qml"), QStringLiteral("tools.toolTitles")},
    {QStringLiteral("Widgets/Deliveries/AddTrackingForm.qml"), QStringLiteral("tracking.carrierOptions")},
    {QStringLiteral("Widgets/Deliveries/ParcelForm.qml"), QStringLiteral("form.addLabel")},
    {QStringLiteral("Settings/AppearanceSettings.qml"), QStringLiteral("modelData.title")},
    {QStringLiteral("Settings/SegmentedPicker.qml"), QStringLiteral("modelData.title")},
    {QStringLiteral("Settings/FormPicker.qml"), QStringLiteral("row.options")},
    {QStringLiteral("Bar/DateTimeField.qml"), QStringLiteral("fieldModel.text")},
};

// Returns one line per problem, in the order of the objects, and one object can give several. file
// is both the prefix of the message and the key into the exception tables, so it must be relative
// to the src folder and use forward slashes.
QStringList problemsIn(const QString &file, const QString &source)
{
    QStringList problems;
    const auto bound = [&](const QmlObject &o, const QString &name) {
        const QString value = o.bindings.value(name);
        // The contains check comes first because a missing binding reads as empty text, which
        // isLiteral would call bound.
        return o.bindings.contains(name) && !isLiteral(value) && !ownTexts.contains({file, value});
    };
    const auto report = [&](const QmlObject &o, const QString &what) {
        problems.append(QStringLiteral("%1:%2: %3 %4").arg(file).arg(o.line).arg(o.type, what));
    };
    for (const QmlObject &o : QmlReader(source).objects()) {
        const QString format = o.bindings.value(QStringLiteral("textFormat"));
        if (isRichFormat(format) && !richTextAllowed.contains(file)) {
            // A missing text is empty here and so counts as bound: an item set to draw markup is
            // reported even if its text is given from elsewhere.
            const QString text = o.bindings.value(QStringLiteral("text"));
            if (!isLiteral(text))
                report(o, QStringLiteral("draws bound text as markup"));
        }
        if (textItems.contains(o.type)) {
            // Within this block the name hides the lambda above, and ownTexts is not consulted: a
            // plain text item can simply state its format, so it gets no exceptions by expression.
            const bool bound = o.bindings.contains(QStringLiteral("text"))
                                   ? !isLiteral(o.bindings.value(QStringLiteral("text")))
                                   : o.root; // a component made of a Text is given its text by its users
            // Only an absent format is reported here; a rich one has already been handled above.
            if (bound && format.isEmpty())
                report(o, QStringLiteral("shows bound text without textFormat: Text.PlainText"));
        }
        if (const auto it = styledTexts.constFind(o.type); it != styledTexts.constEnd()) {
            const QString contentItem = styledTextItems.value(o.type, QStringLiteral("contentItem"));
            // With a content item of its own the control passes, and that item is checked as an
            // object in its own right.
            if (bound(o, *it) && !o.bindings.contains(contentItem))
                report(o, QStringLiteral("lets its style draw bound %1 (give it a plain-text %2)").arg(*it, contentItem));
        }
        // Asked of every type, because ToolTip.text can be attached to any item.
        if (bound(o, QStringLiteral("ToolTip.text")))
            report(o, QStringLiteral("shows a bound ToolTip.text (give it a ToolTip with a plain-text contentItem)"));
        if (o.type == u"ComboBox" && bound(o, QStringLiteral("model")) && !o.bindings.contains(QStringLiteral("delegate")))
            report(o, QStringLiteral("lists a bound model with the style's delegate (give it a plain-text delegate)"));
    }
    return problems;
}

TEST(QmlTextFormat, ReadsBindingsAndLiterals)
{
    const QString source = QStringLiteral(R"(import QtQuick
import QtQuick.Controls as C
// Text { text: commented }
Item {
    property string label: "x"
    function f() { return { a: Text } }
    Behavior on opacity { NumberAnimation { duration: 1 } }
    Text { text: qsTr("Plain"); color: "red" }
    C.Label {
        text: cond
              ? "a"
              : other
        textFormat: Text.PlainText
    }
    Repeater {
        model: [1, 2]
        delegate: Text { text: modelData }
    }
    onClicked: { if (x) { y() } }
    states: [ State { name: "a" }, State { name: "b" } ]
})");
    const QList<QmlObject> objects = QmlReader(source).objects();
    QStringList types;
    for (const QmlObject &o : objects)
        types.append(o.type);
    // The commented-out Text and the object returned by f leave no entry, while objects behind
    // "on", in a binding and in a list do.
    EXPECT_EQ(types, QStringList({"Item", "Behavior", "NumberAnimation", "Text", "Label", "Repeater", "Text", "State", "State"}));
    EXPECT_EQ(objects[3].bindings.value("text"), QStringLiteral(R"(qsTr("Plain"))"));
    EXPECT_EQ(objects[3].bindings.value("color"), QStringLiteral(R"("red")"));
    // The value covers three lines, because the second and third start with "?" and ":", and it
    // stops before textFormat, which starts a line without an operator.
    EXPECT_TRUE(objects[4].bindings.value("text").endsWith("other"));
    EXPECT_EQ(objects[4].bindings.value("textFormat"), "Text.PlainText");
    EXPECT_EQ(objects[6].bindings.value("text"), "modelData");
    EXPECT_EQ(objects[0].bindings.value("label"), "\"x\"");
    // Comments and the value spread over several lines have to be counted for this to come out
    // right.
    EXPECT_EQ(objects[8].line, 20);

    struct Case
    {
        const char *expression;
        bool literal;
    };
    const Case cases[] = {
        {R"("a")", true},
        {R"(qsTr("a") + " · " + 'b')", true},
        {R"(qsTr("%n items", "", 2))", true},
        {R"(on ? qsTr("Pause") : (busy ? "…" : "Play"))", true},
        {R"(["a", qsTr("b"), 3])", true},
        {"42", true},
        {"", false},
        {"name", false},
        {R"(qsTr("Hi %1").arg(name))", false},
        {R"("a" + name)", false},
        {R"(qsTr(name))", false},
        {R"(on ? "a" : name)", false},
        {R"([name])", false},
        {"`a ${name}`", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isLiteral(QString::fromUtf8(c.expression)), c.literal) << c.expression;
}

TEST(QmlTextFormat, FindsOutsideTextThatCouldBeDrawnAsMarkup)
{
    // The made-up file name is in none of the exception tables, so the rules apply in full.
    const QStringList problems = problemsIn(QStringLiteral("X.qml"), QStringLiteral(R"(import QtQuick
import QtQuick.Controls
Item {
    Text { text: qsTr("Literal") }
    Text { text: model.name; textFormat: Text.PlainText }
    Text { text: model.name }
    Label { text: "Literal " + qsTr("text"); textFormat: Text.StyledText }
    Text { text: model.name; textFormat: Text.RichText }
    Button { text: model.name }
    Button { text: model.name; contentItem: Text { text: parent.text; textFormat: Text.PlainText } }
    CheckBox { text: qsTr("Literal") }
    Item { ToolTip.text: model.name }
    ComboBox { model: ["a", "b"] }
    ComboBox { model: names }
    GroupBox { title: model.name }
})"));
    // Literal texts, the item with PlainText, the literal list and the button with its own content
    // item are absent. The line numbers count from the sample's first import.
    EXPECT_EQ(problems, QStringList({
                            "X.qml:6: Text shows bound text without textFormat: Text.PlainText",
                            "X.qml:8: Text draws bound text as markup",
                            "X.qml:9: Button lets its style draw bound text (give it a plain-text contentItem)",
                            "X.qml:12: Item shows a bound ToolTip.text (give it a ToolTip with a plain-text contentItem)",
                            "X.qml:14: ComboBox lists a bound model with the style's delegate (give it a plain-text delegate)",
                            "X.qml:15: GroupBox lets its style draw bound title (give it a plain-text label)",
                        }));
    // A component made of a Text is given its text by its users.
    EXPECT_EQ(problemsIn(QStringLiteral("Y.qml"), QStringLiteral("import QtQuick\nText { font.pixelSize: 3 }")).size(), 1);
}

TEST(QmlTextFormat, ProgramDrawsNoBoundTextAsMarkup)
{
    // The trailing slash matters: cutting off root's length below then leaves paths such as
    // "Bar/DateTimeField.qml", the form used in the tables.
    const QString root = QStringLiteral(TAMSEL_SOURCE_DIR "/src/");
    QStringList problems;
    int files = 0;
    for (QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        problems += problemsIn(file.fileName().mid(root.size()), QString::fromUtf8(file.readAll()));
        ++files;
    }
    // A wrong folder would yield no files and therefore no problems; this keeps the test from
    // passing on nothing.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " places:\n" << problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace
