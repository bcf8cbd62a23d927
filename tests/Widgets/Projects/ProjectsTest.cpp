/*
 * Follows project progress from pure text and colour rules, through the stored list, to the tile
 * and the editor built on it. `ProjectsPrefs::shared()` holds the one list that both use: tests
 * write it with `setProjects()` or an editor call, then read the result from the list, the tile or
 * the card rows. FreshPreferences is therefore constructed before a tile or an editor. A project's
 * steps, once it has any, take over from its typed progress and next step, which stay stored
 * underneath.
 */
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <climits>

#include "Widgets/Projects/KeyedRows.h"
#include "Widgets/Projects/ProjectRules.h"
#include "Widgets/Projects/ProjectsEditorModel.h"
#include "Widgets/Projects/ProjectsPrefs.h"
#include "Widgets/Projects/ProjectsTile.h"
#include "harness/FreshPreferences.h"

namespace {

// `progress` is stored even when steps are given, which lets a test show that the steps win. The
// id is not set here; tests that look projects up by id rely on each one having its own.
ProjectItem project(const QString &name, double progress, QList<bool> steps = {})
{
    ProjectItem p;
    p.name = name;
    p.progress = progress;
    for (bool done : steps) {
        ProjectTask t;
        // The size is read before the append, so numbering starts at 1.
        t.title = name + QStringLiteral(" step ") + QString::number(p.tasks.size() + 1);
        t.isDone = done;
        p.tasks.append(t);
    }
    return p;
}

QStringList names(const QList<ProjectItem> &list)
{
    QStringList out;
    for (const ProjectItem &p : list)
        out.append(p.name);
    return out;
}

// The id as text without braces, the form in which the editor's methods take a project.
QString key(const ProjectItem &p)
{
    return p.id.toString(QUuid::WithoutBraces);
}

TEST(ProjectRules, ColourIndexWrapsForEveryStoredValue)
{
    struct Case
    {
        qint64 index;
        int position;
        int next;
    };
    // Positions are the index modulo six, always brought into 0 to 5: -7 + 12 is 5, INT_MAX leaves
    // 1, and INT_MIN leaves 4. The next index is the position plus one, wrapped again, so even
    // INT_MAX moves on without overflowing.
    const Case cases[] = {
        {0, 0, 1},      {5, 5, 0},       {6, 0, 1},       {7, 1, 2},           {-1, 5, 0},
        {-7, 5, 0},     {-6, 0, 1},      {INT_MAX, 1, 2}, {INT_MIN, 4, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ProjectRules::colorPosition(c.index), c.position) << c.index;
        EXPECT_EQ(ProjectRules::nextColorIndex(c.index), c.next) << c.index;
        EXPECT_EQ(ProjectRules::color(c.index), ProjectRules::colors().at(c.position));
    }
    // Six clicks come back to the start.
    int index = 3;
    for (int i = 0; i < 6; ++i)
        index = ProjectRules::nextColorIndex(index);
    EXPECT_EQ(index, 3);
}

TEST(ProjectRules, PercentTextsNeverFail)
{
    // Halves round away from zero, so 12.5 gives 13 and -0.5 gives -1. Values too large for a
    // whole number, and NaN, show a dash.
    EXPECT_EQ(ProjectRules::percentText(12.5), QStringLiteral("13%"));
    EXPECT_EQ(ProjectRules::percentText(100.0 / 3), QStringLiteral("33%"));
    EXPECT_EQ(ProjectRules::percentText(-0.5), QStringLiteral("-1%"));
    EXPECT_EQ(ProjectRules::percentText(1e300), QStringLiteral("—"));
    EXPECT_EQ(ProjectRules::percentText(-1e300), QStringLiteral("—"));
    EXPECT_EQ(ProjectRules::percentText(std::nan("")), QStringLiteral("—"));
    // The slider shows the whole-number part.
    EXPECT_EQ(ProjectRules::sliderLabel(35.9), QStringLiteral("35%"));
    EXPECT_EQ(ProjectRules::sliderLabel(1e300), QStringLiteral("—"));
    EXPECT_EQ(ProjectRules::sliderLabel(-INFINITY), QStringLiteral("—"));

    // The typed progress is 0, so the 40% can only come from the two done steps out of five.
    ProjectItem p = project(QStringLiteral("p"), 0, {true, true, false, false, false});
    EXPECT_EQ(ProjectRules::stepsSummary(p), QStringLiteral("2 of 5 · 40%"));
    EXPECT_EQ(ProjectRules::stepsFraction(p), QStringLiteral("2/5"));
}

TEST(ProjectRules, ProgressBarFill)
{
    EXPECT_EQ(ProjectRules::fillWidth(0, 200), 0);
    EXPECT_EQ(ProjectRules::fillWidth(-1, 200), 0);
    EXPECT_EQ(ProjectRules::fillWidth(std::nan(""), 200), 0);
    // A positive fraction never draws less than 5: 0.01 of 200 would be 2. Zero, negative and NaN
    // fractions draw nothing at all. The cap at the full width comes before this minimum, so a
    // track of width 2 still gets 5.
    EXPECT_EQ(ProjectRules::fillWidth(0.01, 200), 5);
    EXPECT_EQ(ProjectRules::fillWidth(0.5, 200), 100);
    EXPECT_EQ(ProjectRules::fillWidth(1.5, 200), 200);
    EXPECT_EQ(ProjectRules::fillWidth(1.5, 2), 5);
}

TEST(ProjectsTile, PagesSkipFinishedProjects)
{
    FreshPreferences prefs;
    ProjectsTile tile(ProjectsPrefs::shared());
    EXPECT_FALSE(tile.hasProject());
    EXPECT_EQ(tile.fallbackLine(), QStringLiteral("Add a project"));

    // Steps decide over the typed progress: two done steps finish B.
    ProjectsPrefs::shared().setProjects({project(QStringLiteral("A"), 10), project(QStringLiteral("B"), 0, {true, true}),
                        project(QStringLiteral("C"), 100), project(QStringLiteral("D"), 0, {true, false, false}),
                        project(QStringLiteral("E"), 99.5)});
    // B is finished by its steps and C by its typed 100, so both drop out. E at 99.5 still counts
    // as open, although its rounded text would read 100.
    const QStringList expected = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")};
    // Pages 3 and 4 lie past the three open projects. They show a different line from the empty
    // list above, since projects do exist.
    for (int page = 0; page < 5; ++page) {
        tile.setPage(page);
        EXPECT_EQ(tile.hasProject(), page < 3) << page;
        if (page < 3)
            EXPECT_EQ(tile.name(), expected[page]);
        else
            EXPECT_EQ(tile.fallbackLine(), QStringLiteral("All projects done"));
    }

    tile.setPage(1);
    EXPECT_EQ(tile.percentText(), QStringLiteral("33%"));
    // The first step that isn't done, and D's step 1 is.
    EXPECT_EQ(tile.nextLine(), QStringLiteral("D step 2"));
    EXPECT_EQ(tile.stepsText(), QStringLiteral("1/3"));
    tile.setPage(0);
    EXPECT_EQ(tile.nextLine(), QStringLiteral("No next step"));
    EXPECT_EQ(tile.stepsText(), QString());
    EXPECT_DOUBLE_EQ(tile.fraction(), 0.1);

    // Finishing A moves every tile on at once.
    QSignalSpy changes(&tile, &ProjectsTile::changed);
    // Changes a copy and stores the whole list again, which must reach the tile as a single
    // signal. The page stays 0, and D is now the first open project.
    QList<ProjectItem> list = ProjectsPrefs::shared().projects();
    list[0].progress = 100;
    ProjectsPrefs::shared().setProjects(list);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(tile.name(), QStringLiteral("D"));
}

// Members are constructed in this order: the preferences are fresh and the clock is set before the
// editor that uses both.
struct ProjectsEditorTest : ::testing::Test
{
    FreshPreferences prefs;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc());
    ProjectsEditorModel editor{ProjectsPrefs::shared(), [this] { return now; }};
};

