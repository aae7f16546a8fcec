#include "battle/hud/markers/battle_gui_player_damage.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hud/hud_helpers.h"
#include "battle/presentation/camera/close_shot_clearance.h"
#include "battle/presentation/screen_clearance.h"
#include "battle/rules/battle_utility.h"
#include "core/app.h"
#include "core/update_order.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/look_random.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

using namespace AcConfigQualityLevelDefine;

using Span = AcBattleGuiPlayerDamage::Span;

constexpr int kLargestNumber = 99999;
// How far a number may move off its start to stay clear, aside (in steps of 40) and up or down:
// aside, as far as takes a whole number over a hero at the screen's edge, drift and all, inside.
constexpr ScreenClearance::Reach kReach{.aside = 240, .asideStep = 40, .lift = 480};
// More than the numbers that fit within a number's reach of its start, whether they are over one
// hero or over several that stand together.
constexpr ptrdiff_t kNewestKeptClear = 24;
// How much of a frame's move a target's pace takes in, so that a step of its walk does not swing
// it.
constexpr float kPaceWeight = 0.5f;
// How far ahead a new number looks along its target's body's velocity, in seconds.
constexpr float kPaceLook = 0.1f;
// How far, in a second, a number over another hero may stray every way from where its hero's pace
// takes it, as heroes turn, stop and the camera swings round: a number keeps that much farther off
// such a number for as long as both show. Over seeded bot battles the numbers that met fell most
// at about this much (16 battles of 60 s: 321 frames at 0, 195 at 15, 161 at 30, 167 at 40), and
// those left meet after a knock-back or a dash, at ten times a walk's pace, or a swing.
constexpr float kPaceDoubt = 30;

}  // namespace

void AcBattleGuiPlayerDamage::Describe(Schema<AcBattleGuiPlayerDamage>& schema) {
  schema.VARNEX_FIELD(m_txtDamage).Required();
  schema.VARNEX_FIELD(m_txtWeak).Required();
  schema.VARNEX_FIELD(m_ImageFlash).Required();
  schema.VARNEX_FIELD(m_twPos).Required();
  schema.VARNEX_FIELD(m_twScale).Required();
  schema.VARNEX_FIELD(m_twAlpha).Required();
  schema.VARNEX_FIELD(m_randomEmitPositionRangeX);
  schema.VARNEX_FIELD(m_randomEmitPositionRangeY);
  schema.VARNEX_FIELD(m_outline).Required();
  schema.VARNEX_FIELD(m_outlineWeak).Required();
  schema.VARNEX_FIELD(m_minOffsetScale);
  schema.VARNEX_FIELD(m_offsetScalingThreshold);
  schema.UpdateOrder(UpdateOrder::kWorldLabels);
}
VARNEX_COMPONENT(AcBattleGuiPlayerDamage);

void AcBattleGuiPlayerDamage::_onAwake() {
  m_contents = UiRect::Of(m_twPos->Object());
  m_OrigPosFrom = m_twPos->from;
  m_OrigPosTo = m_twPos->to;
}

AcBattleGuiPlayerDamage::Shape AcBattleGuiPlayerDamage::Measure() const {
  UiRect& contents = UiRect::Of(m_twPos->Object());
  contents.RebuildLayout();
  const auto spanOf = [](const UiText& words) {
    const Rect box = UiRect::Of(words.Object()).LocalRect();
    const float base = words.Object().LocalPosition().y;
    return Span{base + box.y, base + box.y + box.height};
  };
  return {.digits = spanOf(*m_txtDamage),
          .label = spanOf(*m_txtWeak),
          .halfWidth = contents.LocalRect().width / 2};
}

void AcBattleGuiPlayerDamage::EmitDamage(const Number& number) {
  Object().SetActive(true);
  m_transformLink = number.target;
  m_offset = number.offset;
  m_size = number.size;
  m_shape = number.shape;
  m_LifeTime = m_twAlpha->TotalTime();
  m_pace = Vec2(0);
  m_lastPlace.reset();
  m_followedFrame = -1;
  UpdatePosition();
  m_txtDamage->SetText(std::to_string(std::min(number.amount, kLargestNumber)));
  m_txtWeak->SetText(number.label);
  Paint(number.color);
  PlayDrift(number);
  PlayGrowthAndFade(number.size);
  UpdateBox();
}

