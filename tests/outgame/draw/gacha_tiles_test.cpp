// A tile of a multiple card draw: the new mark, the counts, and the colours of a possible limit
// break.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "outgame/draw/card_views.h"
#include "support/home_test.h"

namespace varnex::Main::Vavuze::CardGacha {
namespace {

// Starts the home scene, takes one tile component out of it and feeds it made-up draw results
// through SetData, with no draw being run. The test then reads labels, colours and active flags
// back from the tile's child objects.
class GachaTilesTest : public HomeTest {
 protected:
  GachaTilesTest() {
    Do({"home"});
    // Inactive objects are searched too, so a tile in a closed screen is found.
    const auto tiles = FindComponents<MultipleGachaCardComponent>(Inactive::Include);
    // With no tile found the pointer stays null; a constructor cannot use ASSERT, so the test body
    // checks it first.
    if (!tiles.empty()) tile = tiles.front();
  }
  // Looks up in two steps because "Label" alone is ambiguous: Got, Window and Break each have one.
  // Both names must exist under the tile.
  std::string Text(const char* a, const char* b) {
    return tile->Object().FindDescendant(a)->FindDescendant(b)->GetComponent<UiText>()->Text();
  }
  Color ColorOf(const char* a, const char* b) {
    return tile->Object().FindDescendant(a)->FindDescendant(b)->GetComponent<UiText>()->GetColor();
  }
  MultipleGachaCardComponent* tile = nullptr;
};

TEST_F(GachaTilesTest, NewMarkBreakableColoursAndTheLastLimitBreak) {
  ASSERT_NE(tile, nullptr);
  const auto card = AcMasterDataCard::GetList().at(0);
  // Owned and drawn counts are both 2, the case where the New mark is expected; one limit break of
  // four is done.
  MultipleGachaCardItem item{
      .ownCardInfo = {.cardId = card->id, .count = 2},
      .cardInfo = {.cardId = card->id, .count = 2},
      .cardMaster = card,
      .after = {
          .limitBreak = 1, .requireCount = 3, .acquiredCount = 2, .level = 4, .maxLimitBreak = 4}};
  tile->SetData(item);
  // IsActiveSelf reads the object's own flag, so the result does not depend on whether the parents
  // are shown.
  EXPECT_TRUE(tile->Object().FindDescendant("New")->IsActiveSelf());
  EXPECT_EQ(Text("Got", "Label"), "2");
  EXPECT_EQ(Text("Plate", "Level"), "4");
  EXPECT_EQ(Text("Counts", "Owned"), "2");
  EXPECT_EQ(Text("Counts", "Needed"), "3");
  EXPECT_EQ(Text("Window", "Label"), AcMasterDataUtility::LIMIT_BREAK_TEXT02());
  EXPECT_EQ(ColorOf("Counts", "Slash"), AcMasterDataUtility::LIMIT_BREAK_COLOR02);
  EXPECT_TRUE(tile->Object().FindDescendant("Shine")->IsActiveSelf());
  EXPECT_FALSE(tile->Object().FindDescendant("Break")->IsActiveSelf());

  // Now 3 are owned and 1 drawn, so New must go. The limit break is at its maximum, 4 of 4, so no
  // count is needed and a dash stands in its place.
  item.ownCardInfo = {.cardId = card->id, .count = 3, .limitBreak = 4};
  item.cardInfo.count = 1;
  item.after = {.limitBreak = 4, .acquiredCount = 3, .level = 9, .maxLimitBreak = 4};
  // The same tile is filled again, so SetData must also switch off what the first item switched
  // on.
  tile->SetData(item);
  EXPECT_FALSE(tile->Object().FindDescendant("New")->IsActiveSelf());
  EXPECT_EQ(Text("Counts", "Needed"), "-");
  EXPECT_EQ(Text("Window", "Label"), AcMasterDataUtility::LIMIT_BREAK_TEXT01());
  EXPECT_EQ(ColorOf("Counts", "Owned"), AcMasterDataUtility::LIMIT_BREAK_COLOR00);
  EXPECT_FALSE(tile->Object().FindDescendant("Shine")->IsActiveSelf());
  EXPECT_TRUE(tile->Object().FindDescendant("Break")->IsActiveSelf());
  EXPECT_EQ(Text("Break", "Label"), "4");
}

}  // namespace
}  // namespace varnex::Main::Vavuze::CardGacha
