// A set owned by a scope: it closes when its owner goes, and the word that
// named it forgets it, whichever goes first, the owner or the connection.

#include "TemplateDatabase.h"

#include "store/ScopedRecordSet.h"

#include <memory>
#include <optional>

namespace {

using store::Database;
using store::ScopedRecordSet;

using ScopedRecordSetTest = TemplateDatabase;

// The word is the caller's handle variable: the set writes its handle there on opening and puts
// NoRecordSet back on closing.
TEST_F(ScopedRecordSetTest, NamesItsSetWhileOpenAndClosesItWithItsScope)
{
    int word = Database::NoRecordSet;
    {
        const ScopedRecordSet help(db, word, "select * from rj where 编号=?", {539});
        EXPECT_NE(help.handle(), Database::NoRecordSet);
        EXPECT_EQ(word, help.handle());
        EXPECT_EQ(db.openRecordSets(), 1);
        EXPECT_EQ(db.field(word, "标题").toString(), "砚舟日记帮助");
    }
    EXPECT_EQ(word, Database::NoRecordSet);
    EXPECT_EQ(db.openRecordSets(), 0);
}

TEST_F(ScopedRecordSetTest, AFailedQueryLeavesNoSetAndNoWord)
{
    int word = 7;  // a stale handle from before
    {
        const ScopedRecordSet missing(db, word, "select * from 没有这个表");
        EXPECT_EQ(missing.handle(), Database::NoRecordSet);
        // A failed query overwrites the stale value too, so it cannot pass for a live set.
        EXPECT_EQ(word, Database::NoRecordSet);
    }
    EXPECT_EQ(db.openRecordSets(), 0);
}

TEST_F(ScopedRecordSetTest, AWordThatNamesALaterSetKeepsIt)
{
    int word = Database::NoRecordSet;
    // std::optional lets the first set close while the second is still open.
    std::optional<ScopedRecordSet> first(std::in_place, db, word, "select * from rj");
    const ScopedRecordSet second(db, word, "select * from 用户 ");
    // The word now names the second set, so closing the first leaves both the word and the second
    // set alone.
    first.reset();
    EXPECT_EQ(word, second.handle());
    EXPECT_EQ(db.openRecordSets(), 1);
    EXPECT_EQ(db.field(word, "用户名").toString(), "砚舟");
}

TEST_F(ScopedRecordSetTest, AMovedSetHasOneOwner)
{
    int word = Database::NoRecordSet;
    std::optional<ScopedRecordSet> moved;
    {
        ScopedRecordSet opened(db, word, "select * from rj");
        // Only `moved` owns the set afterwards; `opened` leaving its scope neither closes it nor
        // clears the word.
        moved.emplace(std::move(opened));
    }
    EXPECT_NE(word, Database::NoRecordSet);
    EXPECT_EQ(db.openRecordSets(), 1);
    EXPECT_EQ(moved->handle(), word);
    moved.reset();
    EXPECT_EQ(word, Database::NoRecordSet);
    EXPECT_EQ(db.openRecordSets(), 0);
}

TEST_F(ScopedRecordSetTest, OutlivesTheConnectionOfAWindowThatWentFirst)
{
    // Held by unique_ptr so the connection can be freed while the set is still in scope.
    auto window = std::make_unique<Database>();
    ASSERT_TRUE(window->open(path(), "admin", {}));
    int word = Database::NoRecordSet;
    {
        const ScopedRecordSet users(*window, word, "select * from 用户 ");
        ASSERT_NE(word, Database::NoRecordSet);
        window.reset();  // the set must not reach into the freed connection
    }
    // Ending the set after its connection is gone still clears the word.
    EXPECT_EQ(word, Database::NoRecordSet);
}

}  // namespace
