/*
 * Provides the story's helpers for tween groups and three scene parts: the hero figure, the choice
 * box and the fade cover. A group number picks out some of the tweens below an object, so that one
 * subtree can hold several separate movements. The parts start their work and return at once, and
 * the story polls the box and the covers until they are done. A choice runs through StartChoice,
 * IsOpend, SelectA or SelectB, IsClosed and Close, in that order.
 */
#include "minigame/story/stage_parts.h"

#include "assets/observable_resources.h"
#include "common/game_utility_ui.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace minigame {
namespace {}  // namespace

std::vector<Ref<Tween>> TweensOf(const SceneObject& root) {
  // Inactive objects are searched too, so tweens on a part that is switched off are found as well.
  const auto tweens = root.GetComponentsInChildren<Tween>(Inactive::Include);
  return {tweens.begin(), tweens.end()};
}

void LoadStoryPicture(UiImage& image, const std::string& name) {
  // The image owns the subscription, which ties the callback's reference to the image's own
  // lifetime.
  image.Own(ObservableResources::LoadAsset<Texture>(kStoryFolder + name)
                .Subscribe([&image](const Ptr<Texture>& picture) { image.SetSprite(picture); }));
}

void ReplayGroup(const SceneObject& root, int group) {
  AcGameUtility::PlayTweenListGroupBegining(TweensOf(root), true, group);
}

void HoldGroup(const SceneObject& root, int group, float factor) {
  // Stopped first, since a tween still running would overwrite the sampled factor at its next
  // update.
  AcGameUtility::StopTweenListGroup(TweensOf(root), group);
  AcGameUtility::SampleTweenList(TweensOf(root), factor, false, group);
}

Routine PlayGroup(Ref<SceneObject> root, int group) {
  ReplayGroup(*root, group);
  // The list lives in the routine's frame, so the condition may refer to it across the waits.
  const auto tweens = TweensOf(*root);
  co_await Until([&] { return !AcGameUtility::IsPlayingTweenListGroup(tweens, group); });
}

}  // namespace minigame

using minigame::HoldGroup;
using minigame::PlayGroup;

void AcMiniGameLoveVarnexHero::Describe(Schema<AcMiniGameLoveVarnexHero>& schema) {
  schema.VARNEX_FIELD(m_imageHero).Required();
  schema.VARNEX_FIELD(m_animation).Required();
  schema.VARNEX_FIELD(m_inTalkTweenGroupId);
  schema.VARNEX_FIELD(m_outTalkTweenGroupId);
}
VARNEX_COMPONENT(AcMiniGameLoveVarnexHero);

void AcMiniGameLoveVarnexHero::OnCreate() {
  m_tweeners = minigame::TweensOf(Object());
  m_imageHero->SetAlpha(0);
  // Puts the figure where the in-talk tweens end, without playing them.
  HoldGroup(Object(), m_inTalkTweenGroupId, 1);
}

void AcMiniGameLoveVarnexHero::SetTalk() {
  // The story calls SetTalk or SetUnTalk on every figure at each line; only a change of speaker
  // plays anything.
  if (m_isTalker) return;
  PlayTweener(m_inTalkTweenGroupId);
  m_isTalker = true;
}

void AcMiniGameLoveVarnexHero::SetUnTalk() {
  if (!m_isTalker) return;
  PlayTweener(m_outTalkTweenGroupId);
  m_isTalker = false;
}

void AcMiniGameLoveVarnexHero::PlayTweener(int aGroupIndex) {
  for (const Ref<Tween>& tween : m_tweeners) {
    if (!tween) continue;
    if (tween->group == aGroupIndex) {
      tween->PlayForward();
    } else if (tween->IsEnabled() && tween->Object().IsActive()) {
      // Whatever else was moving on the figure is halted, so the two talk groups never pull
      // against each other. Tweens that are disabled or on inactive objects are left alone.
      tween->Stop();
    }
  }
}

