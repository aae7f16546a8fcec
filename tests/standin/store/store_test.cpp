#include "standin/store/store.h"

#include <set>

#include <gmock/gmock.h>

#include "protocol/structure/card.h"

namespace varnex::standin {
namespace {

using testing::ElementsAre;

struct Old {
  static constexpr const char* kKind = "sample";
  auto Fields() { return std::tie(cards, tags); }

  std::map<int, Ptr<structure::CardInfo>> cards;
  std::set<std::string> tags;
};

// The same document after a member was added.
struct New : Old {
  auto Fields() { return std::tie(cards, tags, level); }

  int level = 5;
};

TEST(Store, KeepsWhatWasCommittedAndNothingElse) {
  const TemporaryFolder folder;
  {
    Standin standin({.data = folder.Location()});
    Store& store = standin.Get<Store>();
    store.Transaction([&] {
      store.Get<Old>(1) = {{{7, MakePtr<structure::CardInfo>(7, 30)}, {8, nullptr}}, {"", "a"}};
      store.Get<Old>(2).tags = {"erased"};
      store.Get<Old>(3);
    });
    store.Transaction([&] { store.Erase<Old>(2); });
    const auto failing = [&] {
      store.Get<Old>(4).tags = {"undone"};
      EXPECT_TRUE(store.Has<Old>(4));
      store.AfterCommit([] { ADD_FAILURE(); });
      throw std::runtime_error("refused");
    };
    EXPECT_THROW(store.Transaction(failing), std::runtime_error);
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

}  // namespace
}  // namespace varnex::standin
