#pragma once

#include <functional>

#include "engine/base/ptr.h"
#include "engine/reactive/subject.h"
#include "engine/ui/rect.h"

namespace varnex {

class AcTutorialProgressBar;
class AlphaTween;
class ScaleTween;
class Texture;
class UiButton;
class UiImage;
class UiText;

// A message of the tutorial: a header, a text or picture, perhaps a web banner, a progress bar and
// an arrow. It opens and closes with its tweens, and reports its close only once its scale tween
// has run backwards and it is gone.
class AcTutorialWindow final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialWindow>& schema);

  void SetHeaderText(const std::string& text);
  void SetBodyText(const std::string& text);
  void SetBodyImage(Ptr<Texture> picture);
  void SetWebImage(const std::string& aUrl);
  void Show();
  void ShowProgressBar();
  void HideProgressBar();
  AcTutorialProgressBar* ProgressBar() const { return m_progressBar.Get(); }
  bool IsArrowVisible() const;
  void SetIsArrowVisible(bool isVisible);
  void SetBackgroundVisibility(bool isVisible);
  void SetBackgroundButtonEnabled(bool isEnabled);
  void SetBackgroundScale(const Vec3& scale);
  // For a window that stays up while the player plays, until the lesson closes it: its OK is
  // hidden, and the play behind it is not dimmed.
  void StandOverThePlay();
  void SetBackButtonAsClose(bool isEnabled) { isBackButtonAsClose = isEnabled; }
  // Moves the window off `words` toward `bound`, which lies above or below them, until its frame
  // stands `gap` canvas units from them, as far as the room before `bound` goes; a frame clear of
  // `words` stays. Gives the screen pixels by which the frame still lacks that gap. Boxes on the
  // screen, y up.
  float StandOff(const Rect& words, const Rect& bound, float gap);
  // The screen's lower edge, a bound for a window that goes down as far as the screen lets it.
  static Rect ScreenFoot();
  void SetBeforeCloseHandler(std::function<Observable<>()> handler) {
    beforeCloseHandler = std::move(handler);
  }

  void RegisterCloseToButton();
  void Close();
  Observable<> CloseAsObservable();
  Observable<> CloseAfterAsObservable(float delaySeconds);
  Observable<> OnCloseAsObservable() const { return onCloseSubject.AsObservable(); }
  static void CloseAll();
  static Observable<> CloseAllAsObservable();
  // Any window of the scenes, from its creation until it is gone, a close-all's too.
  static bool IsAnyShown();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnScaleFinished();
  void CloseByButton();

  Ref<UiButton> OkButton;
  Ref<UiText> OkButtonText;
  Ref<UiText> HeaderText;
  Ref<UiText> BodyText;
  Ref<UiImage> BodyImage;
  Ref<SceneObject> BackgroundObject;
  Ref<AcTutorialProgressBar> m_progressBar;
  Ref<UiImage> WebImage;
  Ref<SceneObject> arrowObject;
  Ref<ScaleTween> tweenScale;
  Ref<AlphaTween> tweenAlpha;
  ResultSubject<> onCloseSubject;
  std::function<Observable<>()> beforeCloseHandler;
  Subscription m_webImageLoad;
  bool isClosed = false;
  bool isBackButtonAsClose = false;
};

}  // namespace varnex