bool AcBattleGuiPlayerDamage::IsShown() const {
  return Object().IsActiveSelf() && m_LifeTime > 0 && m_transformLink;
}

bool AcBattleGuiPlayerDamage::IsShownOn(const SceneObject& target) const {
  return IsShown() && m_transformLink.Get() == &target;
}

AcBattleGuiPlayerDamage::Span AcBattleGuiPlayerDamage::SpanAt(const Shape& shape, float height,
                                                              float size) const {
  Span span = shape.digits;
  if (!m_txtWeak->Text().empty()) {
    span = {std::min(span.low, shape.label.low), std::max(span.high, shape.label.high)};
  }
  return {height + span.low * size, height + span.high * size};
}

Rect AcBattleGuiPlayerDamage::BoxAt(const Shape& shape, Vec2 start, float size) const {
  const Vec2 place(Object().LocalPosition());
  const Span span = SpanAt(shape, start.y, size);
  const float reach = shape.halfWidth * size;
  return Rect::FromMinMax(place + Vec2(start.x - reach, span.low),
                          place + Vec2(start.x + reach, span.high));
}

// A number that grows in overshoots its size for a few frames, and is as large as it shows.
void AcBattleGuiPlayerDamage::UpdateBox() {
  const float shown = std::max(m_size, m_twScale->Value().x);
  m_box = BoxAt(m_shape, m_contents->AnchoredPosition(), shown);
}

void AcBattleGuiPlayerDamage::Paint(Color color) const {
  const bool isOutlined = AcConfigParam::IsEnableQualityLevel(ENABLE_FONT_OUTLINE);
  for (UiText* text : {m_txtDamage, m_txtWeak}) text->SetColor(isOutlined ? kWhite : color);
  for (UiShadow* outline : {m_outline, m_outlineWeak}) {
    outline->SetEnabled(isOutlined);
    outline->SetEffectColor(color);
  }
  m_ImageFlash->SetEnabled(isOutlined);
}

// Numbers drift alike, so one that starts clear of another stays so while their heroes stand:
// the newest within its reach are those that it keeps clear of. A hero that moves carries its
// number along, so another's box stands for all the places that it takes, by its hero's pace, while
// both show, and as far round them as that pace may be wrong by then; a number over the same hero
// moves as this one will.
std::vector<Rect> AcBattleGuiPlayerDamage::NewestNear(const Number& number,
                                                      const Rect& start) const {
  Vec2 pace = m_pace;
  for (const AcBattleGuiPlayerDamage* other : number.others) {
    if (other->m_transformLink == number.target) {
      pace = other->Pace();
      break;
    }
  }
  struct Near {
    float life = 0;
    Rect box;
  };
  std::vector<Near> near;
  for (const AcBattleGuiPlayerDamage* other : number.others) {
    const float shared = std::min(other->RemainingLife(), m_LifeTime);
    const Vec2 moved = (other->Pace() - pace) * shared;
    const bool isOverAnother = other->m_transformLink != number.target;
    const Vec2 doubt(isOverAnother ? kPaceDoubt * shared : 0);
    const Rect& box = other->Box();
    const Rect swept = Rect::FromMinMax(box.Min() + glm::min(moved, Vec2(0)) - doubt,
                                        box.Max() + glm::max(moved, Vec2(0)) + doubt);
    if (ScreenClearance::MayMeet(start, swept, kReach))
      near.push_back({other->RemainingLife(), swept});
  }
  const auto newest = near.begin() + std::min(kNewestKeptClear, std::ssize(near));
  std::ranges::nth_element(near, newest, std::ranges::greater{}, &Near::life);
  std::vector<Rect> boxes;
  for (auto each = near.begin(); each != newest; ++each) boxes.push_back(each->box);
  return boxes;
}

