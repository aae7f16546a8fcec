/*
 * Spawns the lightning of a wall: three sheets stretched between the coils, one bolt on each coil
 * and one from each top towards the other. The effects get an out timer set to the wall's
 * duration, so nobody has to stop them. ShowTeslaWall is meant for when the tops are up, as the
 * horizontal bolts start from where the tops are at that moment.
 */
#include "battle/skills/heroes/tesla/tesla_wall_effects.h"

#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/effects/particle_utilities.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil.h"

namespace varnex {
namespace {

using Coil = AcBattleSkillTeslaCoil;
using SkillEffects::Life;

// Holds references to the two coils, so it must not be kept beyond the call that builds it.
struct WallEffects {
  // Null without a template, or if that cannot be timed.
  AcBattleFxInOutEffect* Spawn(const char* name, Vec3 position, Quat rotation, Vec3 scale,
                               Life life) const {
    SceneObject* object = SkillEffects::SpawnAt(name, position, rotation, life, scale);
    AcEffectMaker::MarkAs(object, start.Object());
    SkillEffects::SetTeam(object, groupId);
    auto* effect = object ? object->GetComponent<AcBattleFxInOutEffect>() : nullptr;
    if (effect) StartTimer(*effect);
    return effect;
  }

  void StartTimer(AcBattleFxInOutEffect& effect) const {
    effect.OutTimer.Reset();
    effect.OutTimer.IsEnabled = true;
    effect.OutTimer.Time = duration;
  }

  // Stretched along x from coil to coil, at the height of their tops.
  AcBattleFxInOutEffect* CreateSheet(const char* name, float height) const {
    const Vec3 span = WithY(end.Position() - start.Position(), 0);
    const Vec3 middle = WithY(start.Position() + span / 2.0f, TeslaTopHeight(start, end));
    // Looking at a right angle to the span puts the object's x axis along it. A span of 4, 0, 0
    // crossed with up gives 0, 0, 4.
    const Quat alongSpan = LookRotation(Cross(span, kUp));
    AcBattleFxInOutEffect* sheet =
        Spawn(name, middle, alongSpan, {Length(span), height, 1}, Life::Kept);
    auto* arcs = sheet ? sheet->GetComponent<AcBattleFxTeslaCoilParticleSystemRotation>() : nullptr;
    if (arcs) arcs->Length = Length(span) / 2;
    return sheet;
  }

  void CreateSheets() const {
    if (auto* line = CreateSheet("fx_gb00_special_02", 1)) line->PlayIn(true);
    auto* plane = CreateSheet("fx_gb00_special_03", TeslaTopHeight(start, end));
    // A wall with less time than the plane needs to appear doesn't play it in. This can happen
    // when a snapshot brings a wall that is nearly over.
    if (plane && duration >= plane->InEffect.Duration) plane->PlayIn(true);
    if (auto* upper = CreateSheet("fx_gb00_special_04", end.TopEffectHeight)) upper->PlayIn(true);
  }

  void CreateVerticalLightningEffect(Coil& coil) const {
    Ref<AcBattleFxInOutEffect>& lightning = coil.VerticalLightningEffect;
    // One that went back to the pool may by now stand on another coil.
    if (lightning && lightning->IsActive() &&
        Approximately(lightning->Object().Position(), coil.Position())) {
      // A coil that already bears a wall keeps its bolt, which gets the new wall's duration
      // instead of a second bolt on top.
      StartTimer(*lightning);
      lightning->PlayIn(false);
      return;
    }
    lightning =
        Spawn("fx_gb00_special_07", coil.Position(), coil.Object().Rotation(), kOne, Life::Pooled);
  }

  void CreateHorizontalLightningEffect(const Coil& from, const Coil& to) const {
    const Vec3 way = to.Position() - from.Position();
    const float fullLength = from.LightningEffectHorizontalThreahold;
    // With a threshold of 3, coils 1.5 apart give a scale of 0.5, and from 3 upwards it stays 1.
    // The division is reached only with a threshold above 0, since a length is never negative.
    const float share = Length(way) < fullLength ? Length(way) / fullLength : 1;
    Spawn("fx_gb00_special_08", from.TopObject->Object().Position(), LookRotation(WithY(way, 0)),
          {1, 1, share}, Life::Pooled);
  }

  const Coil& start;
  const Coil& end;
  float duration;
  int groupId;
};

}  // namespace

float TeslaTopHeight(const Coil& start, const Coil& end) {
  // Coils at heights 1 and 3 with an ActivationHeight of 2.5 on the start coil give 5.5 for both
  // tops, so the wall's upper edge is level.
  return std::max(start.Position().y, end.Position().y) + start.ActivationHeight;
}

void ShowTeslaWall(Coil& start, Coil& end, float duration, int groupId) {
  const WallEffects effects{start, end, duration, groupId};
  effects.CreateSheets();
  effects.CreateVerticalLightningEffect(start);
  effects.CreateVerticalLightningEffect(end);
  effects.CreateHorizontalLightningEffect(start, end);
  effects.CreateHorizontalLightningEffect(end, start);
}

}  // namespace varnex
