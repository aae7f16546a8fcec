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
namespace {

TweenList TweensOf(const SceneObject& root) {
  const auto tweens = root.GetComponentsInChildren<Tween>(Inactive::Include);
  return {tweens.begin(), tweens.end()};
}

}  // namespace

void LoadStoryPicture(UiImage& image, const std::string& name) {
  image.Own(ObservableResources::LoadAsset<Texture>(kStoryFolder + name)
                .Subscribe([&image](const Ptr<Texture>& picture) { image.SetSprite(picture); }));
}

void ReplayGroup(const SceneObject& root, int group) {
  AcGameUtility::PlayTweenListGroupBegining(TweensOf(root), true, group);
}

void HoldGroup(const SceneObject& root, int group, float factor) {
  AcGameUtility::StopTweenListGroup(TweensOf(root), group);
  AcGameUtility::SampleTweenList(TweensOf(root), factor, false, group);
}

Routine PlayGroup(Ref<SceneObject> root, int group) {
  ReplayGroup(*root, group);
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

void AcMiniGameLoveVarnexHero::SetTalk(bool talks) {
  if (std::exchange(m_isTalker, talks) == talks) return;
  HoldGroup(Object(), talks ? m_outTalkTweenGroupId : m_inTalkTweenGroupId, 1);
  minigame::ReplayGroup(Object(), talks ? m_inTalkTweenGroupId : m_outTalkTweenGroupId);
}

void AcMiniGameLoveVarnexHero::ChangeImage(const std::string& name) {
  minigame::LoadStoryPicture(*m_imageHero, name);
}

void AcMiniGameLoveVarnexHero::PlayAnimation(const std::string& name) {
  Own(ObservableResources::LoadAsset<Clip>(minigame::kStoryFolder + name)
          .Subscribe([this, name](const Ptr<Clip>& clip) {
            m_animation->RemoveAllClips();
            if (!clip) return;
            m_animation->AddClip(clip, name);
            m_animation->Play(name);
          }));
}

void AcMiniGameLoveVarnexHero::ResetGame() {
  m_animation->RemoveAllClips();
  HoldGroup(Object(), m_outTalkTweenGroupId, 0);
  HoldGroup(Object(), m_inTalkTweenGroupId, 1);
  m_isTalker = true;
  m_imageHero->SetAlpha(0);
}

void AcMiniGameLoveVarnexChoose::Describe(Schema<AcMiniGameLoveVarnexChoose>& schema) {
  schema.VARNEX_FIELD(m_textOption1).Required();
  schema.VARNEX_FIELD(m_textOption2).Required();
}
VARNEX_COMPONENT(AcMiniGameLoveVarnexChoose);

Routine AcMiniGameLoveVarnexChoose::StartChoice(std::string text1, std::string text2) {
  m_textOption1->SetText(text1);
  m_textOption2->SetText(text2);
  co_await PlayGroup(&Object(), OPEN);
}

Routine AcMiniGameLoveVarnexChoose::Select(SELECT choice) {
  co_await PlayGroup(&Object(), choice == SELECT::A ? SELECT_OPTION1 : SELECT_OPTION2);
  co_await PlayGroup(&Object(), CLOSE);
  ResetGame();
}

void AcMiniGameLoveVarnexChoose::ResetGame() {
  for (const int group : {CLOSE, SELECT_OPTION2, SELECT_OPTION1, OPEN})
    HoldGroup(Object(), group, 0);
}

void AcMiniGameLoveVarnexFade::Describe(Schema<AcMiniGameLoveVarnexFade>& schema) {
  schema.VARNEX_FIELD(m_imageFade).Required();
}
VARNEX_COMPONENT(AcMiniGameLoveVarnexFade);

void AcMiniGameLoveVarnexFade::Fade(Color color, float time, float alpha) {
  color.a = time > 0 ? m_imageFade->Alpha() : alpha;
  m_imageFade->SetColor(color);
  m_fadeTime = time;
  m_targetAlpha = alpha;
}

bool AcMiniGameLoveVarnexFade::IsComplete() const { return m_imageFade->Alpha() == m_targetAlpha; }

void AcMiniGameLoveVarnexFade::OnUpdate() {
  if (IsComplete() || m_fadeTime <= 0) return;
  m_imageFade->SetAlpha(
      MoveTowards(m_imageFade->Alpha(), m_targetAlpha, Time::UnscaledDelta() / m_fadeTime));
}

}  // namespace varnex
