/*
 * Filters the character list by the query and the control switch, and turns the result into rows
 * for QML. Nothing filtered is stored: each setter announces the rows as changed, and the next
 * read computes them again. copy works on the code alone, and the footer is worded from the code
 * copied last.
 */
#include "Widgets/Ascii/AsciiTable.h"

#include <QVariantMap>

#include "Platform/ClipboardWriter.h"

AsciiTable::AsciiTable(QObject *parent)
    : QObject(parent)
{
}

void AsciiTable::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    emit rowsChanged();
}

void AsciiTable::setShowsControl(bool shows)
{
    if (shows == m_showsControl)
        return;
    m_showsControl = shows;
    emit showsControlChanged();
    emit rowsChanged();
}

QList<AsciiCharacter> AsciiTable::characters() const
{
    QList<AsciiCharacter> list;
    for (const AsciiCharacter &c : AsciiCharacter::all()) {
        // With control characters hidden, a query that names one, such as "tab", does not bring it
        // back.
        if ((m_showsControl || !c.isControl()) && c.matches(m_query))
            list.append(c);
    }
    return list;
}

QVariantList AsciiTable::rows() const
{
    QVariantList list;
    for (const AsciiCharacter &c : characters()) {
        list.append(QVariantMap{
            {QStringLiteral("code"), c.code},
            {QStringLiteral("glyph"), c.glyph()},
            {QStringLiteral("dec"), QString::number(c.code)},
            {QStringLiteral("hex"), c.hex()},
            {QStringLiteral("oct"), c.octal()},
            {QStringLiteral("html"), c.html()},
            {QStringLiteral("name"), c.name()},
            {QStringLiteral("control"), c.isControl()},
        });
    }
    return list;
}

QString AsciiTable::debugForm(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        // A copied double quote therefore shows as "\"" in the footer.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('\''))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString AsciiTable::footer() const
{
    if (m_copied < 0)
        return tr("Click a row to copy the character.");
    //: %1 is the character or code that was copied, such as “0x7E”.
    return tr("Copied %1").arg(debugForm(AsciiCharacter{m_copied}.copyText()));
}

void AsciiTable::copy(int code)
{
    // Keeps the control table's index in range, and -1 free to mean that nothing was copied yet.
    if (code < 0 || code > 127)
        return;
    ClipboardWriter::shared().setText(AsciiCharacter{code}.copyText());
    // The clipboard is written even for the row already marked, since another program may have
    // replaced its contents; just the signal is spared.
    if (code == m_copied)
        return;
    m_copied = code;
    emit copiedChanged();
}
