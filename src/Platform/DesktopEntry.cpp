/*
 * Turns the bytes of a .desktop file into a DesktopEntry, and an Exec string into a program with
 * its arguments. parse() collects the keys of one group into a hash and fills the struct from it,
 * undoing the string escapes on the way. Exec therefore goes through two layers: those escapes
 * first, then the quoting rules in split(). expand() runs only after the split, so a target
 * holding spaces or quotes cannot break into several arguments. No state is kept between calls,
 * and unusable input gives an empty optional.
 */
#include "Platform/DesktopEntry.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// The string type's escapes: \s \n \t \r \\. Others stay as written.
QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out.append(QLatin1Char(' ')); break;
        case 'n': out.append(QLatin1Char('\n')); break;
        case 't': out.append(QLatin1Char('\t')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        case '\\': out.append(QLatin1Char('\\')); break;
        // The backslash of an unknown pair stays, so `\"` in an Exec value still reaches split()
        // as an escaped quote.
        default:
            out.append(c);
            out.append(next);
        }
    }
    return out;
}

// "de_CH.UTF-8@euro" -> the keys to try, most specific first: de_CH@euro, de_CH, de@euro, de.
QStringList localeKeys(const QString &language)
{
    QString lang = language;
    QString modifier;
    // The modifier is cut off first because it stands behind the encoding; truncating at the dot
    // before this would lose it.
    if (const qsizetype at = lang.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = lang.mid(at);
        lang.truncate(at);
    }
    if (const qsizetype dot = lang.indexOf(QLatin1Char('.')); dot >= 0)
        lang.truncate(dot);
    if (lang.isEmpty() || lang == QLatin1String("C") || lang == QLatin1String("POSIX"))
        return {};
    QString country;
    if (const qsizetype underscore = lang.indexOf(QLatin1Char('_')); underscore >= 0) {
        country = lang.mid(underscore);
        lang.truncate(underscore);
    }
    QStringList keys;
    if (!country.isEmpty() && !modifier.isEmpty())
        keys << lang + country + modifier;
    if (!country.isEmpty())
        keys << lang + country;
    if (!modifier.isEmpty())
        keys << lang + modifier;
    keys << lang;
    return keys;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray &bytes, const QString &language)
{
    // Stateless makes a sequence cut off at the end of the bytes an error. decode() converts
    // lazily, so storing its result as a QString is what makes hasError() meaningful afterwards.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0)))
        return std::nullopt;

    bool inGroup = false;
    bool seenGroup = false;
    QHash<QString, QString> values;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Any other group header ends the reading of keys, so the Exec lines of action groups
        // never stand in for the application's own.
        if (line.startsWith(QLatin1Char('['))) {
            // Only the first [Desktop Entry] group counts; a repeated one is not read again.
            inGroup = !seenGroup && line == QLatin1String("[Desktop Entry]");
            seenGroup = seenGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        // The first value of a repeated key wins. Trimming comes before unescaping, so a space
        // written as \s at either end survives.
        if (!values.contains(key))
            values.insert(key, unescape(line.mid(eq + 1).trimmed()));
    }
    if (!seenGroup)
        return std::nullopt;

    const auto boolean = [&values](const char *key) {
        return values.value(QLatin1String(key)) == QLatin1String("true");
    };
    DesktopEntry entry;
    entry.type = values.value(QStringLiteral("Type"));
    entry.name = values.value(QStringLiteral("Name"));
    // An empty translation is passed over for the next, less specific key; when none fits, the
    // unlocalised Name set above remains.
    for (const QString &key : localeKeys(language)) {
        const auto it = values.constFind(QStringLiteral("Name[%1]").arg(key));
        if (it != values.constEnd() && !it->isEmpty()) {
            entry.name = *it;
            break;
        }
    }
    entry.icon = values.value(QStringLiteral("Icon"));
    entry.exec = values.value(QStringLiteral("Exec"));
    entry.tryExec = values.value(QStringLiteral("TryExec"));
    entry.path = values.value(QStringLiteral("Path"));
    entry.startupWmClass = values.value(QStringLiteral("StartupWMClass"));
    entry.hidden = boolean("Hidden");
    entry.noDisplay = boolean("NoDisplay");
    return entry;
}

