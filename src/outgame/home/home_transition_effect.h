#pragma once

#include <optional>

#include "core/singleton.h"
#include "engine/base/color.h"
#include "engine/reactive/observable.h"

namespace varnex {

class AlphaTween;
class UiImage;

// The flash that covers the home while a screen changes behind it. It is white by default.
class HomeTransitionEffect final : public Singleton<HomeTransitionEffect> {
 public:
  static constexpr float kLastDuration = -1;

  static void Describe(Schema<HomeTransitionEffect>& schema);

  void ShowEffect(float duration, std::optional<Color> fadeColor = {});
  // Stands full at once, as at the end of a rise of `duration`, which its fall then keeps.
  void CoverAtOnce(float duration, std::optional<Color> fadeColor = {});
  void HideEffect(float duration = kLastDuration);
  // Unless forced, a flash that is up is left as it is.
  Observable<> ShowAndWaitEffect(float duration, std::optional<Color> fadeColor = {},
                                 bool isForce = false);
  Observable<> HideAndWaitEffect(float duration = kLastDuration);
  bool IsShown() const;
  // Up, and done rising: the screen is covered.
  bool IsCovering() const;
  // Hides the flash at each refusal of a view, and when the answers themselves fail. The view
  // manager's answers are followed from the start.
  void HideOnRefusal(const Observable<bool>& answers);

  void OnStart() override;

 private:
  Ref<AlphaTween> tweenAlphaFlash;
  Ref<UiImage> imgFade;
};

}  // namespace varnex
