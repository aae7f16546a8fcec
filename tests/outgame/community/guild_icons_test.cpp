/*
 * Checks how guild icons are drawn from master data and how the guild helpers read the user's
 * record. The icon tests spawn a widget, hand it an item through SetData and step frames before
 * looking, because the pictures arrive some frames after the call. What is then compared is the
 * state of the named layers: enabled or not, colour and sprite path. The last two tests need no
 * scene and work on the user and guild records directly.
 */
#include "outgame/home/widgets/guild_icons.h"

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using CacheData::ObservableUserData;
using structure::Guild;

class GuildIconsTest : public testing::Test {
 protected:
  // Icon 1 is hidden and icon 2 is on offer. Their colours and emblems differ, so a test can tell
  // from one layer which record was drawn.
  void SetUp() override {
    LoadMasterData();
    SetRows<AcMasterDataExItemGuildIcon>(
        "id,base_file,base_color,pict_file,pict_color,frame_file,frame_color,hide\n"
        "1,base,#ff0000,emblem_fire,#ffffff,frame,#00ff00,1\n"
        "2,base,#0000ff,emblem_water,#ffffff,frame,#ffff00,0\n");
  }

  // The layer must exist and carry an image, since both pointers are followed unchecked.
  static UiImage& Layer(SceneObject& icon, const std::string& name) {
    return *icon.FindChild(name)->GetComponent<UiImage>();
  }

  // A disabled rank layer and one without a sprite both give an empty string, so callers can test
  // for "no rank shown" in one way.
  static std::string RankPicture(SceneObject& icon) {
    const UiImage& rank = Layer(icon, "Rank");
    return rank.IsEnabled() && rank.Sprite() ? rank.Sprite()->Path() : "";
  }
};

TEST_F(GuildIconsTest, AFullIconTintsItsLayersAndFallsBackToTheFirstIconOnOffer) {
  SceneObject& icon = Spawn("canvas: 0\nchildren: [{use: Guild/widgets/guild_icon, name: Icon}]");
  auto& cell = *icon.GetComponentInChildren<GuildIconComponent>();
  // No record has id 99. Icon 1 comes first in the table but is hidden, so the fallback is icon 2,
  // with its blue base and yellow frame.
  cell.SetData(GuildIconItem(99, false, 0));
  StepFrames(2);
  SceneObject& shown = cell.Object();
  EXPECT_TRUE(Layer(shown, "Base").IsEnabled());
  EXPECT_EQ(Layer(shown, "Base").GetColor(), *ParseColor("#0000ff"));
  EXPECT_EQ(Layer(shown, "Frame").GetColor(), *ParseColor("#ffff00"));
}

TEST_F(GuildIconsTest, TheRankFrameFollowsTheTunableOnFullIconsOnly) {
  SceneObject& root = Spawn(
      "canvas: 0\nchildren: [{use: Guild/widgets/guild_icon}, {use: "
      "Guild/widgets/guild_mini_icon}]");
  auto& full = *root.GetComponentInChildren<GuildIconComponent>();
  auto& mini = *root.GetComponentInChildren<GuildMiniIconComponent>();
  // Gives both icons the same rank, so any difference between them comes from the tunable. It has
  // to run again after each SetTunable for the new value to show.
  const auto draw = [&](int rank) {
    full.SetData(GuildIconItem(1, false, rank));
    mini.SetData(GuildMiniIconItem(1, "AB", true, rank));
    StepFrames(2);
  };
  // With -1 a full icon shows the guild's own rank: 3 gives picture 003, and 0 gives none.
  SetTunable("GUILD_ICON_RANK_VISIBILITY", {-1});
  draw(3);
  EXPECT_EQ(RankPicture(full.Object()), "Guild/Icon/GuildIconRank003");
  draw(0);
  EXPECT_EQ(RankPicture(full.Object()), "");
  // With 0 the full icon shows no rank at all, while the small one ignores the tunable and still
  // draws picture 002 for rank 2.
  SetTunable("GUILD_ICON_RANK_VISIBILITY", {0});
  draw(2);
  EXPECT_EQ(RankPicture(full.Object()), "");
  EXPECT_EQ(RankPicture(*mini.Object().FindChild("Joined/Icon")), "Guild/Icon/GuildIconRank002");
  // With 1 the full icon shows picture 001 whatever the guild's rank, even for rank 0, which
  // otherwise has no picture.
  SetTunable("GUILD_ICON_RANK_VISIBILITY", {1});
  draw(2);
  EXPECT_EQ(RankPicture(full.Object()), "Guild/Icon/GuildIconRank001")
      << "any rank but -1 is forced";
  draw(0);
  EXPECT_EQ(RankPicture(full.Object()), "Guild/Icon/GuildIconRank001");
}

