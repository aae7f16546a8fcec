#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/component.h"

namespace varnex {

class Rig;

// Clips as content lists them, each under its name.
struct NamedClips {
  std::vector<std::pair<std::string, Ptr<Clip>>> clips;
};

// One of a player's clips and where it stands. Callers change the fields freely.
struct ClipState {
  float Length() const { return clip->length; }
  float NormalizedTime() const { return time / clip->length; }

  std::string name;
  Ptr<Clip> clip;
  float time = 0;  // Seconds; grows past the length when the clip loops.
  float speed = 1;
  float weight = 0;
  int layer = 0;  // Higher layers play over lower ones.
  bool playing = false;

  // Set by a cross-fade: change of weight a second.
  float fadeRate = 0;
  bool starting = true;
};

// Plays named clips without a graph, for cameras, effects and screens (see
// docs/content/animation.md). A clip that does not loop stops at its end and leaves its last pose;
// stopping rewinds it.
class ClipPlayer : public Component {
 public:
  // Which other clips stop when one is played.
  enum class Others { SameLayer, All };

  static void Describe(Schema<ClipPlayer>& schema);

  ClipPlayer();
  ~ClipPlayer() override;

  // Replaces a clip of that name. The name is the clip's own unless one is given.
  Ptr<ClipState> AddClip(Ptr<Clip> clip, std::string name = "");
  void RemoveClip(std::string_view name);
  void RemoveAllClips();
  // Absent when there is none.
  Ptr<ClipState> State(std::string_view name) const;
  const std::vector<Ptr<ClipState>>& States() const;

  // The name that an empty one stands for below. The first clip of content unless it says.
  const std::string& DefaultClip() const;
  void SetDefaultClip(std::string name) { m_defaultClip = std::move(name); }

  // Both go on from the clip's present time, and return whether there is such a clip.
  bool Play(std::string_view name = "", Others stop = Others::SameLayer);
  bool CrossFade(std::string_view name, float seconds = 0.3f);

  // Without a name these concern every clip.
  void Stop(std::string_view name = "");
  void Rewind(std::string_view name = "");
  bool IsPlaying(std::string_view name = "") const;

  bool UsesUnscaledTime() const { return m_unscaledTime; }
  void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

  // Shows the playing clips, or else the default one, at their present times. No event fires.
  void Sample();
  // One step by hand.
  void Advance(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Made from content at first use, which may be before the object is first active.
  std::vector<Ptr<ClipState>>& LiveStates() const;
  Rig& BoundRig();
  void PlayNamed(const std::string& name) { Play(name); }
  void ShowPlaying();

  NamedClips m_clips;
  mutable std::optional<std::vector<Ptr<ClipState>>> m_states;
  mutable std::optional<std::string> m_defaultClip;
  bool m_autoPlay = true;
  bool m_unscaledTime = false;
  std::unique_ptr<Rig> m_rig;
};

}  // namespace varnex
