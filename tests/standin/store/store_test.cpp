#include "standin/store/store.h"

#include <functional>
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "protocol/structure/card.h"
#include "standin/hostile/allocated_bytes.h"

namespace varnex::standin {
namespace {

using testing::ElementsAre;

struct Old {
  static constexpr const char* kKind = "sample";
  // Ties references to the members, so the one list can serve both to write a document and to fill
  // it.
  auto Fields() { return std::tie(cards, tags); }

  std::map<int, Ptr<structure::CardInfo>> cards;
  std::set<std::string> tags;
};

// The same document after a member was added.
struct New : Old {
  // Hides the list of Old but inherits its kind, so documents saved as Old are found as New. The
  // added member comes last: the older ones keep their places, and a stored body simply ends
  // before it.
  auto Fields() { return std::tie(cards, tags, level); }

  // Not zero, so the test can tell a default left alone from a member that was cleared in reading.
  int level = 5;
};

TEST(Store, KeepsWhatWasCommittedAndNothingElse) {
  const TemporaryFolder folder;
  {
    Standin standin({.data = folder.Location()});
    Store& store = standin.Get<Store>();
    store.Transaction([&] {
      // The null card and the empty tag are values that a format could easily lose or take for
      // absent ones; both are looked for after the restart.
      store.Get<Old>(1) = {{{7, MakePtr<structure::CardInfo>(7, 30)}, {8, nullptr}}, {"", "a"}};
      store.Get<Old>(2).tags = {"erased"};
      // Opened but left at its defaults; Ids below lists 1 alone, so a new document in which
      // nothing was set is not saved.
      store.Get<Old>(3);
    });
    store.Transaction([&] { store.Erase<Old>(2); });
    const auto failing = [&] {
      store.Get<Old>(4).tags = {"undone"};
      EXPECT_TRUE(store.Has<Old>(4));
      // Work put off until the commit must be dropped with the transaction, so running it at all
      // fails the test.
      store.AfterCommit([] { ADD_FAILURE(); });
      throw std::runtime_error("refused");
    };
    EXPECT_THROW(store.Transaction(failing), std::runtime_error);
    // Outside a transaction even a document that exists cannot be opened.
    EXPECT_THROW(store.Get<Old>(1), std::logic_error);
  }

  Standin restarted({.data = folder.Location()});
  Store& store = restarted.Get<Store>();
  store.Transaction([&] {
    EXPECT_THAT(store.Ids<New>(), ElementsAre(1));
    const New& kept = store.Get<New>(1);
    EXPECT_EQ(kept.cards.at(7)->exp, 30);
    EXPECT_FALSE(kept.cards.at(8));
    EXPECT_THAT(kept.tags, ElementsAre("", "a"));
    EXPECT_EQ(kept.level, 5);
  });
}

struct Ranked {
  static constexpr const char* kKind = "ranked";
  auto Fields() { return std::tie(score); }
  // The score is the rank, by which VisitByRank finds these documents; there are no words to
  // search for.
  Store::Listing Listed() const { return {.words = "", .rank = score}; }

