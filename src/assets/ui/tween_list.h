#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace varnex {

class Tween;
using TweenList = std::vector<Ref<Tween>>;

// Absent entries are passed over.
namespace AcGameUtility {

void SetIsEnableTweenList(const TweenList& tweens, bool enable);

// "Begining" plays from the start of the direction, "Skip" jumps to its end. `count` limits either
// to the first entries.
void PlayTweenBegining(Tween* tween, bool forward);
void PlayTweenListBegining(const TweenList& tweens, bool forward, int count = INT_MAX);
void PlayTweenSkip(Tween* tween, bool forward);
void PlayTweenListSkip(const TweenList& tweens, bool forward, int count = INT_MAX);

// Subscribes to the tween that ends last. False if there is none.
bool RegistTweenListEndCallback(const TweenList& tweens, Owner* owner,
                                std::function<void()> callback);

}  // namespace AcGameUtility
}  // namespace varnex
