/*
 * Runs an offline duel in which the sample hero wears a chosen skill and passive, so that a test
 * can drive that one skill. The kit goes into text assets and the hero table first, and the battle
 * starts after that. The other helpers act on the running duel, so StartDuel has to come before
 * them.
 */
#pragma once

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/text_assets.h"

namespace varnex {

// What turns the sample hero into one with a skill of its own.
struct Kit {
  // The short name of its effect pack and of its files in Hero/kits.
  std::string hero;
  int skillId = MASTER_CARD_ID::SP_SKILL_AT00;
  // Any of "body", "graph" and "events".
  std::string parts;
  int passiveId = MASTER_CARD_ID::HR_PASSIVE01;
};

// A duel without normal attacks, in which the own hero wears a kit.
class HeroSkillTest : public BattleTest {
 protected:
  // Only the first enemy is placed at the distance; a test with more enemies places the others
  // itself. A failed ASSERT leaves just this method, and the test body goes on.
  void StartDuel(const Kit& kit, float distance, int enemyCount = 1) {
    Wear(kit);
    StartOfflineBattle(
        {.own = {.costumeNo = 1}, .enemies = std::vector<OfflineBattle::Fighter>(enemyCount)});
    ASSERT_TRUE(StepUntil([] { return AcBattleFactory::IsValid(); }));
    AcBattleFactory::Instance()->LoadHeroEffect(kit.hero, {});
    AwaitStart();
    PlaceFacing(Own(), Enemy(), distance);
    Own().Latches().m_isAttackEnable = false;
    for (int index = 0; index < enemyCount; ++index) {
      Enemy(index).Latches().m_isAttackEnable = false;
    }
    StepSeconds(1);
  }

  // Through its animation, and until that is over.
  static void UseSkill() {
    PlayerOf(Own()).AddSkillGauge(1000, 1000);
    ASSERT_TRUE(Own().Skills().SpecialAttack(0, kZero, kZero));
    // The skill's state begins in a later frame, so a wait started at once could find no special
    // attack and end too early.
    StepFrames(5);
    ASSERT_TRUE(StepUntil([] { return !Own().Hero()->IsSpecialAttaking(); }));
    StepFrames(3);
  }

  static void Kill(AcBattleHeroControl& hero) {
    AttackParam blow;
    // The first enemy deals the blow, whichever hero is passed in.
    blow.owner = blow.sender = Enemy().Hero();
    blow.power = 1000000;
    hero.Hero()->SendAttack(blow);
    ASSERT_TRUE(StepUntil([&] { return hero.Hero()->IsDeading(); }, 2));
  }

  static bool IsHurt(const AcBattleHeroControl& hero) { return hero.Hero()->GetRatioHp() < 1; }

 private:
  static void Wear(const Kit& kit) {
    const auto part = [&](const char* name, const char* fallback) {
      // A substring search: for hero nh00, "body events" gives Hero/kits/nh00_body and
      // Hero/kits/nh00_events, while the graph falls back to the kz00 one.
      if (kit.parts.find(name) == std::string::npos) return std::string(fallback);
      return fmt::format("Hero/kits/{}_{}", kit.hero, name);
    };
    AddTextAsset("test/events.timeline.yaml",
                 "extends: [Hero/timelines/kz00, " + part("events", "Hero/timelines/kz00") + "]");
    AddTextAsset("test/model.prefab.yaml",
                 "use: Hero/models/kz00_00\ncomponents:\n"
                 "  - AcBattleHeroAnimation: {m_parameter: test/events}\n"
                 "  - Animator: {graph: " +
                     part("graph", "Hero/graphs/kz00") + "}");
    AddTextAsset("Hero/kz00_01.prefab.yaml",
                 "model: test/model\nuse: " + part("body", "Hero/rig/body"));

    // A copy, so that the edits below do not reach the record it was taken from.
    const auto record = MakePtr<AcMasterDataHeroRecord>(*AcMasterDataHero::GetById(40));
    record->skill_id = kit.skillId;
    record->passive_id = kit.passiveId;
    AcMasterDataHero::Instance()->SetRecords({record});
  }
};

}  // namespace varnex
