#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace varnex {

class Animator;
class ClipPlayer;

// Lets a float of an animator drive how fast a logo's clip plays: the first clip of the logo's
// player takes the parameter "LogoAnimSpeed" as its speed every frame.
class AcLobbyLogoAnimSpeedChanger final : public Component {
 public:
  static constexpr const char* kSpeedParameter = "LogoAnimSpeed";

  static void Describe(Schema<AcLobbyLogoAnimSpeedChanger>& schema);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Animator> animator;
  Ref<ClipPlayer> anim;
  std::optional<std::string> m_animStateName;
  int m_rotSpeedID = -1;
};

}  // namespace varnex
