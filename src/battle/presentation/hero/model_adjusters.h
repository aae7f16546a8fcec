#pragma once

#include <string>
#include <vector>

#include "app/config_param.h"
#include "battle/hero/body/animator_holder.h"
#include "engine/scene/component.h"

namespace varnex {

class Animator;
class LodSwitcher;
class Mesh;

// Answers for a model that has no hero body.
class AcHeroAnimatorHolder final : public Component, public IAnimatorHolder {
 public:
  int GroupId() const override { return groupId; }
  int GroupColorId() const override { return groupColorId; }
  int GetStateHash() const override;
  int GetStateTagHash() const override;
  bool IsDamaging() const override { return false; }
  std::string GetCurrentClipName() const override;
  bool GetAnimatorEnabled() const override;

  void OnCreate() override;

  int groupId = 1;
  int groupColorId = 1;

 private:
  Ref<Animator> animatorCache;
};

// Swaps a model's meshes for another set. Any set but the first also fixes the face.
class AcHeroMeshSelector final : public Component {
 public:
  struct MeshSet {
    static void Describe(Schema<MeshSet>& schema);

    std::string Name;
    // One for each level of detail.
    std::vector<Ptr<Mesh>> meshes;
  };

  static void Describe(Schema<AcHeroMeshSelector>& schema);

  void ChangeMesh(std::string_view name);
  void ChangeMesh(int index);

 private:
  std::vector<MeshSet> meshSets;
};

// Holds its object and all below it at a captured pose, relative to a reference.
class AcBattleFxFixBoneTransform final : public Component {
 public:
  void CaptureCurrentTransform();
  void OnLateUpdate() override;

  Ref<SceneObject> ReferenceTransform;

 private:
  struct Pin {
    Ref<SceneObject> bone;
    Vec3 position;
    Quat rotation;
  };

  std::vector<Pin> m_pins;
};

struct AcHeroInitialBoneScaleSetting {
  static void Describe(Schema<AcHeroInitialBoneScaleSetting>& schema);

  std::string BoneName;
  Vec3 Scale{1};
};

// Scales bones, by name, once, and then goes.
class AcHeroInitialBoneScale final : public Component {
 public:
  static void Describe(Schema<AcHeroInitialBoneScale>& schema);

  // For a copy of the model that was made in code.
  void CopyParam(AcHeroInitialBoneScale& other) const;

  void OnStart() override;

 private:
  std::vector<AcHeroInitialBoneScaleSetting> BoneScaleSettingList;
};

// Makes a model turn coarse sooner at low quality.
class AcHeroLodSwitchThreshold final : public Component, public AcConfigParam::IEventReceiver {
 public:
  enum class EQualityLevel { High, Low };

  static void Describe(Schema<AcHeroLodSwitchThreshold>& schema);

  // The other takes the switcher below it, and these low thresholds unless there are none.
  void CopyParam(AcHeroLodSwitchThreshold& other) const;

  // The level given is already the settings' own.
  void OnQualityLevelChanged(int level) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void TakeSwitcher(Ref<LodSwitcher> switcher);

  Ref<LodSwitcher> m_lodSwitcher;
  std::vector<float> m_thresholdListHigh;
  std::vector<float> m_thresholdListLow;
  EQualityLevel m_currentQualityLevel = EQualityLevel::High;
};

}  // namespace varnex
