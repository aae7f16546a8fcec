// Queues and rooms that name a costume of the hero that the player does not own, though it may own
// that costume of another hero: every battle's record of the player, which each player's battle and
// the replay show, wears one of the hero's that it owns.
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/battles/admissions.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

struct Case {
  // The costumes of the main hero that the player owns, and the one that the hero list chose.
  std::vector<int> owned;
  int chosen = 0;
  // What the queue or room names.
  int asked = 0;
  int worn = 0;
  // The costumes that the player owns of another hero.
  std::vector<int> ownedOfAnother;
};

const Case kCases[] = {
    {.owned = {0}, .chosen = 0, .asked = 3, .worn = 0},
    {.owned = {0, 1}, .chosen = 1, .asked = 3, .worn = 1},
    {.owned = {0, 1}, .chosen = 0, .asked = 1, .worn = 1},
    {.owned = {0, 1}, .chosen = 1, .asked = 0, .worn = 0},
    {.owned = {0, 1}, .chosen = 1, .asked = 2, .worn = 1, .ownedOfAnother = {0, 2}},
};

// Gives the player's main hero those costumes and that choice; returns the hero.
int Dress(HostileBed& bed, const GameClient& player, const Case& dressed) {
  return bed.Read([&] {
    const Account account = bed.Game().AccountOf(player.UserId());
    const int heroId = account.User().mainHeroId;
    structure::HeroInfo& hero = *account.Owned().heroes.at(heroId);
    hero.costumeList = dressed.owned;
    hero.costumeNo = dressed.chosen;
    if (!dressed.ownedOfAnother.empty()) {
      const int another = heroId + 1;
      account.Owned().heroes[another] = MakePtr<structure::HeroInfo>(structure::HeroInfo{
          .heroId = another, .costumeNo = 2, .costumeList = dressed.ownedOfAnother});
    }
    return heroId;
  });
}

int CostumeOf(const std::vector<Ptr<structure::Player>>& players, int userId) {
  for (const Ptr<structure::Player>& player : players) {
    if (player->user && player->user->userId == userId && player->heroInfo) {
      return player->heroInfo->costumeNo;
    }
  }
  return -1;
}

// Each case on a player of its own, dressed so: `shown` takes the player, the hero and the
// costume asked for, and gives each record of the player that the road made, a battle's or a
// room's, which must wear the case's costume.
void ExpectWorn(
    const std::function<std::vector<int>(HostileBed&, GameClient&, int heroId, int asked)>& shown) {
  HostileBed bed;
  int number = 0;
  for (const Case& dressed : kCases) {
    SCOPED_TRACE(fmt::format("asked {}, chosen {}", dressed.asked, dressed.chosen));
    GameClient& player = bed.SignUp(fmt::format("Mallory{}", ++number));
    const int heroId = Dress(bed, player, dressed);
    EXPECT_THAT(shown(bed, player, heroId, dressed.asked),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(dressed.worn)));
  }
  bed.ExpectServing(bed.SignUp("Ann"));
}

// A rank queue filled with bots: the match's push and the relay's battle, which the replay lists.
TEST(HostileCostumes, ARankBattleShowsOnlyAnOwnedCostume) {
  ExpectWorn([](HostileBed& bed, GameClient& player, int heroId, int asked) -> std::vector<int> {
    EXPECT_EQ(player
                  .Ask(ReqJoinRankMatching{.heroId = heroId,
                                           .matchingTime = 1,
                                           .costumeId = asked,
                                           .arenaType = structure::ArenaType::ARENA_TYPE_RANK})
                  .result,
              Result::SUCCESS);
    bed.Control("step 2");
    const Ptr<PshRankMatch> matched = player.AwaitPush<PshRankMatch>();
    const Admissions::Battle* battle = bed.Servers().Get<Admissions>().Find(matched->battleId);
    if (matched->type != PshRankMatch::EventType::EVENT_COMPLETE_MATCHING || !battle) return {};
    return {CostumeOf(matched->team1, player.UserId()),
            CostumeOf(battle->plan.players, player.UserId())};
  });
}

// A custom room's seat, as every member and watcher of the room sees it.
TEST(HostileCostumes, ACustomRoomShowsOnlyAnOwnedCostume) {
  ExpectWorn([](HostileBed&, GameClient& player, int heroId, int asked) -> std::vector<int> {
    EXPECT_EQ(player
                  .Ask(ReqCreateCustomRoom{
                      .stageId = 1, .maxAudienceNum = 5, .heroId = heroId, .costumeId = asked})
                  .result,
              Result::SUCCESS);
    const auto pushes = player.TakePushes<PshCustomRoom>();
    if (pushes.empty()) return {};
    return {CostumeOf(pushes.back()->player, player.UserId())};
  });
}

}  // namespace
}  // namespace varnex::standin::hostile
