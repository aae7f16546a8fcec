#include <gtest/gtest.h>

#include "battle/skills/battle_required_effect.h"
#include "engine/scene/asset.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "support/master_data.h"

namespace varnex {
namespace {

bool HasEffect(const std::string& name) {
  return AssetLibrary::FindAny("Fx/fx_skill_pack/" + name) ||
         AssetLibrary::FindAny("Fx/fx_common_pack/" + name);
}

// One effect that fails to load leaves the whole deck without effects.
TEST(CardContent, EveryCardHasItsPicturesAndEffects) {
  LoadMasterData();
  for (const auto& card : AcMasterDataCard::GetList()) {
    for (const std::string& picture :
         {card->DeckImage(), card->ImageRarity(), AcMasterDataCard::GetSkillCardFileById(card->id),
          AcMasterDataCard::GetSkillCardHighResoFileById(card->id)}) {
      EXPECT_TRUE(AssetLibrary::FindAny(picture)) << picture;
    }
    const auto skill = AcMasterDataCardSkill::GetRecordById(card->skill_id);
    std::vector<std::string> effects = AcBattleRequiredEffect::Get(*skill);
    effects.push_back(skill->file.starts_with("fx_") ? skill->file
                                                     : "fx_skill_" + skill->file + "_01");
    if (!skill->file_hit.empty()) effects.push_back("fx_skill_hit_" + skill->file_hit);
    for (const std::string& effect : effects) EXPECT_TRUE(HasEffect(effect)) << effect;
  }
}

// Only the heal over time asks for the allies' warning; the instant heal has the plain one.
TEST(RequiredEffect, OnlyAHealOverTimeNeedsTheAlliesWarning) {
  for (const auto [skillType, needsIt] : {std::pair(1090, true), {1080, false}}) {
    AcMasterDataCardSkillRecord skill;
    skill.skill_type1 = skillType;
    const std::vector<std::string> effects = AcBattleRequiredEffect::Get(skill);
    EXPECT_EQ(std::ranges::count(effects, "fx_skill_base_ally_notice"), needsIt ? 1 : 0)
        << skillType;
    EXPECT_EQ(std::ranges::count(effects, "fx_skill_base_notice"), 1) << skillType;
  }
}

}  // namespace
}  // namespace varnex
