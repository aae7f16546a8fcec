// The screens of the Draw tab that hold nothing but their layout.

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "outgame/home/main_content_view.h"

namespace varnex::Main::Vavuze {

namespace CardGacha {

class MenuListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MenuListView>& schema) { schema.Extends<MainContentView>(); }
};
VARNEX_COMPONENT_AS(MenuListView, "CardGachaMenuListView");

// The opened pack, which the player swipes to reveal the cards. Going back is refused, as the
// stage of the pack is up until the swipe has taken it down.
class SingleGachaStartView final : public Common::MainContentView {
 public:
  static void Describe(Schema<SingleGachaStartView>& schema) { schema.Extends<MainContentView>(); }
  Observable<bool> OnBackButton(MainContentView*) override { return Observe::Return(false); }
};
VARNEX_COMPONENT(SingleGachaStartView);

class MultipleGachaStartView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MultipleGachaStartView>& schema) {
    schema.Extends<MainContentView>();
  }
  Observable<bool> OnBackButton(MainContentView*) override { return Observe::Return(false); }
};
VARNEX_COMPONENT(MultipleGachaStartView);

}  // namespace CardGacha

namespace HeroGacha {

// The capsule, which the player taps to open.
class HeroGachaStartView final : public Common::MainContentView {
 public:
  static void Describe(Schema<HeroGachaStartView>& schema) { schema.Extends<MainContentView>(); }
  Observable<bool> OnBackButton(MainContentView*) override { return Observe::Return(false); }
};
VARNEX_COMPONENT(HeroGachaStartView);

class MenuListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MenuListView>& schema) { schema.Extends<MainContentView>(); }
};
VARNEX_COMPONENT_AS(MenuListView, "HeroGachaMenuListView");

}  // namespace HeroGacha

}  // namespace varnex::Main::Vavuze
