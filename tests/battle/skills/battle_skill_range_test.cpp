/*
 * Plays skills in a duel between Own and Enemy and checks what they leave on the heroes: lost or
 * regained life, buff factors, popups and effects. Most tests cast a made-up skill, step the
 * game's frames, 30 to a second, and then read the heroes' state. Objects laid by a skill are held
 * by references that turn empty when the object goes, which is how the tests wait for its end. The
 * later tests go below the cast, to bullets, colliders, passive buffs and repeated hits.
 */
#include "battle/skills/range/battle_skill_range.h"

#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup.h"
#include "battle/skills/buffs/battle_gui_buff_debuff_popup_manager.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/fields/hero_auras.h"
#include "battle/skills/hits/battle_repeated_hit_manager.h"
#include "battle/skills/hits/battle_skill_bullet.h"
#include "battle/skills/hits/battle_skill_fx_collider.h"
#include "battle/skills/skill_fixture.h"
#include "battle/stage/land/stage_land.h"
#include "core/app.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using MASTER_HERO_ID::AREA_CIRCLE;
using MASTER_HERO_ID::AREA_SET_CIRCLE;
using Potency = EBuffDebuffPotencyType;
using EState = AcBattleSkillRange::EState;

class SkillObjectsTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    StartDuel();
  }

  // Finds the laid object by its type alone, so an earlier one should be gone before the next is
  // laid.
  static Ref<AcBattleSkillRange> Lay(const Effect& effect, int target = TARGET_ENEMY) {
    Cast(MakeSkill(effect, target, AREA_SET_CIRCLE), Enemy());
    return FindComponent<AcBattleSkillRange>();
  }

  static void LoadEffects(const std::string& pack) {
    AcBattleFactory::Instance()->LoadHeroEffect(pack, {});
    // ASSERT_TRUE leaves only this helper when the loading takes too long; the calling test runs
    // on.
    ASSERT_TRUE(StepUntil([&] { return AcBattleFactory::Instance()->IsLoadEffect(pack); }));
  }

  // How often the enemy loses life in that time.
  static int CountHits(float seconds) {
    int hits = 0;
    for (int frame = 0; frame < RoundToInt(seconds * 30); ++frame) {
      // Life is filled up before each step, so the check after it sees that frame's damage alone.
      // Several hits in one frame count as one, and the last frame's damage stays on the hero.
      Enemy().Hero()->ResetHp();
      StepFrames();
      hits += IsHurt(Enemy());
    }
    return hits;
  }

  static bool IsHurt(const AcBattleHeroControl& hero) { return hero.Hero()->GetRatioHp() < 1; }
};

TEST_F(SkillObjectsTest, AnAreaBuffComesWithPopupAndEffectAndLapsesAfterLeaving) {
  const Ref<AcBattleSkillRange> banner = Lay({SKILL_SET_UP_ATTACK, 30, 1.5f}, TARGET_FRIEND);
  const auto showsEffect = [] {
    const SceneObject* effect = Own().Object().FindDescendant("fx_buff_attack_up(Clone)");
    return effect && effect->IsActive();
  };
  // The area starts to work about 3 s after the cast: nothing yet at 2.8 s, the full factor at 3.3
  // s.
  StepSeconds(2.8f);
  EXPECT_EQ(Factor(Own(), Potency::Attack), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(Factor(Own(), Potency::Attack), 1.5f);
  EXPECT_TRUE(showsEffect());
  const auto* popup = FindComponent<AcBattleGuiBuffDebuffPopup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->GetComponentInChildren<UiText>()->Text(), "Attack up");
  // However often the pooled popup is used, it starts within 30 canvas units of its template's
  // place, either way on both axes, so that popups on one hero spread out; the plates, which it
  // would rise over, are put away.
  AcBattleGuiPlayerNameManager::Hide();
  StepFrames();
  auto* reused = FindComponent<AcBattleGuiBuffDebuffPopup>();
  const auto* path = reused->GetComponentInChildren<AnchoredPositionTween>();
  Vec2 farthest(0);
  // Each use must start from the template's place again: offsets added to the last use's would
  // soon pass 30.
  for (int use = 0; use < 60; ++use) {
    ASSERT_TRUE(reused->Emit(&Own().Object(), App::MainCamera(), "Attack up", {}));
    const Vec2 shift = path->from - Vec2(0, 20);
    EXPECT_LE(std::abs(shift.x), 30);
    EXPECT_LE(std::abs(shift.y), 30);
    farthest = glm::max(farthest, glm::abs(shift));
    EXPECT_EQ(path->to - path->from, Vec2(0, 460));
  }
  // With offsets spread evenly over 30 units, all 60 uses stay within 24 on an axis with a chance
  // of 0.8 to the power 60, about one in 650,000.
  EXPECT_GT(farthest.x, 24);
  EXPECT_GT(farthest.y, 24);

  // Out of the area the buff is still held after 0.4 s and has lapsed after 1.4 s.
  Place(Own(), Own().Position() + Own().Object().Forward() * 6.0f);
  StepSeconds(0.4f);
  EXPECT_EQ(Factor(Own(), Potency::Attack), 1.5f);
  StepSeconds(1);
  EXPECT_EQ(Factor(Own(), Potency::Attack), 1);
  EXPECT_FALSE(showsEffect());

  // Ends the banner early rather than waiting for the 30 s it was laid with.
  banner->SkillEnd();
  EXPECT_TRUE(StepUntil([] { return Own().Hero()->GetBuffDebuffList().empty(); }, 3));
}

