/*
 * Builds a small fight around one hero action and drives it through the hero's button. StartFight
 * lays out the heroes, the pack, pose and graph helpers supply what an action may need, and
 * GiveAction then swaps in its record. After that Press, LetGo and Hold play the button, while
 * simulated time passes only through the Step calls.
 */
#pragma once

#include "battle/actions/hero_action.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/players/stats/battle_hero_real.h"
#include "engine/anim/anim_graph.h"
#include "engine/anim/animator.h"
#include "engine/scene/asset.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "protocol/structure/player.h"
#include "support/battle/battle_fixture.h"

namespace varnex {

// The own hero with an action of the real table, an enemy ahead of it and an ally behind.
class ActionTest : public BattleTest {
 protected:
  void StartFight(float enemyDistance) {
    StartBattle({.allies = {{}}, .enemies = {{}}});
    // PlaceFacing gets at least 8 units; the next line then sets the real distance, so 3 leaves
    // the enemy 3 ahead.
    PlaceFacing(Own(), Enemy(), std::max(enemyDistance, 8.0f));
    Place(Enemy(), Own().Position() + kForward * enemyDistance);
    Place(Ally(), Own().Position() + kBack * 1.2f);
    // With ordinary attacks off, a loss of HP can be put down to the action.
    for (auto* hero : {&Own(), &Ally(), &Enemy()}) hero->Latches().m_isAttackEnable = false;
    StepFrames(5);
  }

  static void LoadPack(const std::string& pack) {
    AcBattleFactory::Instance()->LoadHeroEffect(pack, {});
    ASSERT_TRUE(StepUntil([&] { return AcBattleFactory::Instance()->IsLoadEffect(pack); }));
  }

  static void PoseAs(int heroId) { PlayerOf(Own()).PlayerInfoLink()->heroInfo->heroId = heroId; }

  static void UseLeaperGraph() {
    Own().Hero()->animator()->SetGraph(AssetLibrary::Load<AnimGraph>("Hero/rig/leaper"));
    StepFrames(5);
  }

  static void GiveAction(int recordId, AcBattleHeroControl& hero = Own()) {
    AcHeroReal& real = *hero.HeroReal().HeroRealLink();
    // The other three records are passed back unchanged; only the card skill is replaced.
    // AdoptHeroRecords has to follow, since it takes the new record into the hero's actions.
    real.OverwriteMasterData({real.HeroRecordLink(), real.HeroSpecialRecordLink(),
                              real.HeroPassiveRecordLink(),
                              AcMasterDataCardSkill::GetRecordById(recordId)});
    hero.Actions().AdoptHeroRecords();
    StepFrames();
  }

  template <class Action>
  static Ptr<Action> OwnAction() {
    return Own().Actions().ActionsOf<Action>().at(0);
  }

  static void Press() {
    Own().SetIsHeroActionEnabled(true);
    // A failed assertion leaves only Press; the calling test runs on.
    ASSERT_TRUE(StepUntil([] { return Own().HeroActions().at(0)->IsStarted(); }, 2));
  }

  static void LetGo() {
    Own().SetIsHeroActionEnabled(false);
    StepFrames();
  }

  static void Hold(float seconds) {
    Press();
    StepSeconds(seconds);
    LetGo();
  }

  static bool IsHurt(const AcBattleHeroControl& hero) { return hero.Hero()->GetRatioHp() < 1; }
};

}  // namespace varnex
