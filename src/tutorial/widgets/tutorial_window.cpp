/*
 * Runs a lesson's window from its opening tweens to its removal. Show plays the tweens forward;
 * Close plays them in reverse, and the end of the reversed scale tween destroys the window and
 * tells those who wait on its closing. A tap on the button, or the back key standing in for one,
 * first runs the handler set for before the close, if there is one. Live windows stand in a shared
 * list from creation to destruction, through which they can be closed together.
 */
#include "tutorial/widgets/tutorial_window.h"

#include <algorithm>

#include "assets/web/observable_web_request.h"
#include "engine/anim/tween/tweens.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "outgame/home/main_utility.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_widget_list.h"

namespace varnex {

void AcTutorialWindow::OnCreate() {
  TutorialWidgetList<AcTutorialWindow>::Add(this);
  tweenScale = Object().GetComponent<ScaleTween>();
  tweenAlpha = Object().GetComponent<AlphaTween>();
  if (tweenScale) tweenScale->Finished().Subscribe(this, [this] { OnScaleFinished(); });
}

void AcTutorialWindow::OnDestroy() { TutorialWidgetList<AcTutorialWindow>::Remove(this); }

// Moves the window up or down, toward `bound`, until its frame stands `gap` clear of `words`, but
// no nearer to `bound` than `gap`. Returns the screen pixels still lacking, 0 once it is clear. At
// a scale of 2, a gap of 16 is 32 pixels: with the words' top at 400 and the frame's bottom at 380
// it needs 52; with the bound at 1000 and the frame's top at 938 there is room for 30, so the root
// rises 15 units and 22 is returned.
float AcTutorialWindow::StandOff(const Rect& words, const Rect& bound, float gap) {
  const UiCanvas* canvas = UiCanvas::Root(Object());
  SceneObject* frame = Object().FindChild("Frame");
  if (!canvas || !frame) return 0;
  UiRect& root = OwnRect();
  // The frame is measured just below, so its layout has to be up to date first.
  root.RebuildLayout();
  const float perUnit = canvas->ScaleFactor();
  const float apart = gap * perUnit;
  const Rect framed = UiRect::Of(*frame).ScreenRect();
  const bool isUp = bound.y >= words.Max().y;
  const float clearing =
      isUp ? words.Max().y + apart - framed.y : framed.Max().y - (words.y - apart);
  const float room = isUp ? bound.y - apart - framed.Max().y : framed.y - (bound.Max().y + apart);
  const float move = std::min(clearing, room);
  // A frame already clear, or one without room, gives no positive move and stays where it is.
  if (move > 0) {
    root.SetAnchoredPosition(root.AnchoredPosition() + Vec2(0, (isUp ? move : -move) / perUnit));
  }
  return std::max(0.0f, clearing - std::max(0.0f, move));
}

// A bound of no height along the screen's bottom edge: given to StandOff with words above it, it
// sends the window down.
Rect AcTutorialWindow::ScreenFoot() { return Rect::FromMinMax(Vec2(0), Vec2(Screen::Size().x, 0)); }

void AcTutorialWindow::OnScaleFinished() {
  // The tween also finishes at the end of the opening, which must not destroy the window.
  if (tweenScale->Direction() != TweenDirection::Reverse) return;
  Destroy(&Object());
  onCloseSubject.Finish();
}

void AcTutorialWindow::OnUpdate() {
  if (isBackButtonAsClose && OkButton && Input::WasKeyPressed(Key::Escape)) {
    // Sent as a click, so that the key takes the same way as a tap, with the handler before the
    // close.
    OkButton->Clicked().Emit();
  }
}

void AcTutorialWindow::SetHeaderText(const std::string& text) {
  if (HeaderText) HeaderText->SetText(text);
}

void AcTutorialWindow::SetBodyText(const std::string& text) {
  if (BodyText) BodyText->SetText(text);
}

void AcTutorialWindow::SetBodyImage(Ptr<Texture> picture) {
  if (!BodyImage) return;
  // Tested before the picture is moved from on the next line; a null picture hides the image.
  BodyImage->Object().SetActive(picture != nullptr);
  BodyImage->SetSprite(std::move(picture));
}

// The image stays disabled until a picture has been read and its size set, so that neither an old
// picture nor a wrong size shows meanwhile. If the download fails or its bytes are no picture, it
// stays disabled.
void AcTutorialWindow::SetWebImage(const std::string& aUrl) {
  if (!WebImage) return;
  WebImage->SetEnabled(false);
  const std::string address = Main::MainUtility::ReplaceWebViewURL(aUrl);
  m_webImageLoad =
      ObservableWebRequest::GetBytes(address, false, ObservableWebRequest::kLargestWebPicture)
          .Subscribe(
              [this](const Bytes& file) {
                const Ptr<Texture> picture = ObservableWebRequest::ReadWebPicture(file);
                if (!picture) return;
                WebImage->SetSprite(picture);
                WebImage->OwnRect().SetSize(Vec2(picture->Width(), picture->Height()));
                WebImage->SetEnabled(true);
              },
              [](const StreamError&) {});
}

void AcTutorialWindow::Show() {
  if (tweenScale) tweenScale->PlayForward();
  if (tweenAlpha) tweenAlpha->PlayForward();
}

void AcTutorialWindow::ShowProgressBar() {
  if (m_progressBar) m_progressBar->Object().SetActive(true);
}

void AcTutorialWindow::HideProgressBar() {
  if (m_progressBar) m_progressBar->Object().SetActive(false);
}

bool AcTutorialWindow::IsArrowVisible() const { return arrowObject && arrowObject->IsActiveSelf(); }

void AcTutorialWindow::SetIsArrowVisible(bool isVisible) {
  if (arrowObject) arrowObject->SetActive(isVisible);
}

void AcTutorialWindow::SetBackgroundVisibility(bool isVisible) {
  if (BackgroundObject) BackgroundObject->SetActive(isVisible);
}

void AcTutorialWindow::SetBackgroundButtonEnabled(bool isEnabled) {
  // Switches the button's whole object, not just its response to taps.
  if (OkButton) OkButton->Object().SetActive(isEnabled);
}

void AcTutorialWindow::StandOverThePlay() {
  SetBackgroundButtonEnabled(false);
  SetBackgroundVisibility(false);
}

void AcTutorialWindow::SetBackgroundScale(const Vec3& scale) {
  if (BackgroundObject) BackgroundObject->SetLocalScale(scale);
}

void AcTutorialWindow::RegisterCloseToButton() {
  if (!OkButton) return;
  // Only the first click counts, so that quick taps do not run the handler twice.
  Observe::FromEvent(OkButton->Clicked()).Take(1).Subscribe(this, [this] { CloseByButton(); });
}

void AcTutorialWindow::CloseByButton() {
  if (!beforeCloseHandler) return Close();
  // The window stays open until the handler's stream gives its unit.
  beforeCloseHandler().Subscribe(this, [this] { Close(); });
}

void AcTutorialWindow::Close() {
  // Later calls do nothing, so the button, a chain and CloseAll may each close the same window.
  if (std::exchange(isClosed, true)) return;
  if (tweenScale) tweenScale->Play(TweenDirection::Reverse);
  if (tweenAlpha) tweenAlpha->Play(TweenDirection::Reverse);
}

Observable<> AcTutorialWindow::CloseAsObservable() {
  // Nothing closes until someone subscribes. The window may be gone by then, in which case the
  // stream completes without it.
  return Observe::Defer([self = Ref(this)] {
    if (!self) return Observe::Return();
    self->Close();
    return self->OnCloseAsObservable();
  });
}

Observable<> AcTutorialWindow::CloseAfterAsObservable(float delaySeconds) {
  return Observe::Timer(delaySeconds).SelectMany([self = Ref(this)] {
    return self ? self->CloseAsObservable() : Observe::Return();
  });
}

void AcTutorialWindow::CloseAll() { TutorialWidgetList<AcTutorialWindow>::CloseAll(); }

Observable<> AcTutorialWindow::CloseAllAsObservable() {
  return TutorialWidgetList<AcTutorialWindow>::CloseAllAsObservable();
}

// Counts inactive windows too, and those still playing their closing tween.
bool AcTutorialWindow::IsAnyShown() {
  return FindComponent<AcTutorialWindow>(Inactive::Include) != nullptr;
}

void AcTutorialWindow::Describe(Schema<AcTutorialWindow>& schema) {
  schema.VARNEX_FIELD(OkButton);
  schema.VARNEX_FIELD(OkButtonText);
  schema.VARNEX_FIELD(HeaderText);
  schema.VARNEX_FIELD(BodyText);
  schema.VARNEX_FIELD(BodyImage);
  schema.VARNEX_FIELD(BackgroundObject);
  // Named by hand, as the field's name in the data differs from the member's.
  schema.Field("ProgressBar", &AcTutorialWindow::m_progressBar);
  schema.VARNEX_FIELD(WebImage);
  schema.VARNEX_FIELD(arrowObject);
}
VARNEX_COMPONENT(AcTutorialWindow);

}  // namespace varnex
