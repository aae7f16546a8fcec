// The card draw results: a tile of a multiple draw (the new mark, the counts, the colours of a
// possible limit break), and the single result of a data chip's card.
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "outgame/draw/card_views.h"
#include "outgame/home/main_view_args.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Vavuze::CardGacha {
namespace {

// Feeds hand-made draw data to the card result views and reads back what their child objects show.
// The tile test passes items straight to SetData and checks labels, colours and active states
// through Text and ColorOf. The data chip test leaves the tile alone: it fills the shared
// MainViewArgs first, then opens the result view, which picks the data up from there.
class CardGachaResultsTest : public HomeTest {
 protected:
  // The search includes inactive objects, so a tile counts even while no draw result is on screen.
  // With none found, tile stays null, and a test must assert on it before calling Text or ColorOf,
  // which dereference it unchecked.
  CardGachaResultsTest() {
    Do({"home"});
    const auto tiles = FindComponents<MultipleGachaCardComponent>(Inactive::Include);
    if (!tiles.empty()) tile = tiles.front();
  }
  std::string Text(const char* a, const char* b) {
    return tile->Object().FindDescendant(a)->FindDescendant(b)->GetComponent<UiText>()->Text();
  }
  Color ColorOf(const char* a, const char* b) {
    return tile->Object().FindDescendant(a)->FindDescendant(b)->GetComponent<UiText>()->GetColor();
  }
  MultipleGachaCardComponent* tile = nullptr;
};

TEST_F(CardGachaResultsTest, NewMarkBreakableColoursAndTheLastLimitBreak) {
  ASSERT_NE(tile, nullptr);
  const auto card = AcMasterDataCard::GetList().at(0);
  // Both counts are 2, so everything held came with this draw and the new mark is expected. Limit
  // break 1 of 4 leaves room for more, hence Shine without Break.
  MultipleGachaCardItem item{
      .ownCardInfo = {.cardId = card->id, .count = 2},
      .cardInfo = {.cardId = card->id, .count = 2},
      .cardMaster = card,
      .after = {
          .limitBreak = 1, .requireCount = 3, .acquiredCount = 2, .level = 4, .maxLimitBreak = 4}};
  tile->SetData(item);
  EXPECT_TRUE(tile->Object().FindDescendant("New")->IsActiveSelf());
  EXPECT_EQ(Text("Got", "Label"), "2");
  EXPECT_EQ(Text("Plate", "Level"), "4");
  EXPECT_EQ(Text("Counts", "Owned"), "2");
  EXPECT_EQ(Text("Counts", "Needed"), "3");
  EXPECT_EQ(Text("Window", "Label"), AcMasterDataUtility::LIMIT_BREAK_TEXT02());
  EXPECT_EQ(ColorOf("Counts", "Slash"), AcMasterDataUtility::LIMIT_BREAK_COLOR02);
  EXPECT_TRUE(tile->Object().FindDescendant("Shine")->IsActiveSelf());
  EXPECT_FALSE(tile->Object().FindDescendant("Break")->IsActiveSelf());

  // Three held against one drawn means the card was owned before, so the mark must go.
  item.ownCardInfo = {.cardId = card->id, .count = 3, .limitBreak = 4};
  item.cardInfo.count = 1;
  // The whole struct is replaced, so requireCount, not named here, falls back to its default and
  // Needed shows "-" instead of the earlier 3.
  item.after = {.limitBreak = 4, .acquiredCount = 3, .level = 9, .maxLimitBreak = 4};
  // Reusing the same tile also proves that the second call undoes what the first one switched on.
  tile->SetData(item);
  EXPECT_FALSE(tile->Object().FindDescendant("New")->IsActiveSelf());
  EXPECT_EQ(Text("Counts", "Needed"), "-");
  EXPECT_EQ(Text("Window", "Label"), AcMasterDataUtility::LIMIT_BREAK_TEXT01());
  EXPECT_EQ(ColorOf("Counts", "Owned"), AcMasterDataUtility::LIMIT_BREAK_COLOR00);
  EXPECT_FALSE(tile->Object().FindDescendant("Shine")->IsActiveSelf());
  EXPECT_TRUE(tile->Object().FindDescendant("Break")->IsActiveSelf());
  EXPECT_EQ(Text("Break", "Label"), "4");
}

// A card from a data chip comes first: its title, its figures, and the argument used up; the card
// that the information view opens stays as it was.
TEST_F(CardGachaResultsTest, ADataChipsCardTakesThePlaceOfTheDraw) {
  auto& args = *Common::MainViewArgs::Instance();
  // Cards and decks must have arrived before the next lines read the first deck for a card the
  // player holds.
  Await(CacheData::ObservableUserData::GetCard(true));
  Await(CacheData::ObservableUserData::GetDeck(true));
  const int held = CacheData::ObservableUserData::Deck().List().at(0)->card1;
  // An arbitrary id unlike the chip's card, so that the last check can tell whether the view
  // overwrote it.
  args.CardId = 4242;
  args.ResOpenTimeReward = MakePtr<message::ResOpenTimeReward>(message::ResOpenTimeReward{
      .cardInfo = MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = held, .count = 1}),
      .addBattleExp = 5,
      .addBattleExpPrime = 2});
  Do({"view CardGachaResultRoot", "wait CardGachaResultRoot 10", "seconds 1"});
  const std::string tree = drive::Execute("tree CardGachaResultRoot");
  EXPECT_THAT(tree, testing::HasSubstr("Card from the data chip"));
  // The two amounts differ, 5 and 2, so swapped fields would fail here.
  EXPECT_EQ(drive::RequireObject("CardGachaResultRoot/Info/Energy/Added/Value")
                .GetComponent<UiText>()
                ->Text(),
            "5");
  EXPECT_EQ(drive::RequireObject("CardGachaResultRoot/Info/Energy/Bonus/Value")
                .GetComponent<UiText>()
                ->Text(),
            "2");
  EXPECT_FALSE(args.ResOpenTimeReward);
  EXPECT_EQ(args.CardId, 4242);
}

}  // namespace
}  // namespace varnex::Main::Vavuze::CardGacha
