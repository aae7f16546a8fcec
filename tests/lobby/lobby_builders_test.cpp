#include <gtest/gtest.h>

#include "battle/players/skill_param_growth.h"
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

}  // namespace
}  // namespace varnex
