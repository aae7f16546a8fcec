/*
 * Lists by name the effects that code spawns for one card skill or one hero. The skill overload
 * runs independent tests on the skill's types, id and file name, so one skill can match several of
 * them. The hero overload is a plain lookup by hero id. Both return a new list, which is empty
 * when nothing applies.
 */
#include "battle/skills/battle_required_effect.h"

#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex::AcBattleRequiredEffect {
namespace {

// "guard_y00" breaks as "fx_skill_guardbreak_y00_01".
std::string GuardBreakName(std::string file) {
  // In "guard_y00" the word is found at 0 and is five letters long, so "break" goes in at 5. A
  // name without "guard" keeps its form and only gets the prefix and suffix.
  constexpr std::string_view kGuard = "guard";
  const size_t at = file.find(kGuard);
  if (at != std::string::npos) file.insert(at + kGuard.size(), "break");
  return fmt::format("fx_skill_{}_01", file);
}

}  // namespace

std::vector<std::string> Get(const AcMasterDataCardSkillRecord& skill) {
  using namespace MASTER_CARD_ID;
  std::vector<std::string> names;
  // The braced list is built before the test is looked at, so GuardBreakName also runs for skills
  // that have no guard and must cope with whatever file name comes.
  const auto addIf = [&](bool needed, std::initializer_list<std::string> more) {
    if (needed) names.insert(names.end(), more);
  };
  const auto fileHas = [&](const char* part) { return skill.file.find(part) != std::string::npos; };

  addIf(skill.HasCounterSkillType(),
        {"fx_skill_reflect_attack02_01", "fx_skill_reflect_attack02_02",
         "fx_skill_reflect_attack02_03", "fx_reflect_invincible"});
  addIf(skill.HasSetSkillType(), {"fx_skill_" + skill.file + "_01", "fx_skill_set",
                                  "fx_skill_set_mark", "fx_skill_set_mark_starting"});
  addIf(skill.HasSkillType(SKILL_SET_LANDPOINT_ON), {"fx_skill_set_decoy00_02"});
  addIf(skill.HasTeleportSkillType() || skill.HasSkillType(SKILL_COUNTER_ATTACK),
        {"fx_skill_telepo_01", "fx_skill_telepo_02"});
  addIf(skill.HasRemoteSkillType(), {"fx_skill_base_oneself00_01", "fx_skill_base_notice"});
  addIf(skill.HasSkillType(SKILL_REMOTE_HEAL_OVER_TIME), {"fx_skill_base_ally_notice"});
  addIf(skill.id == CS_PORTAL_BOM00, {"fx_skill_base_ballonbomb00_01"});
  addIf(skill.HasSkillType(SKILL_FLASH) || skill.HasSkillType(SKILL_FLASH_SUICIDE),
        {"fx_skill_flash00"});
  addIf(skill.HasSkillType(SKILL_BALLOON_FLY_DEAD),
        {"fx_skill_heaven_cylinder", "fx_skill_heaven_ring"});
  addIf(fileHas("guard_y"), {GuardBreakName(skill.file)});
  addIf(fileHas("guard_g"), {GuardBreakName(skill.file)});
  // Names are not checked for duplicates: a set skill with the file "heal_feather00" gets
  // "fx_skill_heal_feather00_01" both here and from the set entry above.
  addIf(fileHas("heal_feather00"), {"fx_skill_heal_feather00_01", "fx_skill_heal_feather00_02"});
  addIf(fileHas("scanline2D"),
        {"fx_skill_scanline2D_01", "fx_skill_scanline2D_02", "fx_skill_scanline2D_03",
         "fx_skill_scanline2D_04", "fx_skill_scanline2D_05", "fx_skill_scanline2D_drone",
         "fx_skill_scanline2D_inout", "fx_skill_scanline2D_face_01"});
  return names;
}

std::vector<std::string> Get(const AcMasterDataHeroRecord& hero) {
  using namespace MASTER_HERO_ID;
  switch (hero.id) {
    case KY00: return {"fx_skill_guard_y00_01", "fx_skill_guardbreak_y00_01"};
    case PG00: return {"fx_skill_hit_poison_ht"};
    case GD00: return {"fx_skill_gd_special_flash"};
    case RB00: return {"fx_skill_telepo_01"};
    case NH00:
    case NH01:
    case NH02: return {"fx_skill_flash00"};
    default: return {};
  }
}

}  // namespace varnex::AcBattleRequiredEffect
