/*
 * Keeps a hero's coils in order of age and runs one routine for each wall between two of them. On
 * the owner's device a new coil starts a short delay, after which the last two coils are paired.
 * On other devices coils and walls come from snapshots, but go through the same CreateCoil and
 * RunWall. RunWall raises the tops, shows the lightning, makes the damaging field and waits for
 * its end before it lets go of the coils. Each update then clears away the oldest coils that are
 * no longer needed.
 */
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_hero.h"

#include <cmath>

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/steering.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil.h"
#include "battle/skills/heroes/tesla/tesla_wall_effects.h"
#include "battle/skills/range/skill_object_bound.h"
#include "core/scene/scene_extensions.h"
#include "net/battle/network_utility.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

template <class Info>
std::vector<int> IdsOf(const std::vector<Ptr<Info>>& infos) {
  std::vector<int> ids;
  for (const Ptr<Info>& info : infos) ids.push_back(info->id);
  return ids;
}

}  // namespace

void AcBattleSkillTeslaCoilHero::OnCreate() { heroControl = GetComponent<AcBattleHeroControl>(); }

void AcBattleSkillTeslaCoilHero::OnDestroy() {
  // The coils are objects of their own and would otherwise outlast the hero's component.
  for (const Coil* coil : teslaCoils) {
    if (coil) Destroy(&coil->Object());
  }
}

void AcBattleSkillTeslaCoilHero::SetParameters(float activeSeconds, float damageInterval,
                                               float pushPower, float width, float,
                                               float obstacleSize,
                                               const Ptr<AcSkillParamGrowth>& skill) {
  activationDuration = activeSeconds;
  // Filled by position, so the order must match the fields of TeslaWallSettings.
  m_settings = {damageInterval, pushPower, width, obstacleSize, skill};
}

void AcBattleSkillTeslaCoilHero::CreateNewCoil(battle::ATK_ATTR attr) {
  if (!heroControl->IsLocalPlayer()) return;
  attribute = attr;
  // A pairing that still waits is done before the new coil joins the list. With coils 1 and 2
  // waiting, adding 3 first would pair 2 with 3 and leave out the wall from 1 to 2.
  if (activationDelay) ActivateCoil();
  // Created at the origin and moved afterwards, because the offset for its place is read from the
  // coil itself. The sum is made in double, so adding 1 can't overflow an int.
  Coil* coil = CreateCoil(ToInt(m_lastCoilId + 1.0), kZero, Object().EulerAngles().y);
  if (!coil) return;
  coil->Object().SetPosition(TransformExtension::GetObjectSpawnPositionForHero(
      Object(), coil->SetupOffset, heroControl->Hero()->Height() / 2, 0,
      AcBattleController::GroundMask()));
  if (CoilCount() < 2) return;
  activationDelay = coil->ActivationDelay;
  if (coil->ActivationDelay <= 0) ActivateCoil();
}

AcBattleSkillTeslaCoil* AcBattleSkillTeslaCoilHero::CreateCoil(int id, Vec3 position, float yaw) {
  SceneObject* object = SkillEffects::SpawnAt("fx_gb00_special_01", position, FromEuler(0, yaw, 0),
                                              SkillEffects::Life::Kept);
  if (!object) return nullptr;
  AcEffectMaker::Mark(object, heroControl->Object());
  SkillEffects::SetTeam(object, heroControl->Hero()->GroupId());
  Coil& coil = object->RequireComponent<Coil>();
  // Ids from snapshots are taken over too, so a coil placed here later counts on from the latest
  // one.
  coil.Id = m_lastCoilId = id;
  teslaCoils.emplace_back(coil);
  heroControl->Hero()->SetSpecialSkillIntParam(CoilCount());
  return &coil;
}

AcBattleSkillTeslaCoil* AcBattleSkillTeslaCoilHero::GetCoilById(int id) const {
  const auto found =
      std::ranges::find(teslaCoils, id, [](const Ref<Coil>& coil) { return coil->Id; });
  return found == teslaCoils.end() ? nullptr : found->Get();
}

void AcBattleSkillTeslaCoilHero::OnUpdate() {
  RemoveSpentCoils();
  if (!activationDelay) return;
  *activationDelay -= AcGameTimer::Obj().deltaTime();
  if (*activationDelay <= 0) ActivateCoil();
}

void AcBattleSkillTeslaCoilHero::RemoveSpentCoils() {
  // Stops at the first coil that is still on, and never removes the newest. With three coils an
  // idle oldest one goes at once. With two it goes only if both have borne a wall, so a fresh pair
  // that waits for its delay is kept, and the one left over can join the next coil.
  while (CoilCount() > 1 && !teslaCoils[0]->IsTurnOn()) {
    const bool isSpent = CoilCount() > 2 || (teslaCoils[0]->IsUsed() && teslaCoils[1]->IsUsed());
    if (!isSpent) return;
    teslaCoils[0]->PlayOut();
    teslaCoils.erase(teslaCoils.begin());
  }
}

void AcBattleSkillTeslaCoilHero::ActivateCoil() {
  // Reset first, so that OnUpdate doesn't start the same pair again.
  activationDelay.reset();
  if (!heroControl->IsLocalPlayer() || CoilCount() < 2) return;
  StartRoutine(RunWall({.id = ToInt(m_lastFieldId + 1.0),
                        .life = activationDuration,
                        .attribute = static_cast<int>(attribute),
                        .startCoilId = teslaCoils[CoilCount() - 2]->Id,
                        .endCoilId = teslaCoils.back()->Id}));
}

