// The medal slots of a hero's costume.
#include <gmock/gmock.h>

#include "protocol/message/hero.h"
#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

// Three slots, 0 to 2; a player without medals is refused for want of one in a slot that exists.
TEST(HeroMedalsTest, ACostumeHasThreeMedalSlots) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const auto [heroId, costumeNo] = bed.Read([&] {
    const auto& hero = *bed.Game().AccountOf(ann.UserId()).Owned().heroes.begin()->second;
    return std::pair(hero.heroId, hero.costumeList.at(0));
  });
  const std::pair<int, Result> cases[] = {{-1, Result::ERROR_BAD_PARAMERTER},
                                          {0, Result::ERROR_MONEY_INSUFFICIENT},
                                          {2, Result::ERROR_MONEY_INSUFFICIENT},
                                          {3, Result::ERROR_BAD_PARAMERTER}};
  for (const auto& [slot, result] : cases) {
    const message::ReqSetHeroMedal request{
        .heroId = heroId, .costumeNo = costumeNo, .userMedalType = 0, .heroMedalIndex = slot};
    EXPECT_EQ(ann.Ask(request).result, result) << slot;
  }
}

}  // namespace
}  // namespace varnex::standin::hostile