// Each player's popups follow each other 0.2 s apart, whatever the other player's do; an effect
// without a text shows nothing and holds its player's next one back by a frame only.
TEST_F(SkillObjectsTest, PopupsOfAPlayerComeAFifthOfASecondApart) {
  using Manager = AcBattleGuiBuffDebuffPopupManager;
  const auto text = [](int64_t id) { return AcMasterDataText::GetText(TEXT_ID_BATTLE(id)); };
  const std::string attackUp = text(3764903541);
  const std::string speedUp = text(3298121534);
  const std::string attackDown = text(2010349332);
  const std::string defenceUp = text(2968166819);
  const std::string timeUp = text(3298324026);
  // The second effect, 210, is the one without a text. It is accepted like the others, so a true
  // result does not promise a popup.
  for (const int effect : {SKILL_UP_ATTACK, 210, SKILL_UP_SPEED, SKILL_DOWN_ATTACK}) {
    EXPECT_TRUE(Manager::Emit(Own().UserId(), &Own().Object(), effect));
  }
  for (const int effect : {SKILL_UP_DEFENCE, SKILL_UP_TIME}) {
    EXPECT_TRUE(Manager::Emit(Enemy().UserId(), &Enemy().Object(), effect));
  }
  EXPECT_FALSE(Manager::Emit(Own().UserId(), nullptr, SKILL_UP_ATTACK));

  std::map<std::string, int> firstShown;
  for (int frame = 0; frame < 20; ++frame) {
    StepFrames();
    for (const auto* popup : FindComponents<AcBattleGuiBuffDebuffPopup>()) {
      // The label is looked up even when switched off, and try_emplace keeps the first frame in
      // which a text was seen.
      firstShown.try_emplace(popup->GetComponentInChildren<UiText>(Inactive::Include)->Text(),
                             frame);
    }
  }
  // 0.2 s are 6 frames. The textless effect takes its turn at start + 6, so speed follows at + 7
  // and attack down at + 13, while the enemy's second comes at + 6, unaffected.
  const int start = firstShown.at(attackUp);
  EXPECT_EQ(firstShown.at(defenceUp), start);
  EXPECT_EQ(firstShown.at(timeUp), start + 6);
  EXPECT_EQ(firstShown.at(speedUp), start + 7);
  EXPECT_EQ(firstShown.at(attackDown), start + 13);
  EXPECT_EQ(firstShown.size(), 5u);

  // Full size up to 7 units from the camera, 7 / distance beyond down to the template's 0.6, and
  // nothing from 1000 on.
  auto& popup = *FindComponent<AcBattleGuiBuffDebuffPopup>(Inactive::Include);
  Camera& camera = *App::MainCamera();
  const SceneObject& eye = camera.Object();
  const Vec3 ahead = Normalize(WithY(eye.Forward(), 0));
  SceneObject& hero = SceneObject::Create("Hero");
  // At 10 units the scale is 7 / 10 = 0.7; at 14 it would be 0.5 and is held at 0.6.
  for (const auto& [distance, scale] : {std::pair{5.0f, 1.0f}, {10.0f, 0.7f}, {14.0f, 0.6f}}) {
    // The hero is put 0.8 below eye height, so that the point 0.8 above its position is exactly
    // the distance from the camera.
    hero.SetPosition(eye.Position() + ahead * distance + kDown * 0.8f);
    ASSERT_TRUE(popup.Emit(&hero, &camera, attackUp, {}));
    EXPECT_NEAR(popup.Object().LocalScale().x, scale, 1e-4f) << distance;
    EXPECT_TRUE(popup.Object().FindChild("Label")->IsActiveSelf());
  }
  hero.SetPosition(eye.Position() + ahead * 1000.0f + kDown * 0.8f);
  // Emit succeeds although the label stays hidden, so its result says nothing about visibility.
  ASSERT_TRUE(popup.Emit(&hero, &camera, attackUp, {}));
  EXPECT_FALSE(popup.Object().FindChild("Label")->IsActiveSelf());
}

