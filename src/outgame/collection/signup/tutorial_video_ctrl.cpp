/*
 * Runs the introduction video from loading its address to turning the page. Load waits for master
 * data and texts, then hands an address to the player; Play may come before or after that, because
 * m_playing keeps the wish and OnUpdate repeats Play once the player reports Ready. A finished
 * video, the skip button and a refusal to retry all lead to End, which restores music and
 * resolution, swaps the pages and finishes the subject. A failure goes through Error to a dialog,
 * whose retry loads again under a time limit.
 */
#include "outgame/collection/signup/tutorial_video_ctrl.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "assets/web/observable_web_request.h"
#include "data/observable_master_data.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"

namespace varnex {
namespace {

constexpr float kSkipOfferSeconds = 10;
constexpr float kRetrySeconds = 10;
constexpr float kStallCheckSeconds = 0.5f;
constexpr float kNarrowestFullAspect = 9.0f / 16.0f;

}  // namespace

void AcTutorialVideoCtrl::OnCreate() {
  m_buttonRoot->SetActive(false);
  m_videoPlayer->Ready().Subscribe(this, [this] { OnReady(); });
  m_videoPlayer->Ended().Subscribe(this, [this] { End(); });
  m_videoPlayer->Failed().Subscribe(this, [this] { Error(); });
  m_skipButton->Clicked().Subscribe(this, [this] { End(); });
  // The picture doubles as a button, so its object must carry a UiButton; a tap on it only brings
  // up the skip button.
  m_screen->Object().RequireComponent<UiButton>().Clicked().Subscribe(this,
                                                                      [this] { OfferSkip(); });
  Observe::Interval(kStallCheckSeconds).Subscribe(this, [this] { WatchForStall(); });
}

void AcTutorialVideoCtrl::OnUpdate() {
  // Covers a Play that came too early. The second call also fits the picture, as Resize does
  // nothing while the video's size is still zero.
  if (m_playing && State() == VideoState::Ready) Play();
}

bool AcTutorialVideoCtrl::IsReady() const {
  // An empty address means "no video" only after the load has finished; before that it just means
  // that nothing has been fetched yet.
  return State() == VideoState::Ready || (m_masterHasLoaded && VideoPath().empty());
}

void AcTutorialVideoCtrl::Load() {
  using Main::CacheData::ObservableMasterData;
  m_videoPlayer->Unload();
  const auto load = [this] {
    // Read when both loads are done, not when Load is called. An address the player still holds
    // goes before the one in the text table.
    const std::string address =
        VideoPath().empty() ? AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_VIDEO_URL"))
                            : VideoPath();
    if (!address.empty()) m_videoPlayer->Load(address, ObservableWebRequest::kLargestWebVideo);
    m_masterHasLoaded = true;
  };
  Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataAll>(),
                       ObservableMasterData::LoadText(TEXT_GROUP_INDEX::TUTORIAL))
      .Subscribe(this, load);
}

void AcTutorialVideoCtrl::OnReady() {
  // The video arrived, so the time limit set by Retry is dropped; left running, it could call
  // Error on a video that had loaded.
  m_retryWatchdog = {};
  m_loading->SetActive(false);
  m_screen->SetSprite(m_videoPlayer->Picture());
}

// The picture takes the height of the panel that holds it, less on a screen narrower than 9:16,
// and the width that the video's shape asks for.
void AcTutorialVideoCtrl::Resize() {
  const Vec2 video(m_videoPlayer->VideoWidth(), m_videoPlayer->VideoHeight());
  SceneObject* panel = m_screen->Object().Parent();
  if (video.x == 0 || video.y == 0 || !panel) return;
  const float aspect = Screen::Size().x / Screen::Size().y;
  // For example, a 1080x2160 screen has an aspect of 0.5, and 0.5 / 0.5625 is 0.889, so a panel
  // 900 high gives a height of 800. A 720x1280 video then becomes 450 wide. On wider screens the
  // factor stops at 1.
  m_screenHeight = UiRect::Of(*panel).Height() * std::min(aspect / kNarrowestFullAspect, 1.0f);
  m_screen->OwnRect().SetSize({video.x * m_screenHeight / video.y, m_screenHeight});
}

