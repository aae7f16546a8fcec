/*
 * Swaps a dying hero's body for a burst of cubes and brings the body back on revival. OnUpdate
 * fills one record per user id with the parts to switch, and Death and Revive work only on heroes
 * recorded there. IsDead in the record makes each of them act once per change; SetBodyPresent
 * switches the parts and Burst places the effect. Each cube then runs its own timer through
 * EState, and needs SetupScale before StartUpdate to know its scale.
 */
#include "battle/presentation/battle_fx_hero_death_voxel.h"

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/effect_placement.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "core/game_enums.h"
#include "core/layer_id.h"
#include "core/scene/lc_utility_scene.h"
#include "core/time/game_timer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxHeroDeathVoxel::Describe(Schema<AcBattleFxHeroDeathVoxel>& schema) {
  schema.VARNEX_FIELD(m_skipInvisibleSceneObjectNameList);
  schema.VARNEX_FIELD(m_angleLerpAmount);
}
VARNEX_COMPONENT(AcBattleFxHeroDeathVoxel);

namespace {

// The skills whose victims fall as petals, or leave nothing.
constexpr int kPetalSkill = 2500;
constexpr int kVanishingSkill = 5360;

// Asked when recording and at death but not by Revive, so a body hidden earlier still returns
// after the effect has been turned off.
bool IsShown() {
  return !Notices().skipsDeathVoxel.Ask(false) &&
         AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_DEATH_VOXEL);
}

// Without a killer the origin stands in, and the burst leans away from there.
Vec3 KillerPosition(const AcBattlePlayer& victim) {
  const auto killer = AcBattlePlayerManager::GetBattlePlayerByUserId(victim.GetLastKilledUserId());
  return killer ? killer->HeroLink()->Position() : kZero;
}

// Finds the middle of a body standing on the ground below. For a height of 2 the ray reaches 12
// down, and ground at y = 0 gives y = 1. If it hits nothing, the given middle stays.
Vec3 OverGround(const Vec3& middle, float height) {
  constexpr float kDeepestDrop = 10;
  const auto ground = Physics::Raycast(middle, kDown, height + kDeepestDrop,
                                       LayerFlag::Default | LayerFlag::StageCollider);
  return ground ? ground->point + kUp * (height * 0.5f) : middle;
}

}  // namespace

void AcBattleFxHeroDeathVoxel::OnUpdate() {
  if (!AcBattleController::IsGameRunning() || !IsShown()) return;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    if (!player->IsHeroControllerLinked()) continue;
    // A new id gets an empty record here, which is filled in the same pass because its null link
    // differs from the player. FindRecord relies on this when it follows the link unchecked.
    Record& record = m_battleFxHeroDeathVoxelInfoList[player->HeroControlLink()->UserId()];
    if (record.BattlePlayerLink == player) continue;
    const SceneObject& body = player->HeroLink()->Object();
    // Runs once per player object. Another player object under the same id gets fresh parts and
    // starts out alive.
    record = {player, false, RefsBelow<Collider>(body), body.GetComponentInChildren<Body>(),
              body.GetComponentInChildren<LodSwitcher>()};
  }
}

// Gives null for an unlinked hero too, since the callers go on to use its body and controller.
AcBattleFxHeroDeathVoxel::Record* AcBattleFxHeroDeathVoxel::FindRecord(int userId) {
  if (!IsValid()) return nullptr;
  auto& records = Instance()->m_battleFxHeroDeathVoxelInfoList;
  const auto found = records.find(userId);
  return found != records.end() && found->second.BattlePlayerLink->IsHeroControllerLinked()
             ? &found->second
             : nullptr;
}

void AcBattleFxHeroDeathVoxel::Death(int userId) {
  Record* record = FindRecord(userId);
  // The order matters: IsDead is set before IsShown is asked, so a death without the effect is
  // still noted and a repeated call stops here.
  if (!record || std::exchange(record->IsDead, true) || !IsShown()) return;
  const AcBattlePlayer& player = *record->BattlePlayerLink;
  Instance()->SetBodyPresent(*record, false);
  // The hero's colliders are off by now, so it is taken out of the areas it had entered by an
  // explicit call.
  if (!record->ColliderLinkList.empty())
    AcBattleController::LeaveEnteredBattleObjectArea(player.HeroControlLink());
  Instance()->Burst(player);
}

void AcBattleFxHeroDeathVoxel::Revive(int userId) {
  Record* record = FindRecord(userId);
  if (record && std::exchange(record->IsDead, false)) Instance()->SetBodyPresent(*record, true);
}

