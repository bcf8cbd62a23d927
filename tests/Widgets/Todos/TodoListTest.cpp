#include <QSignalSpy>

#include <gtest/gtest.h>

#include "Widgets/Todos/TodoList.h"
#include "Widgets/Todos/TodosPrefs.h"
#include "harness/FreshPreferences.h"

namespace {

// Keeps the stored order and includes finished to-dos, so one comparison covers content and order.
QStringList texts(const QList<TodoItem> &todos)
{
    QStringList list;
    for (const TodoItem &t : todos)
        list.append(t.text);
    return list;
}

// The index must be in range and counts from the top of the list as it is now; after an add or a
// removal the same index can mean another to-do.
QString idAt(const TodoList &list, int i)
{
    return list.items().at(i).toMap().value(QStringLiteral("id")).toString();
}

TEST(TodoList, AddTrimsHorizontalSpaceOnlyAndIgnoresBlanks)
{
    struct Case
    {
        QString typed;
        QString stored; // empty: nothing added
    };
    const Case cases[] = {
        {QStringLiteral("  Buy milk \t"), QStringLiteral("Buy milk")},
        {QStringLiteral("\u00A0Call Ann\u3000"), QStringLiteral("Call Ann")},
        {QStringLiteral("\u2003\u202Fthin\u205F"), QStringLiteral("thin")},
        // Line breaks are not blank ends.
        {QStringLiteral(" two\nlines\n"), QStringLiteral("two\nlines\n")},
        {QStringLiteral("   "), {}},
        {QStringLiteral("\t\u00A0\u3000"), {}},
        {QString(), {}},
    };
    for (const Case &c : cases) {
        // Created anew for each row, or the to-dos of earlier rows would show up in the
        // comparison.
        FreshPreferences prefs;
        TodoList list(TodosPrefs::shared(), *prefs);
        // add() reports whether something was stored, so a row with nothing to store expects false
        // as well as an empty list.
        EXPECT_EQ(list.add(c.typed), !c.stored.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(texts(TodosPrefs::shared().todos()), c.stored.isEmpty() ? QStringList() : QStringList{c.stored});
    }
}

TEST(TodoList, TileFollowsTheFirstOpenTodoAndTheCount)
{
    FreshPreferences prefs;
    TodoList list(TodosPrefs::shared(), *prefs);
    EXPECT_EQ(list.openCount(), 0);
    EXPECT_EQ(list.tileLine(), QStringLiteral("All done"));
    EXPECT_FALSE(list.hasCompleted());

    // Two adds must give exactly two signals, which also rules out a second signal for the same
    // change.
    QSignalSpy changes(&list, &TodoList::changed);
    list.add(QStringLiteral("first"));
    list.add(QStringLiteral("second"));
    EXPECT_EQ(changes.count(), 2);
    // New to-dos go on top.
    EXPECT_EQ(texts(TodosPrefs::shared().todos()), (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_EQ(list.tileLine(), QStringLiteral("second"));
    EXPECT_EQ(list.openCount(), 2);

    // Index 0 is "second", the newest. Once it is done, the tile moves on to the next open to-do.
    list.setDone(idAt(list, 0), true);
    EXPECT_EQ(list.openCount(), 1);
    EXPECT_EQ(list.tileLine(), QStringLiteral("first"));
    EXPECT_TRUE(list.hasCompleted());
    // Ticking leaves the order alone.
    EXPECT_EQ(texts(TodosPrefs::shared().todos()), (QStringList{QStringLiteral("second"), QStringLiteral("first")}));

    list.setDone(idAt(list, 1), true);
    EXPECT_EQ(list.openCount(), 0);
    EXPECT_EQ(list.tileLine(), QStringLiteral("All done"));
    // Since ticking never moved it, the reopened to-do is again the first open one.
    list.setDone(idAt(list, 0), false);
    EXPECT_EQ(list.tileLine(), QStringLiteral("second"));
}

TEST(TodoList, DeleteGoesByIdAndClearingKeepsOpenOnesInOrder)
{
    FreshPreferences prefs;
    TodoList list(TodosPrefs::shared(), *prefs);
    // Two to-dos share a text, so a removal that went by text could take both; by id, one "same"
    // stays.
    for (const char *t : {"a", "same", "b", "same", "c"})
        list.add(QString::fromLatin1(t));
    // c same b same a
    list.remove(idAt(list, 1));
    EXPECT_EQ(texts(TodosPrefs::shared().todos()),
              (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("same"), QStringLiteral("a")}));

    list.setDone(idAt(list, 0), true);
    // Ticking "c" did not shift anything, so index 2 is still "same", and clearing leaves "b" and
    // "a".
    list.setDone(idAt(list, 2), true);
    list.clearCompleted();
    EXPECT_EQ(texts(TodosPrefs::shared().todos()), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_FALSE(list.hasCompleted());

    // Unknown ids change nothing.
    list.remove(QStringLiteral("not-an-id"));
    // A well-formed id that no to-do has, next to the malformed one above.
    list.setDone(QUuid::createUuid().toString(), true);
    EXPECT_EQ(texts(TodosPrefs::shared().todos()), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(list.openCount(), 2);
}

} // namespace
