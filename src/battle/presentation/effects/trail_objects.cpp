#include "battle/presentation/effects/trail_objects.h"

#include "battle/presentation/hero/effect_maker.h"
#include "battle/presentation/hero/effect_placement.h"
#include "core/time/game_timer.h"
#include "core/time/lc_timer.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxTrailObjectLauncher::Describe(Schema<AcBattleFxTrailObjectLauncher>& schema) {
  schema.VARNEX_FIELD(TrailObjectName);
  schema.VARNEX_FIELD(CountPerSeconds);
  schema.VARNEX_FIELD(EmitRadius);
  schema.VARNEX_FIELD(Duration);
  schema.VARNEX_FIELD(Distance);
  schema.VARNEX_FIELD(EmitPositionOffsets);
  schema.VARNEX_FIELD(EmitDistanceRatio);
  schema.VARNEX_FIELD(ObjectSizeRatio);
  schema.VARNEX_FIELD(ObjectSizeClamp);
}
VARNEX_COMPONENT(AcBattleFxTrailObjectLauncher);

void AcBattleFxTrailObjectLauncher::OnUpdate() {
  // A stall counts as one ordinary frame.
  constexpr float kStall = 1.0f / 3;
  const LiTimer& clock = AcGameTimer::Obj();
  const float deltaTime =
      clock.deltaTime() < kStall ? clock.deltaTime() : Time::kFrameSeconds * clock.timeScale();
  for (emitAmountRemain += deltaTime * CountPerSeconds; emitAmountRemain >= 1;
       emitAmountRemain -= 1) {
    for (const MinMaxVector3& box : EmitPositionOffsets) EmitFrom(box.EvaluateRandom());
  }
}

void AcBattleFxTrailObjectLauncher::EmitFrom(const Vec3& localPoint) {
  constexpr float kShortestWay = 0.01f;
  const Quat turn = AngleAxis(Random::Range(0.0f, 360.0f), kForward);
  const Vec3 point = localPoint + turn * (kLeft * Random::Range(0.0f, EmitRadius));
  const Vec3 start = Object().TransformPoint(point);
  SceneObject* effect = CreateBattleEffect(TrailObjectName, {start, Object().Rotation()});
  AcEffectMaker::MarkAs(effect, Object());
  auto* trail = effect ? effect->GetComponent<AcBattleFxTrailObject>() : nullptr;
  if (!trail) return Destroy(effect);
  trail->StartPosition = start;
  trail->Direction = Object().Forward();
  trail->Distance = std::max(kShortestWay, Distance - point.z);
  trail->Speed = trail->Distance / std::max(Duration.EvaluateRandom(), Time::kFrameSeconds);
  trail->MovedDistance = Distance * EmitDistanceRatio.EvaluateRandom();
  trail->MaxTrailLength = ObjectSizeClamp.Clamp(Distance * ObjectSizeRatio.EvaluateRandom());
  trail->SetParentLauncher(this);
  trail->ForceUpdate();
}

VARNEX_COMPONENT(AcBattleFxTrailObject);

void AcBattleFxTrailObject::SetTargetPosition(const Vec3& start, const Vec3& target) {
  StartPosition = start;
  Direction = Normalize(target - start);
  Distance = Length(target - start);
}

void AcBattleFxTrailObject::OnEnable() {
  MovedDistance = 0;
  isReached = false;
}

void AcBattleFxTrailObject::OnUpdate() {
  if (MovedDistance >= Distance && !std::exchange(isReached, true) && parentLauncher) {
    parentLauncher->OnTrailObjectReached.Emit(StartPosition + Direction * Distance, Direction);
  }
  if (MovedDistance >= Distance + MaxTrailLength || Speed <= 0)
    isCacheEnabled ? Object().SetActive(false) : Destroy(&Object());
  MovedDistance += AcGameTimer::Obj().deltaTime() * Speed;
  ForceUpdate();
}

void AcBattleFxTrailObject::ForceUpdate() const {
  constexpr float kShortestShare = 0.05f;
  Object().SetPosition(StartPosition + Direction * MovedDistance);
  auto* line = GetComponentInChildren<LineRenderer>();
  if (!line) return;
  const float head = Clamp(MovedDistance - Distance, 0, MaxTrailLength);
  const float tail = std::min(MovedDistance, MaxTrailLength);
  const Vec3 behind = std::abs(tail - head) < MaxTrailLength * kShortestShare ? kZero : kBack;
  line->SetPositions({behind * head, behind * tail});
}

}  // namespace varnex