TEST_F(SkillObjectsTest, AMineWaitsForAnEnemyAndSparesItsOwner) {
  const Ref<AcBattleSkillRange> mine = Lay({SKILL_SET_DAMAGE, 30, 2, 1.5f});
  StepSeconds(4);
  // The mine is armed but untouched; with nobody near it has to stay in this state.
  EXPECT_EQ(mine->State(), EState::Emitting);
  Place(Enemy(), mine->Position() + Own().Object().Forward() * 2.0f);
  EXPECT_TRUE(StepUntil([&] { return !mine; }, 3));
  EXPECT_TRUE(IsHurt(Enemy()));
  EXPECT_FALSE(IsHurt(Own()));
}

TEST_F(SkillObjectsTest, AMineReportedBothFiredAndGoneFires) {
  const Ref<AcBattleSkillRange> mine = Lay({SKILL_SET_DAMAGE, 30, 2, 1.5f});
  StepSeconds(3.2f);
  // Both reports arrive before the same step, the end first. Acting on it at once, or giving it
  // precedence, would remove the mine without its blast.
  mine->NotifyRemoteDestroy();
  mine->NotifyRemoteFire();
  StepFrames();
  EXPECT_EQ(mine->State(), EState::Fire);
}

TEST_F(SkillObjectsTest, EachHarmfulKindHurtsAndLeavesNothingBehind) {
  // The plain time bomb counts the caster's attack twice, hence its small factor.
  const Effect kinds[] = {{SKILL_SET_TIMER_DAMAGE, 1, 0.002f},
                          {SKILL_SET_TIMER_LARGE_DAMAGE, 1, 1},
                          {SKILL_SET_DAMAGE_OVER_TIME, 2.5f, 0.02f},
                          {SKILL_SET_DAMAGE_CONTINUOUS, 1, 1, 0.4f},
                          {SKILL_REMOTE_DAMAGE, 0.5f, 1}};
  for (const Effect& kind : kinds) {
    SCOPED_TRACE(kind.skillType);
    // Place and life are restored for each kind, so that the damage found below is this kind's and
    // not the last one's.
    PlaceFacing(Own(), Enemy(), 3);
    StepFrames(3);
    Enemy().Hero()->ResetHp();
    const Ref<AcBattleSkillRange> object = Lay(kind);
    // Without this check a skill that laid nothing would pass the wait below at once.
    ASSERT_TRUE(object);
    EXPECT_TRUE(StepUntil([&] { return !object; }, 9));
    // Gives damage over time and buffs that outlive the object time to run out before the list is
    // checked.
    StepSeconds(2);
    EXPECT_TRUE(IsHurt(Enemy()));
    EXPECT_TRUE(Enemy().Hero()->GetBuffDebuffList().empty());
  }
}

