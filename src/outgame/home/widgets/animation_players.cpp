/*
 * Plays animator states and groups of tweens and reports when they are over. AnimatorPlayer waits
 * in a routine for one state to end, with WaitAnimation as the test. PlayTweeners and
 * MainViewTween collect the tweens of an object, stop them until Play, and learn of the common end
 * through AllFinished. PlayTweeners prepares itself on first use, whereas MainViewTween hears of
 * the end only after ResetEvent has subscribed.
 */
#include "outgame/home/widgets/animation_players.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween/tweens.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "outgame/home/main_content_view.h"

namespace varnex::Main::Common {
namespace {

// Stopped so that they do not run before the owner's Play.
std::vector<Ref<Tween>> StoppedTweensOf(const SceneObject& object) {
  const std::vector<Tween*> tweens = object.GetComponents<Tween>();
  for (Tween* tween : tweens) tween->Stop();
  return {tweens.begin(), tweens.end()};
}

// Emits whenever each has finished once more.
Observable<> AllFinished(const std::vector<Ref<Tween>>& tweens) {
  std::vector<Observable<>> ends;
  for (const Ref<Tween>& tween : tweens) ends.push_back(Observe::FromEvent(tween->Finished()));
  // Zip pairs the ends by turn: if one of two tweens finishes twice and the other once, that makes
  // one emission. With no tweens it never emits, so callers that need an end must handle an empty
  // list themselves.
  return ends.empty() ? Observe::Never() : Observe::Zip(ends).AsUnit();
}

}  // namespace

// Remembers the state current at construction, so the awaited state must already have begun.
WaitAnimation::WaitAnimation(Ref<Animator> animator, int layerNo)
    : m_animator(animator),
      m_layerNo(layerNo),
      m_lastStateHash(animator->CurrentState(layerNo).fullPathHash) {}

bool WaitAnimation::IsOver() {
  // A destroyed animator counts as over, so that the waiting routine is not stuck.
  if (!m_animator) return true;
  const StateInfo state = m_animator->CurrentState(m_layerNo);
  // Over when the animator has moved to another state or has played this one through: a time of
  // 0.5 is halfway, 1 is the end.
  return state.fullPathHash != m_lastStateHash || state.normalizedTime >= 1;
}

void AnimatorPlayer::Describe(Schema<AnimatorPlayer>& schema) {
  schema.VARNEX_FIELD(animator).Required();
  schema.VARNEX_FIELD(key).Required();
  schema.VARNEX_FIELD(canvasGroup).Required();
  schema.VARNEX_FIELD(OnCompleted);
  schema.VARNEX_OPERATION(Play);
}
VARNEX_COMPONENT(AnimatorPlayer);

void AnimatorPlayer::Play() {
  animator->SetEnabled(true);
  canvasGroup->SetAlpha(1);
  StartRoutine(PlayOnce());
}

void AnimatorPlayer::DisableAnimator() {
  canvasGroup->SetAlpha(0);
  animator->SetEnabled(false);
}

Routine AnimatorPlayer::PlayOnce() {
  animator->Play(key);
  // The animator takes up the new state with its next update; without this frame WaitAnimation
  // could remember the previous state and take the change for the end.
  co_await NextFrame();
  co_await WaitAnimation(animator, 0);
  // Comes before the event, so that a handler which calls Play again does not have its animation
  // switched off.
  DisableAnimator();
  OnCompleted.Emit();
}

void PlayTweeners::Describe(Schema<PlayTweeners>& schema) {
  schema.VARNEX_FIELD(targetImage);
  schema.VARNEX_FIELD(activeOnStart);
  schema.VARNEX_OPERATION(Play);
}
VARNEX_COMPONENT(PlayTweeners);

void PlayTweeners::SetUp() {
  // Runs once, from whichever use comes first; later calls return here, which also keeps the end
  // from being subscribed twice.
  if (std::exchange(isAwake, true)) return;
  if (!targetImage) targetImage = Object();
  mTweeners = StoppedTweensOf(*targetImage);
  // A target that is active from the start stays visible after its tweens; the others are hidden
  // now and again after each run.
  if (activeOnStart) return;
  targetImage->SetActive(false);
  AllFinished(mTweeners).Subscribe(this, [this] { targetImage->SetActive(false); });
}

void PlayTweeners::Play() {
  SetUp();
  if (!activeOnStart) targetImage->SetActive(true);
  for (const Ref<Tween>& tween : mTweeners) tween->PlayForward();
}

// SetUp comes first because targetImage may be unset until then. The values go to the tween
// undivided, such as 3, 7 and 10, and must be in place before Play starts it.
void PlayTweeners::PlayFillAmmount(int from, int to, int denominator) {
  SetUp();
  for (FillTween* fill : targetImage->GetComponents<FillTween>()) {
    fill->from = static_cast<float>(from);
    fill->to = static_cast<float>(to);
    fill->denominator = static_cast<float>(denominator);
  }
  Play();
}

void PlayTweeners::PlayFillAmmountLoop(const std::vector<UiTweenFillAmountLoop::Step>& steps) {
  SetUp();
  for (auto* fill : targetImage->GetComponents<UiTweenFillAmountLoop>()) {
    fill->SetFromtodenomi(steps);
  }
  Play();
}

void MainViewTween::Describe(Schema<MainViewTween>& schema) {
  schema.VARNEX_FIELD(onStartAll);
  schema.VARNEX_FIELD(onFinishedAll);
  schema.VARNEX_OPERATION(ResetEvent);
  schema.VARNEX_OPERATION(Play);
}
VARNEX_COMPONENT(MainViewTween);

void MainViewTween::OnCreate() { tweenerList = StoppedTweensOf(Object()); }

// Rebuilds the list that Play and ResetEvent use, leaving out tweens whose object is inactive, so
// calling it has an effect beyond the result.
const std::vector<Ref<Tween>>& MainViewTween::GetTweenerList() {
  tweenerList.clear();
  for (Tween* tween : Object().GetComponents<Tween>()) {
    if (tween->Object().IsActive()) tweenerList.emplace_back(tween);
  }
  return tweenerList;
}

// Drops the handlers of both events, so listeners must be added after it. The end is watched for
// the tweens listed at this moment; a list rebuilt later is not followed.
void MainViewTween::ResetEvent() {
  onFinishedAll.Clear();
  onStartAll.Clear();
  AllFinished(tweenerList).Subscribe(this, [this] { OnFinishedAll(); });
}

void MainViewTween::Play(bool hidesAtEnd) {
  deactiveOnfinished = hidesAtEnd;
  // With no tweens AllFinished never emits, so the end is reported from here, and onStartAll is
  // not emitted.
  if (tweenerList.empty()) {
    if (deactiveOnfinished) Object().SetActive(true);
    onFinishedAll.Emit();
    return;
  }
  onStartAll.Emit();
  for (const Ref<Tween>& tween : tweenerList) tween->PlayForward();
}

void MainViewTween::OnFinishedAll() {
  if (deactiveOnfinished) {
    // A content view is hidden through its own SetVisible, any other object by deactivation. Both
    // happen before the event, so a handler may show it again.
    if (auto* view = GetComponent<MainContentView>()) {
      view->SetVisible(false);
    } else {
      Object().SetActive(false);
    }
  }
  onFinishedAll.Emit();
}

}  // namespace varnex::Main::Common
