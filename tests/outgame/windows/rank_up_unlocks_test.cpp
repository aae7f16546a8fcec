#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/battle_rank_up.h"
#include "outgame/windows/notices/review_reminder.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Windows {
namespace {

using structure::BattleRank;

constexpr const char* kUnlocks = "BattleRankUp/Frame/Body/Unlocks";
constexpr size_t kSlots = 5;

// The rank-up window that the home opens after a battle that raised the player's rank.
class RankUpUnlocksTest : public HomeTest {
 protected:
  void RankUp(BattleRank rank, bool isHighestEver) {
    CacheData::ObservableUserData::User()->battleRank = rank;
    AcGameStatus::Instance()->rankBattleResult = MakePtr<AcGameStatus::RankBattleResult>(
        AcGameStatus::RankBattleResult{.isMostRankUp = isHighestEver, .isMostSeasonRankUp = true});
    Do({"view SNSMenu", "seconds 1"});
    ASSERT_TRUE(WindowsManager::Instance()->Get<BattleRankUp>()->IsOpen());
  }
  // Closes it, and the review request that rank C brings after it.
  void Close() {
    Do({"tap BattleRankUp/Frame/Body/ButtonClose", "frames 3"});
    if (WindowsManager::Instance()->Get<ReviewReminder>()->IsOpen()) Do({"key escape", "frames 3"});
  }

  static bool Shows(const std::string& path) { return drive::FindObject(path) != nullptr; }
  static std::string Text(const std::string& path) {
    return drive::ShownText(*drive::RequireObject(path).GetComponent<UiText>());
  }
  // The card faces on the window's slots, left to right.
  static std::vector<std::string> Faces() {
    std::vector<std::string> faces;
    const SceneObject& cards = drive::RequireObject(std::string(kUnlocks) + "/Cards");
    for (const UiImage* image : cards.GetComponentsInChildren<UiImage>()) {
      if (image->Object().Name() == "Picture" && image->Object().IsActive() && image->Sprite()) {
        faces.push_back(image->Sprite()->Path());
      }
    }
    return faces;
  }
};

// The cards that the card table opens at that rank, events aside, rarest first and otherwise in
// the table's order.
std::vector<Ptr<const AcMasterDataCardRecord>> CardsOfRank(int rank) {
  std::vector<Ptr<const AcMasterDataCardRecord>> cards;
  for (const auto& card : AcMasterDataCard::GetList()) {
    if (card->get_rank == rank && card->is_event == 0) cards.push_back(card);
  }
  std::ranges::stable_sort(cards, std::greater(), [](const auto& card) { return card->star_max; });
  return cards;
}

int RankOfTunable(TunableFigure figure) { return static_cast<int>(TunableOf(figure)); }

// A new highest rank shows the count of the cards that it opens, the rarest five of them, and the
// battle mode that opens at that rank, as the tunables name it: the free battle, the two-on-two
// battle or the tournaments; a rank that opens no card shows the empty cards instead.
TEST_F(RankUpUnlocksTest, ANewHighestRankShowsTheCardsAndTheModeThatItOpens) {
  Do({"home"});
  // Rank A opens no card of the game's table: here it opens six of mixed rarity, and an event card
  // that counts for nothing.
  AddRows<AcMasterDataCard>(
      "id,star_max,get_rank,file,is_event\n"
      "990001,1,RANK_A,card100001,EVENT_NONE\n"
      "990002,3,RANK_A,card100002,EVENT_NONE\n"
      "990003,2,RANK_A,card110001,EVENT_NONE\n"
      "990004,4,RANK_A,card110002,EVENT_ONLY\n"
      "990005,3,RANK_A,card120001,EVENT_NONE\n"
      "990006,1,RANK_A,card120002,EVENT_NONE\n"
      "990007,2,RANK_A,card200001,EVENT_NONE");
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  struct Case {
    int rank;
    std::string mode;
  };
  const Case cases[] = {
      {RankOfTunable({"ENJOY_ARENA_PARAM", 1}),
       text(TEXT_ID_MAIN("TX_MAIN_BATTLE_UI_ENJOY_BATTLE"))},
      {RankOfTunable({"ENJOY_ARENA_PARAM", 2}), text(TEXT_ID_MAIN("TX_MAIN_BATTLE_2ON2"))},
      {RankOfTunable(Tunables::kCompeLowestRank), text(TEXT_ID_MAIN("TX_COMPE_ENTRANCE_TITLE"))},
      {static_cast<int>(BattleRank::BATTLE_RANK_A), ""},
      {static_cast<int>(BattleRank::BATTLE_RANK_S1), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const auto cards = CardsOfRank(c.rank);
    RankUp(static_cast<BattleRank>(c.rank), true);
    ASSERT_TRUE(Shows(kUnlocks));
    EXPECT_EQ(Shows(std::string(kUnlocks) + "/Cards"), !cards.empty());
    EXPECT_EQ(Shows(std::string(kUnlocks) + "/NoCards"), cards.empty());
    if (!cards.empty()) {
      EXPECT_EQ(Text(std::string(kUnlocks) + "/Cards/stat/Value"), std::to_string(cards.size()));
      std::vector<std::string> rarest;
      for (size_t slot = 0; slot < std::min(kSlots, cards.size()); ++slot) {
        rarest.push_back(cards[slot]->DeckImage());
      }
      EXPECT_EQ(Faces(), rarest);
    }
    const std::string mode = std::string(kUnlocks) + "/Object/Mode";
    if (c.mode.empty()) {
      EXPECT_FALSE(Shows(mode));
    } else {
      EXPECT_EQ(Shows(mode) ? Text(mode) : "(none)", c.mode);
    }
    Close();
  }
  // A new highest rank of the season alone shows the two ranks, at the tournaments' rank too.
  RankUp(static_cast<BattleRank>(RankOfTunable(Tunables::kCompeLowestRank)), false);
  EXPECT_FALSE(Shows(kUnlocks));
}

}  // namespace
}  // namespace varnex::Main::Windows
