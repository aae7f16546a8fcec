/*
 * Checks which stages the custom room's stage list offers, in what order, and how a locked one
 * answers a tap. The fixture stops at the battle menu, so a test can replace the stage table
 * before the list is built. Entries are then read as the text of the object tree.
 */
#include "drive/driver.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Battle {
namespace {

using testing::HasSubstr;
using testing::Not;

class StageListTest : public HomeTest {
 protected:
  StageListTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }
  static std::string Entry(int index) {
    return drive::Execute("tree MenuCustomStage/Body/Stages/Content/Stage" + std::to_string(index));
  }
};

// Stages off for custom rooms, or kept for the operators, are left out; the random entries come
// last, and a two-on-two one only where a two-on-two stage may be drawn. Stage 14 wants its icon.
TEST_F(StageListTest, TheListOffersTheCustomStagesThenTheRandomOnes) {
  // Stages 7, 123 and 14 become entries 0 to 2 in table order, not by id. Stages 4 and 5 drop out
  // for their custom_flg of 0 and 2. Stage 123 is for two but has random_flg 0, so only the
  // three-against-three random entry follows.
  SetRows<AcMasterDataArenaStageInfo>(
      "id,name_id,file,info_id,random_flg,custom_flg,team_members,camera_id\n"
      "7,TX_ARENA_STAGE01,Stage01,TX_ARENA_STAGE01_INFO,1,1,3,1\n"
      "123,TX_ARENA_STAGE02,Stage02,TX_ARENA_STAGE02_INFO,0,1,2,1\n"
      "14,TX_ARENA_STAGE03,Stage03,TX_ARENA_STAGE03_INFO,1,1,3,1\n"
      "4,TX_ARENA_STAGE03,Stage03,TX_ARENA_STAGE03_INFO,1,0,3,1\n"
      "5,TX_ARENA_STAGE03,Stage03,TX_ARENA_STAGE03_INFO,1,2,3,1\n");
  // The banner's number is padded to two digits, and a longer id stays whole.
  EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordById(7)->Banner(), "Banner/banner_st_07");
  EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordById(123)->Banner(), "Banner/banner_st_123");
  Do({"tap MenuListView/List/Content/Custom/Buttons/Rooms/Create", "wait MenuCustomStage 10"});
  EXPECT_THAT(Entry(0), HasSubstr("Lantern Plaza"));
  EXPECT_THAT(Entry(1), HasSubstr("Rooftop Garden"));
  EXPECT_THAT(Entry(2), HasSubstr("Ember Foundry"));
  EXPECT_THAT(Entry(2), HasSubstr("Locked"));
  EXPECT_THAT(Entry(3), HasSubstr("A three-against-three stage is drawn"));
  EXPECT_THAT(drive::Execute("tree MenuCustomStage/Body/Stages/Content"), Not(HasSubstr("Stage4")));

  // Entry 2 is the locked stage 14: its tap opens a dialog and leaves the view where it was.
  Do({"tap MenuCustomStage/Body/Stages/Content/Stage2"});
  EXPECT_THAT(drive::Execute("tree Dialogs"), HasSubstr("This stage opens once you own its icon."));
  EXPECT_EQ(View(), "MenuCustomStage");
}

}  // namespace
}  // namespace varnex::Main::Battle
