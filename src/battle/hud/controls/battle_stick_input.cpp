/*
 * Turns the finger on the drag area into a direction, a dash flag and a numbered step for
 * m_inputCallback, and draws the stick to match. OnUpdate fills one Reading per frame, from
 * ReadDash, from ReadMove or from the defaults when nothing steers, then passes it to Draw and to
 * the callback. Both readers end in Aim, which normalises and numbers the direction.
 * m_inputPivotRot lives on between frames, so that a move can keep the rotation it began with.
 * Without a callback, OnUpdate neither reads nor draws.
 */
#include "battle/hud/controls/battle_stick_input.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hud/controls/battle_stick_drag_area.h"
#include "battle/hud/controls/battle_varnex.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/hero_outline.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kEasedRate = 8;
constexpr float kQuickRate = 16;
constexpr float kAtOnce = 0;
// The stick lies under the finger, and a finger that walks the own hero forward presses on it:
// over the hero the marks thin out to this share, so that the hero shows whole through them.
constexpr float kOverOwnHeroAlpha = 0.2f;

// Runs on unscaled time, so the stick moves at its usual speed while the game is slowed or frozen.
template <class Value>
Value Approach(const Value& now, const Value& target, float rate) {
  return AcGameUtility::CalcInterpolation(now, target, rate,
                                          AcGameTimer::System().unscaledDeltaTime());
}

}  // namespace

// What the finger says in one frame, and where that sends the graphics.
struct AcBattleStickInput::Reading {
  // The defaults are the reading of an idle stick: no direction, head on the base and ring in the
  // middle.
  Vec3 direction = kZero;
  // -1 stands for no direction; Aim gives steps from 0 to 2 * m_stickResolution - 1.
  int step = -1;
  std::optional<float> lineAngle;
  Vec2 head{0};
  // The drag's length in canvas units, which the head shows no further than the full pull.
  float pull = 0;
  float headScale = 1;
  float rate = kEasedRate;
  float ringX = 0;
  float ringRate = kQuickRate;
};

void AcBattleStickInput::Describe(Schema<AcBattleStickInput>& schema) {
  schema.VARNEX_FIELD(m_dragArea).Required();
  schema.VARNEX_FIELD(m_transReactionRing).Required();
  schema.VARNEX_FIELD(m_maxMoveDragDist);
  schema.VARNEX_FIELD(m_maxDashDragDist);
  schema.VARNEX_FIELD(m_maxReactionRingMoveDist);
  schema.VARNEX_FIELD(m_stickResolution);
  schema.VARNEX_FIELD(m_operationWindow);
  schema.VARNEX_FIELD(m_hideTweener);
  schema.VARNEX_FIELD(m_StickRoot).Required();
  schema.VARNEX_FIELD(m_PlayerPivotCircleHead).Required();
  schema.VARNEX_FIELD(m_PlayerPivotLine).Required();
  schema.VARNEX_FIELD(m_PlayerPivotCircleTail).Required();
  schema.VARNEX_FIELD(m_PlayerPivotImageList);
  schema.VARNEX_FIELD(m_StickCanvasGroup).Required();
  schema.VARNEX_FIELD(m_interStickFade);
  schema.VARNEX_FIELD(m_inputDirFixedRange);
  schema.VARNEX_FIELD(m_beginColor);
  schema.VARNEX_FIELD(m_endColor);
  schema.VARNEX_FIELD(m_colorChangeInter);
}
VARNEX_COMPONENT(AcBattleStickInput);

bool AcBattleStickInput::IsIgnoreInput() const { return m_dragArea->IsIgnoreInput(); }
bool AcBattleStickInput::IsIgnoreDashInput() const { return m_dragArea->IsIgnoreLongPress(); }
// True from the first touch on, unlike the drag area's own IsDragging, which OnUpdate asks
// directly.
bool AcBattleStickInput::IsDragging() const { return m_dragArea->IsDragging() || IsPressing(); }
bool AcBattleStickInput::IsPressing() const { return m_dragArea->IsPressing(); }
bool AcBattleStickInput::IsPressed() const { return m_dragArea->IsPressed(); }
bool AcBattleStickInput::IsLongPressing() const { return m_dragArea->IsLongPressing(); }
bool AcBattleStickInput::IsTapped() const { return m_dragArea->IsTapped(); }
int AcBattleStickInput::TouchId() const { return m_dragArea->TouchId(); }

void AcBattleStickInput::SetIsIgnoreInput(bool on) { m_dragArea->SetIsIgnoreInput(on); }
void AcBattleStickInput::CancelInput() { m_dragArea->CancelInput(); }

void AcBattleStickInput::SetIsIgnoreDashInput(bool on) {
  m_dragArea->SetIsIgnoreLongPress(on);
  // A long press already reached would otherwise still be reported to the callback as a dash until
  // the finger lifts.
  if (on) m_dragArea->CancelLongPress();
}

