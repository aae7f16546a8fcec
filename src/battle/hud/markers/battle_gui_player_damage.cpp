#include "battle/hud/markers/battle_gui_player_damage.h"

#include <algorithm>
#include <limits>

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_utility.h"
#include "core/app.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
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
// Between a number and another, or a plate, in canvas units.
constexpr float kGap = 16;
// A number moves no farther than this off its start to stay clear; where it cannot, it may meet
// the others of a burst, but not a plate.
constexpr float kMostLift = 480;

// The lift nearest to none, within `most` either way, that lies in none of the open spans: none
// is taken if it can be, else an end of the run of spans that holds it. Up goes first on a tie.
std::optional<float> NearestClear(std::vector<Span> blocked, float most) {
  std::ranges::sort(blocked, {}, &Span::low);
  const auto holdsNone = [](const Span& run) { return run.low < 0 && run.high > 0; };
  std::optional<Span> run;
  for (const Span& span : blocked) {
    if (run && span.low < run->high) {
      run->high = std::max(run->high, span.high);
      continue;
    }
    if (run && holdsNone(*run)) break;
    run = span;
  }
  if (!run || !holdsNone(*run)) return 0.0f;
  if (run->high <= most && run->high <= -run->low) return run->high;
  if (run->low >= -most) return run->low;
  if (run->high <= most) return run->high;
  return std::nullopt;
}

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
}
VARNEX_COMPONENT(AcBattleGuiPlayerDamage);

void AcBattleGuiPlayerDamage::_onAwake() {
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
  m_LifeTime = m_twAlpha->TotalTime();
  UpdatePosition();
  m_txtDamage->SetText(std::to_string(std::min(number.amount, kLargestNumber)));
  m_txtWeak->SetText(number.label);
  Paint(number.color);
  PlayDrift(number);
  PlayGrowthAndFade(number.size);
}

bool AcBattleGuiPlayerDamage::IsShownOn(const SceneObject& target) const {
  return Object().IsActiveSelf() && m_LifeTime > 0 && m_transformLink.Get() == &target;
}

AcBattleGuiPlayerDamage::Span AcBattleGuiPlayerDamage::SpanAt(const Shape& shape, float height,
                                                              float size) const {
  Span span = shape.digits;
  if (!m_txtWeak->Text().empty()) {
    span = {std::min(span.low, shape.label.low), std::max(span.high, shape.label.high)};
  }
  return {height + span.low * size, height + span.high * size};
}

AcBattleGuiPlayerDamage::Span AcBattleGuiPlayerDamage::CurrentSpan(const Shape& shape) const {
  return SpanAt(shape, UiRect::Of(m_twPos->Object()).AnchoredPosition().y, m_twScale->to.y);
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

std::vector<Span> AcBattleGuiPlayerDamage::Blocked(const Number& number, Vec2 start) const {
  const Span own = SpanAt(number.shape, start.y, number.size);
  std::vector<Span> blocked;
  for (const Span& other : number.taken)
    blocked.push_back({other.low - kGap - own.high, other.high + kGap - own.low});
  // All the way along its drift, the number's box sweeps these.
  const Vec2 drift = m_OrigPosTo - m_OrigPosFrom;
  const float reach = number.shape.halfWidth * number.size;
  const float left = start.x - reach + std::min(0.0f, drift.x);
  const float right = start.x + reach + std::max(0.0f, drift.x);
  const float low = own.low + std::min(0.0f, drift.y);
  const float high = own.high + std::max(0.0f, drift.y);
  const UiRect& space = UiRect::Of(Object());
  for (const Rect& plate : number.plates) {
    const std::optional<Vec2> corner = space.ScreenToLocal(plate.Min());
    const std::optional<Vec2> across = space.ScreenToLocal(plate.Max());
    if (!corner || !across) continue;
    const Vec2 min = glm::min(*corner, *across);
    const Vec2 max = glm::max(*corner, *across);
    if (max.x <= left || min.x >= right) continue;
    blocked.push_back({min.y - kGap - high, max.y + kGap - low});
  }
  return blocked;
}

// Numbers that come together would lie on each other all the way, as they drift alike, so one
// that would start on another starts just off it instead; and none drifts over a plate, where it
// would hide a name or a life. Where the numbers leave no room, the plates still keep theirs.
void AcBattleGuiPlayerDamage::PlayDrift(const Number& number) const {
  const float x = Random::Range(-m_randomEmitPositionRangeX, m_randomEmitPositionRangeX);
  const float y = Random::Range(-m_randomEmitPositionRangeY, m_randomEmitPositionRangeY);
  Vec2 from =
      (m_OrigPosFrom + Vec2(x, y)) *
      HudHelpers::ScaleAtDistance(m_cameraDistance, m_offsetScalingThreshold, m_minOffsetScale);
  std::optional<float> lift = NearestClear(Blocked(number, from), kMostLift);
  if (!lift) {
    const Number alone{.size = number.size, .shape = number.shape, .plates = number.plates};
    lift = NearestClear(Blocked(alone, from), kMostLift);
  }
  from.y += lift.value_or(0);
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

void AcBattleGuiPlayerDamage::OnUpdate() {
  if (m_LifeTime <= 0) return Object().SetActive(false);
  m_LifeTime -= Time::Delta();
  UpdatePosition();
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
  if (!isInFront) return Object().SetActive(false);
  Object().SetLocalPosition(Vec3(place, 0));
  HudHelpers::CounterArRoll(Object(), *camera);
}

}  // namespace varnex
