#include "outgame/windows/invite_battle_room.h"

#include "data/observable_user_data.h"
#include "engine/base/math.h"
#include "engine/device/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/block_input.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"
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

  // Reads the button's state instead of tapping it, so asking changes nothing in the window. The
  // name is a path below the window, such as "Buttons/Guild".
  static bool CanPress(const std::string& button) {
    return drive::RequireObject("InviteBattleRoom/" + button)
        .GetComponent<UiButton>()
        ->IsInteractable();
  }
};

TEST_F(InviteBattleRoomTest, BlankTextOffersNoWayToSend) {
  // Three spaces are not an empty string: the buttons stay off only if blank text counts as no
  // text.
  Show({.TweetType = ETweetType::Tweet, .Message = "   "});
  EXPECT_FALSE(CanPress("Submit"));
  EXPECT_FALSE(CanPress("Buttons/Guild"));
  EXPECT_FALSE(CanPress("Buttons/Share"));
}

TEST_F(InviteBattleRoomTest, TheShareTextCarriesTheRoomAndItsLink) {
  // {room_id} becomes 1234 and the link's placeholder becomes RoomId=1234, while an ArenaId of 0
  // adds nothing to the link. The message comes first, parted from the filled format by an empty
  // line.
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
  // The message below has 11 characters, well past a limit of 5.
  SetTunable("TIMELINE_TEXT_LIMIT", {5});
  // What was logged before the window opened is read and dropped here; the reading after the tap
  // is the one that is checked.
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
  // A limit of zero would leave nothing to type in the second half, and a negative one would turn
  // into a huge length for the strings below.
  ASSERT_GE(limit, 1);
  client.Command("commands");
  Show({.TweetType = ETweetType::Tweet, .Message = ""});
  // The last letter differs from the rest, so a field that cut the text to the limit would show:
  // with a limit of 5 the text is "iiiiij" and its cut form "iiiii".
  const std::string over = std::string(limit, 'i') + "j";
  Do({"tap InviteBattleRoom/Text", "type " + over, "tap InviteBattleRoom/Submit"});
  EXPECT_TRUE(Dialogs().IsOpenedModalDialog());
  EXPECT_EQ(drive::RequireObject("InviteBattleRoom/Text").GetComponent<UiInputField>()->Text(),
            over);
  EXPECT_THAT(client.Command("commands"), testing::Not(testing::HasSubstr("reqTweet")));
  Dialogs().CloseModalDialog();
  StepSeconds(0.5f);
  // The refused text is still in the field, as checked above, so it is emptied before the shorter
  // one is typed.
  drive::RequireObject("InviteBattleRoom/Text").GetComponent<UiInputField>()->SetText("");
  Do({"tap InviteBattleRoom/Text", "type " + std::string(limit, 'i'),
      "tap InviteBattleRoom/Submit"});
  // The reading before this one held no reqTweet, so a match here comes from the second submit.
  EXPECT_THAT(client.Command("commands"), testing::HasSubstr("reqTweet"));
}

TEST_F(InviteBattleRoomTest, SwappingToTheGuildChoiceAndBackLeavesOtherBlocksInPlace) {
  // Puts one block on the main view's own counter, standing for a holder that has nothing to do
  // with these windows. That counter has to read 1 from here to the end.
  Common::MainContentViewManager::Instance()->SetBlocking(true);
  const auto heldByOthers = [] {
    return Common::MainContentViewManager::Instance()->BlockInput()->Count();
  };
  Show({.TweetType = ETweetType::InviteCustom, .RoomId = "12", .Message = "Join my room"});
  EXPECT_EQ(heldByOthers(), 1);
  // The sum over all blockers with the invitation open. A swap that took a block without returning
  // one would raise it, and one that returned too many would lower it.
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

// A guild that was dissolved, or that put the player out, after the choice was shown goes from the
// choice once its refusal has been read, an empty row taking its place; another refusal keeps it.
class GuildRefusalTest : public InviteBattleRoomTest,
                         public testing::WithParamInterface<packet::Result> {};

TEST_P(GuildRefusalTest, AGuildThatIsGoneLeavesTheChoiceAfterItsRefusal) {
  using packet::Result;
  const Result refusal = GetParam();
  // Mia founds the guild and so is its master; Ann joins it and is the player whose choice is
  // tested.
  client.SignUp("Mia");
  const int guildId =
      client
          .Ask(message::ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                           .name = "Owls",
                                           .shortName = "OWL",
                                           .joinType = structure::Guild::JoinType::FREE})})
          ->guild->guildId;
  const int memberId = client.SignIn("Ann");
  client.Ask(message::ReqJoinGuild{.guildId = guildId});
  // No room of the player's has that number, so the stand-in's refusal of a member is that one.
  Windows().Show<GuildConfirmSelectPost>(InviteBattleRoomItem{
      .TweetType = ETweetType::InviteCustom, .RoomId = "12", .Message = "Join my room"});
  StepSeconds(1);
  const std::string row = "GuildConfirmSelectPost/Guilds/Content/Row0";
  // Without the guild in the row at the start, its absence at the end would prove nothing.
  ASSERT_THAT(drive::Execute("tree " + row), testing::HasSubstr("Owls"));

  // The master acts from another device; this one keeps what it knew.
  const Ptr<structure::User> known = CacheData::ObservableUserData::User();
  client.SignIn("Mia");
  // The third refusal needs no act: the guild stays as it is and the room number alone causes it.
  if (refusal == Result::ERROR_GUILD_DISSOLVED) {
    client.Ask(message::ReqCloseGuild{.guildId = guildId});
  } else if (refusal == Result::ERROR_GUILD_ALREADY_FORCE_LEAVE) {
    client.Ask(message::ReqForceLeaveGuild{.userId = memberId, .guildId = guildId});
  }
  client.SignIn("Ann");
  CacheData::ObservableUserData::SetUser(known);

  Do({"tap " + row + "/Info/Post/Button", "seconds 1"});
  ASSERT_TRUE(Dialogs().IsOpenedModalDialog());
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok", "seconds 1"});
  EXPECT_TRUE(Windows().Get<GuildConfirmSelectPost>()->IsShowing());
  const bool isGone = refusal != Result::ERROR_MATCHING_ROOM_NOT_FOUND;
  const std::string shown = drive::Execute("tree " + row);
  EXPECT_THAT(shown, testing::HasSubstr("Row0")) << "an empty row in its place";
  EXPECT_EQ(shown.find("Owls") == std::string::npos, isGone) << shown;
  // Looks into the same user object that was put back, so the guild must also leave the stored
  // list and not just the row.
  EXPECT_EQ(std::ranges::any_of(known->guildList,
                                [&](const auto& guild) { return guild->guildId == guildId; }),
            !isGone);
}

INSTANTIATE_TEST_SUITE_P(Refusals, GuildRefusalTest,
                         testing::Values(packet::Result::ERROR_GUILD_DISSOLVED,
                                         packet::Result::ERROR_GUILD_ALREADY_FORCE_LEAVE,
                                         packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND),
                         [](const auto& info) {
                           // The number serves as the test's name, since googletest takes only
                           // letters, digits and underscores there.
                           return std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace varnex::Main::Windows