void AcBattleStickInput::EnableInputArea(bool on) {
  m_dragArea->SetTakesTouches(on);
  // A finger already on the stick is dropped too, or its drag would go on steering.
  if (!on) CancelInput();
}

void AcBattleStickInput::Show(bool on) {
  if (m_hideTweener) m_hideTweener->Play(DirectionOf(on));
}

void AcBattleStickInput::OnUpdate() {
  if (!m_inputCallback) return;
  // With m_isActiveTargetAI set, the dash flag comes from the player and the finger is not read,
  // so the callback gets no direction and step -1.
  const bool isDash =
      m_isActiveTargetAI ? AcBattlePlayerManager::IsBattlePlayerOwnerDash() : IsLongPressing();
  UpdateHint(isDash);

  const bool isSteering =
      !m_isActiveTargetAI && AcBattleUtility::IsBattleRunning() && !IsIgnoreInput();
  Reading reading;
  // Tested before the move, because a dash is usually dragged as well and would otherwise be read
  // as one.
  if (isSteering && isDash && !IsIgnoreDashInput()) {
    reading = ReadDash();
  } else if (isSteering && m_dragArea->IsDragging() && !m_isIgnoreMoveInput) {
    reading = ReadMove();
  } else {
    // The next move then takes the pivot's rotation afresh.
    m_inputPivotRot.reset();
  }
  Draw(reading);
  m_inputCallback(reading.direction, isDash, reading.step);
}

void AcBattleStickInput::UpdateHint(bool isDash) const {
  if (!m_operationWindow) return;
  if (isDash || m_dragArea->IsDragging() || IsIgnoreDashInput() || IsIgnoreInput() ||
      AcBattleController::IsReplayOrSpectate()) {
    m_operationWindow->HideText();
  } else if (AcBattleController::IsManualPlayerCapturing()) {
    m_operationWindow->ShowInputCaptureText();
  } else {
    m_operationWindow->ShowInputDashText();
  }
}

// Only the sideways drag steers a dash. It is put on a circle of radius m_maxDashDragDist, whose
// forward part follows from it: with a radius of 100, a pull of 60 gives 80 ahead, and a pull of
// 150 is held at 100 with 0 ahead. A dash can thus turn fully sideways but not backwards.
AcBattleStickInput::Reading AcBattleStickInput::ReadDash() const {
  const float pull = m_dragArea->DragDist().x / m_transReactionRing->Object().WorldScale().x;
  const float side = Clamp(pull, -m_maxDashDragDist, m_maxDashDragDist);
  const float ahead =
      std::sqrt(std::max(0.0f, m_maxDashDragDist * m_maxDashDragDist - side * side));

  // Draw gives this scale to head, line and tail alike, so the whole stick shrinks away and the
  // ring shows the pull instead.
  Reading reading{.lineAngle = HudHelpers::HeadingOf({side, ahead}), .headScale = 0};
  if (!AcBattleController::IsManualPlayerCapturing()) {
    reading.ringX = Clamp(pull, -m_maxReactionRingMoveDist, m_maxReactionRingMoveDist);
    reading.ringRate = kEasedRate;
  }
  Aim(reading, m_transRotationPivot->Rotation() * Vec3(side, 0, ahead));
  return reading;
}

AcBattleStickInput::Reading AcBattleStickInput::ReadMove() {
  const Vec2 drag = m_dragArea->DragDist();
  // Measured against the base, since the head's own scale falls to zero in a dash. The head goes
  // no further than the full pull: past it the drag only steers, and a head that followed the
  // finger all the way up the screen would sit on the hero that walks there.
  const Vec2 pull = drag / Vec2(m_StickRoot->WorldScale());
  // With a full pull of 80, a pull of (120, 160) has length 200 and puts the head at (48, 64),
  // which is 80 away from the base. The direction below still comes from the whole drag.
  const float length = Length(pull);
  Reading reading{.lineAngle = HudHelpers::HeadingOf(drag),
                  .head = length > m_maxMoveDragDist ? pull * (m_maxMoveDragDist / length) : pull,
                  .pull = length,
                  .rate = kAtOnce};
  // Compared in screen pixels, the unit of DragDetectDist, and not in canvas units. A shorter drag
  // moves the stick but sends no direction.
  if (Length(drag) <= m_dragArea->DragDetectDist()) {
    m_inputPivotRot.reset();
    return reading;
  }
  // The pivot's rotation is held while the heading stays within m_inputDirFixedRange, so a turning
  // pivot does not bend a nearly straight move. With a range of 30, a heading of 20 keeps the held
  // rotation, while one of 50 takes the current rotation on each frame.
  if (!m_inputPivotRot || std::abs(*reading.lineAngle) > m_inputDirFixedRange)
    m_inputPivotRot = m_transRotationPivot->Rotation();
  Aim(reading, *m_inputPivotRot * Vec3(drag.x, 0, drag.y));
  return reading;
}

