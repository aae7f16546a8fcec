#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class ClipPlayer;
class Tween;
class UiImage;
class UiText;

namespace minigame {

// Where the story's pictures and clips are.
inline constexpr char kStoryFolder[] = "MiniGame/LoveVarnex/";

// Gives the image that picture of the story in a later frame, or none if there is no such picture.
void LoadStoryPicture(UiImage& image, const std::string& name);

// The tweens of an object and of everything below it, shown or not.
std::vector<Ref<Tween>> TweensOf(const SceneObject& root);

// These concern the tweens of one group, on an object and below it.
void ReplayGroup(const SceneObject& root, int group);
void HoldGroup(const SceneObject& root, int group, float factor);
// Replays the group, if the object is shown, and waits for its end.
Routine PlayGroup(Ref<SceneObject> root, int group);

}  // namespace minigame

class Clip;

// A figure in one of the three places, with a talking and a listening look; each changes only
// when the look does.
class AcMiniGameLoveVarnexHero final : public Component {
 public:
  static void Describe(Schema<AcMiniGameLoveVarnexHero>& schema);

  void SetTalk();
  void SetUnTalk();
  // The group's tweens play from their start; the others that run stop.
  void PlayTweener(int aGroupIndex);
  // The two clips are the script's, and go unused.
  void ChangeImage(const std::string& aName, const std::string& aOutAnim = "",
                   const std::string& aInAnim = "");
  // The clips are what makes a figure appear and leave.
  void PlayAnimation(const std::string& aAnim);
  // The talking look, a clear picture, no clip. Who talks is kept, as the story left it: a figure
  // that listened shows the talking look and changes it only when it talks again.
  void ResetGame();

 private:
  void OnCreate() override;

  Ref<UiImage> m_imageHero;
  int m_inTalkTweenGroupId = 0;
  int m_outTalkTweenGroupId = 1;
  Ref<ClipPlayer> m_animation;
  Ptr<Clip> m_currentClip;
  std::vector<Ref<Tween>> m_tweeners;
  bool m_isTalker = true;
};

// The box that offers two options: it opens, takes an answer, marks it and closes.
class AcMiniGameLoveVarnexChoose final : public Component {
 public:
  enum class SELECT { NONE, A, B };
  enum TWEEN_GROUP { OPEN = 1, SELECT_OPTION1, SELECT_OPTION2, CLOSE };

  static void Describe(Schema<AcMiniGameLoveVarnexChoose>& schema);

  void StartChoice(const std::string& aText1, const std::string& aText2);
  bool IsStarted() const { return m_isStarted; }
  bool IsSelected() const { return m_selectedChoice != SELECT::NONE; }
  SELECT SelectedChoice() const { return m_selectedChoice; }
  bool IsOpend() const;
  void SelectA();
  void SelectB();
  // Not started, or answered with its closing played.
  bool IsClosed() const;
  void Close();
  void ResetGame();

 private:
  void OnCreate() override;
  void Select(SELECT choice, TWEEN_GROUP group);
  Routine SelectRoutine(TWEEN_GROUP group);

  Ref<UiText> m_textOption1;
  Ref<UiText> m_textOption2;
  Ref<SceneObject> m_goOption1;
  Ref<SceneObject> m_goOption2;
  Ref<SceneObject> m_goRoot;
  std::vector<Ref<Tween>> m_tweenOption1;
  std::vector<Ref<Tween>> m_tweenOption2;
  std::vector<Ref<Tween>> m_tweenAll;
  bool m_isStarted = false;
  SELECT m_selectedChoice = SELECT::NONE;
  Subscription m_routine;
};

// A cover whose alpha changes by 1 in the fade's time, whatever the distance.
class AcMiniGameLoveVarnexFade final : public Component {
 public:
  enum class State { None, FadeIn, FadeOut, Complete };

  static void Describe(Schema<AcMiniGameLoveVarnexFade>& schema);

  void SetOut(Color color);
  void SetOutBlack() { SetOut(kBlack); }
  void SetOutWhite() { SetOut(kWhite); }
  void SetIn();
  // Towards the alpha from where it is, in the colour's tint.
  void FadeOut(Color aCol, float aTime, float aAlpha);
  void FadeIn(Color aCol, float aTime);
  bool IsComplete() const { return m_state == State::Complete; }

 private:
  static constexpr Color kBlack{0, 0, 0, 1};
  static constexpr Color kWhite{1, 1, 1, 1};

  void OnUpdate() override;
  void Tint(Color color);

  Ref<UiImage> m_imageFade;
  State m_state = State::None;
  float m_fadeTime = 0.5f;
  float m_targetAlpha = 0;
};

}  // namespace varnex