// A plate over another hero moves as that hero does; one over the number's own target moves as the
// number does, and stands among the plates that it keeps off all the way.
std::vector<Rect> AcBattleGuiPlayerDamage::OtherPlatesAsTheyGo(const Number& number,
                                                               const UiRect& space,
                                                               const Rect& start) const {
  std::vector<Rect> plates;
  const Vec2 drift = m_OrigPosTo - m_OrigPosFrom;
  const Rect drifting = Rect::FromMinMax(start.Min() + glm::min(drift, Vec2(0)),
                                         start.Max() + glm::max(drift, Vec2(0)));
  const std::optional<Vec2> still = space.ScreenToLocal(Vec2(0));
  for (size_t each = 0; each < number.plates.size(); ++each) {
    const TextObstacles::Motion& motion = number.plateMotions.at(each);
    const std::optional<Rect> box = ScreenClearance::FromScreen(space, number.plates[each]);
    const std::optional<Vec2> paced = space.ScreenToLocal(motion.pace);
    if (motion.over == number.target.Get() || !box || !still || !paced) continue;
    const Vec2 moved = (*paced - *still - m_pace) * m_LifeTime;
    const Rect swept = Rect::FromMinMax(box->Min() + glm::min(moved, Vec2(0)),
                                        box->Max() + glm::max(moved, Vec2(0)));
    if (ScreenClearance::MayMeet(drifting, swept, kReach)) plates.push_back(swept);
  }
  return plates;
}

// Numbers that come together would lie on each other all the way, as they drift alike, so one
// that would start on another, over its own hero or one beside it, starts as near as it can off
// it instead, a little aside or farther up or down; and none drifts over a plate, where it would
// hide a name or a life, nor beyond the screen's edge. Where the numbers leave no room, it meets
// as few as it can, and the plates still keep theirs. Of the places that meet the fewest, it
// takes the nearest off the lands' markers and the stick's hint below the own hero, where one
// pushed down sat under it, then off the HUD's buttons, whose words it would cover, and last off
// where the plates over other heroes go, which came onto it as their heroes walked.
void AcBattleGuiPlayerDamage::PlayDrift(const Number& number) const {
  const float x = LookRandom::Range(-m_randomEmitPositionRangeX, m_randomEmitPositionRangeX);
  const float y = LookRandom::Range(-m_randomEmitPositionRangeY, m_randomEmitPositionRangeY);
  Vec2 from =
      (m_OrigPosFrom + Vec2(x, y)) *
      HudHelpers::ScaleAtDistance(m_cameraDistance, m_offsetScalingThreshold, m_minOffsetScale);
  const Rect start = BoxAt(number.shape, from, number.size);
  const UiRect& space = UiRect::Of(*Object().Parent());
  const Vec2 drift = m_OrigPosTo - m_OrigPosFrom;
  const std::vector<Rect> others = NewestNear(number, start);
  const std::vector<Rect> keptOff = ScreenClearance::FromScreen(space, number.keptOff);
  const std::vector<Rect> hud = ScreenClearance::FromScreen(space, number.hud);
  std::vector<Rect> plates = ScreenClearance::BeyondTheScreen(space);
  std::ranges::copy(ScreenClearance::FromScreen(space, number.plates), std::back_inserter(plates));
  const std::vector<Rect> otherPlates = OtherPlatesAsTheyGo(number, space, start);
  const std::vector<Rect> followed = FollowedOutline();
  const std::optional<Vec2> move = ScreenClearance::NearestClearMove(
      start, drift, plates, others, kReach, {&followed, &keptOff, &hud, &otherPlates});
  from += move.value_or(Vec2(0));
  m_twPos->from = from;
  m_twPos->to = m_twPos->from + (m_OrigPosTo - m_OrigPosFrom);
  m_twPos->ease = AcConfigParam::IsEnableQualityLevel(ENABLE_GUI_DAMAGE_TWEEN_ALPHA)
                      ? m_twAlpha->ease
                      : Ease::None;
  m_twPos->PlayForward();
  // Where the next number of the same frame finds it.
  m_twPos->SetCurrentValueToStart();
}