// Another selection or rank of the same icon leaves its layers drawn; another icon loads anew.
TEST_F(GuildIconsTest, ARedrawOfTheSameIconKeepsItsLayers) {
  SceneObject& root = Spawn(R"(
canvas: 0
children:
  - {use: Guild/widgets/guild_icon, components: [{GuildIconComponent: {m_goSelected: Mark}}],
     children: [{name: Mark, icon: check}]}
)");
  auto& cell = *root.GetComponentInChildren<GuildIconComponent>();
  SceneObject& shown = cell.Object();
  cell.SetData(GuildIconItem(2, false, 3));
  StepFrames(2);
  // A mark on the drawn layer, which a reload would paint over with the record's colour.
  Layer(shown, "Pict").SetColor(*ParseColor("#000000"));
  // Same icon id with a new selection and rank: the mark appears and the rank frame goes, yet the
  // layers are not loaded again.
  cell.SetData(GuildIconItem(2, true, 0));
  StepFrames(2);
  EXPECT_EQ(Layer(shown, "Pict").GetColor(), *ParseColor("#000000"));
  EXPECT_TRUE(shown.FindChild("Mark")->IsActiveSelf());
  EXPECT_EQ(RankPicture(shown), "");
  // A different id blanks the layer at once, so the old emblem is not seen while the new one
  // loads. Icon 1 is hidden from the fallback but is still drawn when asked for by id.
  cell.SetData(GuildIconItem(1, true, 0));
  EXPECT_FALSE(Layer(shown, "Pict").IsEnabled());
  StepFrames(2);
  EXPECT_EQ(Layer(shown, "Pict").Sprite()->Path(), "Guild/Icon/emblem_fire");
}

TEST_F(GuildIconsTest, AnEmptySmallIconShowsOnlyItsSlotAndIgnoresTaps) {
  SceneObject& root = Spawn("canvas: 0\nchildren: [{use: Guild/widgets/guild_mini_icon}]");
  auto& mini = *root.GetComponentInChildren<GuildMiniIconComponent>();
  StepFrames(1);
  int taps = 0;
  // A null guild stands for a free slot. The callback counts taps, so a tap that reached it would
  // show up even though there is no guild to open.
  GuildMiniIconItem empty(nullptr, false, 0, [&](const Ptr<Guild>&) { ++taps; });
  mini.Item = empty;
  mini.SetData(empty);
  StepFrames(2);
  EXPECT_FALSE(mini.Object().FindChild("Joined")->IsActiveSelf());
  EXPECT_TRUE(mini.Object().FindChild("Empty")->IsActiveSelf());
  mini.Object().GetComponent<UiButton>()->Clicked().Emit();
  EXPECT_EQ(taps, 0);
}

TEST_F(GuildIconsTest, ATileListMarksExactlyTheChosenIcon) {
  SceneObject& root = Spawn(R"(
canvas: 0
children:
  - use: widgets/scroll
    components: [GuildIconList]
    column: [{use: Guild/widgets/guild_icon, components: [{GuildIconComponent: {m_goSelected: Mark}}],
              children: [{name: Mark, icon: check}]}]
)");
  auto& list = *root.GetComponentInChildren<GuildIconList>();
  EXPECT_EQ(list.SelectedIconId(), 0);
  list.SetData({GuildIconItem(1, false, 0), GuildIconItem(2, false, 0)});
  // Neither item came in selected, so the list chose its first one.
  EXPECT_EQ(list.SelectedIconId(), 1);
  list.UpdateSelection(2);
  EXPECT_EQ(list.SelectedIconId(), 2);
  // Counting over the whole list shows that icon 1 lost its mark when icon 2 gained one.
  EXPECT_EQ(std::ranges::count_if(list.DataSource(), &GuildIconItem::IsSelected), 1);
}

TEST(GuildUtility, TheFilledListReachesTheJoinLimitWithoutShortening) {
  LoadMasterData();
  SetTunable("GUILD_JOIN_LIMIT", {5});
  auto user = MakePtr<structure::User>();
  for (int id : {1, 2}) user->guildList.push_back(MakePtr<Guild>(Guild{.guildId = id}));
  ObservableUserData::SetUser(user);
  // Two guilds against a limit of 5: the list keeps both in order and pads the end with three
  // nulls.
  std::vector<Ptr<Guild>> filled = GuildUtility::FilledGuildList();
  ASSERT_EQ(filled.size(), 5);
  EXPECT_EQ(filled[1]->guildId, 2);
  EXPECT_EQ(std::ranges::count(filled, nullptr), 3);
  // The user set above is the same shared object, so adding to it here is seen by the next call.
  // Seven guilds exceed the limit of 5, and all seven are returned.
  for (int id : {3, 4, 5, 6, 7}) user->guildList.push_back(MakePtr<Guild>(Guild{.guildId = id}));
  EXPECT_EQ(GuildUtility::FilledGuildList().size(), 7);
}

TEST(GuildExtensions, RolesAndCountsFollowTheRecord) {
  LoadMasterData();
  ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.userId = 4}));
  auto guild = MakePtr<Guild>(
      Guild{.guildMaster = MakePtr<structure::Profile>(structure::Profile{.userId = 4}),
            .joinStatus = Guild::JoinStatus::JOINED,
            .memberNum = 7});
  // The member list is still empty here, so the count comes from memberNum.
  EXPECT_EQ(Guild_Extensions::MemberNum(guild), 7);
  EXPECT_FALSE(Guild_Extensions::IsSetInfo(guild));
  // The signed-in user, 4, is the guild's master: such a user may dissolve the guild but not leave
  // it.
  EXPECT_TRUE(Guild_Extensions::CanDissolve(guild));
  EXPECT_FALSE(Guild_Extensions::CanLeave(guild));
  // The master is now the sole member, so there is nobody to hand the guild to.
  guild->members = {guild->guildMaster};
  EXPECT_FALSE(Guild_Extensions::CanMigration(guild));
  guild->joinStatus = Guild::JoinStatus::JOIN_REQUEST;
  // User 4 is now a mere applicant to someone else's guild, who can neither post in it nor leave
  // it.
  guild->guildMaster->userId = 5;
  EXPECT_FALSE(Guild_Extensions::CanPost(guild));
  EXPECT_FALSE(Guild_Extensions::CanLeave(guild));
}

}  // namespace
}  // namespace varnex::Main::Community::UserGuild
