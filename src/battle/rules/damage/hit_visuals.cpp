/*
 * Spawns the effects and screen overlays that go with a hit. ApplyVisualEffect handles the two
 * effect types that exist for show, and ShowOverlay ties an overlay to the 2D camera and to the
 * heroes it reaches. The controller methods below add effects that depend on the skill record, on
 * the buffs the victim holds or on who protected it. They read the attack and the battle state but
 * change neither life nor buffs.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/presentation/battle_fx_camera_2d.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/presentation/rule_effects.h"
#include "core/math/math_ex.h"
#include "engine/base/format.h"
#include "engine/ui/canvas.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

// What a hit shows: effects in the world, and overlays on the screens of those it reaches.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Controller = AcBattleController;

constexpr Vec3 kScanlineInOutOffset{1, 3, 2};
constexpr float kOverlayPlaneDistance = 0.1f;

// Picks a column number by the weight stored in it and returns it with two digits. If columns 2
// and 3 hold 3 and 1 and the others 0, the result is "_02" three times as often as "_03". Without
// a positive weight it is "_01".
std::string ScanlineSuffix(float random) {
  std::vector<RandomEx::WeightValuePair<int>> choices;
  for (int param = 1; param <= AcMasterDataAll::NUM_PARAMS; ++param) {
    const float weight = TunableOf({"SCANLINE_RANDOM_WEIGHTS", param});
    if (weight > 0) choices.push_back({weight, param});
  }
  return fmt::format("_{:02}", choices.empty() ? 1 : RandomEx::SelectRandomItem(choices, random));
}

// Needs an attacker, which ShowOverlay has checked before it calls this. The caster is added by
// hand for a skill aimed at itself.
BattleObjectList Audience(Hit& hit) {
  const int target = hit.Record().target;
  BattleObjectList audience = hit.attacker->AreaSearch().GetSkillAttackRangeObject(
      *hit.Skill(), hit.attacker->Object().Forward(), {.target = target});
  if (target == TARGET_ME) audience.emplace_back(hit.attacker->Hero());
  return audience;
}

void ShowOverlay(Hit& hit, const Hit::Effect& effect) {
  SceneObject* uiRoot = SceneObject::FindWithTag("MainUIRoot");
  if (!uiRoot || !hit.attacker) return;
  std::string name = "_01";
  Ref<SceneObject> drone;
  Ref<SceneObject> inOut;
  if (hit.RecordId() == CS_SCANLINE) {
    SceneObject& caster = hit.attacker->Object();
    drone = SpawnEffect("fx_skill_scanline2D_drone", caster.Position(), caster.Rotation(), &caster);
    inOut = AttachSelfManagedEffect("fx_skill_scanline2D_inout", caster, kScanlineInOutOffset);
    // param4 serves as the random value here, so the variant is settled by the effect and not
    // drawn on the spot.
    name = "scanline2D" + ScanlineSuffix(effect.param4);
  }
  const Ref<SceneObject> overlay =
      SpawnSelfManagedEffect("fx_skill_" + name, kZero, kNoRotation, uiRoot);
  if (!overlay) return;

  // An overlay without a canvas is still set up, with a null canvas.
  UiCanvas* canvas = overlay->GetComponent<UiCanvas>();
  if (canvas) {
    canvas->SetViewCamera(Controller::CameraManager()->Camera2d());
    canvas->SetPlaneDistance(kOverlayPlaneDistance);
  }
  // Stays null for skills other than CS_SCANLINE, since those spawn no drone.
  SceneObject* outPoint =
      drone ? drone->FindChild("pt_skill_scanline2D_drone_anm/pt_skill_drone") : nullptr;
  // param1 above 0 turns the search for an audience on; otherwise the list is empty.
  overlay->GetOrAddComponent<AcBattleFxCamera2D>().SetUp(
      effect.param1 > 0 ? Audience(hit) : BattleObjectList{}, canvas, effect.param2 > 0,
      effect.param3, drone, inOut, outPoint);
}

// Without the id row the loop does not run and the answer is false. The columns are the same ones
// that DrawRandomBuff draws from.
bool IsRandomBuff(int skillRecordId) {
  const bool hasIds = AcMasterDataAll::GetById("RANDOM_BUFF_IDS") != nullptr;
  for (int param = 1; hasIds && param <= AcMasterDataAll::NUM_PARAMS; ++param) {
    if (ToInt(TunableOf({"RANDOM_BUFF_IDS", param})) == skillRecordId) return true;
  }
  return false;
}

// HR_ACTION32 shows the effect on whoever it hits. SP_SKILL32 shows it on others too, but on its
// own sender only if the first effect raises attack: a param2 of 1.2 shows it, 1 does not.
bool ShowsSongBuff(const AttackParam& attack, const AcBattleObject& victim) {
  if (attack.GetSkillRecordId() != SP_SKILL32) return attack.GetSkillRecordId() == HR_ACTION32;
  const Hit::Effect first = attack.GetSkillParameter(0);
  return attack.sender != &victim || (first.skillType == SKILL_UP_ATTACK && first.param2 > 1);
}

}  // namespace

void ApplyVisualEffect(Hit& hit, const Hit::Effect& effect) {
  if (effect.skillType == SKILL_SHOW_EFFECT) {
    // The first three params are the position itself, with nothing added from the hit, and param4
    // turns the effect about the vertical axis.
    const Ref<SceneObject> shown =
        SpawnEffect("fx_skill_" + hit.Record().file + "_01",
                    {effect.param1, effect.param2, effect.param3}, AngleAxis(effect.param4, kUp));
    if (hit.attacker) AcEffectMaker::Mark(shown.Get(), hit.attacker->Object());
  } else if (effect.skillType == SKILL_SHOW_CAMERA2D_EFFECT) {
    ShowOverlay(hit, effect);
  }
}

void AcBattleController::CreateBuffDebuffHitEffect(Target victim, const AttackParam& attack) {
  // Shown for a fresh buff only: once the victim holds SP_SKILL17 this returns early, so it has to
  // run before the buff is added.
  if (attack.GetSkillRecordId() != SP_SKILL17 || victim->HasBuffDebuffBySkillId(SP_SKILL17)) return;
  // As a hit's sparks are, the struck hero's.
  AcEffectMaker::Mark(SpawnEffect("fx_ex00_special_hit", attack.hit_pos).Get(), victim->Object());
}

void AcBattleController::TryCreateRandomBuffEffect(int skillRecordId, Hero hero) {
  const SkillRecordPtr record = AcMasterDataCardSkill::GetRecordById(skillRecordId);
  if (!record || !IsRandomBuff(skillRecordId) || record->file_hit.empty()) return;
  AttachEffect(record->file_hit,
               hero->Hero()->HeroAnimation()->FindTransform("Character1_Reference"));
  // The second effect, named with "_a" after the first, hangs on the battle camera and so is made
  // for a manual player alone. Registering it ties it to the hero's actions.
  if (!IsManualPlayer(hero)) return;
  hero->Actions().RegisterHeroRelatedEffect(
      AttachEffect(record->file_hit + "_a", GetBattleAnimationCameraTransform()));
}

void AcBattleController::CreatePerAttackParamHitEffect(Hero victim, const AttackParam& attack) {
  AcBattleHero& body = *victim->Hero();
  if (ShowsSongBuff(attack, body)) AttachEffect("fx_rn00_action_buff", &body.Object());
  if (attack.protectPowers && !attack.protectPowers->empty()) {
    // Faces from the point of impact back to where the attack came from. The height is dropped to
    // keep the effect upright: from (3, 5, 0) to a hit at (0, 1, 0) the direction is (3, 0, 0).
    SpawnEffect("fx_tm00_trunk_guard", body.Position(),
                LookRotation(WithY(attack.from_pos - attack.hit_pos, 0)));
  }
}

}  // namespace varnex