TEST_F(SkillObjectsTest, EachFieldKindHoldsWhileItStands) {
  const std::tuple<int, int, Potency> kinds[] = {
      {SKILL_SET_DOWN_ATTACK, TARGET_ENEMY, Potency::Attack},
      {SKILL_SET_DOWN_DEFENCE, TARGET_ENEMY, Potency::Defence},
      {SKILL_SET_DOWN_SPEED, TARGET_ENEMY, Potency::Speed},
      {SKILL_SET_DOWN_TIME, TARGET_ENEMY, Potency::Clock},
      {SKILL_SET_UP_DEFENCE, TARGET_FRIEND, Potency::Defence},
      {SKILL_SET_UP_SPEED, TARGET_FRIEND, Potency::Speed},
      {SKILL_SET_UP_TIME, TARGET_FRIEND, Potency::Clock}};
  PlaceFacing(Own(), Enemy(), 3);
  for (const auto& [type, target, potency] : kinds) {
    SCOPED_TRACE(type);
    // Harmful fields halve the enemy's factor and helpful ones double the owner's, so a field that
    // worked on the wrong hero or in the wrong direction would fail.
    const float factor = target == TARGET_ENEMY ? 0.5f : 2;
    const AcBattleHeroControl& holder = target == TARGET_ENEMY ? Enemy() : Own();
    Lay({type, 1, factor}, target);
    // The field stands for 1 s from about 3 s after the cast: the first check falls within that
    // time, the second after the field and its lingering buff are gone.
    StepSeconds(3.5f);
    EXPECT_EQ(Factor(holder, potency), factor);
    StepSeconds(1.5f);
    EXPECT_EQ(Factor(holder, potency), 1);
  }
}

TEST_F(SkillObjectsTest, EachHealingKindHeals) {
  const Effect kinds[] = {{SKILL_SET_LIFE, 2, 0.1f},
                          {SKILL_REMOTE_HEAL, 0.5f, 0.1f},
                          {SKILL_REMOTE_HEAL_OVER_TIME, 0.5f, 0.1f, 0, 2}};
  PlaceFacing(Own(), Enemy(), 2);
  for (const Effect& kind : kinds) {
    SCOPED_TRACE(kind.skillType);
    // Both heroes start from the same life, so the enemy's exact 100 at the end shows that the
    // heal passed it by at a distance of 2.
    for (AcBattleHeroControl* hero : {&Own(), &Enemy()}) hero->Hero()->SetHp(100);
    Lay(kind, TARGET_FRIEND);
    StepSeconds(6);
    EXPECT_GT(Own().Hero()->Hp(), 100);
    EXPECT_EQ(Enemy().Hero()->Hp(), 100);
  }
}

TEST_F(SkillObjectsTest, FieldsWithoutAnIntervalTickOnceAFrameAndEnd) {
  PlaceFacing(Own(), Enemy(), 2);
  for (const int type : {SKILL_HERO_DAMAGE_FIELD, SKILL_HERO_PUSH_FIELD}) {
    SCOPED_TRACE(type);
    Enemy().Hero()->ResetHp();
    // With no interval the field must not catch up by taking the interval off the elapsed time
    // again and again, since a loop over 0 would never finish.
    Cast(MakeSkill({type, 0.1f, 0, 1.5f, 0}, TARGET_ENEMY, AREA_CIRCLE), Enemy());
    StepSeconds(2);
    EXPECT_TRUE(IsHurt(Enemy()));
    // The field hangs on its caster while it works, so its child object has to be gone after the 2
    // s.
    EXPECT_FALSE(Own().Object().FindDescendant("DamageField"));
    EXPECT_FALSE(Own().Object().FindDescendant("PushField"));
  }
}

TEST_F(SkillObjectsTest, AWitheringAuraLingersAfterItEnds) {
  PlaceFacing(Own(), Enemy(), 3);
  auto& aura = Own().Object().AddComponent<AcBattleSkillWitheringAuraHero>();
  aura.Initialize(Own(), 5, 2, 0.5f, 0.8f, 1);
  AddRows<AcMasterDataCardSkill>("id,target\nSP_SKILL17,TARGET_ENEMY");
  aura.TurnOn();
  // The aura was set up to run for 2 s; at 2.5 s the enemy is still weakened, and a second later
  // no longer.
  StepSeconds(2.5f);
  EXPECT_EQ(Factor(Enemy(), Potency::Attack), 0.5f);
  EXPECT_EQ(Factor(Own(), Potency::Attack), 1);
  StepSeconds(1);
  EXPECT_EQ(Factor(Enemy(), Potency::Attack), 1);
}

