#include "battle/presentation/effects/spline_movers.h"

#include <algorithm>

#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/in_out_effect_handler.h"
#include "battle/presentation/team_color_effect_handler.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/stage/land/stage_land.h"
#include "core/game_enums.h"
#include "core/time/game_timer.h"
#include "engine/base/log.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxHermiteSplineMoveThis::Describe(Schema<AcBattleFxHermiteSplineMoveThis>& schema) {
  schema.VARNEX_FIELD(Positions);
  schema.VARNEX_FIELD(Tangents);
  schema.VARNEX_FIELD(Speed);
  schema.VARNEX_FIELD(TangentScale);
  schema.VARNEX_FIELD(IsLoop);
  schema.VARNEX_FIELD(IsAutoTangent);
  schema.VARNEX_FIELD(DestroyWhenEnd);
  schema.VARNEX_FIELD(DestroyDelay);
}
VARNEX_COMPONENT(AcBattleFxHermiteSplineMoveThis);

void AcBattleFxHermiteSplineMoveThis::OnCreate() { AcBattle3dRoot::Regist(Object(), true); }

void AcBattleFxHermiteSplineMoveThis::OnLateUpdate() { Advance(AcGameTimer::Obj().deltaTime()); }

void AcBattleFxHermiteSplineMoveThis::Restart() {
  SetEnabled(true);
  currentEdgeIndex = 0;
  currentMovedDistance = 0;
  currentEdgeLength = Positions.size() > 1 ? EdgeLength(0) : 0;
  if (IsAutoTangent) ComputeTangents();
  Advance(0);
}

void AcBattleFxHermiteSplineMoveThis::ComputeTangents() {
  Tangents.assign(Positions.size(), kZero);
  for (size_t edge = 0; edge + 1 < Positions.size(); ++edge) {
    const Vec3 direction = Normalize(Positions[edge + 1] - Positions[edge]);
    Tangents[edge] += direction;
    Tangents[edge + 1] += direction;
  }
  for (Vec3& tangent : Tangents) tangent = Normalize(tangent) * (Speed * TangentScale);
}

bool AcBattleFxHermiteSplineMoveThis::HasUsablePath() const {
  if (Positions.size() != Tangents.size() || currentEdgeIndex + 1 >= Positions.size()) return false;
  return !IsLoop || std::ranges::any_of(Positions, [&](const Vec3& point) {
    return !Approximately(point, Positions.front());
  });
}

void AcBattleFxHermiteSplineMoveThis::Advance(float seconds) {
  if (!HasUsablePath()) return LogWarning("Incorrect parameters.");
  const size_t edgeCount = Positions.size() - 1;
  currentMovedDistance += Speed * seconds;
  while (currentMovedDistance > currentEdgeLength && (IsLoop || currentEdgeIndex + 1 < edgeCount)) {
    currentMovedDistance -= currentEdgeLength;
    currentEdgeIndex = (currentEdgeIndex + 1) % edgeCount;
    currentEdgeLength = EdgeLength(currentEdgeIndex);
  }
  Pose();
  if (currentMovedDistance <= currentEdgeLength) return;
  SetEnabled(false);
  if (!DestroyWhenEnd) return;
  for (auto* handler : RootHandlers<IInOutEffectHandler>(&Object()))
    handler->PlayOut(false, 0, false);
  Destroy(&Object(), DestroyDelay);
}

void AcBattleFxHermiteSplineMoveThis::Pose() const {
  const float t =
      currentEdgeLength > 0 ? std::min(1.0f, currentMovedDistance / currentEdgeLength) : 1;
  const Vec3& start = Positions[currentEdgeIndex];
  const Vec3& startTangent = Tangents[currentEdgeIndex];
  const Vec3& endTangent = Tangents[currentEdgeIndex + 1];
  const Vec3 chord = Positions[currentEdgeIndex + 1] - start;
  const Vec3 quadratic = 3.0f * chord - 2.0f * startTangent - endTangent;
  const Vec3 cubic = startTangent + endTangent - 2.0f * chord;
  Object().SetPosition(start + (startTangent + (quadratic + cubic * t) * t) * t);
  Object().SetRotation(LookRotation(startTangent + (2.0f * quadratic + 3.0f * cubic * t) * t));
}

