#pragma once

#include <string>
#include <vector>

#include "battle/hero/body/animator_holder.h"
#include "engine/scene/component.h"

namespace varnex {

class Animator;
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

}  // namespace varnex
