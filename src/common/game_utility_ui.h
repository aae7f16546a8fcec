#pragma once

#include <string>
#include <vector>

#include "assets/ui/tween_list.h"
#include "engine/base/color.h"
#include "engine/scene/ref.h"

namespace varnex {

class Camera;
class SceneObject;
class Texture;
class UiImage;
class UiText;

}  // namespace varnex

// Operations on lists of tweens and widgets. Absent entries are passed over.
namespace varnex::AcGameUtility {

void PlayTweenListGroup(const TweenList& tweens, bool forward, int groupId);
void PlayTweenListGroupBegining(const TweenList& tweens, bool forward, int groupId);
void StopTweenListGroup(const TweenList& tweens, int groupId);
void SampleTweenList(const TweenList& tweens, float factor, bool isFinished, int groupId);
bool IsPlayingTweenListGroup(const TweenList& tweens, int groupId);

// The camera of the object's own canvas, if that is a root canvas.
Ref<Camera> GetCanvasCamera(const SceneObject& object);
// White for an absent image.
Color GetImageRgba(const UiImage* image, float alpha);
void SetTextAndTextColor(UiText* label, std::string text, Color color);
void SetSpriteToImageList(const std::vector<Ref<UiImage>>& images, const Ptr<Texture>& sprite);

}  // namespace varnex::AcGameUtility