void AcMiniGameLoveVarnexHero::ChangeImage(const std::string& aName, const std::string&,
                                           const std::string&) {
  // The story goes on without waiting for the load, and the old picture stays until the new one
  // arrives.
  minigame::LoadStoryPicture(*m_imageHero, aName);
}

// A clip that is missing takes the last one away and plays nothing.
void AcMiniGameLoveVarnexHero::PlayAnimation(const std::string& aAnim) {
  // The name is captured by copy because the clip may arrive after the caller's string is gone.
  // Until then the previous clip plays on.
  Own(ObservableResources::LoadAsset<Clip>(minigame::kStoryFolder + aAnim)
          .Subscribe([this, aAnim](const Ptr<Clip>& clip) {
            if (m_currentClip) {
              m_animation->Stop();
              m_animation->RemoveAllClips();
            }
            m_currentClip = clip;
            if (!clip) return;
            m_animation->AddClip(clip, aAnim);
            m_animation->Play(aAnim);
          }));
}

void AcMiniGameLoveVarnexHero::ResetGame() {
  m_animation->Stop();
  m_animation->RemoveAllClips();
  m_animation->SetDefaultClip("");
  for (const Ref<Tween>& tween : m_tweeners) {
    if (tween) tween->Stop();
  }
  HoldGroup(Object(), m_outTalkTweenGroupId, 0);
  // Sampled after the out-talk group, so the in-talk end has the last word on anything both groups
  // drive.
  HoldGroup(Object(), m_inTalkTweenGroupId, 1);
  m_imageHero->SetAlpha(0);
}

void AcMiniGameLoveVarnexChoose::Describe(Schema<AcMiniGameLoveVarnexChoose>& schema) {
  schema.VARNEX_FIELD(m_textOption1).Required();
  schema.VARNEX_FIELD(m_textOption2).Required();
  schema.VARNEX_FIELD(m_goOption1);
  schema.VARNEX_FIELD(m_goOption2);
  schema.VARNEX_FIELD(m_goRoot);
}
VARNEX_COMPONENT(AcMiniGameLoveVarnexChoose);

void AcMiniGameLoveVarnexChoose::OnCreate() {
  // Without a root of its own, the box animates the object it sits on.
  if (!m_goRoot) m_goRoot = &Object();
  m_tweenAll = minigame::TweensOf(*m_goRoot);
  if (m_goOption1) m_tweenOption1 = minigame::TweensOf(*m_goOption1);
  if (m_goOption2) m_tweenOption2 = minigame::TweensOf(*m_goOption2);
}

void AcMiniGameLoveVarnexChoose::StartChoice(const std::string& aText1, const std::string& aText2) {
  m_textOption1->SetText(aText1);
  m_textOption2->SetText(aText2);
  m_isStarted = true;
  minigame::ReplayGroup(*m_goRoot, OPEN);
}

bool AcMiniGameLoveVarnexChoose::IsOpend() const {
  // False before StartChoice as well, so the story accepts no answer for a box that has not been
  // opened.
  return m_isStarted && !AcGameUtility::IsPlayingTweenListGroup(m_tweenAll, OPEN);
}

void AcMiniGameLoveVarnexChoose::SelectA() { Select(SELECT::A, SELECT_OPTION1); }
void AcMiniGameLoveVarnexChoose::SelectB() { Select(SELECT::B, SELECT_OPTION2); }

void AcMiniGameLoveVarnexChoose::Select(SELECT choice, TWEEN_GROUP group) {
  // The answer is recorded before its tweens run; the story acts on it only once IsClosed is true.
  m_selectedChoice = choice;
  m_routine = RunRoutine(SelectRoutine(group));
}

