// Calendar and contact files that other programs' authors wrote, as Debian installs them with
// the calendar server's installed tests and the Python icalendar library's tests: every file goes
// through our readers, is read within a bound, and yields its titles and names as they read.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <time.h>

#include "Platform/AddressBook.h"
#include "Platform/IcsCalendar.h"

namespace {

const QString serverTests = QStringLiteral("/usr/libexec/evolution-data-server/installed-tests");
const QString libraryTests = QStringLiteral("/usr/lib/python3/dist-packages/icalendar/tests");

// One file may take this much of this thread's CPU (sanitizers and -O0 included).
constexpr qint64 kFileBoundMs = 3000;

qint64 cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        out.append(dir.filePath(name));
    return out;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file escape left in a text: `\,` `\;` `\n` `\N` `\\`.
bool holdsEscape(const std::optional<QString> &text)
{
    static const QRegularExpression escape(QStringLiteral(R"(\\[,;nN\\])"));
    return text && escape.match(*text).hasMatch();
}

// What a file's events must yield, read with libical's own typed getters: each titled event that
// is not cancelled, with its start's day in UTC and its title.
struct Expected
{
    QDate day;
    QString title;
};

QList<Expected> titledEvents(const QByteArray &ics)
{
    QList<Expected> out;
    icalerror_set_errors_are_fatal(0);
    icalcomponent *root = icalparser_parse_string(ics.constData());
    if (!root)
        return out;
    const auto visit = [&](icalcomponent *c) {
        const char *summary = icalcomponent_get_summary(c);
        icalproperty *start = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
        icalproperty *status = icalcomponent_get_first_property(c, ICAL_STATUS_PROPERTY);
        if (!summary || !*summary || !start || (status && icalproperty_get_status(status) == ICAL_STATUS_CANCELLED))
            return;
        const icaltimetype t = icalproperty_get_dtstart(start);
        const QDate day(t.year, t.month, t.day);
        if (day.isValid())
            out.append({day, QString::fromUtf8(summary)});
    };
    if (icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT)
        visit(root);
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT))
        visit(c);
    icalcomponent_free(root);
    return out;
}

TEST(ReaderCorpora, CalendarFilesOfOtherPrograms)
{
    const QStringList files = filesIn(serverTests + QStringLiteral("/components"), QStringLiteral("*.ics"))
                              + filesIn(libraryTests, QStringLiteral("*.ics"));
    if (files.isEmpty())
        GTEST_SKIP() << "the corpora are not installed (packages evolution-data-server-tests and "
                        "python3-icalendar; scripts/setup.sh installs them)";
    const CalendarInfo calendar{QStringLiteral("c"), QStringLiteral("C"), {}};
    int events = 0, tasks = 0;
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray ics = contents(path);
        const qint64 started = cpuMs();
        // A window of a day either side of each titled event's start, in UTC: wherever the file
        // puts its dates, the event must be listed with its title.
        for (const Expected &e : titledEvents(ics)) {
            const QDateTime from = e.day.addDays(-1).startOfDay(QTimeZone::utc());
            const QList<CalendarEvent> read = IcsCalendar::events(ics, from, from.addDays(3), QStringLiteral("f"),
                                                                  calendar, QTimeZone::utc());
            const bool listed = std::any_of(read.begin(), read.end(),
                                            [&](const CalendarEvent &r) { return r.title == e.title; });
            EXPECT_TRUE(listed) << "not listed: " << e.title.toStdString() << " on "
                                << e.day.toString(Qt::ISODate).toStdString();
            for (const CalendarEvent &r : read) {
                EXPECT_FALSE(holdsEscape(r.title)) << r.title->toStdString();
                EXPECT_FALSE(holdsEscape(r.location)) << r.location->toStdString();
            }
            events += int(read.size());
        }
        for (const Reminder &r : IcsCalendar::openTasks(ics, QStringLiteral("f"), calendar, QTimeZone::utc())) {
            EXPECT_FALSE(holdsEscape(r.title)) << r.title->toStdString();
            ++tasks;
        }
        EXPECT_LT(cpuMs() - started, kFileBoundMs);
    }
    std::cout << files.size() << " calendar files, " << events << " events listed, " << tasks << " open tasks\n";
}

TEST(ReaderCorpora, ContactFilesOfOtherPrograms)
{
    const QStringList files = filesIn(serverTests + QStringLiteral("/vcards"), QStringLiteral("*.vcf"));
    if (files.isEmpty())
        GTEST_SKIP() << "the corpus is not installed (package evolution-data-server-tests; scripts/setup.sh "
                        "installs it)";
    int cards = 0, named = 0;
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const qint64 started = cpuMs();
        for (const AddressCard &card : AddressBook::parseVCards(contents(path))) {
            ++cards;
            for (const QString &name : {card.formattedName, card.givenName, card.familyName, card.organisation})
                EXPECT_FALSE(holdsEscape(name)) << name.toStdString();
            if (!card.formattedName.isEmpty() || !card.givenName.isEmpty() || !card.familyName.isEmpty())
                ++named;
        }
        EXPECT_LT(cpuMs() - started, kFileBoundMs);
    }
    // Every file holds one card.
    EXPECT_EQ(cards, files.size());
    std::cout << files.size() << " contact files, " << cards << " cards, " << named << " with a name\n";
}

} // namespace
