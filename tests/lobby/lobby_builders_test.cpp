#include <gtest/gtest.h>

#include "battle/players/skill_param_growth.h"
#include "lobby/world/heroes/lobby_extension_method.h"
#include "lobby/world/lobby_network_utility.h"
#include "protocol/common/skill_object.h"

namespace varnex {
namespace {

// A skill kind that the wire record does not list goes out as None, its user and data ids kept.
TEST(LobbyBuilders, AnUnlistedSkillKindGoesOutAsNone) {
  AcSkillParamGrowth growth;
  growth.SetParamAndCalcGrowth(nullptr, 1, 0, static_cast<AcSkillParamGrowth::Type>(7), 42);
  const Ptr<common::BattleSkillParam> param = AcLobbyNetworkUtility::ConvertSkillParam(5, growth);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->type, common::BattleSkillParam::Type::None);
  EXPECT_EQ(param->user_id, 5);
  EXPECT_EQ(param->data_id, 42);
  growth.SetParamAndCalcGrowth(nullptr, 1, 0, AcSkillParamGrowth::Type::HeroAction, 3);
  EXPECT_EQ(AcLobbyNetworkUtility::ConvertSkillParam(5, growth)->type,
            common::BattleSkillParam::Type::HeroAction);
}

// A member's medals reach the battle's hero whole, each a copy of its own; an absent one is left
// out.
TEST(LobbyBuilders, AMembersMedalsAreCopiedToItsHero) {
  using Medal = common::LobbyHeroMedalInfo;
  const auto medal = MakePtr<Medal>(Medal{.heroId = 4,
                                          .costumeNo = 2,
                                          .medalIndex = 1,
                                          .medalColor = Medal::Color::PURPLE,
                                          .medalId = 900});
  const common::LobbyPlayer member{.heroId = 4, .heroMedalList = {medal, nullptr}};
  const Ptr<structure::Player> player = AcLobbyExtensionMethod::ToPlayer(member);
  ASSERT_TRUE(player && player->heroInfo);
  ASSERT_EQ(player->heroInfo->medalList.size(), 1u);
  const Ptr<structure::HeroMedalInfo>& copy = player->heroInfo->medalList.front();
  EXPECT_NE(copy, medal);
  EXPECT_EQ(VnxSerializer::Dump(*copy), VnxSerializer::Dump(*medal));
  medal->medalId = 901;
  EXPECT_EQ(copy->medalId, 900);
}

}  // namespace
}  // namespace varnex
