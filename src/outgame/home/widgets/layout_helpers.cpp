// Components that layouts place and that no code calls.

#include "engine/anim/tween/tweens.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/lists/paginator.h"

namespace varnex::Main::Common {
namespace {

// Shows its image and its children while the control above it cannot be used.
template <class Control>
class DisabledOverlay final : public Component {
 public:
  void OnCreate() override {
    m_target = GetComponentInParent<Control>();
    for (SceneObject* child : Object().Children()) {
      if (child->IsActiveSelf()) childs.emplace_back(child);
    }
    Show(false);
  }

  void OnUpdate() override {
    if (m_target) Show(!m_target->IsInteractable() || !m_target->IsEnabled());
  }

 private:
  void Show(bool isShown) {
    if (UiImage* image = GetComponent<UiImage>()) image->SetEnabled(isShown);
    for (const Ref<SceneObject>& child : childs) child->SetActive(isShown);
  }

  Ref<Control> m_target;
  std::vector<Ref<SceneObject>> childs;
};

using ButtonHelperDisableImage = DisabledOverlay<UiButton>;
using ToggleHelperDisableImage = DisabledOverlay<UiToggle>;
VARNEX_COMPONENT(ButtonHelperDisableImage);
VARNEX_COMPONENT(ToggleHelperDisableImage);

// Keeps both arrows in sight, and locks the one that leads nowhere.
class CustomPaginator final : public UiPaginator {
 public:
  void GoToPage(int page, bool force) override {
    UiPaginator::GoToPage(page, force);
    const bool wraps = Loops() && PageCount() > 1;
    ShowArrow(PreviousButton(), wraps || page != 0);
    ShowArrow(NextButton(), wraps || page + 1 != PageCount());
  }

  void OnStart() override {
    UiPaginator::OnStart();
    GoToPage(0, true);
  }

 private:
  static void ShowArrow(UiButton* arrow, bool leadsOn) {
    if (!arrow) return;
    arrow->Object().SetActive(true);
    arrow->SetInteractable(leadsOn);
  }
};
VARNEX_COMPONENT(CustomPaginator);

// Hints that there is more below, except while the view scrolls fast.
class BottomScrollGuide final : public Component {
 public:
  static void Describe(Schema<BottomScrollGuide>& schema) {
    schema.Requires<UiGroup>();
    schema.VARNEX_FIELD(scrollRect).Required();
  }

  void OnStart() override { GetComponent<UiGroup>()->SetAlpha(0); }

  void OnUpdate() override {
    constexpr float kFastSpeed = 10;
    constexpr float kFadeSeconds = 0.25f;
    UiGroup& group = *GetComponent<UiGroup>();
    const bool isGuide = scrollRect->Offset() + 1 < scrollRect->MaxOffset();
    const float fade = std::abs(scrollRect->Velocity().y) > kFastSpeed ? -1 : 1;
    group.SetAlpha(isGuide ? group.Alpha() + fade * Time::UnscaledDelta() / kFadeSeconds : 0);
  }

 private:
  Ref<UiScrollView> scrollRect;
};
VARNEX_COMPONENT(BottomScrollGuide);

// A scroll view that only code moves.
class UnDragScrollRect final : public UiScrollView {
 public:
  void OnBeginDrag(PointerEvent& event) override {}
  void OnDrag(PointerEvent& event) override {}
  void OnEndDrag(PointerEvent& event) override {}
  void OnWheel(PointerEvent& event) override {}
};
VARNEX_COMPONENT(UnDragScrollRect);

}  // namespace
}  // namespace varnex::Main::Common