void AcBattleFxHeroDeathVoxel::EndBattle() {
  if (!IsValid()) return;
  // Revive changes only values and never adds or removes a record, so the loop over the map stays
  // valid.
  for (const auto& [userId, record] : Instance()->m_battleFxHeroDeathVoxelInfoList) Revive(userId);
}

void AcBattleFxHeroDeathVoxel::SetBodyPresent(const Record& record, bool isPresent) const {
  // A kinematic body is not moved by forces or gravity, so the hidden hero stays where it died.
  if (record.RigidbodyLink) record.RigidbodyLink->SetKinematic(!isPresent);
  LcUtility::SetColliderEnabledArray(isPresent, record.ColliderLinkList);
  LcUtility::SetBehaviourEnable(record.LodSwitcherLink, isPresent);
  LcUtility::SetRendererEnable(&record.BattlePlayerLink->HeroLink()->Object(), isPresent,
                               m_skipInvisibleSceneObjectNameList);
}

// The skill of the last damage picks the form: nothing, petals over the ground, or cubes that lean
// away from the killer.
void AcBattleFxHeroDeathVoxel::Burst(const AcBattlePlayer& player) const {
  const int skill = player.HeroControlLink()->Damage().GetLastDamage().atk_param.GetSkillRecordId();
  if (skill == kVanishingSkill) return;
  const AcBattleHero& body = *player.HeroLink();
  EffectPose pose{body.Position() + kUp * (body.Height() * 0.5f)};
  if (skill == kPetalSkill) {
    pose.position = OverGround(pose.position, body.Height());
  } else if (const Vec3 away = Normalize(WithY(pose.position - KillerPosition(player), 0));
             away != kZero) {
    pose.rotation = FromToRotation(kUp, Normalize(Lerp(kUp, away, m_angleLerpAmount)));
  }
  SceneObject* cubes =
      CreateBattleEffect(skill == kPetalSkill ? "fx_death_cube_sakura" : "fx_death_cube_new", pose);
  AcEffectMaker::Mark(cubes, body.Object());
  // Every group other than blue gets the red colour.
  const bool isBlue = GroupArg(player.GroupId()).Is(EGroupId::Blue);
  SendTeamColor(cubes, isBlue ? EGroupId::Blue : EGroupId::Red, body.Id());
}

void AcBattleFxHeroDeathVoxelCube::Describe(Schema<AcBattleFxHeroDeathVoxelCube>& schema) {
  schema.VARNEX_FIELD(m_durationToInvisible);
  schema.VARNEX_FIELD(m_invisibleToScale);
  schema.VARNEX_FIELD(m_invisibleToPosY);
  schema.VARNEX_OPERATION(SetupScale);
  schema.VARNEX_OPERATION(StartUpdate);
}
VARNEX_COMPONENT(AcBattleFxHeroDeathVoxelCube);

void AcBattleFxHeroDeathVoxelCube::SetupScale() {
  m_startScale = Object().LocalScale();
  // The height alone scales all three axes: with the default factors, a start height of 2 gives
  // (0.2, 10, 0.2).
  m_toScale = m_invisibleToScale * m_startScale.y;
}

void AcBattleFxHeroDeathVoxelCube::StartUpdate(float visibleSeconds) {
  SetTime(visibleSeconds);
  m_state = EState::Visible;
  Object().SetLocalScale(m_startScale);
  Object().SetActive(true);
}

// Starts a new count for either phase. A time of 0 or less makes OnUpdate do nothing.
void AcBattleFxHeroDeathVoxelCube::SetTime(float seconds) {
  m_time = seconds;
  m_elapsedTime = 0;
}

void AcBattleFxHeroDeathVoxelCube::OnUpdate() {
  if (m_time <= 0) return;
  m_elapsedTime += AcGameTimer::Game().deltaTime();
  if (m_elapsedTime >= m_time && m_state == EState::Visible) {
    SetTime(m_durationToInvisible);
    // Scale works along the cube's own axes, so a tumbled cube is set upright before it stretches.
    Object().SetRotation(kNoRotation);
    // Taken now, as the cube may have moved while it was visible.
    m_startPos = Object().LocalPosition();
    m_state = EState::ToInvisible;
  } else if (m_elapsedTime >= m_time) {
    m_state = EState::None;
    Object().SetActive(false);
  } else if (m_state == EState::ToInvisible) {
    // The rise is cubic and the stretch linear. Halfway, with the defaults and a start scale of 1,
    // the cube has risen 2 * 0.125 = 0.25 and is 3 high.
    const float progress = m_elapsedTime / m_time;
    Object().SetLocalPosition(m_startPos +
                              kUp * (m_invisibleToPosY * progress * progress * progress));
    Object().SetLocalScale(Lerp(m_startScale, m_toScale, progress));
  }
}

}  // namespace varnex