VARNEX_COMPONENT(AcBattleFxChain);

void AcBattleFxChain::SetPositions(SceneObject* start, SceneObject* end) {
  m_startTransform = start;
  m_endTransform = end;
}

void AcBattleFxChain::OnLateUpdate() {
  auto* line = GetComponentInChildren<LineRenderer>();
  if (line && m_startTransform && m_endTransform)
    line->SetPositions({m_startTransform->Position(), m_endTransform->Position()});
}

namespace {

// Sends a spline mover over all lands, from its team's end of the stage.
class AcBattleFxSetHermiteSplineToLand final : public Component, public ITeamColorEffectHandler {
 public:
  static void Describe(Schema<AcBattleFxSetHermiteSplineToLand>& schema);

  void SetTeamColor(EGroupId group) override {
    auto* mover = GetComponentInChildren<AcBattleFxHermiteSplineMoveThis>();
    if (!mover) return;
    mover->Positions = Tour(group);
    mover->ComputeTangents();
    mover->IsAutoTangent = false;
    std::vector<Vec3>& tangents = mover->Tangents;
    const auto flatten = [&](Vec3& tangent, float factor) {
      tangent = Normalize(tangent * Vec3(1, factor, 1)) * (mover->Speed * mover->TangentScale);
    };
    if (tangents.size() > 2) {
      if (IsAddExtraStartPosition && IsPreventExtraStartSink)
        flatten(tangents[1], ExtraStartPreventSinkYScale);
      if (IsAddExtraEndPosition && IsPreventExtraEndSink)
        flatten(tangents[tangents.size() - 2], ExtraEndPreventSinkYScale);
    }
    mover->Restart();
  }

 private:
  std::vector<Vec3> Tour(EGroupId group) const {
    std::vector<Vec3> points;
    for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint())
      points.push_back(land->Object().Position() + kUp * LandPositionYOffset);
    if (group == EGroupId::Red) std::ranges::reverse(points);
    if (points.size() < 2) return points;
    const Vec3 leadIn = points[0] + LookRotation(points[1] - points[0]) * ExtraStartPositionOffset;
    const Vec3 leadOut = points.back() + LookRotation(points.back() - points[points.size() - 2]) *
                                             ExtraEndPositionOffset;
    if (IsAddExtraStartPosition) points.insert(points.begin(), leadIn);
    if (IsAddExtraEndPosition) points.push_back(leadOut);
    return points;
  }

  float LandPositionYOffset = 2;
  // The extra points are offsets along the first and the last leg.
  bool IsAddExtraStartPosition = false;
  Vec3 ExtraStartPositionOffset = kZero;
  bool IsPreventExtraStartSink = false;
  float ExtraStartPreventSinkYScale = 0;
  bool IsAddExtraEndPosition = false;
  Vec3 ExtraEndPositionOffset = kZero;
  bool IsPreventExtraEndSink = false;
  float ExtraEndPreventSinkYScale = 0;
};

void AcBattleFxSetHermiteSplineToLand::Describe(Schema<AcBattleFxSetHermiteSplineToLand>& schema) {
  schema.VARNEX_FIELD(LandPositionYOffset);
  schema.VARNEX_FIELD(IsAddExtraStartPosition);
  schema.VARNEX_FIELD(ExtraStartPositionOffset);
  schema.VARNEX_FIELD(IsPreventExtraStartSink);
  schema.VARNEX_FIELD(ExtraStartPreventSinkYScale);
  schema.VARNEX_FIELD(IsAddExtraEndPosition);
  schema.VARNEX_FIELD(ExtraEndPositionOffset);
  schema.VARNEX_FIELD(IsPreventExtraEndSink);
  schema.VARNEX_FIELD(ExtraEndPreventSinkYScale);
}
VARNEX_COMPONENT(AcBattleFxSetHermiteSplineToLand);

}  // namespace

}  // namespace varnex
