/*
 * Runs tween operations on one group picked out of a list, and sets or reads a few widget
 * properties. The tween functions all go through InGroup, which drops null entries and other
 * groups, so they can use its results unchecked. Nothing is kept between calls.
 */
#include "common/game_utility_ui.h"

#include "engine/anim/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex::AcGameUtility {
namespace {

// The result is a separate vector in list order, so a walk over it is not disturbed if the list
// itself changes meanwhile.
std::vector<Tween*> InGroup(const TweenList& tweens, int groupId) {
  std::vector<Tween*> members;
  for (Tween* tween : tweens) {
    if (tween && tween->group == groupId) members.push_back(tween);
  }
  return members;
}

}  // namespace

void PlayTweenListGroup(const TweenList& tweens, bool forward, int groupId) {
  for (Tween* tween : InGroup(tweens, groupId)) tween->Play(DirectionOf(forward));
}

void PlayTweenListGroupBegining(const TweenList& tweens, bool forward, int groupId) {
  for (Tween* tween : InGroup(tweens, groupId)) PlayTweenBegining(tween, forward);
}

void StopTweenListGroup(const TweenList& tweens, int groupId) {
  for (Tween* tween : InGroup(tweens, groupId)) tween->Stop();
}

void SampleTweenList(const TweenList& tweens, float factor, bool isFinished, int groupId) {
  for (Tween* tween : InGroup(tweens, groupId)) tween->Sample(factor, isFinished);
}

bool IsPlayingTweenListGroup(const TweenList& tweens, int groupId) {
  // A group without members counts as not playing.
  return std::ranges::any_of(InGroup(tweens, groupId), &Tween::IsEnabled);
}

Ref<Camera> GetCanvasCamera(const SceneObject& object) {
  const UiCanvas* canvas = object.GetComponent<UiCanvas>();
  // A canvas nested under another fails this comparison and gives null, not the root's camera.
  return canvas && canvas == UiCanvas::Root(object) ? canvas->ViewCamera() : nullptr;
}

Color GetImageRgba(const UiImage* image, float alpha) {
  Color color = image ? image->GetColor() : Color{1, 1, 1, 1};
  // Changes only the local copy: (0.2, 0.4, 0.6, 1) with alpha 0.5 returns (0.2, 0.4, 0.6, 0.5).
  color.a = alpha;
  return color;
}

void SetTextAndTextColor(UiText* label, std::string text, Color color) {
  if (!label) return;
  label->SetText(std::move(text));
  label->SetColor(color);
}

void SetSpriteToImageList(const std::vector<Ref<UiImage>>& images, const Ptr<Texture>& sprite) {
  for (UiImage* image : images) {
    if (image) image->SetSprite(sprite);
  }
}

}  // namespace varnex::AcGameUtility
