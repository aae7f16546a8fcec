// The screens of the Draw tab that hold nothing but their layout.

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "outgame/draw/card_views.h"
#include "outgame/draw/gacha_result_view.h"
#include "outgame/draw/shop/shop_menu_view.h"
#include "outgame/draw/under_flash.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/widgets/press_buttons.h"

namespace varnex::Main::Vavuze {

void ChangeAtOnceUnderFlash(Common::MainContentView& next) {
  if (!HomeTransitionEffect::IsValid() || !HomeTransitionEffect::Instance()->IsCovering()) return;
  // No tween plays in this group.
  constexpr int kAtOnce = -1;
  if (const auto left = Common::MainContentView::Manager()->CurrentView()) {
    left->SetTweenGroupWithBannar(kAtOnce);
  }
  next.SetTweenGroupWithBannar(kAtOnce);
}

// The screen on which a draw's stage waits for the player. The presentation raises its flash as
// the draw's answer comes, and the screen takes over from the draw under the full flash, at once,
// so that the draw stays in sight while the flash rises and is gone before it falls; with no flash
// rising it shows at once, as it slides.
class StartView : public Common::MainContentView {
 public:
  template <class View>
  static void DescribeStart(Schema<View>& schema) {
    schema.template Extends<MainContentView>();
    schema.VARNEX_OPERATION(ShowUnderFlash);
  }

  void ShowUnderFlash() {
    Observe::When([] {
      return !HomeTransitionEffect::IsValid() || !HomeTransitionEffect::Instance()->IsShown() ||
             HomeTransitionEffect::Instance()->IsCovering();
    })
        .Take(1)
        .Subscribe(this, [this](Unit) {
          ChangeAtOnceUnderFlash(*this);
          Show();
        });
  }

  // The stage is up until the player's action has taken it down.
  Observable<bool> OnBackButton(MainContentView*) override { return Observe::Return(false); }
};

namespace CardGacha {

class MenuListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MenuListView>& schema) { schema.Extends<MainContentView>(); }
};
VARNEX_COMPONENT_AS(MenuListView, "CardGachaMenuListView");

// The opened pack, which the player swipes to reveal the cards. The hint to swipe goes with the
// pack, as the reveal plays on under this screen, and comes back with the next pack.
class PackStartView : public StartView {
 public:
  template <class View>
  static void DescribePack(Schema<View>& schema) {
    DescribeStart(schema);
    schema.VARNEX_FIELD(m_pack).Required();
    schema.VARNEX_FIELD(m_hint).Required();
  }

  void OnStart() override {
    StartView::OnStart();
    m_pack->OnSwipeAsObservable().Subscribe(this, [this](Unit) { m_hint->SetActive(false); });
  }

  Observable<bool> BeforeDisplay(MainContentView* preview) override {
    m_hint->SetActive(true);
    return StartView::BeforeDisplay(preview);
  }

 private:
  Ref<Common::SwipeButton> m_pack;
  Ref<SceneObject> m_hint;
};

class SingleGachaStartView final : public PackStartView {
 public:
  static void Describe(Schema<SingleGachaStartView>& schema) { DescribePack(schema); }
};
VARNEX_COMPONENT(SingleGachaStartView);

class MultipleGachaStartView final : public PackStartView {
 public:
  static void Describe(Schema<MultipleGachaStartView>& schema) { DescribePack(schema); }
};
VARNEX_COMPONENT(MultipleGachaStartView);

}  // namespace CardGacha

namespace HeroGacha {

// The capsule, which the player taps to open. The call to tap it comes with the capsule's stage,
// which the presentation reveals under its flash after the view has shown over the home, and goes
// with the tap, so that it stays off the home and off the hero who comes out.
class HeroGachaStartView final : public StartView {
 public:
  static void Describe(Schema<HeroGachaStartView>& schema) {
    DescribeStart(schema);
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