TEST_F(ProjectsEditorTest, AddNamesByTrimmedTextAndColoursByCount)
{
    // A no-break space counts as blank like ordinary spaces and tabs.
    EXPECT_FALSE(editor.canAdd(QStringLiteral(" \u00A0\t")));
    EXPECT_FALSE(editor.add(QStringLiteral("   ")));
    EXPECT_TRUE(editor.isEmpty());
    for (const char *name : {" One ", "Two", "Three"})
        EXPECT_TRUE(editor.add(QString::fromLatin1(name)));
    const QList<ProjectItem> list = ProjectsPrefs::shared().projects();
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    for (int i = 0; i < 3; ++i) {
        // The colour index is the number of projects that were there before the add.
        EXPECT_EQ(list[i].colorIndex, i);
        EXPECT_EQ(list[i].percent(), 0);
        EXPECT_EQ(list[i].updated, now);
    }
}

TEST_F(ProjectsEditorTest, BindingStampsOnlyItsProjectAndDropsWritesForDeletedOnes)
{
    // Older than the fixture's clock, so a stamp on the wrong project would show.
    const QDateTime old(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
    ProjectItem a = project(QStringLiteral("A"), 10);
    ProjectItem b = project(QStringLiteral("B"), 20);
    a.updated = b.updated = old;
    ProjectsPrefs::shared().setProjects({a, b});

    // An unknown id yields no binding, so callers must test the result before using it.
    EXPECT_FALSE(editor.binding(QUuid::createUuid()));
    auto binding = editor.binding(b.id);
    ASSERT_TRUE(binding);
    ProjectItem edited = binding->get();
    edited.name = QStringLiteral("B2");
    binding->set(edited);
    EXPECT_EQ(ProjectsPrefs::shared().projects()[0].updated, old);
    EXPECT_EQ(ProjectsPrefs::shared().projects()[1].name, QStringLiteral("B2"));
    EXPECT_EQ(ProjectsPrefs::shared().projects()[1].updated, now);

    editor.remove(key(b));
    EXPECT_EQ(names(ProjectsPrefs::shared().projects()), QStringList{QStringLiteral("A")});
    // The card's binding outlives its project: it reads a blank one and its writes vanish.
    const ProjectItem blank = binding->get();
    EXPECT_TRUE(blank.name.isEmpty());
    EXPECT_NE(blank.id, b.id);
    // The write neither brings B back nor touches A, whose old stamp is checked below.
    binding->set(edited);
    EXPECT_EQ(names(ProjectsPrefs::shared().projects()), QStringList{QStringLiteral("A")});
    EXPECT_EQ(ProjectsPrefs::shared().projects()[0].updated, old);
}

TEST_F(ProjectsEditorTest, CardEditsAndDisplayOrder)
{
    ProjectItem done = project(QStringLiteral("Done"), 100);
    ProjectItem open = project(QStringLiteral("Open"), 35);
    open.nextStep = QStringLiteral("typed");
    open.colorIndex = -1;
    ProjectsPrefs::shared().setProjects({done, open});
    // `ordered()` returns a new list and leaves the stored one alone, which is why Open is still
    // at index 1 further down.
    EXPECT_EQ(names(ProjectsEditorModel::ordered(ProjectsPrefs::shared().projects())),
              (QStringList{QStringLiteral("Open"), QStringLiteral("Done")}));

    // A stored negative colour still moves on to a valid one.
    editor.cycleColor(key(open));
    // Index -1 stands at position 5, so the next one wraps to 0.
    EXPECT_EQ(ProjectsPrefs::shared().projects()[1].colorIndex, 0);

    // The first step replaces slider and next step; removing it brings both back.
    EXPECT_FALSE(editor.addTask(key(open), QStringLiteral(" \u3000")));
    EXPECT_TRUE(editor.addTask(key(open), QStringLiteral(" Draft ")));
    ProjectItem stored = ProjectsPrefs::shared().projects()[1];
    ASSERT_EQ(stored.tasks.size(), 1);
    EXPECT_EQ(stored.tasks[0].title, QStringLiteral("Draft"));
    EXPECT_EQ(ProjectRules::stepsSummary(stored), QStringLiteral("0 of 1 · 0%"));
    EXPECT_EQ(stored.upNext(), QStringLiteral("Draft"));

    const QString task = stored.tasks[0].id.toString(QUuid::WithoutBraces);
    editor.toggleTask(key(open), task);
    // One step of one is done, so the project is at 100% although 35 is stored.
    EXPECT_TRUE(ProjectRules::isFinished(ProjectsPrefs::shared().projects()[1]));
    // Finished projects sort below the rest.
    EXPECT_EQ(editor.cardRows()->rows().last().value(QStringLiteral("name")), QStringLiteral("Open"));

    editor.removeTask(key(open), task);
    stored = ProjectsPrefs::shared().projects()[1];
    // The typed 35 and "typed" were kept all along and count again once no step is left.
    EXPECT_EQ(stored.percent(), 35);
    EXPECT_EQ(stored.upNext(), QStringLiteral("typed"));
    EXPECT_EQ(ProjectRules::sliderLabel(stored.progress), QStringLiteral("35%"));
}

// Typing into a card stores every keystroke; the card rows must stay in place (not reset), or
// the field being typed in would be rebuilt and lose its focus.
TEST_F(ProjectsEditorTest, EditsUpdateCardsInPlace)
{
    editor.add(QStringLiteral("A"));
    editor.add(QStringLiteral("B"));
    KeyedRows *cards = editor.cardRows();
    QSignalSpy resets(cards, &QAbstractItemModel::modelReset);
    QSignalSpy changed(cards, &QAbstractItemModel::dataChanged);
    const QString b = cards->rows().at(1).value(QStringLiteral("key")).toString();
    editor.rename(b, QStringLiteral("Be"));
    editor.rename(b, QStringLiteral("Bee"));
    EXPECT_EQ(resets.count(), 0);
    // One change signal for each rename, and no reset.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(cards->data(cards->index(1), Qt::UserRole + 1).toString(), QStringLiteral("Bee"));

    // Finishing a project reorders the cards.
    editor.setProgress(cards->rows().at(0).value(QStringLiteral("key")).toString(), 100);
    // A is finished and moves below Bee. A new order can't be shown by updating rows in place, so
    // here the rows are reset.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(cards->rows().at(0).value(QStringLiteral("name")), QStringLiteral("Bee"));
}

} // namespace
