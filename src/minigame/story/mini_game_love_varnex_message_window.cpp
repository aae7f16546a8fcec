/*
 * Fades and types the story's lines, shows either a prompt or the heart bar, and runs the tap
 * game. Each of these jobs is a routine held in its own subscription, while the caller polls
 * IsPlayMessage, IsGaming and IsTapFailed to learn how far it is. For a new line SetName has to
 * come before SetMessage, because typing waits for the name's fade to finish. The prompt and the
 * bar share the flag m_isHeartShow; while it is false, OnUpdate fades both.
 */
#include "minigame/story/mini_game_love_varnex_message_window.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "minigame/story/stage_parts.h"

namespace varnex {
namespace {

constexpr int kShowGroup = 0;
constexpr int kPromptIdleGroup = 9;
constexpr float kBarFadePerSecond = 2;
constexpr float kPromptFadePerSecond = 4;

// Waits until every tween of the list has reached the end of its way.
bool AllAt(const std::vector<Ref<Tween>>& tweens, float factor) {
  // An empty list or a null tween counts as arrived, so a text without tweens is never waited for.
  // The comparison is exact: it relies on a tween resting at precisely 0 or 1.
  return std::ranges::all_of(
      tweens, [factor](const Ref<Tween>& tween) { return !tween || tween->Factor() == factor; });
}

void PlayAll(const std::vector<Ref<Tween>>& tweens, TweenDirection direction) {
  for (const Ref<Tween>& tween : tweens) {
    if (tween) tween->Play(direction);
  }
}

}  // namespace

void AcMiniGameLoveVarnexMessageWindow::Describe(
    Schema<AcMiniGameLoveVarnexMessageWindow>& schema) {
  schema.VARNEX_FIELD(m_textName).Required();
  schema.VARNEX_FIELD(m_textMessage).Required();
  schema.VARNEX_FIELD(m_canvasHeart).Required();
  schema.VARNEX_FIELD(m_canvasTap).Required();
  schema.VARNEX_FIELD(m_imageHeartFrame).Required();
  schema.VARNEX_FIELD(m_imageHeartGauge).Required();
  schema.VARNEX_FIELD(m_imageHeart).Required();
  schema.VARNEX_FIELD(m_animTapSuccess).Required();
  schema.VARNEX_FIELD(m_textSpeed);
  schema.VARNEX_FIELD(m_heartSpeed);
  schema.VARNEX_FIELD(m_safeDistance);
  schema.VARNEX_FIELD(m_heartResetX);
  schema.VARNEX_FIELD(m_waitRespawnMuteki);
  schema.VARNEX_OPERATION(ShowWindow);
  schema.VARNEX_OPERATION(HideWindow);
}
VARNEX_COMPONENT(AcMiniGameLoveVarnexMessageWindow);

void AcMiniGameLoveVarnexMessageWindow::OnCreate() {
  const auto tweensOn = [](const SceneObject& object) {
    const std::vector<Tween*> tweens = object.GetComponents<Tween>();
    return std::vector<Ref<Tween>>(tweens.begin(), tweens.end());
  };
  // Takes the tweens on each object itself, not those of its children, so playing the window's
  // list leaves the two texts' tweens alone.
  m_MessageWindowTweens = tweensOn(Object());
  m_tweenTextName = tweensOn(m_textName->Object());
  m_tweenTextMessage = tweensOn(m_textMessage->Object());
}

void AcMiniGameLoveVarnexMessageWindow::ShowWindow(bool aIsShow) {
  const TweenDirection direction = DirectionOf(aIsShow);
  // m_currentPlay starts as Reverse, so a first call to hide plays nothing.
  if (std::exchange(m_currentPlay, direction) == direction) return;
  for (const Ref<Tween>& tween : m_MessageWindowTweens) tween->Play(direction);
}

Routine AcMiniGameLoveVarnexMessageWindow::ShownFrame() const {
  // At least one frame passes on each call, even when the object is active, so loops built on this
  // always yield.
  do {
    co_await NextFrame();
  } while (!Object().IsActive());
}

void AcMiniGameLoveVarnexMessageWindow::SetName(const std::string& aName) {
  m_nameRoutine = RunRoutine(ChangeName(aName));
}

Routine AcMiniGameLoveVarnexMessageWindow::ChangeName(std::string name) {
  m_isNameChanging = true;
  // Factor 1 is the faded-out end and 0 the visible one. An unchanged name skips the fade out but
  // still plays back to 0, which brings it into view again if an interrupted change had left it
  // half faded.
  if (m_textName->Text() != name) {
    PlayAll(m_tweenTextName, TweenDirection::Forward);
    while (!AllAt(m_tweenTextName, 1)) co_await ShownFrame();
    m_textName->SetText(name);
  }
  PlayAll(m_tweenTextName, TweenDirection::Reverse);
  while (!AllAt(m_tweenTextName, 0)) co_await ShownFrame();
  m_isNameChanging = false;
}

// A line always starts from its first character.
void AcMiniGameLoveVarnexMessageWindow::SetMessage(const std::string& aText, float aSpeedRate) {
  m_messageSpeedRate = aSpeedRate;
  // With the remembered line cleared, the comparison in ChangeMessage fails even for a text equal
  // to the last one, so a repeated line is faded and typed anew.
  m_changeMessageText.clear();
  m_messageRoutine = RunRoutine(ChangeMessage(aText));
}

// What is left of a tick is dropped; the last character comes with the whole line.
Routine AcMiniGameLoveVarnexMessageWindow::ChangeMessage(std::string text) {
  m_isMessageChanging = true;
  if (text != m_changeMessageText) {
    PlayAll(m_tweenTextMessage, TweenDirection::Forward);
    while (!AllAt(m_tweenTextMessage, 1)) co_await ShownFrame();
    m_changeMessageText = text;
    m_textMessage->SetText("");
    m_messageTextIndex = 0;
  }
  while (m_isNameChanging) co_await ShownFrame();
  // The text is blank by now, so it can be made visible in one jump; the typing does the
  // revealing.
  for (const Ref<Tween>& tween : m_tweenTextMessage) {
    if (tween) tween->SkipToEnd(TweenDirection::Reverse);
  }
  // Counted in UTF-16 units, the same measure by which Utf16Truncate cuts the text below.
  const int length = Utf16Length(text);
  while (m_messageTextIndex < length) {
    float timer = 0;
    for (; timer < m_textSpeed; timer += Time::UnscaledDelta() * m_messageSpeedRate) {
      co_await ShownFrame();
    }
    // One tick can be worth several characters. With m_textSpeed 0.08, a frame of 0.05 s at rate 4
    // brings the timer to 0.2, and 0.2 / 0.08 gives 2.
    const int count = std::max(1, static_cast<int>(timer / m_textSpeed));
    if (m_messageTextIndex + count >= length) break;
    m_messageTextIndex += count;
    m_textMessage->SetText(Utf16Truncate(text, m_messageTextIndex));
  }
  m_textMessage->SetText(text);
  m_changeMessageText.clear();
  m_isMessageChanging = false;
}

void AcMiniGameLoveVarnexMessageWindow::ShowHeartOnly() {
  // The story calls this at each step while it waits for a key; the flag keeps the prompt's tweens
  // from restarting every time.
  if (std::exchange(m_isHeartShow, true)) return;
  m_canvasHeart->SetAlpha(0);
  m_canvasTap->SetAlpha(1);
  m_heartShowBarRoutine = RunRoutine(ShowPrompt());
}

Routine AcMiniGameLoveVarnexMessageWindow::ShowPrompt() {
  // Holds the idle tweens at their start so that they do not move while the prompt is still coming
  // in.
  minigame::HoldGroup(m_canvasTap->Object(), kPromptIdleGroup, 0);
  co_await minigame::PlayGroup(&m_canvasTap->Object(), kShowGroup);
  minigame::ReplayGroup(m_canvasTap->Object(), kPromptIdleGroup);
}

void AcMiniGameLoveVarnexMessageWindow::OnUpdate() {
  if (m_isHeartShow) return;
  // From full alpha the bar takes half a second to go and the prompt a quarter.
  m_canvasHeart->SetAlpha(m_canvasHeart->Alpha() - kBarFadePerSecond * Time::UnscaledDelta());
  m_canvasTap->SetAlpha(m_canvasTap->Alpha() - kPromptFadePerSecond * Time::UnscaledDelta());
}

void AcMiniGameLoveVarnexMessageWindow::ShowHeartBar(bool aIsShow) {
  if (!aIsShow) {
    // Only lowers the flag; OnUpdate then does the fading over the next frames.
    m_isHeartShow = false;
    return;
  }
  if (std::exchange(m_isHeartShow, true)) return;
  m_canvasTap->SetAlpha(0);
  m_canvasHeart->SetAlpha(1);
  m_imageHeartGauge->SetFillAmount(0);
}

void AcMiniGameLoveVarnexMessageWindow::BeginTapGame(float speedRate) {
  // Set here and not in the routine, because the story takes a false IsGaming at its next step to
  // mean that the game is over.
  m_isGaming = true;
  m_heartSpeedRate = speedRate;
  m_gameRoutine = RunRoutine(TapGame(speedRate));
}

Routine AcMiniGameLoveVarnexMessageWindow::TapGame(float speedRate) {
  m_isTapFailed = false;
  ShowHeartBar(true);
  co_await minigame::PlayGroup(&m_canvasHeart->Object(), HEARTFRAME_TWEENID_SHOW);
  co_await RunHeartUntilHit(m_heartSpeed * speedRate);

  m_imageHeartGauge->SetFillAmount(1);
  m_animTapSuccess->Object().SetActive(true);
  m_animTapSuccess->Play();
  co_await Until([this] { return !m_animTapSuccess->IsPlaying(); });
  m_animTapSuccess->Object().SetActive(false);
  ShowHeartBar(false);
  // The game counts as running until the bar has faded out, which keeps the story from moving on
  // beneath it.
  co_await Until([this] { return m_canvasHeart->Alpha() == 0; });
  m_isGaming = false;
}

Routine AcMiniGameLoveVarnexMessageWindow::RunHeartUntilHit(float speed) {
  const float start = m_imageHeart->AnchoredPosition().x;
  // With a frame at x 0 and 100 wide, the goal is 50; a safe distance of 10 then accepts a tap
  // from 40 to 60.
  const float goal = m_imageHeartFrame->AnchoredPosition().x + m_imageHeartFrame->Width() / 2;
  const float wrap = m_heartResetX + m_imageHeart->Width() / 2;
  float x = start;
  float previous = start;
  float grace = 0;
  // Drops a tap made while the bar was still appearing.
  m_trgTap = false;
  for (;;) {
    co_await ShownFrame();
    grace -= Time::UnscaledDelta();
    const bool tapped = std::exchange(m_trgTap, false);
    // Judged before the heart moves, so against the place it was last drawn. The second test
    // catches a heart that leapt over the goal in one frame: from 35 to 65 it is never within 10
    // of 50, yet it counts.
    if (tapped && (std::abs(goal - x) <= m_safeDistance || (previous < goal && goal < x))) break;
    // During the grace time a miss is ignored, but a hit still wins.
    if (tapped && grace <= 0) {
      m_imageHeart->SetAnchoredX(x = start);
      m_isTapFailed = true;
      co_await Until([this] { return !m_isTapFailed; });
      grace = m_waitRespawnMuteki;
      m_trgTap = false;
    }
    previous = x;
    x = x >= wrap ? start : x + speed * Time::UnscaledDelta();
    m_imageHeart->SetAnchoredX(x);
  }
  // The next game reads its start from where the heart stands, so a hit must put it back.
  m_imageHeart->SetAnchoredX(start);
}

void AcMiniGameLoveVarnexMessageWindow::ResetGame() {
  m_currentPlay = TweenDirection::Forward;
  m_nameRoutine = {};
  m_messageRoutine = {};
  // A routine that is dropped midway never reaches the line that lowers its flag, so the flags are
  // lowered by hand.
  m_isNameChanging = m_isMessageChanging = false;
  m_changeMessageText.clear();
  m_messageTextIndex = 0;
  m_messageSpeedRate = 1;
  m_heartShowBarRoutine = {};
  m_gameRoutine = {};
  m_isGaming = false;
  m_isHeartShow = false;
  m_canvasHeart->SetAlpha(0);
  m_canvasTap->SetAlpha(0);
  m_textName->SetText("");
  m_textMessage->SetText("");
}

}  // namespace varnex
