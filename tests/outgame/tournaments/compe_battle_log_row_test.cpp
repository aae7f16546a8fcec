#include <gtest/gtest.h>

#include "assets/local_content.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/room/compe_battle_log_list.h"
#include "outgame/tournaments/room/compe_resource_cache.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using WinMember = common::CompeBattleLog::WinMember;

class CompeBattleLogRowTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    LocalContent::MountEverything();
    Spawn("components: [CompeResourceCache]");
    SceneObject& root = Spawn("canvas: 0\nchildren: [{use: Main/compe/room/battle_log_row}]");
    m_row = root.GetComponentInChildren<CompeBattleLogComponent>();
    StepFrames(1);
  }

  // As the list binds a row that it reuses for another battle.
  void Show(int blue, int red, std::vector<Ptr<WinMember>> winners = {}) {
    const auto log = MakePtr<common::CompeBattleLog>(common::CompeBattleLog{
        .blueTeamLandCount = blue, .redTeamLandCount = red, .winMember = std::move(winners)});
    m_row->Dispose();
    m_row->SetData(CompeBattleLogItem(log, nullptr));
    StepFrames(3);
  }
  std::vector<bool> SlotsShown() const {
    std::vector<bool> shown;
    for (int slot = 1; slot <= 3; ++slot) {
      shown.push_back(Find(fmt::format("Item/WinTeam/Slots/Slot{}", slot))->IsActive());
    }
    return shown;
  }
  SceneObject* Find(const std::string& path) const { return m_row->Object().FindChild(path); }

  CompeBattleLogComponent* m_row = nullptr;
};

// Red's win over two winners tints the row red and shows two of the three slots; a reused row for
// a win that names nobody shows no slot of the battle before it; a draw shows the draw group.
TEST_F(CompeBattleLogRowTest, TheWinnersFillTheirSlotsAndARowReusedForAWinWithoutWinnersShowsNone) {
  constexpr int kHero = 40;
  Show(1, 3,
       {MakePtr<WinMember>(WinMember{.name = "Ann", .mainHeroId = kHero, .userId = 1}),
        MakePtr<WinMember>(WinMember{.name = "Bob", .mainHeroId = kHero, .userId = 2})});
  EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Find("Item/WinTeam/Slots/Slot2/Name")->GetComponent<UiText>()->Text(), "Bob");
  EXPECT_TRUE(Find("Item/WinTeam/Slots/Slot1/Hero")->GetComponent<UiImage>()->Sprite());
  const Color base = Find("Item/WinTeam/Base")->GetComponent<UiImage>()->GetColor();
  EXPECT_GT(base.r, base.b);
  EXPECT_FALSE(Find("Item/Draw")->IsActive());

  Show(3, 1);
  EXPECT_TRUE(Find("Item/WinTeam")->IsActive());
  EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, false, false}));
  const Color blue = Find("Item/WinTeam/Base")->GetComponent<UiImage>()->GetColor();
  EXPECT_GT(blue.b, blue.r);

  Show(2, 2);
  EXPECT_FALSE(Find("Item/WinTeam")->IsActive());
  EXPECT_TRUE(Find("Item/Draw")->IsActive());
}

}  // namespace
}  // namespace varnex::Main::Competition
