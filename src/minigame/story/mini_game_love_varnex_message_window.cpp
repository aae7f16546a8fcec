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

// A label's tween hides it when played forward.
Routine FadeLabel(Ref<UiText> label, TweenDirection direction) {
  Tween& fade = label->Object().RequireComponent<Tween>();
  fade.Play(direction);
  co_await Until([&] { return !fade.IsEnabled(); });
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
  const std::vector<Tween*> tweens = Object().GetComponents<Tween>();
  m_MessageWindowTweens = {tweens.begin(), tweens.end()};
}

void AcMiniGameLoveVarnexMessageWindow::ShowWindow(bool aIsShow) {
  const TweenDirection direction = DirectionOf(aIsShow);
  if (std::exchange(m_currentPlay, direction) == direction) return;
  for (const Ref<Tween>& tween : m_MessageWindowTweens) tween->Play(direction);
}

Routine AcMiniGameLoveVarnexMessageWindow::ShownFrame() const {
  do {
    co_await NextFrame();
  } while (!Object().IsActive());
}

Routine AcMiniGameLoveVarnexMessageWindow::SetMessage(std::string name, std::string text,
                                                      float speedRate) {
  co_await FadeLabel(m_textMessage, TweenDirection::Forward);
  m_textMessage->SetText("");
  co_await ChangeName(name);
  m_textMessage->Object().RequireComponent<Tween>().SkipToEnd(TweenDirection::Reverse);
  co_await Type(text, speedRate);
}

Routine AcMiniGameLoveVarnexMessageWindow::ChangeName(std::string name) {
  if (m_textName->Text() != name) co_await FadeLabel(m_textName, TweenDirection::Forward);
  m_textName->SetText(name);
  co_await FadeLabel(m_textName, TweenDirection::Reverse);
}

// What is left of a tick is dropped.
Routine AcMiniGameLoveVarnexMessageWindow::Type(std::string text, float speedRate) {
  for (int typed = 0; typed < Utf16Length(text);) {
    float timer = 0;
    for (; timer < m_textSpeed; timer += Time::UnscaledDelta() * speedRate) co_await ShownFrame();
    typed += static_cast<int>(timer / m_textSpeed);
    m_textMessage->SetText(Utf16Truncate(text, typed));
  }
}

void AcMiniGameLoveVarnexMessageWindow::ShowHeartOnly() {
  if (std::exchange(m_isHeartShow, true)) return;
  m_canvasHeart->SetAlpha(0);
  m_canvasTap->SetAlpha(1);
  m_heartShowBarRoutine = RunRoutine(ShowPrompt());
}

Routine AcMiniGameLoveVarnexMessageWindow::ShowPrompt() {
  minigame::HoldGroup(m_canvasTap->Object(), kPromptIdleGroup, 0);
  co_await minigame::PlayGroup(&m_canvasTap->Object(), kShowGroup);
  minigame::ReplayGroup(m_canvasTap->Object(), kPromptIdleGroup);
}

void AcMiniGameLoveVarnexMessageWindow::OnUpdate() {
  if (m_isHeartShow) return;
  m_canvasHeart->SetAlpha(m_canvasHeart->Alpha() - kBarFadePerSecond * Time::UnscaledDelta());
  m_canvasTap->SetAlpha(m_canvasTap->Alpha() - kPromptFadePerSecond * Time::UnscaledDelta());
}

void AcMiniGameLoveVarnexMessageWindow::ShowHeartBar(bool aIsShow) {
  if (!aIsShow) {
    m_isHeartShow = false;
    return;
  }
  if (std::exchange(m_isHeartShow, true)) return;
  m_canvasTap->SetAlpha(0);
  m_canvasHeart->SetAlpha(1);
  m_imageHeartGauge->SetFillAmount(0);
}

void AcMiniGameLoveVarnexMessageWindow::BeginTapGame(float speedRate) {
  m_isGaming = true;
  m_gameRoutine = RunRoutine(TapGame(speedRate));
}

Routine AcMiniGameLoveVarnexMessageWindow::TapGame(float speedRate) {
  m_isTapFailed = false;
  ShowHeartBar(true);
  co_await minigame::PlayGroup(&m_canvasHeart->Object(), kShowGroup);
  co_await RunHeartUntilHit(m_heartSpeed * speedRate);

  m_imageHeartGauge->SetFillAmount(1);
  m_animTapSuccess->Object().SetActive(true);
  m_animTapSuccess->Play();
  co_await Until([this] { return !m_animTapSuccess->IsPlaying(); });
  m_animTapSuccess->Object().SetActive(false);
  ShowHeartBar(false);
  co_await Until([this] { return m_canvasHeart->Alpha() == 0; });
  m_isGaming = false;
}

Routine AcMiniGameLoveVarnexMessageWindow::RunHeartUntilHit(float speed) {
  const float start = m_imageHeart->AnchoredPosition().x;
  const float goal = m_imageHeartFrame->AnchoredPosition().x + m_imageHeartFrame->Width() / 2;
  const float wrap = m_heartResetX + m_imageHeart->Width() / 2;
  float x = start;
  float previous = start;
  float grace = 0;
  m_trgTap = false;
  for (;;) {
    co_await ShownFrame();
    grace -= Time::UnscaledDelta();
    const bool tapped = std::exchange(m_trgTap, false);
    if (tapped && (std::abs(goal - x) <= m_safeDistance || (previous < goal && goal < x))) break;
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
  m_imageHeart->SetAnchoredX(start);
}

void AcMiniGameLoveVarnexMessageWindow::ResetGame() {
  m_currentPlay = TweenDirection::Forward;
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
