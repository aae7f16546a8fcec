#include "outgame/windows/invite_battle_room.h"

#include "engine/base/math.h"
#include "engine/device/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/block_input.h"
#include "outgame/home/main_content_view_manager.h"
#include "support/master_data.h"
#include "windows_fixture.h"

namespace varnex::Main::Windows {
namespace {

using Sns::ETweetType;

class InviteBattleRoomTest : public WindowsTest {
 protected:
  void Show(InviteBattleRoomItem item) {
    Windows().Show<InviteBattleRoom>(std::move(item));
    StepSeconds(1);
  }

  static bool CanPress(const std::string& button) {
    return drive::RequireObject("InviteBattleRoom/" + button)
        .GetComponent<UiButton>()
        ->IsInteractable();
  }
};

TEST_F(InviteBattleRoomTest, BlankTextOffersNoWayToSend) {
  Show({.TweetType = ETweetType::Tweet, .Message = "   "});
  EXPECT_FALSE(CanPress("Submit"));
  EXPECT_FALSE(CanPress("Buttons/Guild"));
  EXPECT_FALSE(CanPress("Buttons/Share"));
}

TEST_F(InviteBattleRoomTest, TheShareTextCarriesTheRoomAndItsLink) {
  Show({.TweetType = ETweetType::InviteArena,
        .RoomId = "1234",
        .Message = "Come along",
        .SNSFormat = "Room {room_id}: varnex://battle?{invite_battle_url_scheme_data}",
        .ArenaId = 0});
  Do({"tap InviteBattleRoom/Buttons/Share"});
  EXPECT_EQ(Device::Clipboard(), "Come along\n\nRoom 1234: varnex://battle?RoomId=1234");
  EXPECT_TRUE(Windows().IsActiveWindow());
}

TEST_F(InviteBattleRoomTest, ATooLongTextIsRefusedBeforeAnythingIsSent) {
  SetTunable("TIMELINE_TEXT_LIMIT", {5});
  client.Command("commands");
  Show({.TweetType = ETweetType::Tweet, .Message = "Hello there"});
  Do({"tap InviteBattleRoom/Submit"});
  EXPECT_TRUE(Dialogs().IsOpenedModalDialog());
  EXPECT_THAT(client.Command("commands"), testing::Not(testing::HasSubstr("reqTweet")));
}

// A text typed one unit past the tables' limit is refused whole and nothing is sent; at the limit
// it is posted as typed.
TEST_F(InviteBattleRoomTest, ATypedTextAtTheLimitIsPostedAndOneUnitMoreIsRefusedWhole) {
  const int limit = ToInt(TunableOf({"TIMELINE_TEXT_LIMIT", 1}));
  ASSERT_GE(limit, 1);
  client.Command("commands");
  Show({.TweetType = ETweetType::Tweet, .Message = ""});
  const std::string over = std::string(limit, 'i') + "j";
  Do({"tap InviteBattleRoom/Text", "type " + over, "tap InviteBattleRoom/Submit"});
  EXPECT_TRUE(Dialogs().IsOpenedModalDialog());
  EXPECT_EQ(drive::RequireObject("InviteBattleRoom/Text").GetComponent<UiInputField>()->Text(),
            over);
  EXPECT_THAT(client.Command("commands"), testing::Not(testing::HasSubstr("reqTweet")));
  Dialogs().CloseModalDialog();
  StepSeconds(0.5f);
  drive::RequireObject("InviteBattleRoom/Text").GetComponent<UiInputField>()->SetText("");
  Do({"tap InviteBattleRoom/Text", "type " + std::string(limit, 'i'),
      "tap InviteBattleRoom/Submit"});
  EXPECT_THAT(client.Command("commands"), testing::HasSubstr("reqTweet"));
}

TEST_F(InviteBattleRoomTest, SwappingToTheGuildChoiceAndBackLeavesOtherBlocksInPlace) {
  Common::MainContentViewManager::Instance()->SetBlocking(true);
  const auto heldByOthers = [] {
    return Common::MainContentViewManager::Instance()->BlockInput()->Count();
  };
  Show({.TweetType = ETweetType::InviteCustom, .RoomId = "12", .Message = "Join my room"});
  EXPECT_EQ(heldByOthers(), 1);
  const int before = Blocks();
  // Another holder's block covers the screen, so the buttons are pressed from code.
  drive::RequireObject("InviteBattleRoom/Buttons/Guild").GetComponent<UiButton>()->Clicked().Emit();
  StepSeconds(1);
  EXPECT_TRUE(Windows().Get<GuildConfirmSelectPost>()->IsShowing());
  EXPECT_EQ(Blocks(), before);
  drive::RequireObject("GuildConfirmSelectPost/Cancel").GetComponent<UiButton>()->Clicked().Emit();
  StepSeconds(1);
  EXPECT_TRUE(Windows().Get<InviteBattleRoom>()->IsShowing());
  EXPECT_EQ(Blocks(), before);
  EXPECT_EQ(heldByOthers(), 1);
}

}  // namespace
}  // namespace varnex::Main::Windows