void AcBattleStickInput::Aim(Reading& reading, const Vec3& direction) const {
  reading.direction = Normalize(m_isXZOnly ? WithY(direction, 0) : direction);
  // Angle has no sign, so x supplies it: right is negative and left is positive.
  const float angle = Angle(kForward, reading.direction) * (reading.direction.x > 0 ? -1.0f : 1.0f);
  const auto resolution = static_cast<float>(m_stickResolution);
  // A half turn has m_stickResolution steps. With 8 of them each is 22.5 degrees, so 50 degrees to
  // the right gives -2.22, rounded to -2; the direction snaps to 45 degrees right and the step
  // sent is -2 + 16 = 14.
  const int step = RoundToInt(resolution * angle / kHalfTurn);
  if (m_isXZOnly) {
    const float snapped = static_cast<float>(step) * kHalfTurn / resolution * kDegToRad;
    // The minus before the sine undoes the sign chosen above, so that right is positive x again.
    reading.direction = Normalize(Vec3(-std::sin(snapped), 0, std::cos(snapped)));
  }
  reading.step = step < 0 ? step + 2 * m_stickResolution : step;
}

void AcBattleStickInput::Draw(const Reading& reading) {
  // Follows the press only while it lasts, so a released stick fades out where it was.
  if (IsPressing()) m_StickRoot->SetPosition(Vec3(m_dragArea->DragBeginPos(), 0));
  const float shown = LiesOverOwnHero() ? kOverOwnHeroAlpha : 1.0f;
  m_StickCanvasGroup->SetAlpha(
      Approach(m_StickCanvasGroup->Alpha(), IsPressing() ? shown : 0.0f, m_interStickFade));

  UiRect& line = *m_PlayerPivotLine;
  UiRect& head = *m_PlayerPivotCircleHead;
  const float pull = Length(reading.head);
  // Without a heading the line keeps its last angle and draws in along it instead of swinging
  // round.
  if (reading.lineAngle) line.Object().SetLocalEulerAngles({0, 0, *reading.lineAngle});
  line.SetHeight(Approach(line.Height(), pull, reading.rate));
  head.SetAnchoredPosition(
      Vec2(Approach(Vec3(head.AnchoredPosition(), 0), Vec3(reading.head, 0), reading.rate)));
  const Vec3 scale(Approach(head.Object().LocalScale().x, reading.headScale, reading.rate));
  for (UiRect* part : {&head, &line, m_PlayerPivotCircleTail.Get()})
    part->Object().SetLocalScale(scale);
  m_transReactionRing->SetAnchoredX(
      Approach(m_transReactionRing->AnchoredPosition().x, reading.ringX, reading.ringRate));

  // Uses the uncut pull: the length of a head cut back to the full pull could round to just below
  // it and miss the end colour. A dash leaves the pull at 0, so the colour goes back to
  // m_beginColor.
  const float blend = Approach(m_stickColorRate, reading.pull >= m_maxMoveDragDist ? 1.0f : 0.0f,
                               m_colorChangeInter);
  // Stores the new blend and recolours the images only if it differs from the old one.
  if (std::exchange(m_stickColorRate, blend) != blend) TintPull();
}

float AcBattleStickInput::StickAlpha() const { return m_StickCanvasGroup->Alpha(); }

// Whether the base, the line or the head meets the own hero's figure on the screen.
bool AcBattleStickInput::LiesOverOwnHero() const {
  const Ref<AcBattleHeroControl> hero = AcBattleController::GetManualPlayer();
  const Ref<Camera> camera = AcBattleController::GetPlayerCamera();
  // Without a hero or a working camera nothing can be covered, and the stick keeps its full alpha.
  if (!hero || !camera || !camera->IsActiveAndEnabled()) return false;
  const std::optional<Rect> figure = HeroOutlineOnScreen(*camera, hero->Object());
  if (!figure) return false;
  // Draw asks this before it moves the line and head, so their length and place on the stick are
  // still those of the last frame.
  return std::ranges::any_of(
      std::initializer_list<const UiRect*>{m_PlayerPivotCircleTail.Get(), m_PlayerPivotLine.Get(),
                                           m_PlayerPivotCircleHead.Get()},
      [&](const UiRect* mark) { return mark->ScreenRect().Overlaps(*figure); });
}

void AcBattleStickInput::TintPull() const {
  for (UiImage* image : m_PlayerPivotImageList)
    image->SetColor(Lerp(m_beginColor, m_endColor, m_stickColorRate));
}

}  // namespace varnex