// The answer is marked, and then the box closes.
Routine AcMiniGameLoveVarnexChoose::SelectRoutine(TWEEN_GROUP group) {
  HoldGroup(*m_goRoot, group, 0);
  co_await PlayGroup(m_goRoot, group);
  HoldGroup(*m_goRoot, CLOSE, 0);
  co_await PlayGroup(m_goRoot, CLOSE);
  // Letting go of its own subscription is what turns IsClosed true. It has to stay the last
  // statement, as it releases the routine that is running.
  m_routine = {};
}

bool AcMiniGameLoveVarnexChoose::IsClosed() const {
  return !m_isStarted || (IsSelected() && !m_routine.IsActive());
}

// Forgets the answer, so SelectedChoice must be read before this. The opening tweens go back to
// their start for the next choice.
void AcMiniGameLoveVarnexChoose::Close() {
  m_isStarted = false;
  m_selectedChoice = SELECT::NONE;
  AcGameUtility::SampleTweenList(m_tweenAll, 0, false, OPEN);
}

void AcMiniGameLoveVarnexChoose::ResetGame() {
  m_isStarted = false;
  m_selectedChoice = SELECT::NONE;
  m_routine = {};
  for (const int group : {OPEN, SELECT_OPTION1, SELECT_OPTION2, CLOSE}) {
    AcGameUtility::StopTweenListGroup(m_tweenAll, group);
  }
  AcGameUtility::SampleTweenList(m_tweenAll, 0, false, SELECT_OPTION1);
  AcGameUtility::SampleTweenList(m_tweenAll, 0, false, OPEN);
}

void AcMiniGameLoveVarnexFade::Describe(Schema<AcMiniGameLoveVarnexFade>& schema) {
  schema.VARNEX_FIELD(m_imageFade);
}
VARNEX_COMPONENT(AcMiniGameLoveVarnexFade);

void AcMiniGameLoveVarnexFade::SetOut(Color color) {
  // The image is optional in the schema; the one on the same object is looked up at first use.
  if (!m_imageFade) m_imageFade = GetComponent<UiImage>();
  m_targetAlpha = 1;
  color.a = 1;
  m_imageFade->SetColor(color);
  m_state = State::Complete;
}

void AcMiniGameLoveVarnexFade::SetIn() {
  if (!m_imageFade) m_imageFade = GetComponent<UiImage>();
  m_targetAlpha = 0;
  m_imageFade->SetAlpha(0);
  m_state = State::Complete;
}

void AcMiniGameLoveVarnexFade::Tint(Color color) {
  if (!m_imageFade) m_imageFade = GetComponent<UiImage>();
  // Keeps the present alpha, so a fade begun in the middle of another goes on from there without a
  // jump.
  color.a = m_imageFade->Alpha();
  m_imageFade->SetColor(color);
}

void AcMiniGameLoveVarnexFade::FadeOut(Color aCol, float aTime, float aAlpha) {
  m_targetAlpha = aAlpha;
  Tint(aCol);
  m_state = State::FadeOut;
  m_fadeTime = aTime;
}

void AcMiniGameLoveVarnexFade::FadeIn(Color aCol, float aTime) {
  m_targetAlpha = 0;
  Tint(aCol);
  m_state = State::FadeIn;
  m_fadeTime = aTime;
}

// Ends on the target exactly; a fade of no time ends at once.
void AcMiniGameLoveVarnexFade::OnUpdate() {
  if (m_state != State::FadeIn && m_state != State::FadeOut) return;
  const float step = m_fadeTime > 0 ? Time::UnscaledDelta() / m_fadeTime : 1;
  const float alpha = m_imageFade->Alpha() + (m_state == State::FadeOut ? step : -step);
  // A cover already past its target fails this test at the first update and snaps to it: fading
  // out to 0.7 from alpha 1 drops to 0.7 at once.
  const bool goesOn = m_state == State::FadeOut ? alpha < m_targetAlpha : alpha > m_targetAlpha;
  if (goesOn) return m_imageFade->SetAlpha(alpha);
  m_imageFade->SetAlpha(m_targetAlpha);
  m_state = State::Complete;
}

}  // namespace varnex
