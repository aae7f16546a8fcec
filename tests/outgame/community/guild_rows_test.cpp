/*
 * Spawns the guild row, tag and info widgets from short scene texts, hands each a record through
 * SetData and reads back labels, active flags and button states by object name. The fixture makes
 * user 4 the player, so a guild whose master has id 4 is the player's own and one with id 9 is
 * somebody else's. Tests refill the same widget several times, so each expectation also covers
 * clearing what the previous record left.
 */
#include "outgame/home/widgets/guild_rows.h"

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using structure::Guild;
using JoinType = Guild::JoinType;

class GuildRowsTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    // Makes "bad" a filtered word, which the row test relies on: "badman" is shown as "*man", one
    // star for the whole match.
    SetRows<AcMasterDataNgword>("word\nbad");
    CacheData::ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.userId = 4}));
  }

  static std::string Label(SceneObject& root, const std::string& name) {
    return root.FindDescendant(name)->GetComponentInChildren<UiText>()->Text();
  }

  // The group is the object around the button, such as "Leave"; the button itself is looked up
  // beneath it.
  static bool Enabled(SceneObject& row, const std::string& group) {
    return row.FindDescendant(group)->GetComponentInChildren<UiButton>()->IsInteractable();
  }

  // The members list stays empty, so the count of 3 that a row shows has to come from memberNum.
  static Ptr<Guild> Joined(int masterId, const std::string& master) {
    return MakePtr<Guild>(Guild{.name = "Owls",
                                .guildMaster = MakePtr<structure::Profile>(
                                    structure::Profile{.userId = masterId, .name = master}),
                                .memberCapacity = 30,
                                .joinStatus = Guild::JoinStatus::JOINED,
                                .memberNum = 3});
  }
};

TEST_F(GuildRowsTest, TheConditionTagsTellTheRankAndTheApproval) {
  SceneObject& root = Spawn("canvas: 0\nchildren: [{use: Guild/widgets/condition_tag}]");
  auto& tag = *root.GetComponentInChildren<GuildConditionTag>();
  struct Case {
    JoinType type;
    int rank;
    std::string first;
    std::string second;  // empty when the second tag is hidden
  };
  // STOP outranks a rank limit: rank 4 is set, yet only "Closed" shows. Rank 0 means no limit, so
  // the approval moves up into the first tag. The FREE cases come after the one that shows both
  // tags, so the second must be hidden again.
  for (const Case& c :
       {Case{JoinType::STOP, 4, "Closed", ""}, Case{JoinType::APPROVAL, 0, "Approval", ""},
        Case{JoinType::APPROVAL, 4, "B rank or higher", "Approval"},
        Case{JoinType::FREE, 4, "B rank or higher", ""}, Case{JoinType::FREE, 0, "Anyone", ""}}) {
    tag.SetData(Guild{.joinType = c.type, .joinRank = c.rank});
    SceneObject& shown = tag.Object();
    EXPECT_EQ(Label(shown, "Tag1"), c.first) << c.first << " " << c.rank;
    EXPECT_EQ(shown.FindChild("Tag2")->IsActiveSelf(), !c.second.empty()) << c.rank;
    if (!c.second.empty()) EXPECT_EQ(Label(shown, "Tag2"), c.second);
  }
}

// The master may not leave and only the master may dissolve; rows mask the master's name, the
// confirmations' summary shows it as stored.
TEST_F(GuildRowsTest, AnActionRowOffersWhatThePlayerMayDo) {
  SceneObject& root = Spawn(
      "canvas: 0\nchildren: [{use: Guild/widgets/guild_row}, {use: Guild/widgets/guild_info}]");
  auto& row = *root.GetComponentInChildren<GuildComponent>();
  SceneObject& shown = row.Object();
  const Ptr<Guild> mine = Joined(4, "badman");
  const Ptr<Guild> theirs = Joined(9, "Zed");
  row.SetData(GuildItem{.GuildInfo = mine, .Type = EGuildComponentType::Leave});
  EXPECT_FALSE(Enabled(shown, "Leave"));
  EXPECT_EQ(Label(shown, "Master"), "*man");
  EXPECT_EQ(Label(shown, "Members"), "3");
  EXPECT_EQ(Label(shown, "Capacity"), "30");
  row.SetData(GuildItem{.GuildInfo = theirs, .Type = EGuildComponentType::Leave});
  EXPECT_TRUE(Enabled(shown, "Leave"));
  // The row last offered Leave, so switching the type must hide that group. Dissolve is shown but
  // locked, since user 9 is the master.
  row.SetData(GuildItem{.GuildInfo = theirs, .Type = EGuildComponentType::Dissolve});
  EXPECT_FALSE(shown.FindChild("Info")->FindChild("Leave")->IsActiveSelf());
  EXPECT_FALSE(Enabled(shown, "Dissolve"));
  // Without a guild the row swaps its Info part for Empty, whatever its type.
  row.SetData(GuildItem{.GuildInfo = nullptr, .Type = EGuildComponentType::Dissolve});
  EXPECT_FALSE(shown.FindChild("Info")->IsActiveSelf());
  EXPECT_TRUE(shown.FindChild("Empty")->IsActiveSelf());

  auto& info = *root.GetComponentInChildren<GuildInfo>();
  info.SetData(mine);
  EXPECT_EQ(Label(info.Object(), "Master"), "badman");
}

TEST_F(GuildRowsTest, APlainRowTagsTheMainGuildTheRequestsAndTheOwnApplication) {
  SceneObject& root = Spawn("canvas: 0\nchildren: [{use: Guild/widgets/guild_plain_row}]");
  auto& row = *root.GetComponentInChildren<GuildNoButtonComponent>();
  SceneObject& mine = *row.Object().FindDescendant("Mine");
  const Ptr<Guild> mastered = Joined(4, "Ann");
  mastered->isMainGuild = true;
  mastered->isQueueRequest = true;
  const Ptr<Guild> asked = Joined(9, "Zed");
  // Both guilds carry this flag, yet the mastered one shows "Requests" and this one "Asked", so
  // the flag alone doesn't decide the tag.
  asked->isQueueRequest = true;
  asked->joinStatus = Guild::JoinStatus::JOIN_REQUEST;
  // Joins the names of the active tags in a fixed order, each followed by a space, so one
  // comparison also proves that the remaining tags are hidden.
  const auto tags = [&] {
    std::string shown;
    for (const std::string tag : {"Main", "Asked", "Requests"})
      if (mine.FindChild(tag)->IsActiveSelf()) shown += tag + " ";
    return shown;
  };
  row.SetData(
      GuildNoButtonItem{.GuildInfo = mastered, .Type = EGuildNoButtonComponentType::MyGuild});
  EXPECT_EQ(tags(), "Main Requests ");
  EXPECT_TRUE(row.GetComponent<UiButton>()->IsInteractable());
  row.SetData(GuildNoButtonItem{.GuildInfo = asked, .Type = EGuildNoButtonComponentType::MyGuild});
  EXPECT_EQ(tags(), "Asked ");
  // An empty row must also lock its button, which the first record left enabled.
  row.SetData(GuildNoButtonItem{.GuildInfo = nullptr, .Type = EGuildNoButtonComponentType::Search});
  EXPECT_TRUE(row.Object().FindChild("Empty")->IsActiveSelf());
  EXPECT_FALSE(row.GetComponent<UiButton>()->IsInteractable());
}

}  // namespace
}  // namespace varnex::Main::Community::UserGuild
