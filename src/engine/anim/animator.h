#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/state_info.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class AnimGraph;
class Rig;

// A figure's bones are the objects of these names.
VARNEX_ENUM(HumanBone, Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot,
            RightFoot, Spine, Chest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm,
            RightUpperArm, LeftLowerArm, RightLowerArm, LeftHand, RightHand);

// Runs a graph of states and poses the objects below its own (see docs/content/animation.md). It
// advances every frame between updates and late updates, seen or not. Disabling it pauses it;
// deactivating its object resets states and parameters. Clips play in place: there is no root
// motion.
//
// Names may be given as text or as their AnimHash. A parameter, state or layer that the graph lacks
// reads as zero and ignores writes.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& schema);

  Animator();
  ~Animator() override;

  const Ptr<AnimGraph>& Graph() const { return m_graph; }
  // Starts afresh.
  void SetGraph(Ptr<AnimGraph> graph);
  void Restart();
  std::vector<Ptr<Clip>> Clips() const;

  // At 0 nothing moves and no event fires, but transitions still begin.
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  bool UsesUnscaledTime() const { return m_unscaledTime; }
  void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

  float GetFloat(AnimName parameter) const;
  void SetFloat(AnimName parameter, float value);
  // Moves towards the value, most of the way in `dampSeconds`.
  void SetFloat(AnimName parameter, float value, float dampSeconds, float deltaTime);
  int GetInt(AnimName parameter) const { return ToInt(GetFloat(parameter)); }
  void SetInt(AnimName parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  // Also reads a trigger, which stays set until a transition takes it or it is reset.
  bool GetBool(AnimName parameter) const { return GetFloat(parameter) != 0; }
  void SetBool(AnimName parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetTrigger(AnimName parameter) { SetBool(parameter, true); }
  void ResetTrigger(AnimName parameter) { SetBool(parameter, false); }

  int LayerCount() const;
  // -1 when there is none. Layer 0 is "Base Layer".
  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  bool HasState(AnimName state, int layer = 0) const;
  // During a transition the current state is the one being left.
  StateInfo CurrentState(int layer = 0) const;
  StateInfo NextState(int layer = 0) const;
  // The next state during a transition, otherwise the current one.
  StateInfo NewestState(int layer = 0) const;
  // Its name's and its tag's hashes, without working out the rest.
  int32_t NewestStateName(int layer = 0) const;
  int32_t NewestStateTag(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  bool IsTransitionFromAnyState(int layer = 0) const;
  std::vector<WeightedClip> CurrentClips(int layer = 0) const;
  // The first of the current clips that weighs most, without listing them; none if none weighs.
  Ptr<Clip> HeaviestCurrentClip(int layer = 0) const;
  std::vector<WeightedClip> NextClips(int layer = 0) const;

  // Both change the state at once; the pose follows with the next advance. A cross-fade replaces a
  // running blend.
  void Play(AnimName state, int layer = 0, float normalizedTime = 0);
  void CrossFade(AnimName state, float seconds, int layer = 0);

  // One step by hand, at the animator's speed. Advance(0) shows the present pose.
  void Advance(float seconds);

  // Null when the figure has no such bone.
  SceneObject* Bone(HumanBone bone) const;

 private:
  struct Playback;

  void OnEnable() override;
  void OnDisable() override;
  void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
  Playback& Running() const;

  Ptr<AnimGraph> m_graph;
  float m_speed = 1;
  bool m_unscaledTime = false;
  mutable std::unique_ptr<Playback> m_playback;
  std::unique_ptr<Rig> m_rig;
};

}  // namespace varnex