void AcTutorialVideoCtrl::Play() {
  m_playing = true;
  m_buttonRoot->SetActive(false);
  AcAudioManager::StopBgm();
  // The record is optional: without it the resolution is left alone. End calls SetResolution in
  // either case.
  if (const auto ratio = AcMasterDataAll::GetById("HOME_TUTORIAL_VIDEO_ANDROID_RESOLUTION_RATIO")) {
    AcGameStatus::ChangeResolution(TunableParam(*ratio, 1));
  }
  Resize();
  m_videoPlayer->Play();
}

void AcTutorialVideoCtrl::End() {
  AcGameStatus::SetResolution();
  m_playing = false;
  m_retryWatchdog = {};
  // A video that ran to its end needs no stop; a skipped or failed one may still be in another
  // state.
  if (State() != VideoState::Ended) m_videoPlayer->Stop();
  AcAudioManager::PlayBgm("bgm_main01");
  m_videoPlayer->Unload();
  m_signUp11->SetActive(false);
  m_signUp20->SetActive(true);
  m_loading->SetActive(false);
  // Comes last, so whoever waits on OnEndAsObservable finds the page already turned. It also ends
  // a running skip timer.
  m_onEndSubject.Finish();
}

void AcTutorialVideoCtrl::OfferSkip() {
  // A tap while the button shows neither starts a second timer nor prolongs the first.
  if (m_buttonRoot->IsActiveSelf()) return;
  m_buttonRoot->SetActive(true);
  Observe::Timer(kSkipOfferSeconds).TakeUntil(m_onEndSubject).Subscribe(this, [this] {
    m_buttonRoot->SetActive(false);
  });
}

void AcTutorialVideoCtrl::WatchForStall() {
  if (State() != VideoState::Playing) return;
  const int position = m_videoPlayer->PositionMilliseconds();
  // The exchange stores the new position and returns the old one. Two equal readings half a second
  // apart, say 1500 and 1500, show the loading sign; 1500 then 2000 hides it.
  m_loading->SetActive(std::exchange(m_seekPosition, position) == position);
}

void AcTutorialVideoCtrl::Error() {
  // A failure before Play was asked for, or under an open modal dialog, is passed over. Clearing
  // m_playing below makes further failure reports fall out here until Retry plays again.
  if (!m_playing || OutgameDialogManager::Instance()->IsOpenedModalDialog()) return;
  m_playing = false;
  m_retryWatchdog = {};
  m_buttonRoot->SetActive(false);
  m_loading->SetActive(false);
  m_videoPlayer->Stop();
  ShowErrorDialog();
}

// Dismissing the dialog skips too, or the player would be left on an empty page.
void AcTutorialVideoCtrl::ShowErrorDialog() {
  OutgameDialogManager::Instance()
      ->ShowConfirmCancelDialogAsObservable(
          AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_VIDEO_ERROR")),
          AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_VIDEO_ERROR_MESSAGE")),
          AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_VIDEO_RETRY")),
          AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_VIDEO_SKIP")))
      .Subscribe(this, [this](bool retries) { retries ? Retry() : End(); });
}

void AcTutorialVideoCtrl::Retry() {
  // Subscribed without an owner, so m_retryWatchdog alone holds the timer; OnReady, End and Error
  // clear it.
  m_retryWatchdog = Observe::Timer(kRetrySeconds).Subscribe([this] {
    if (State() != VideoState::Playing) Error();
  });
  m_loading->SetActive(true);
  Load();
  // Sets m_playing even though the load has only begun; OnUpdate needs it to start the video, and
  // Error needs it to report another failure.
  Play();
}

void AcTutorialVideoCtrl::Describe(Schema<AcTutorialVideoCtrl>& schema) {
  schema.VARNEX_FIELD(m_videoPlayer).Required();
  schema.VARNEX_FIELD(m_screen).Required();
  schema.VARNEX_FIELD(m_buttonRoot).Required();
  schema.VARNEX_FIELD(m_signUp11).Required();
  schema.VARNEX_FIELD(m_signUp20).Required();
  schema.VARNEX_FIELD(m_skipButton).Required();
  schema.VARNEX_FIELD(m_loading).Required();
}
VARNEX_COMPONENT(AcTutorialVideoCtrl);

}  // namespace varnex
