#pragma once

#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class UiImage;
}  // namespace varnex

namespace varnex::Main::Windows {

// Another player's main hero in the costume that it wears, as their battles, lounges and profile
// card show it. A profile names the hero but not its costume, which comes with the deck that the
// player shows to others: the rows drawn in one frame ask the server for theirs together, and each
// image stays empty until its costume is known. Each call cancels the image's earlier one.
class WornHeroPicture final : public Component {
 public:
  static void Load(UiImage& image, const Ptr<structure::Profile>& profile);

 private:
  Subscription m_ask;
};

}  // namespace varnex::Main::Windows
