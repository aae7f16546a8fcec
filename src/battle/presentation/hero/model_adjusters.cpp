#include "battle/presentation/hero/model_adjusters.h"

#include <algorithm>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "core/scene/scene_extensions.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcHeroAnimatorHolder);

void AcHeroAnimatorHolder::OnCreate() { animatorCache = GetComponent<Animator>(); }

int AcHeroAnimatorHolder::GetStateHash() const {
  return animatorCache ? animatorCache->NewestStateName() : 0;
}

int AcHeroAnimatorHolder::GetStateTagHash() const {
  return animatorCache ? animatorCache->NewestStateTag() : 0;
}

std::string AcHeroAnimatorHolder::GetCurrentClipName() const {
  return animatorCache ? AnimatorExtension::GetMostWeightedClipName(*animatorCache) : "";
}

bool AcHeroAnimatorHolder::GetAnimatorEnabled() const {
  return animatorCache && animatorCache->IsEnabled();
}

void AcHeroMeshSelector::MeshSet::Describe(Schema<MeshSet>& schema) {
  schema.VARNEX_FIELD(Name);
  schema.VARNEX_FIELD(meshes);
}

void AcHeroMeshSelector::Describe(Schema<AcHeroMeshSelector>& schema) {
  schema.VARNEX_FIELD(meshSets);
}
VARNEX_COMPONENT(AcHeroMeshSelector);

void AcHeroMeshSelector::ChangeMesh(std::string_view name) {
  ChangeMesh(
      static_cast<int>(std::ranges::find(meshSets, name, &MeshSet::Name) - meshSets.begin()));
}

void AcHeroMeshSelector::ChangeMesh(int index) {
  auto* switcher = GetComponent<LodSwitcher>();
  if (!switcher || index < 0 || index >= std::ssize(meshSets)) return;
  const std::vector<Ptr<Mesh>>& meshes = meshSets[index].meshes;
  if (meshes.empty() || meshes.size() != switcher->Meshes().size()) return;
  switcher->SetMeshes(meshes);
  switcher->Recompute();
  if (auto* face = GetComponent<AcHeroFaceTextureController>()) {
    if (index != 0) face->SetId(1, 0);
    face->IsIgnoreFace = index != 0;
  }
}

void AcBattleFxFixBoneTransform::CaptureCurrentTransform() {
  m_pins.clear();
  if (!ReferenceTransform) return;
  for (SceneObject* bone : Object().Subtree(Inactive::Skip)) {
    m_pins.push_back({bone, ReferenceTransform->InverseTransformPoint(bone->Position()),
                      Inverse(ReferenceTransform->Rotation()) * bone->Rotation()});
  }
}

void AcBattleFxFixBoneTransform::OnLateUpdate() {
  for (const auto& [bone, position, rotation] : m_pins) {
    if (!bone || !ReferenceTransform) continue;
    bone->SetPosition(ReferenceTransform->TransformPoint(position));
    bone->SetRotation(ReferenceTransform->Rotation() * rotation);
  }
}

namespace {

// Holds parts of its object's local pose at fixed values, whatever the animation says.
class AcBattleFxFixBoneTransformSelf final : public Component {
 public:
  static void Describe(Schema<AcBattleFxFixBoneTransformSelf>& schema);

  void OnLateUpdate() override {
    if (LocalPosition) Object().SetLocalPosition(*LocalPosition);
    if (LocalRotation) Object().SetLocalRotation(*LocalRotation);
    if (LocalScale) Object().SetLocalScale(*LocalScale);
  }

 private:
  std::optional<Vec3> LocalPosition;
  std::optional<Quat> LocalRotation;
  std::optional<Vec3> LocalScale;
};

void AcBattleFxFixBoneTransformSelf::Describe(Schema<AcBattleFxFixBoneTransformSelf>& schema) {
  schema.VARNEX_FIELD(LocalPosition);
  schema.VARNEX_FIELD(LocalRotation);
  schema.VARNEX_FIELD(LocalScale);
}
VARNEX_COMPONENT(AcBattleFxFixBoneTransformSelf);

}  // namespace

void AcHeroInitialBoneScaleSetting::Describe(Schema<AcHeroInitialBoneScaleSetting>& schema) {
  schema.VARNEX_FIELD(BoneName);
  schema.VARNEX_FIELD(Scale);
}

void AcHeroInitialBoneScale::Describe(Schema<AcHeroInitialBoneScale>& schema) {
  schema.VARNEX_FIELD(BoneScaleSettingList);
}
VARNEX_COMPONENT(AcHeroInitialBoneScale);

void AcHeroInitialBoneScale::CopyParam(AcHeroInitialBoneScale& other) const {
  other.BoneScaleSettingList = BoneScaleSettingList;
}

void AcHeroInitialBoneScale::OnStart() {
  for (const auto& [name, scale] : BoneScaleSettingList) {
    if (name.empty()) continue;
    if (SceneObject* bone = TransformExtension::FindDeepChild(Object(), name))
      bone->SetLocalScale(scale);
  }
  Destroy(this);
}

void AcHeroLodSwitchThreshold::Describe(Schema<AcHeroLodSwitchThreshold>& schema) {
  schema.VARNEX_FIELD(m_lodSwitcher);
  schema.VARNEX_FIELD(m_thresholdListLow);
}
VARNEX_COMPONENT(AcHeroLodSwitchThreshold);

void AcHeroLodSwitchThreshold::OnCreate() { TakeSwitcher(m_lodSwitcher); }

void AcHeroLodSwitchThreshold::OnStart() { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }

void AcHeroLodSwitchThreshold::TakeSwitcher(Ref<LodSwitcher> switcher) {
  m_lodSwitcher = std::move(switcher);
  if (m_lodSwitcher) m_thresholdListHigh = m_lodSwitcher->Thresholds();
}

void AcHeroLodSwitchThreshold::CopyParam(AcHeroLodSwitchThreshold& other) const {
  other.TakeSwitcher(other.GetComponentInChildren<LodSwitcher>(Inactive::Include));
  if (!m_thresholdListLow.empty()) other.m_thresholdListLow = m_thresholdListLow;
}

void AcHeroLodSwitchThreshold::OnQualityLevelChanged(int) {
  if (!m_lodSwitcher) return;
  const bool isHigh =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_HERO_HIGH_POLYGON);
  const EQualityLevel wanted = isHigh ? EQualityLevel::High : EQualityLevel::Low;
  if (wanted == m_currentQualityLevel) return;
  m_lodSwitcher->SetThresholds(isHigh ? m_thresholdListHigh : m_thresholdListLow);
  m_currentQualityLevel = wanted;
}

}  // namespace varnex