void AcBattleGuiPlayerDamage::PlayGrowthAndFade(float size) const {
  m_twScale->to = Vec3(size);
  if (AcConfigParam::IsEnableQualityLevel(ENABLE_GUI_DAMAGE_TWEEN_SCALE)) {
    m_twScale->PlayForward();
  } else {
    m_twScale->SetCurrentValueToEnd();
  }
  if (AcConfigParam::IsEnableQualityLevel(ENABLE_GUI_DAMAGE_TWEEN_ALPHA)) {
    m_twAlpha->PlayForward();
  } else {
    m_twAlpha->SetValue(1);
  }
}

void AcBattleGuiPlayerDamage::OnLateUpdate() { Follow(); }

void AcBattleGuiPlayerDamage::Follow() {
  if (std::exchange(m_followedFrame, Time::FrameCount()) == Time::FrameCount()) return;
  if (m_LifeTime <= 0) return Object().SetActive(false);
  m_LifeTime -= Time::Delta();
  UpdatePosition();
  UpdateBox();
}

// A hero walking past the view's side, or the camera swinging, may take the number farther beyond
// the edge than the give-way reaches: it first slides in, as it would have started.
void AcBattleGuiPlayerDamage::GiveWay(const std::vector<Rect>& blocks,
                                      const std::vector<Rect>& numbers) {
  const Vec2 slide(ScreenClearance::IntoTheScreen(UiRect::Of(*Object().Parent()), m_box), 0);
  if (slide != Vec2(0)) Move(slide);
  // As it stands: a number drifts a little way, and fades soon. Clear of the rest of its way, it
  // went farther and met more numbers (16 seeded six-bot battles of 60 s: meeting in 7 frames as it
  // stands, 18 swept).
  const std::optional<Vec2> move =
      ScreenClearance::GiveWay(m_box, Vec2(0), blocks, numbers, FollowedOutline());
  if (move) Move(*move);
}

void AcBattleGuiPlayerDamage::Move(Vec2 move) {
  m_twPos->from += move;
  m_twPos->to += move;
  m_contents->SetAnchoredPosition(m_contents->AnchoredPosition() + move);
  UpdateBox();
}

std::vector<Rect> AcBattleGuiPlayerDamage::FollowedOutline() const {
  if (!m_transformLink) return {};
  return ScreenClearance::FollowedOutline(UiRect::Of(*Object().Parent()), *m_transformLink);
}

void AcBattleGuiPlayerDamage::UpdatePosition() {
  const Camera* camera = App::MainCamera();
  if (!camera || !m_transformLink) return Object().SetActive(false);
  const Vec3 anchor = m_transformLink->Position() + m_offset;
  m_cameraDistance = Distance(camera->Object().Position(), anchor);
  bool isInFront = false;
  float depth = 0;
  const Vec2 place = AcBattleUtility::ConvertWorldToGuiPosition(
      anchor, isInFront, depth, UiRect::Of(*Object().Parent()), *camera);
  // Over a hero that the view leaves out, as behind the camera, it would stand over nothing.
  if (!isInFront || AcCloseShotClearance::IsLeftOut(*m_transformLink))
    return Object().SetActive(false);
  if (m_lastPlace && Time::Delta() > 0) {
    const Vec2 pace = (place - *m_lastPlace) / Time::Delta();
    m_pace += (pace - m_pace) * kPaceWeight;
  } else if (const Body* body = m_transformLink->GetComponentInChildren<Body>()) {
    // At its first frame, the pace that its target's body goes at, seen from here.
    const Vec2 ahead =
        AcBattleUtility::ConvertWorldToGuiPosition(anchor + body->Velocity() * kPaceLook, isInFront,
                                                   depth, UiRect::Of(*Object().Parent()), *camera);
    m_pace = isInFront ? (ahead - place) / kPaceLook : Vec2(0);
  }
  m_lastPlace = place;
  Object().SetLocalPosition(Vec3(place, 0));
  HudHelpers::CounterArRoll(Object(), *camera);
}

}  // namespace varnex
