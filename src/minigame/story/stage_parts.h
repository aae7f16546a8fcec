#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class ClipPlayer;
class UiImage;
class UiText;

namespace minigame {

// Where the story's pictures and clips are.
inline constexpr char kStoryFolder[] = "MiniGame/LoveVarnex/";

// Gives the image that picture of the story in a later frame, or none if there is no such picture.
void LoadStoryPicture(UiImage& image, const std::string& name);

// These concern the tweens of one group, on an object and below it.
void ReplayGroup(const SceneObject& root, int group);
void HoldGroup(const SceneObject& root, int group, float factor);
// Replays the group, if the object is shown, and waits for its end.
Routine PlayGroup(Ref<SceneObject> root, int group);

}  // namespace minigame

// A figure in one of the three places, with a talking and a listening look.
class AcMiniGameLoveVarnexHero final : public Component {
 public:
  static void Describe(Schema<AcMiniGameLoveVarnexHero>& schema);

  void SetTalk(bool talks);
  void ChangeImage(const std::string& name);
  // The clips are what makes a figure appear and leave.
  void PlayAnimation(const std::string& name);
  void ResetGame();

 private:
  Ref<UiImage> m_imageHero;
  Ref<ClipPlayer> m_animation;
  int m_inTalkTweenGroupId = 0;
  int m_outTalkTweenGroupId = 1;
  bool m_isTalker = true;
};

// The box that offers two options.
class AcMiniGameLoveVarnexChoose final : public Component {
 public:
  enum class SELECT { NONE, A, B };

  static void Describe(Schema<AcMiniGameLoveVarnexChoose>& schema);

  Routine StartChoice(std::string text1, std::string text2);
  // Marks the option and closes the box.
  Routine Select(SELECT choice);
  void ResetGame();

 private:
  enum TWEEN_GROUP { OPEN = 1, SELECT_OPTION1, SELECT_OPTION2, CLOSE };

  Ref<UiText> m_textOption1;
  Ref<UiText> m_textOption2;
};

// A cover whose alpha changes by 1 in the fade's time, whatever the distance.
class AcMiniGameLoveVarnexFade final : public Component {
 public:
  static void Describe(Schema<AcMiniGameLoveVarnexFade>& schema);

  void SetOut(Color color) { Fade(color, 0, 1); }
  void SetIn() { Fade({}, 0, 0); }
  void Fade(Color color, float time, float alpha);
  bool IsComplete() const;

 private:
  void OnUpdate() override;

  Ref<UiImage> m_imageFade;
  float m_fadeTime = 0.5f;
  float m_targetAlpha = 0;
};

}  // namespace varnex