  int score = 0;
};

// Runs SQL on the store's file through a connection of its own, as another program would.
void Alter(const Path& folder, const char* sql) {
  sqlite3* database = nullptr;
  // ASSERT leaves this function alone, not the test that called it, which goes on after a failure
  // here.
  ASSERT_EQ(sqlite3_open((folder / "accounts.sqlite").c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

TEST(Store, PreparesEachStatementOnceAndReadsRightAfterTheTableChanges) {
  const TemporaryFolder folder;
  {
    Standin standin({.data = folder.Location()});
    Store& store = standin.Get<Store>();
    // One round uses reading, saving and the nested visit, so the first round prepares every
    // statement that the later ones need.
    const auto round = [&](int id) {
      store.Transaction([&] {
        store.Get<Old>(id).tags.insert(std::to_string(id));
        EXPECT_THAT(store.Read<Old>(1).tags, ElementsAre("1"));
        store.Get<Ranked>(id).score = id;
        // A visit inside a visit of the same text takes a statement of its own.
        int pairs = 0;
        store.VisitByRank<Ranked>([&](int64_t) {
          store.VisitByRank<Ranked>([&](int64_t) { return ++pairs > 0; });
          return true;
        });
        // Each of the documents ranked so far is paired with each: round 3 has three of them and
        // counts 9. The one scored in this same transaction is among them, though it is not
        // committed yet.
        EXPECT_EQ(pairs, id * id);
      });
    };
    round(1);
    const int64_t prepared = store.Counted().prepared;
    for (int id = 2; id <= 5; ++id) round(id);
    EXPECT_EQ(store.Counted().prepared, prepared);

    // The same columns in another order: a statement compiled for the old table would read the
    // kind where the body was.
    Alter(folder.Location(),
          "CREATE TABLE moved (body BLOB NOT NULL, id INTEGER NOT NULL, kind TEXT NOT NULL,"
          " PRIMARY KEY (kind, id));"
          "INSERT INTO moved SELECT body, id, kind FROM documents;"
          "INSERT INTO moved SELECT body, 7, kind FROM documents WHERE id = 3 AND kind = 'sample';"
          "DROP TABLE documents; ALTER TABLE moved RENAME TO documents");
    store.Transaction([&] {
      // Document 7 was made by the other connection as a copy of 3, so its tag is "3", and the
      // store cannot have kept it from an earlier read.
      EXPECT_THAT(store.Read<Old>(7).tags, ElementsAre("3"));
      store.Get<Old>(6).tags = {"6"};
    });
    store.Transaction([&] { EXPECT_THAT(store.Read<Old>(6).tags, ElementsAre("6")); });
  }
  // Its statements ended with it, so the database was closed and its log folded in and removed.
  EXPECT_FALSE(std::filesystem::exists(folder.Location() / "accounts.sqlite-wal"));
  Standin restarted({.data = folder.Location()});
  Store& store = restarted.Get<Store>();
  store.Transaction([&] { EXPECT_THAT(store.Read<Old>(6).tags, ElementsAre("6")); });
}

TEST(Store, KeepsWhatWasOnlyReadForTheNextTransactions) {
  Standin standin({});
  Store& store = standin.Get<Store>();
  store.Transaction([&] {
    for (int id = 1; id <= 5; ++id) store.Get<Old>(id).tags = {"saved"};
  });
  const auto readAll = [&] {
    store.Transaction([&] {
      // Goes one past the five saved documents, so that the absence of 6 is kept as well.
      for (int id = 1; id <= 6; ++id) store.Read<Old>(id);
    });
  };
  readAll();
  const Store::Traffic before = store.Counted();
  const auto failing = [&] {
    store.Get<Old>(1).tags = {"undone"};
    store.Erase<Old>(2);
    store.Get<Old>(6).tags = {"undone"};
    store.Read<Old>(5);
    throw std::runtime_error("refused");
  };
  EXPECT_THROW(store.Transaction(failing), std::runtime_error);
  store.Transaction([&] {
    store.Erase<Old>(3);
    store.Get<Old>(4).tags.insert("changed");
  });
  // Reads all six again, of which five need a lookup: 1, 2 and 6 were opened by the failed
  // transaction, 3 and 4 by the one that committed. Document 5 was merely read, so the failure
  // around it costs nothing.
  readAll();
  store.Transaction([&] {
    EXPECT_THAT(store.Read<Old>(1).tags, ElementsAre("saved"));
    EXPECT_THAT(store.Read<Old>(2).tags, ElementsAre("saved"));
    EXPECT_THAT(store.Read<Old>(3).tags, ElementsAre());
    EXPECT_THAT(store.Read<Old>(4).tags, ElementsAre("changed", "saved"));
    EXPECT_THAT(store.Read<Old>(5).tags, ElementsAre("saved"));
    EXPECT_THAT(store.Read<Old>(6).tags, ElementsAre());
  });
  // Only what was opened to be changed, in a failed transaction or not, is looked for again, and
  // only once.
  EXPECT_EQ(store.Counted().lookups - before.lookups, 5);
}

struct Tally {
  // Longer than the strings that the common standard libraries hold without the heap, so a copy of
  // the name made for a document would show in the bytes counted.
  static constexpr const char* kKind = "a tally of a long kind name";
  auto Fields() { return std::tie(count); }

  int count = 0;
};

// A kept document is found and kept again as it is, however many a transaction reads: nothing is
// copied or made for each.
TEST(Store, ReadingKeptDocumentsAllocatesNothingForEach) {
  constexpr int kDocuments = 300;
  Standin standin({});
  Store& store = standin.Get<Store>();
  store.Transaction([&] {
    for (int id = 1; id <= kDocuments; ++id) store.Get<Tally>(id).count = id;
    store.Get<Old>(1).tags = {"a"};
  });
  int sum = 0;
  const auto readAll = [&] {
    store.Transaction([&] {
      for (int id = 1; id <= kDocuments; ++id) sum += store.Read<Tally>(id).count;
      sum += static_cast<int>(store.Read<Old>(1).tags.size());
    });
  };
  readAll();
  // A second time, so that what grows on first use has grown before the bytes are counted.
  readAll();
  const int64_t lookups = store.Counted().lookups;
  const size_t allocated = hostile::BytesAllocatedBy(readAll);
  EXPECT_EQ(store.Counted().lookups, lookups);
  // Three readings in all, the measured one included: each adds 300 * 301 / 2 = 45150 and one tag,
  // which makes 135453. It shows that the measured call did read every document.
  EXPECT_EQ(sum, 3 * (kDocuments * (kDocuments + 1) / 2 + 1));
  // Below 300 bytes for 300 documents: a single byte for each would fail, while a small fixed cost
  // of the transaction may pass.
  EXPECT_LT(allocated, static_cast<size_t>(kDocuments)) << "bytes for " << kDocuments;
}

TEST(Store, WhatIsReadAndThenChangedIsSaved) {
  Standin standin({});
  Store& store = standin.Get<Store>();
  store.Transaction([&] {
    store.Get<Old>(1).tags = {"a"};
    store.Get<Old>(2).tags = {"a"};
  });
  const int64_t saved = store.Counted().saved;
  store.Transaction([&] {
    EXPECT_THAT(store.Read<Old>(1).tags, ElementsAre("a"));
    EXPECT_THAT(store.Read<Old>(2).tags, ElementsAre("a"));
  });
  EXPECT_EQ(store.Counted().saved, saved);
  store.Transaction([&] {
    const Old& read = store.Read<Old>(1);
    store.Get<Old>(1).tags.insert("b");
    // The reference from Read shows what was changed through Get, so both stand for the same
    // object.
    EXPECT_THAT(read.tags, ElementsAre("a", "b"));
    Old& got = store.Get<Old>(2);
    // The other order: a Read after Get must not turn the document back into one that is merely
    // read, or "c" would be lost.
    store.Read<Old>(2);
    got.tags.insert("c");
  });
  store.Transaction([&] {
    EXPECT_THAT(store.Read<Old>(1).tags, ElementsAre("a", "b"));
    EXPECT_THAT(store.Read<Old>(2).tags, ElementsAre("a", "c"));
  });
}

TEST(Store, WhatPutReplacesIsSavedWhole) {
  Standin standin({});
  Store& store = standin.Get<Store>();
  store.Transaction([&] { store.Get<Old>(1).tags = {"a", "b"}; });
  store.Transaction([&] {
    EXPECT_THAT(store.Read<Old>(1).tags, ElementsAre("a", "b"));
    store.Put<Old>(1, {.tags = {"c"}});
    // Get after Put goes on from the new value, so "c" and "d" are saved and nothing of "a" and
    // "b" is left.
    store.Get<Old>(1).tags.insert("d");
    store.Put<Old>(2, {.tags = {"e"}});
  });
  const auto failing = [&] {
    store.Put<Old>(1, {});
    throw std::runtime_error("refused");
  };
  EXPECT_THROW(store.Transaction(failing), std::runtime_error);
  store.Transaction([&] {
    EXPECT_THAT(store.Read<Old>(1).tags, ElementsAre("c", "d"));
    EXPECT_THAT(store.Read<Old>(2).tags, ElementsAre("e"));
  });
  // Its old value is not compared, so the same one is written again.
  const int64_t saved = store.Counted().saved;
  store.Transaction([&] { store.Put<Old>(2, {.tags = {"e"}}); });
  EXPECT_GT(store.Counted().saved, saved);
}

// A document read alone keeps the number of its reading while it is kept as stored; one that may
// have changed is read anew with another, and its kind counts the change, also for the end of the
// transaction that made it, whether it was saved or not.
TEST(Store, AReadingKeepsItsNumberWhileTheDocumentStaysAsStored) {
  Standin standin({});
  Store& store = standin.Get<Store>();
  store.Transaction([&] { store.Get<Old>(1).tags = {"a"}; });
  // Each reading has a transaction of its own, so the number tells what was kept between
  // transactions.
  const auto readingOf = [&](int64_t id) {
    std::optional<uint64_t> reading;
    store.Transaction([&] { reading = store.ReadSized<Old>(id).reading; });
    return reading;
  };
  const std::optional<uint64_t> first = readingOf(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(readingOf(1), first);
  // Document 2 was never saved, yet its reading has a number too, and not that of document 1.
  EXPECT_NE(readingOf(2), first);

  const auto changesAfter = [&](const std::function<void()>& work) {
    const uint64_t before = store.Changes<Old>();
    const uint64_t tallies = store.Changes<Tally>();
    // The refusal is caught here so that the changes of a failed transaction can be counted like
    // those of one that committed.
    try {
      store.Transaction(work);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.Changes<Tally>(), tallies) << "another kind";
    return store.Changes<Old>() - before;
  };
  EXPECT_EQ(changesAfter([&] { store.Read<Old>(1); }), 0u);
  EXPECT_EQ(readingOf(1), first);
  std::optional<uint64_t> changed;
  EXPECT_EQ(changesAfter([&] {
              store.Get<Old>(1);
              changed = store.Changes<Old>();
              // Once opened by Get the document may differ from the stored one, so its reading has
              // no number, even though nothing was set.
              EXPECT_FALSE(store.ReadSized<Old>(1).reading);
            }),
            2u);
  EXPECT_GT(store.Changes<Old>(), *changed) << "at the end of the transaction";
  const std::optional<uint64_t> second = readingOf(1);
  EXPECT_NE(second, first);
  EXPECT_EQ(changesAfter([&] {
              store.Get<Old>(1).tags = {"undone"};
              throw std::runtime_error("refused");
            }),
            2u);
  EXPECT_NE(readingOf(1), second);
  EXPECT_EQ(changesAfter([&] { store.Put<Old>(3, {}); }), 2u);
  EXPECT_EQ(changesAfter([&] { store.Erase<Old>(3); }), 2u);
}

}  // namespace
}  // namespace varnex::standin
