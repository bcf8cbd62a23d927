/*
 * Checks the JSON storage of six record types, from single fields up to whole lists, and also how
 * a project works out its completion and next step. Most tests follow one of two paths: records
 * are encoded to bytes, decoded and compared, or hand-written JSON text is parsed and passed to a
 * type's fromJson. Failure has two shapes: an empty optional when encoding or a single decode
 * fails, and a dropped flag beside whatever could still be read. The tests share no state, so they
 * can run in any order.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "RecordCoding.h"
#include "Widgets/Bookmarks/Bookmark.h"
#include "Widgets/Contacts/FavoriteContact.h"
#include "Widgets/Deliveries/TrackedParcel.h"
#include "Widgets/Habits/Habit.h"
#include "Widgets/Projects/ProjectItem.h"
#include "Widgets/Todos/TodoItem.h"

using namespace RecordCoding;

namespace {

// Fixing the zone to UTC keeps expected values independent of the machine's local time zone. The
// millisecond argument lets tests cover fractions of a second.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), QTimeZone::utc());
}

// Returns nullopt both when the text is not valid JSON and when the record refuses it. A typing
// error in a test's JSON therefore looks just like a refusal, so text meant to be refused must
// still be well-formed.
template <typename R>
std::optional<R> decodeText(const char *text)
{
    const std::optional<QJsonValue> value = parse(QByteArray(text));
    if (!value)
        return std::nullopt;
    return R::fromJson(*value);
}

// ASSERT_TRUE returns from this helper only, not from the calling test, so later round trips still
// run after a failure. It also guards the dereference of text below.
template <typename R>
void expectListRoundTrip(const QList<R> &records)
{
    const std::optional<QByteArray> text = encodeList(records);
    ASSERT_TRUE(text.has_value());
    const DecodedList<R> back = decodeList<R>(*text);
    // Checked apart from the records because dropped tells whether something was lost on reading.
    // The encoded text is streamed so that a failure shows what was stored.
    EXPECT_FALSE(back.dropped) << text->constData();
    EXPECT_EQ(back.records, records) << text->constData();
}

} // namespace

TEST(RecordCoding, EveryRecordSurvivesTheStoredForm)
{
    ProjectItem full;
    full.name = QStringLiteral("Website");
    full.nextStep = QStringLiteral("Ship it");
    full.progress = 35;
    full.colorIndex = 3;
    full.updated = utc(2025, 3, 9, 14, 30, 5, 250); // fraction of a second must survive
    full.tasks = {ProjectTask{QUuid::createUuid(), QStringLiteral("Draft"), true},
                  ProjectTask{QUuid::createUuid(), QStringLiteral("Review"), false}};
    // Apart from its name, this project keeps its defaults, so the round trip also requires a
    // default-constructed project to be encodable, including its updated date. A null name may
    // come back as an empty one, since QString compares the two as equal.
    ProjectItem empty;
    empty.name = QString();
    expectListRoundTrip(QList<ProjectItem>{full, empty});

    TrackedParcel bare;
    bare.number = QStringLiteral("1Z999");
    bare.title = QStringLiteral("Shoes");
    bare.added = utc(2024, 12, 24, 8, 0, 0, 1);
    // The copy shares the values of bare and then fills in the optional fields, so one list covers
    // a parcel with them unset and one with them set.
    TrackedParcel reported = bare;
    reported.id = QUuid::createUuid();
    reported.carrier = KnownCarrier::usps;
    reported.status = QStringLiteral("In transit");
    reported.events = {TrackedEvent{QStringLiteral("Picked up"), QStringLiteral("Mon 9:00"),
                                    QStringLiteral("Milano")},
                       TrackedEvent{QStringLiteral("Sorted"), std::nullopt, std::nullopt}};
    reported.expected = QStringLiteral("Tomorrow");
    // Stored as a negative number of seconds with a fraction, so this fails if the conversion
    // rounds or truncates to whole seconds.
    reported.updated = utc(1999, 5, 1, 23, 59, 59, 999); // before the reference date
    expectListRoundTrip(QList<TrackedParcel>{bare, reported});

    expectListRoundTrip(QList<Habit>{
        Habit{QUuid::createUuid(), QStringLiteral("Run"),
              {QStringLiteral("2025-01-02"), QStringLiteral("2025-01-01")}},
        Habit{QUuid::createUuid(), QStringLiteral("Read"), {}}});
    // The non-ASCII letter in the address must survive being written to bytes and read back.
    expectListRoundTrip(QList<Bookmark>{
        Bookmark{QUuid::createUuid(), QStringLiteral("Docs"), QStringLiteral("https://e.org/ä?q=1")}});
    expectListRoundTrip(QList<TodoItem>{TodoItem{QUuid::createUuid(), QStringLiteral("Milk"), true},
                                        TodoItem{QUuid::createUuid(), QString(), false}});

    // An optional record has two valid states, nothing and a value, and neither may be reported as
    // dropped.
    for (const std::optional<FavoriteContact> &contact :
         {std::optional<FavoriteContact>(), std::optional<FavoriteContact>(FavoriteContact{
                                                QStringLiteral("Ada"), QStringLiteral("+39 1"), std::nullopt})}) {
        const std::optional<QByteArray> text = encodeOptionalRecord(contact);
        ASSERT_TRUE(text);
        const DecodedRecord<FavoriteContact> back = decodeOptionalRecord<FavoriteContact>(*text);
        EXPECT_FALSE(back.dropped);
        EXPECT_EQ(back.record, contact);
    }
    // An unset record is written as the JSON literal null, not as empty text, which is how reading
    // can tell "nothing chosen" from damaged data.
    EXPECT_EQ(encodeOptionalRecord(std::optional<FavoriteContact>()), QByteArray("null"));
}

TEST(RecordCoding, WrittenFormUsesReferenceSecondsUpperCaseIdsAndLeavesOutEmptyOptionals)
{
    TrackedParcel parcel;
    parcel.id = QUuid::fromString(QStringLiteral("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b"));
    parcel.number = QStringLiteral("X");
    // One and a half seconds after the start of 2001 in UTC, the moment stored dates count from,
    // so the expected number is 1.5. Halves are exact in binary, which is why plain EXPECT_EQ is
    // enough for the double.
    parcel.added = utc(2001, 1, 1, 0, 0, 1, 500);
    const QJsonObject json = parcel.toJson();

    EXPECT_EQ(json.value(QStringLiteral("id")).toString(),
              QStringLiteral("6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B"));
    EXPECT_EQ(json.value(QStringLiteral("added")).toDouble(), 1.5);
    EXPECT_EQ(json.value(QStringLiteral("title")).toString(), QString()); // empty but written
    EXPECT_TRUE(json.value(QStringLiteral("events")).isArray());
    // Unset optionals must be absent from the object, not written as null. Reading is more lenient
    // and accepts null for them as well.
    for (const char *key : {"carrier", "status", "expected", "updated"})
        EXPECT_FALSE(json.contains(QLatin1String(key))) << key;

    parcel.carrier = KnownCarrier::poste;
    // One minute before the reference moment, hence -60.
    parcel.updated = utc(2000, 12, 31, 23, 59, 0);
    const QJsonObject withOptionals = parcel.toJson();
    EXPECT_EQ(withOptionals.value(QStringLiteral("carrier")).toString(), QStringLiteral("poste"));
    EXPECT_EQ(withOptionals.value(QStringLiteral("updated")).toDouble(), -60.0);
}

TEST(RecordCoding, StrictRecordsRefuseMissingOrMistypedFields)
{
    // The decoder is stored as a std::function returning bool, so one table can mix record types
    // whose fromJson results have different types.
    struct Case
    {
        const char *what;
        std::function<bool(const char *)> decodes;
        const char *json;
        bool expected;
    };
    // Wraps each lambda, which has its own unique type, in the one function type that the table
    // holds.
    auto with = [](auto decoder) { return std::function<bool(const char *)>(decoder); };
    auto task = with([](const char *j) { return decodeText<ProjectTask>(j).has_value(); });
    auto parcel = with([](const char *j) { return decodeText<TrackedParcel>(j).has_value(); });
    auto event = with([](const char *j) { return decodeText<TrackedEvent>(j).has_value(); });
    auto habit = with([](const char *j) { return decodeText<Habit>(j).has_value(); });
    auto bookmark = with([](const char *j) { return decodeText<Bookmark>(j).has_value(); });
    auto todo = with([](const char *j) { return decodeText<TodoItem>(j).has_value(); });
    auto contact = with([](const char *j) { return decodeText<FavoriteContact>(j).has_value(); });

// Adjacent string literals are joined by the compiler, so these macros splice shared fields into a
// case. Neither includes the braces, which lets a case append further keys after PARCEL. PARCEL
// expands ID where it is used, so both must stay defined until the table ends.
#define ID "\"id\":\"6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b\""
#define PARCEL ID ",\"number\":\"1\",\"title\":\"t\",\"added\":1.5,\"events\":[]"
    // Values are not converted: 0 is no substitute for false, and null does not satisfy a required
    // field, though it counts as unset for an optional one. Unknown keys are ignored, while an
    // unknown carrier or a single bad event refuses the whole parcel. An id in braces is refused
    // although QUuid itself can parse that form.
    const Case cases[] = {
        {"task complete", task, "{" ID ",\"title\":\"a\",\"isDone\":false}", true},
        {"task without isDone", task, "{" ID ",\"title\":\"a\"}", false},
        {"task isDone as number", task, "{" ID ",\"title\":\"a\",\"isDone\":0}", false},
        {"task title null", task, "{" ID ",\"title\":null,\"isDone\":true}", false},
        {"task id with braces", task,
         "{\"id\":\"{6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b}\",\"title\":\"a\",\"isDone\":true}", false},
        {"task id not a uuid", task, "{\"id\":\"abc\",\"title\":\"a\",\"isDone\":true}", false},
        {"not an object", task, "[1]", false},
        {"parcel minimal", parcel, "{" PARCEL "}", true},
        {"parcel unknown key ignored", parcel, "{" PARCEL ",\"colour\":7}", true},
        {"parcel optionals null", parcel,
         "{" PARCEL ",\"carrier\":null,\"status\":null,\"updated\":null}", true},
        {"parcel known carrier", parcel, "{" PARCEL ",\"carrier\":\"dhl\"}", true},
        {"parcel unknown carrier", parcel, "{" PARCEL ",\"carrier\":\"royalmail\"}", false},
        {"parcel carrier wrong case", parcel, "{" PARCEL ",\"carrier\":\"DHL\"}", false},
        {"parcel without events", parcel,
         "{" ID ",\"number\":\"1\",\"title\":\"t\",\"added\":1.5}", false},
        {"parcel added as text", parcel,
         "{" ID ",\"number\":\"1\",\"title\":\"t\",\"added\":\"2024\",\"events\":[]}", false},
        {"parcel status as number", parcel, "{" PARCEL ",\"status\":3}", false},
        {"parcel with a bad event", parcel,
         "{" ID ",\"number\":\"1\",\"title\":\"t\",\"added\":1,\"events\":[{\"date\":\"x\"}]}", false},
        {"event minimal", event, "{\"description\":\"x\"}", true},
        {"event location as array", event, "{\"description\":\"x\",\"location\":[]}", false},
        {"habit", habit, "{" ID ",\"name\":\"n\",\"doneDays\":[\"2025-01-01\"]}", true},
        {"habit day not text", habit, "{" ID ",\"name\":\"n\",\"doneDays\":[20250101]}", false},
        {"habit without days", habit, "{" ID ",\"name\":\"n\"}", false},
        {"bookmark", bookmark, "{" ID ",\"title\":\"t\",\"url\":\"u\"}", true},
        {"bookmark without url", bookmark, "{" ID ",\"title\":\"t\"}", false},
        {"todo", todo, "{" ID ",\"text\":\"t\",\"done\":true}", true},
        {"todo without id", todo, "{\"text\":\"t\",\"done\":true}", false},
        {"contact name only", contact, "{\"name\":\"Ada\"}", true},
        {"contact phone as number", contact, "{\"name\":\"Ada\",\"phone\":123}", false},
        {"contact without name", contact, "{\"email\":\"a@b\"}", false},
    };
#undef PARCEL
#undef ID
    for (const Case &c : cases)
        EXPECT_EQ(c.decodes(c.json), c.expected) << c.what << ": " << c.json;
}

TEST(RecordCoding, ProjectDecodingForgivesMissingFieldsButNotWrongTypes)
{
    // The two clock readings bracket both decodes, so the default for a missing updated date can
    // be checked without knowing its exact value. The comparisons below must allow equality,
    // because everything may happen within one millisecond.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const std::optional<ProjectItem> a = decodeText<ProjectItem>("{\"name\":\"Solo\"}");
    const std::optional<ProjectItem> b = decodeText<ProjectItem>("{\"name\":\"Solo\"}");
    const QDateTime after = QDateTime::currentDateTimeUtc();
    // Both optionals are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, QStringLiteral("Solo"));
    EXPECT_EQ(a->nextStep, QString());
    EXPECT_EQ(a->progress, 0.0);
    EXPECT_EQ(a->colorIndex, 0);
    EXPECT_TRUE(a->tasks.isEmpty());
    EXPECT_GE(a->updated, before);
    EXPECT_LE(a->updated, after);
    EXPECT_FALSE(a->id.isNull());
    EXPECT_NE(a->id, b->id) << "an entry without id gets a fresh one on every load";

    // Lower-case ids are accepted on reading although they are written in upper case. 4.0 counts
    // as a whole number, and -0.25 seconds lands at 23:59:59.750 on the last day of 2000.
    const std::optional<ProjectItem> lower = decodeText<ProjectItem>(
        "{\"name\":\"x\",\"id\":\"6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b\",\"colorIndex\":4.0,"
        "\"updated\":-0.25}");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->id, QUuid::fromString(QStringLiteral("6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B")));
    EXPECT_EQ(lower->colorIndex, 4);
    EXPECT_EQ(lower->updated, utc(2000, 12, 31, 23, 59, 59, 750));

    // The name stays required, and a field that is present must be usable: 1.5 is not a whole
    // index, 1e12 does not fit a 32-bit int, and 1e300 seconds is beyond what QDateTime can hold.
    // The leniency does not reach into tasks, where one entry without an id refuses the whole
    // project.
    for (const char *bad : {
             "{\"nextStep\":\"x\"}",
             "{\"name\":5}",
             "{\"name\":\"x\",\"progress\":\"40\"}",
             "{\"name\":\"x\",\"colorIndex\":1.5}",
             "{\"name\":\"x\",\"colorIndex\":1e12}",
             "{\"name\":\"x\",\"id\":\"nope\"}",
             "{\"name\":\"x\",\"updated\":\"yesterday\"}",
             "{\"name\":\"x\",\"updated\":1e300}",
             "{\"name\":\"x\",\"tasks\":{}}",
             "{\"name\":\"x\",\"tasks\":[{\"title\":\"no id\",\"isDone\":false}]}",
         })
        EXPECT_FALSE(decodeText<ProjectItem>(bad)) << bad;
}

TEST(RecordCoding, ListKeepsEveryRecordThatDecodesAndReportsTheRest)
{
    // Only the middle entry is bad, because its done is text. The entries on both sides must be
    // kept, in their original order, with dropped set.
    const QByteArray text =
        "[{\"id\":\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B\",\"text\":\"keep\",\"done\":false},"
        "{\"id\":\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5C\",\"text\":\"broken\",\"done\":\"no\"},"
        "{\"id\":\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5D\",\"text\":\"also kept\",\"done\":true}]";
    const DecodedList<TodoItem> list = decodeList<TodoItem>(text);
    EXPECT_TRUE(list.dropped);
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(list.records.size(), 2);
    EXPECT_EQ(list.records[0].text, QStringLiteral("keep"));
    EXPECT_EQ(list.records[1].text, QStringLiteral("also kept"));

    // Cut-off text, an object, null, empty text and two top-level values are not one JSON array.
    // Each must report a loss, so null, which is valid for an optional record, is not valid for a
    // list.
    for (const QByteArray &corrupt : {QByteArray("[{\"id\":"), QByteArray("{\"name\":\"x\"}"),
                                      QByteArray("null"), QByteArray(""), QByteArray("[1],[2]")}) {
        const DecodedList<TodoItem> none = decodeList<TodoItem>(corrupt);
        EXPECT_TRUE(none.dropped) << corrupt.constData();
        EXPECT_TRUE(none.records.isEmpty());
    }
    // An empty array is a valid list with nothing in it, so it must not be reported as a loss.
    const DecodedList<TodoItem> empty = decodeList<TodoItem>("[]");
    EXPECT_FALSE(empty.dropped);

    // A contact without its required name yields no record, just as a stored null does. Only
    // dropped separates the two.
    const DecodedRecord<FavoriteContact> garbage = decodeOptionalRecord<FavoriteContact>("{\"phone\":\"1\"}");
    EXPECT_TRUE(garbage.dropped);
    EXPECT_FALSE(garbage.record);
}

TEST(RecordCoding, NumbersThatAreNotFiniteFailEncoding)
{
    // JSON has no notation for NaN or infinity. The valid project in front shows that one bad
    // record fails the whole list instead of being left out.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        ProjectItem project;
        project.name = QStringLiteral("x");
        project.progress = bad;
        EXPECT_FALSE(encodeList(QList<ProjectItem>{ProjectItem{}, project}));
    }
    // An invalid QDateTime has no number of seconds to store, so encoding must fail here too.
    ProjectItem noDate;
    noDate.updated = QDateTime();
    EXPECT_FALSE(encodeList(QList<ProjectItem>{noDate}));
}

TEST(RecordCoding, ProjectCompletionAndNextStep)
{
    auto task = [](const char *title, bool done) {
        return ProjectTask{QUuid::createUuid(), QString::fromUtf8(title), done};
    };
    // The first three fields are input, the last two are the expected results of percent() and
    // upNext().
    struct Case
    {
        QList<ProjectTask> tasks;
        double progress;
        const char *nextStep;
        double percent;
        const char *upNext;
    };
    // Tasks take precedence over the stored values. With one of three done, percent is 100/3 and
    // the stored 0 is ignored; with none of one done it is 0 despite the stored 90. upNext gives
    // the first task not done. Without tasks, the stored 40 and "n" are used.
    const Case cases[] = {
        {{task("a", true), task("b", false), task("c", false)}, 0, "n", 100.0 / 3.0, "b"},
        {{}, 40, "n", 40, "n"},
        {{task("a", true), task("b", true)}, 10, "", 100, ""},
        {{task("a", false)}, 90, "n", 0, "a"},
    };
    for (const Case &c : cases) {
        ProjectItem p;
        p.tasks = c.tasks;
        p.progress = c.progress;
        p.nextStep = QString::fromUtf8(c.nextStep);
        // Compares with a tolerance of a few units in the last place, since 100/3 has no exact
        // binary value and may be computed in a different order.
        EXPECT_DOUBLE_EQ(p.percent(), c.percent);
        EXPECT_EQ(p.upNext(), QString::fromUtf8(c.upNext));
    }
}

TEST(RecordCoding, EqualityLooksAtEveryFieldAndTaskOrder)
{
    ProjectItem a;
    a.name = QStringLiteral("p");
    a.tasks = {ProjectTask{QUuid::createUuid(), QStringLiteral("1"), false},
               ProjectTask{QUuid::createUuid(), QStringLiteral("2"), false}};
    // Copying keeps the random ids equal. Building the tasks a second time would give new ids and
    // make the projects differ.
    ProjectItem b = a;
    EXPECT_EQ(a, b);
    b.tasks[1].isDone = true;
    EXPECT_NE(a, b);
    // Resets the earlier change so that the task order is the only difference left.
    b = a;
    std::swap(b.tasks[0], b.tasks[1]);
    EXPECT_NE(a, b);

    // Done days are a set: the array order in the stored text does not matter.
    const std::optional<Habit> h1 = decodeText<Habit>(
        "{\"id\":\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B\",\"name\":\"n\","
        "\"doneDays\":[\"2025-01-01\",\"2025-01-02\"]}");
    // Reversed order plus a repeated day: the three entries reduce to the same two days as in h1,
    // so the habits must be equal.
    const std::optional<Habit> h2 = decodeText<Habit>(
        "{\"id\":\"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B\",\"name\":\"n\","
        "\"doneDays\":[\"2025-01-02\",\"2025-01-01\",\"2025-01-02\"]}");
    ASSERT_TRUE(h1 && h2);
    EXPECT_EQ(*h1, *h2);
}