// The info is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine AcBattleSkillTeslaCoilHero::RunWall(structure::TeslaCoilFieldInfo info) {
  const Ref<Coil> start = GetCoilById(info.startCoilId);
  const Ref<Coil> end = GetCoilById(info.endCoilId);
  const auto wall = MakePtr<Wall>();
  wall->info = MakePtr<structure::TeslaCoilFieldInfo>(info);
  // Listed before the tops rise, so that snapshots already carry the wall and ApplyWall recognises
  // it as present.
  m_walls.push_back(wall);
  m_lastFieldId = info.id;

  bool hasRisen = false;
  // Subscribed before TurnOn, so the end of the rise can't be missed. Only the end coil's top is
  // awaited; the start coil may already be up from the wall before.
  const Subscription rising = end->TopObject->OnTurnOnEnd().Subscribe([&] { hasRisen = true; });
  const float height = TeslaTopHeight(*start, *end);
  start->TurnOn(WithY(start->Position(), height));
  end->TurnOn(WithY(end->Position(), height));
  co_await Until([&] { return hasRisen; });

  ShowTeslaWall(*start, *end, info.life, heroControl->Hero()->GroupId());
  wall->field = AcBattleSkillTeslaCoilField::Create(*heroControl, m_settings, start->Position(),
                                                    end->Position(), info.life,
                                                    static_cast<battle::ATK_ATTR>(info.attribute));
  // The field destroys itself when its time is up, which empties the reference.
  co_await Until([&] { return !wall->field; });

  // Must match the two TurnOn calls above, or the coils' counts would never fall to 0 and their
  // tops would stay up.
  start->TurnOff();
  end->TurnOff();
  std::erase(m_walls, wall);
}

void AcBattleSkillTeslaCoilHero::PrepareSync(structure::SyncHeroInfo& info) {
  const auto status = MakePtr<structure::TeslaCoilSkillStatus>();
  for (const Ptr<Wall>& wall : m_walls) {
    // While the tops rise the full life is sent, afterwards what is left: a wall of 5 seconds goes
    // out as 3 when its field has stood for 2. The info is copied below, as the wall's own keeps
    // changing.
    if (wall->field) wall->info->life = wall->field->LifeTime();
    status->fieldInfoList.push_back(MakePtr<structure::TeslaCoilFieldInfo>(*wall->info));
  }
  for (const Ref<Coil>& coil : teslaCoils) {
    status->coilInfoList.push_back(MakePtr<structure::TeslaCoilInfo>(structure::TeslaCoilInfo{
        .id = coil->Id,
        .position = AcNetworkUtility::ConvertVectorToPosition(coil->Position()),
        .rotationY = coil->Object().EulerAngles().y}));
  }
  info.teslaCoilSkillStatus = status;
}

void AcBattleSkillTeslaCoilHero::ApplySync(const structure::SyncHeroInfo& info) {
  const auto& status = info.teslaCoilSkillStatus;
  if (!status) return;
  // Coils come before walls, since a wall needs both of its coils to exist. The ids are stored
  // last because the calls compare with the previous snapshot; stored earlier, they would make
  // every new entry look known.
  for (const auto& coil : status->coilInfoList) ApplyCoil(*coil);
  for (const auto& wall : status->fieldInfoList) ApplyWall(*wall);
  m_syncedCoilIds = IdsOf(status->coilInfoList);
  m_syncedFieldIds = IdsOf(status->fieldInfoList);
}

// The two coils that a wall joins, and one for each use of the hero skill, at the quickest, while
// a wall stands.
int AcBattleSkillTeslaCoilHero::MostCoils() const {
  constexpr int kJoined = 2;
  // Rounded up: with a duration of 10 and a quickest use of 4 seconds, 2.5 becomes 3 and the limit
  // is 5 coils.
  return kJoined +
         static_cast<int>(std::ceil(activationDuration / SkillObjectBound::kQuickestUseSeconds));
}

void AcBattleSkillTeslaCoilHero::ApplyCoil(const structure::TeslaCoilInfo& info) {
  if (std::ranges::count(m_syncedCoilIds, info.id) > 0 || GetCoilById(info.id)) return;
  if (CoilCount() >= MostCoils()) return;
  const Vec3 position = AcNetworkUtility::ConvertPositionToVector(info.position);
  if (IsFinite(position) && std::isfinite(info.rotationY))
    CreateCoil(info.id, position, info.rotationY);
}

// A wall joins two coils that bear no other, and stands no longer than the skill raises it for.
void AcBattleSkillTeslaCoilHero::ApplyWall(const structure::TeslaCoilFieldInfo& info) {
  // The same two coils in the same order also count as the same wall, even under another id.
  const auto isSame = [&](const Ptr<Wall>& wall) {
    return wall->info->id == info.id ||
           (wall->info->startCoilId == info.startCoilId && wall->info->endCoilId == info.endCoilId);
  };
  if (std::ranges::count(m_syncedFieldIds, info.id) > 0 || std::ranges::any_of(m_walls, isSame))
    return;
  // RunWall uses both coils without a check, so they must be found here. A life that is not a
  // number has to be refused before the clamp, which wouldn't correct it.
  if (!GetCoilById(info.startCoilId) || !GetCoilById(info.endCoilId) || !std::isfinite(info.life))
    return;
  attribute = static_cast<battle::ATK_ATTR>(info.attribute);
  structure::TeslaCoilFieldInfo held = info;
  // With a duration of 5, a life of 8 becomes 5 and one of -1 becomes 0.
  held.life = std::clamp(info.life, 0.0f, activationDuration);
  StartRoutine(RunWall(held));
}

}  // namespace varnex
