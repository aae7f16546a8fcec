#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class AcHeroColorChange;
class AcHeroMeshSelector;

// Carries out the "Custom" events of a hero's timeline. A command that is unknown, or that lacks
// an argument or its target, does nothing.
class AcBattleHeroCustom : public Component {
 public:
  void SendCustom(AcBattleHeroControl& control, std::string_view command,
                  std::span<const std::string> strings, std::span<const int> ints,
                  std::span<const float> floats);
  static bool IsCommand(std::string_view command);

  // Looks again for the model's parts that were not there at the start.
  void LazyInitialize();
  const Ref<AcHeroColorChange>& HeroColorChange() const { return colorChanger; }
  const Ref<AcHeroMeshSelector>& MeshSelector() const { return meshSelector; }

  // Scales the bone to nothing for a while.
  void HideBone(const std::string& name, float seconds);

  void OnStart() override { LazyInitialize(); }

 private:
  struct HiddenBone {
    Vec3 scale;
    int holds = 0;
  };

  Routine ShowBoneLater(Ref<SceneObject> bone, float seconds);

  Ref<AcHeroMeshSelector> meshSelector;
  Ref<AcHeroColorChange> colorChanger;
  // By instance id.
  std::map<int, HiddenBone> m_hiddenBones;
};

}  // namespace varnex