TEST_F(SkillObjectsTest, TurretsFireAtTheirRateAndThenGo) {
  PlaceFacing(Own(), Enemy(), 5);
  for (const auto& [type, pack, shape] : {std::tuple(SKILL_HERO_TURRET, "fg00", AREA_SET_CIRCLE),
                                          {SKILL_HERO_TURRET_MOVE_MYSELF, "re00", AREA_CIRCLE}}) {
    SCOPED_TRACE(pack);
    LoadEffects(pack);
    // The skill names no target and is cast on its owner: the turret has to pick the enemy by
    // itself.
    Cast(MakeSkill({type, 5, 1, 0.49f}, TARGET_NONE, shape, 10), Own());
    const Ref<AcBattleSkillRange> turret = FindComponent<AcBattleSkillRange>();
    StepSeconds(2);
    EXPECT_EQ(turret->TurretTarget(), Enemy().Hero().Get());
    // Four intervals of 0.49 s take 1.96 s and so fit into the 2 s counted.
    EXPECT_EQ(CountHits(2), 4);
    // The next round finds its turret by type, so this one has to be gone first.
    EXPECT_TRUE(StepUntil([&] { return !turret; }, 3));
  }
}

// In frames of 0.02 s: a turret faster than one record in 0.05 s bundles its hits.
TEST_F(SkillObjectsTest, AFastTurretBundlesItsHitsIntoFewerRecords) {
  PlaceFacing(Own(), Enemy(), 5);
  LoadEffects("fg00");
  // The hits of a record are 0.05 s over the interval, rounded up: 0.02 gives 2.5, so 3 hits in
  // 0.06 s or 3 frames; 0.04 gives 2 hits in 4 frames. At 0.05 one hit waits 2.5 frames, which
  // become 3 each time as no remainder is carried over. An interval of 0 fires every frame.
  for (const auto& [interval, hits, everyFrames] :
       {std::tuple(0.02f, 3, 3), {0.04f, 2, 4}, {0.05f, 1, 3}, {0.f, 1, 1}}) {
    SCOPED_TRACE(interval);
    Cast(MakeSkill({SKILL_HERO_TURRET, 5, 0.01f, interval}, TARGET_NONE, AREA_SET_CIRCLE, 10),
         Own());
    const Ref<AcBattleSkillRange> turret = FindComponent<AcBattleSkillRange>();
    StepSeconds(2);
    ASSERT_EQ(turret->TurretTarget(), Enemy().Hero().Get());
    // A thirtieth of a second at 0.6 makes the frame of 0.02 s. Up to the reset below only EXPECT
    // checks are used, since a failed ASSERT would return with the game's clock still slowed.
    AcGameTimer::Game().SetLocalTimeScale(0.6f);
    std::vector<int> frames;
    for (int frame = 0; frame < 12; ++frame) {
      StepFrames();
      for (const AttackParam& record : Enemy().Hero()->GetDamageList()) {
        EXPECT_EQ(record.repeatedHitCnt, hits);
        EXPECT_FLOAT_EQ(record.repeatedHitRate, interval);
        // One entry is noted per record, so a record listed in two frames would upset the gaps
        // checked below.
        frames.push_back(frame);
      }
    }
    AcGameTimer::Game().SetLocalTimeScale(1);
    // The loop over the gaps would check nothing with fewer than two records.
    ASSERT_GE(frames.size(), 2U);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], everyFrames);
    ASSERT_TRUE(StepUntil([&] { return !turret; }, 5));
  }
}

TEST_F(SkillObjectsTest, ABulletHitsOnceOnItsWayThrough) {
  LoadEffects("cm00");
  const SceneObject* effect = SkillEffects::SpawnLike("fx_cm00_special_03", Own().Object(), nullptr,
                                                      SkillEffects::Life::Pooled);
  effect->GetComponentInChildren<AcBattleSkillBullet>()->Setup(
      Own(), MakeSkill({SKILL_DAMAGE, 1}, TARGET_ENEMY));
  // Life is refilled every frame, so a bullet that hit again in a later frame of its passage would
  // count twice.
  EXPECT_EQ(CountHits(2), 1);
  EXPECT_FALSE(IsHurt(Own()));
}

