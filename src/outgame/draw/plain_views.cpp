// The screens of the Draw tab that hold nothing but their layout.

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/draw/card_views.h"
#include "outgame/draw/gacha_result_view.h"
#include "outgame/draw/shop/shop_menu_view.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/tab_routes.h"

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

// The capsule, which the player taps to open. The call to tap it comes with the capsule's stage,
// which the presentation reveals under its flash after the view has shown over the home, and goes
// with the tap, so that it stays off the home and off the hero who comes out.
class HeroGachaStartView final : public Common::MainContentView {
 public:
  static void Describe(Schema<HeroGachaStartView>& schema) {
    schema.Extends<MainContentView>();
    schema.VARNEX_FIELD(m_capsule).Required();
    schema.VARNEX_FIELD(m_call).Required();
    schema.VARNEX_OPERATION(ShowCall);
  }

  void OnStart() override {
    MainContentView::OnStart();
    m_capsule->Clicked().Subscribe(this, [this] { m_call->SetActive(false); });
  }

  Observable<bool> BeforeDisplay(MainContentView* preview) override {
    m_call->SetActive(false);
    return MainContentView::BeforeDisplay(preview);
  }

  // The capsule's stage is up.
  void ShowCall() { m_call->SetActive(true); }

  Observable<bool> OnBackButton(MainContentView*) override { return Observe::Return(false); }

 private:
  Ref<UiButton> m_capsule;
  Ref<SceneObject> m_call;
};
VARNEX_COMPONENT(HeroGachaStartView);

class MenuListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MenuListView>& schema) { schema.Extends<MainContentView>(); }
};
VARNEX_COMPONENT_AS(MenuListView, "HeroGachaMenuListView");

}  // namespace HeroGacha

namespace {

template <class... Views>
bool IsOneOf(const Common::MainContentView* view) {
  return (... || (dynamic_cast<const Views*>(view) != nullptr));
}

// Answers the other tabs about the Draw tab's screens.
class Routes final : public Common::IDrawRoutes {
 public:
  bool HoldsOffInvitations(const Common::MainContentView* view) override {
    using namespace CardGacha;
    return IsOneOf<SingleGachaStartView, MultipleGachaStartView, CardGachaResultView, GachaCardView,
                   MultipleGachaResultView, HeroGacha::HeroGachaStartView,
                   HeroGacha::GachaResultView, Shop::ShopMenuView>(view);
  }
};

Routes kRoutes;
const bool kRegistered = Common::RegisterTabRoutes<Common::IDrawRoutes>(kRoutes);

}  // namespace

}  // namespace varnex::Main::Vavuze
