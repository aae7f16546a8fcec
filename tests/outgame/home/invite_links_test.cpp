// The invitation links: what a battle link and a comeback link set, and the queries players share.
#include "outgame/home/startup/invite_links.h"

#include <climits>

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "platform/services/url_scheme_receiver.h"

namespace varnex::Main {
namespace {

using Link = UrlScheme::UrlSchemeReceiver::ParsedData;

TEST(InviteLinksTest, BattleLinksSetModeRoomAndArena) {
  EntryPoint::StartOffline();
  InviteBattle battle;
  EXPECT_FALSE(battle.CanInvoke());
  // A new object holds INT_MIN as its room until a link fills it in.
  EXPECT_EQ(battle.RoomId, INT_MIN);
  battle.Process(Link::Parse("varnex://x?Type=InviteCustomBattle&RoomId=12345&RankMatchMode=0"));
  EXPECT_TRUE(battle.CanInvoke());
  EXPECT_EQ(battle.RoomId, 12345);
  EXPECT_EQ(battle.ArenaId, 0);
  EXPECT_EQ(battle.BattleViewMode, Common::BattleViewMode::CUSTOM);
  EXPECT_EQ(battle.RankMatchMode, Common::RankMatchMode::NORMAL);
  // The same object takes the second link, so the values must replace the first link's. A
  // RankMatchMode of 2 gives NORMAL just as 0 did, while the 1 further down gives ENJOY.
  battle.Process(
      Link::Parse("varnex://x?Type=InviteArenaBattle&RankMatchMode=2&RoomId=7&ArenaId=3"));
  EXPECT_EQ(battle.RoomId, 7);
  EXPECT_EQ(battle.ArenaId, 3);
  EXPECT_EQ(battle.BattleViewMode, Common::BattleViewMode::ARENA);
  EXPECT_EQ(battle.RankMatchMode, Common::RankMatchMode::NORMAL);
  battle.Process(Link::Parse("varnex://x?Type=InviteArenaBattle&RankMatchMode=1&RoomId=8"));
  EXPECT_EQ(battle.RankMatchMode, Common::RankMatchMode::ENJOY);
  // The link has no ArenaId, so the 3 from the link before must drop to 0 and not linger.
  EXPECT_EQ(battle.ArenaId, 0);
  // Another type leaves the last invitation.
  battle.Process(Link::Parse("varnex://x?Type=InviteComebackCampaign&RoomId=9"));
  EXPECT_EQ(battle.RoomId, 8);
}

TEST(InviteLinksTest, SharedQueries) {
  // An arena of 0 is left out of the query, which agrees with the parsing above, where a missing
  // ArenaId reads as 0.
  EXPECT_EQ(InviteBattle::BuildSchemeData("4711", 0), "RoomId=4711");
  EXPECT_EQ(InviteBattle::BuildSchemeData("4711", 5), "RoomId=4711&ArenaId=5");
  // The code is static state that BuildSchemeData reads, so the test clears it at the end to keep
  // it from reaching later tests.
  InviteComebackCampaign::CachedCharacterCode() = "XY99";
  EXPECT_EQ(InviteComebackCampaign::BuildSchemeData(), "Id=XY99");
  InviteComebackCampaign::CachedCharacterCode().clear();
}

TEST(InviteLinksTest, ComebackLinksTakeTheLastPieceAndNeedAnId) {
  EntryPoint::StartOffline();
  InviteComebackCampaign comeback;
  comeback.Process(Link::Parse("varnex://x?Type=InviteComebackCampaign"));
  EXPECT_FALSE(comeback.CanRequest);
  // An Id under another link type is ignored, so both the type and the Id must fit before a
  // request is possible.
  comeback.Process(Link::Parse("varnex://x?Type=InviteCustomBattle&Id=AB12"));
  EXPECT_FALSE(comeback.CanRequest);
  comeback.Process(Link::Parse("varnex://x?Type=InviteComebackCampaign&Id=AB12,CD34"));
  EXPECT_TRUE(comeback.CanRequest);
  EXPECT_EQ(comeback.CharacterCode, "CD34");
  // A repeated Id key behaves like the comma list above: the last value wins.
  comeback.Process(Link::Parse("varnex://x?Type=InviteComebackCampaign&Id=AB12&Id=EF56"));
  EXPECT_EQ(comeback.CharacterCode, "EF56");
  comeback.Complete();
  EXPECT_FALSE(comeback.CanRequest);
}

}  // namespace
}  // namespace varnex::Main
