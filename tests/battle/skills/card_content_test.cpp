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

// The names come in a fixed order: a decoy's after the four of a set skill, a counter's reflect
// names before its teleport ones, and a guard's break ahead of the feathers.
TEST(RequiredEffect, NamesComeInTheirOrder) {
  AcMasterDataCardSkillRecord decoy;
  decoy.skill_type1 = 420;
  decoy.skill_type2 = 350;
  decoy.file = "set_x00";
  EXPECT_EQ(AcBattleRequiredEffect::Get(decoy),
            (std::vector<std::string>{"fx_skill_set_x00_01", "fx_skill_set", "fx_skill_set_mark",
                                      "fx_skill_set_mark_starting", "fx_skill_set_decoy00_02"}));
  AcMasterDataCardSkillRecord counter;
  counter.skill_type3 = 980;
  EXPECT_EQ(
      AcBattleRequiredEffect::Get(counter),
      (std::vector<std::string>{"fx_skill_reflect_attack02_01", "fx_skill_reflect_attack02_02",
                                "fx_skill_reflect_attack02_03", "fx_reflect_invincible",
                                "fx_skill_telepo_01", "fx_skill_telepo_02"}));
  AcMasterDataCardSkillRecord guard;
  guard.file = "guard_g01_heal_feather00";
  EXPECT_EQ(AcBattleRequiredEffect::Get(guard),
            (std::vector<std::string>{"fx_skill_guardbreak_g01_heal_feather00_01",
                                      "fx_skill_heal_feather00_01", "fx_skill_heal_feather00_02"}));
}

}  // namespace
}  // namespace varnex
