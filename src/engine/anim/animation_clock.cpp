/*
 * Registers a step in the frame's animation phase that advances the enabled animators first and
 * the clip players after them.
 */
#include "engine/anim/animation_clock.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

// The list is a copy because clip events may enable and disable anything.
template <class Player>
void AdvanceAll(std::vector<Ref<Player>> players) {
  for (const Ref<Player>& player : players) {
    // An event fired by a player earlier in the list may have destroyed or disabled this one since
    // the copy was made.
    if (!player || !player->IsActiveAndEnabled()) continue;
    const float seconds = player->UsesUnscaledTime() ? Time::UnscaledDelta() : Time::Delta();
    Guarded("animation", [&] { player->Advance(seconds); });
  }
}

const bool kTicked = AddFrameStep(FramePhase::Animation, [] { AnimationClock::Get().Tick(); });

}  // namespace

AnimationClock& AnimationClock::Get() { return Global<AnimationClock>(); }

void AnimationClock::Tick() {
  AdvanceAll(animators);
  AdvanceAll(players);
}

}  // namespace varnex
