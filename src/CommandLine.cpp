/*
 * Turns the program's arguments into one action plus flags, and translates actions to and from bus
 * method names. A single table ties each action to its option and its method, and the parser and
 * the name lookups all read it, so a new action needs a row there. The usage text and the message
 * about conflicting options are written by hand and have to be kept in step with it.
 */
#include "CommandLine.h"

#include <array>
#include <algorithm>

namespace {

struct Option
{
    const char *flag;
    AppAction action;
    const char *method;
};

// The plain start (no option) shows the bar; it has a method but no option.
constexpr std::array<Option, 5> options{{
    {nullptr, AppAction::ShowBar, "ShowBar"},
    {"--toggle-bar", AppAction::ToggleBar, "ToggleBar"},
    {"--show-quick-send", AppAction::ShowQuickSend, "ShowQuickSend"},
    {"--show-ask", AppAction::ShowAsk, "ShowAsk"},
    {"--quit", AppAction::Quit, "Quit"},
}};

// Starts from a fresh value, so a help or install flag read before the bad argument is dropped.
CommandLine failed(const QString &error)
{
    CommandLine line;
    line.error = error;
    return line;
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    // Kept apart from line.action, whose default ShowBar could not be told from a choice the user
    // made.
    std::optional<AppAction> chosen;
    for (const QString &argument : arguments) {
        // Parsing goes on after this, so an unknown argument later in the list still gives an
        // error instead of the help.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
            continue;
        }
        if (argument == QLatin1String("--install-desktop-entry")) {
            line.installDesktopEntry = true;
            continue;
        }
        const auto option = std::find_if(options.begin(), options.end(), [&](const Option &o) {
            // The null check keeps the ShowBar row out of the search: a null flag would compare
            // equal to an empty argument. As it is, an empty argument is reported as unknown.
            return o.flag && argument == QLatin1String(o.flag);
        });
        if (option == options.end())
            return failed(QStringLiteral("unknown argument: %1").arg(argument));
        // Two different actions at once would leave one of them silently undone.
        if (chosen && *chosen != option->action)
            return failed(QStringLiteral("only one of --toggle-bar, --show-quick-send, --show-ask "
                                         "and --quit at a time"));
        chosen = option->action;
    }
    // Checked after the loop so that the order of the arguments makes no difference. Repeating one
    // action, as in "--quit --quit", passes the loop, while "--toggle-bar --quit" does not.
    if (line.installDesktopEntry && chosen)
        return failed(QStringLiteral("--install-desktop-entry takes no other option"));
    line.action = chosen.value_or(AppAction::ShowBar);
    return line;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: tamsel [option]\n"
        "Starts the bar, or hands the option to the bar that is already running.\n"
        "  (none)                   show the bar\n"
        "  --toggle-bar             show or hide the bar\n"
        "  --show-quick-send        show the bar and open Quick Send\n"
        "  --show-ask               show the bar and open Ask\n"
        "  --quit                   quit the running bar\n"
        "  --install-desktop-entry  install the desktop entry app.tamsel.Tamsel.desktop\n"
        "  -h, --help               show this text\n");
}

namespace InstanceMethods {

// Gives an empty string for an action without a row in the table.
QString name(AppAction action)
{
    for (const Option &o : options)
        if (o.action == action)
            return QLatin1String(o.method);
    return {};
}

// The reverse of name: the match is exact and case-sensitive, and an unknown method gives nothing
// instead of falling back to ShowBar.
std::optional<AppAction> action(const QString &method)
{
    for (const Option &o : options)
        if (method == QLatin1String(o.method))
            return o.action;
    return std::nullopt;
}

QStringList all()
{
    QStringList names;
    for (const Option &o : options)
        names << QLatin1String(o.method);
    return names;
}

} // namespace InstanceMethods
