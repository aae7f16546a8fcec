#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class ClipPlayer;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

// The banner of the tournament's best player, which plays its animation and hides again. The
// player's main hero shows in the costume that it wears.
class CompeTopTopPlayer final : public Component {
 public:
  static void Describe(Schema<CompeTopTopPlayer>& schema);

  void Init() { Object().SetActive(false); }
  void Play(const std::string& aPlayerName, const Ptr<structure::Profile>& aPlayer, int aScore);

 private:
  Ref<UiText> m_txtPlayerName;
  Ref<UiImage> m_imgHero;
  Ref<UiText> m_txtScore;
  Ref<ClipPlayer> m_animation;
  Subscription m_disposer;
};

}  // namespace varnex::Main::Competition
