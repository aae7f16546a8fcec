#include "assets/ui/tween_list.h"

#include "engine/anim/tween/tween.h"

namespace varnex::AcGameUtility {

void SetIsEnableTweenList(const TweenList& tweens, bool enable) {
  for (Tween* tween : tweens) {
    if (tween) tween->SetEnabled(enable);
  }
}

void PlayTweenBegining(Tween* tween, bool forward) {
  if (tween) tween->Replay(DirectionOf(forward));
}

void PlayTweenListBegining(const TweenList& tweens, bool forward, int count) {
  for (int i = 0; i < count && i < std::ssize(tweens); ++i) PlayTweenBegining(tweens[i], forward);
}

void PlayTweenSkip(Tween* tween, bool forward) {
  if (tween) tween->SkipToEnd(DirectionOf(forward));
}

void PlayTweenListSkip(const TweenList& tweens, bool forward, int count) {
  for (int i = 0; i < count && i < std::ssize(tweens); ++i) PlayTweenSkip(tweens[i], forward);
}

bool RegistTweenListEndCallback(const TweenList& tweens, Owner* owner,
                                std::function<void()> callback) {
  Tween* last = nullptr;
  for (Tween* tween : tweens) {
    if (tween && (!last || tween->TotalTime() > last->TotalTime())) last = tween;
  }
  if (!last || !callback) return false;
  last->Finished().Subscribe(owner, std::move(callback));
  return true;
}

}  // namespace varnex::AcGameUtility