TEST_F(SkillObjectsTest, AnEffectColliderHitsItsCountEveryTimeItIsUsed) {
  PlaceFacing(Own(), Enemy(), 3);
  const auto whirlpool = MakePtr<AcSkillParamGrowth>();
  whirlpool->SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(CS_AREA_ATTACK20), 1,
                                   MASTER_HERO_ID::GROWTH_MEDIOCRE, AcSkillParamGrowth::Type::Skill,
                                   CS_AREA_ATTACK20);
  auto& collider =
      SceneObject::Create("Effect", &Own().Object()).AddComponent<AcBattleSkillFxCollider>();
  for (int use = 0; use < 2; ++use) {
    // Registering the emitter again must start the count of hits afresh; a count used up by the
    // first round would leave the second with none.
    collider.RegistEmitter(&Own(), whirlpool, -1, true);
    EXPECT_EQ(CountHits(3), 5);
  }
}

TEST_F(SkillObjectsTest, ALandBuffHoldsOnlyInALandOfTheTeam) {
  const auto skill = MakeSkill({SKILL_UP_DEFENCE, -1, 2}, TARGET_ME, MASTER_HERO_ID::AREA_FRIEND);
  AcBattleBuffDebuffManager::ExecSkill(&Own(), skill->SkillParamLink(), skill,
                                       ESkillSourceType::Passive);
  AcStageLand& land = *AcBattleController::GetAllLandPoint().front();
  // The hero stands inside the land from here on and does not move again, so the change from 1 to
  // 2 comes from the capture alone.
  Place(Own(), land.Position() + kRight * (land.MinAreaSize() * 0.9f));
  StepFrames(4);
  EXPECT_EQ(Factor(Own(), Potency::Defence), 1);
  land.CaptureLand(Own().Hero()->GroupId());
  EXPECT_TRUE(StepUntil([] { return Factor(Own(), Potency::Defence) == 2; }, 5));
}

TEST_F(SkillObjectsTest, RepeatedHitsLandOneByOne) {
  AttackParam attack = AcBattleUtility::CreateForwardAttack(Own(), 1);
  attack.power = 10;
  attack.repeatedHitCnt = 3;
  attack.repeatedHitRate = 0.2f;
  AcBattleHero& victim = *Enemy().Hero();
  AcBattleController::NotifyDamageObject(victim, attack, false, false);
  // The first hit lands with the call and the others 0.2 s, or 6 frames, apart; steps of 7 frames
  // pass one each. The second 30 shows that no fourth hit follows.
  for (const int lost : {10, 20, 30, 30}) {
    EXPECT_EQ(victim.MaxHp() - victim.Hp(), lost);
    StepFrames(7);
  }
}

TEST_F(SkillObjectsTest, ARepeatedHitEntryIsBuiltWithoutLandingAndSharesNoList) {
  AttackParam attack = AcBattleUtility::CreateForwardAttack(Own(), 1);
  attack.power = 10;
  attack.repeatedHitCnt = 3;
  attack.repeatedHitRate = 0.2f;
  attack.param = MakePtr<std::vector<float>>(std::vector<float>{1.5f});
  AcBattleHero& victim = *Enemy().Hero();
  // The two flags differ, so that a swap of them would show in the checks below.
  auto entry = AcBattleRepeatedHitManager::CreateRepeatedHitStruct(victim, attack, true, false);
  EXPECT_EQ(entry._originalAttackParam.repeatedHitCnt, 3);
  EXPECT_FLOAT_EQ(entry._originalAttackParam.repeatedHitRate, 0.2f);
  // The single hit carries a count of 1 and a rate of 0, so that landing it does not start a new
  // series.
  EXPECT_EQ(entry._oneAttackParam.repeatedHitCnt, 1);
  EXPECT_FLOAT_EQ(entry._oneAttackParam.repeatedHitRate, 0);
  EXPECT_EQ(entry._oneAttackParam.power, 10);
  EXPECT_TRUE(entry._isWeak);
  EXPECT_FALSE(entry._isMuteki);
  EXPECT_EQ(entry._repeatedHitCnt, 0);
  EXPECT_FLOAT_EQ(entry._intarvalWork, 0);
  // The list is held by pointer, so a plain copy of the attack would share it and this write would
  // reach the caller's 1.5.
  entry._oneAttackParam.param->front() = 9;
  EXPECT_FLOAT_EQ(attack.param->front(), 1.5f);

  // 20 frames are 0.67 s, longer than all three hits at 0.2 s would need.
  StepFrames(20);
  EXPECT_EQ(victim.Hp(), victim.MaxHp());
}

}  // namespace
}  // namespace varnex