namespace ExecLine {

// inArgument is tracked apart from current because an argument may be empty: `a "" b` gives three
// arguments, the middle one empty.
std::optional<QStringList> split(const QString &exec)
{
    QStringList args;
    QString current;
    bool inArgument = false;
    const qsizetype n = exec.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = exec[i];
        if (isBlank(c) || c == QLatin1Char('\n')) {
            if (inArgument)
                args.append(std::exchange(current, QString()));
            inArgument = false;
            ++i;
        } else if (c == QLatin1Char('"')) {
            // Quotes do not end an argument, they only change how characters are read: `a"b c"d`
            // is the single argument `ab cd`.
            inArgument = true;
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt;
                const QChar q = exec[i];
                if (q == QLatin1Char('"')) {
                    ++i;
                    break;
                }
                if (q == QLatin1Char('\\')) {
                    if (i + 1 >= n)
                        return std::nullopt;
                    const QChar next = exec[i + 1];
                    // Inside quotes a backslash escapes only these four.
                    if (next == QLatin1Char('"') || next == QLatin1Char('`') || next == QLatin1Char('$')
                        || next == QLatin1Char('\\')) {
                        current.append(next);
                        i += 2;
                        continue;
                    }
                }
                current.append(q);
                ++i;
            }
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 >= n)
                return std::nullopt;
            current.append(exec[i + 1]);
            inArgument = true;
            i += 2;
        } else {
            current.append(c);
            inArgument = true;
            ++i;
        }
    }
    if (inArgument)
        args.append(current);
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    return args;
}

QStringList expand(const QStringList &arguments, const QList<QUrl> &targets)
{
    QStringList urls;
    QStringList files;
    for (const QUrl &target : targets) {
        urls.append(target.isLocalFile() ? QString::fromUtf8(QUrl::fromLocalFile(target.toLocalFile()).toEncoded())
                                         : QString::fromUtf8(target.toEncoded()));
        // files can be shorter than urls, so %f means the first local file, not always the first
        // target: with a mailto: address and then /tmp/b, %u gives the address and %f gives
        // /tmp/b.
        if (target.isLocalFile())
            files.append(target.toLocalFile());
    }

    QStringList out;
    for (const QString &arg : arguments) {
        // Only an argument that is exactly %U or %F can become several, or none without targets.
        // Inside longer text, as in `--open=%U`, the loop below puts in just the first.
        if (arg == QLatin1String("%U")) {
            out.append(urls);
            continue;
        }
        if (arg == QLatin1String("%F")) {
            out.append(files);
            continue;
        }
        QString expanded;
        bool hadCode = false;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] != QLatin1Char('%') || i + 1 == arg.size()) {
                expanded.append(arg[i]);
                continue;
            }
            const QChar code = arg[++i];
            if (code == QLatin1Char('%')) {
                expanded.append(QLatin1Char('%'));
                continue;
            }
            hadCode = true;
            if ((code == QLatin1Char('u') || code == QLatin1Char('U')) && !urls.isEmpty())
                expanded.append(urls.first());
            else if ((code == QLatin1Char('f') || code == QLatin1Char('F')) && !files.isEmpty())
                expanded.append(files.first());
        }
        // hadCode tells a vanished code from an argument written empty: `%i` is removed, `""`
        // stays, and `--file=%f` without a file is passed as `--file=`.
        if (hadCode && expanded.isEmpty())
            continue;
        out.append(expanded);
    }
    return out;
}

std::optional<QStringList> command(const QString &exec, const QList<QUrl> &targets)
{
    const auto args = split(exec);
    if (!args)
        return std::nullopt;
    QStringList expanded = expand(*args, targets);
    // Checked again after split() because expansion can leave nothing: a line of only `%f` without
    // a local file has no program.
    if (expanded.isEmpty() || expanded.first().isEmpty())
        return std::nullopt;
    return expanded;
}

} // namespace ExecLine
