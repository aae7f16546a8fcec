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

constexpr int kLargestNumber = 99999;
// Between a number and the one that it starts above, in canvas units.
constexpr float kGapAbove = 16;
// A burst of numbers piles no higher than this over the first; those beyond it may meet.
constexpr float kMostLift = 480;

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

void AcBattleGuiPlayerDamage::EmitDamage(const Number& number) {
  Object().SetActive(true);
  m_transformLink = number.target;
  m_offset = number.offset;
  m_LifeTime = m_twAlpha->TotalTime();
  UpdatePosition();
  m_txtDamage->SetText(std::to_string(std::min(number.amount, kLargestNumber)));
  m_txtWeak->SetText(number.label);
  Paint(number.color);
  PlayDrift(number.taken, number.size);
  PlayGrowthAndFade(number.size);
}

bool AcBattleGuiPlayerDamage::IsShownOn(const SceneObject& target) const {
  return Object().IsActiveSelf() && m_LifeTime > 0 && m_transformLink.Get() == &target;
}

AcBattleGuiPlayerDamage::Span AcBattleGuiPlayerDamage::SpanAt(float height, float size) const {
  Span span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (const UiText* words : {m_txtDamage.Get(), m_txtWeak.Get()}) {
    if (words->Text().empty()) continue;
    const Rect box = UiRect::Of(words->Object()).LocalRect();
    const float base = words->Object().LocalPosition().y;
    span.low = std::min(span.low, height + (base + box.y) * size);
    span.high = std::max(span.high, height + (base + box.y + box.height) * size);
  }
  return span;
}

AcBattleGuiPlayerDamage::Span AcBattleGuiPlayerDamage::CurrentSpan() const {
  return SpanAt(UiRect::Of(m_twPos->Object()).AnchoredPosition().y, m_twScale->to.y);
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

// Numbers that come together would lie on each other all the way, as they drift alike, so one
// that would start on another starts just above it instead.
void AcBattleGuiPlayerDamage::PlayDrift(const std::vector<Span>& taken, float size) const {
  const float x = Random::Range(-m_randomEmitPositionRangeX, m_randomEmitPositionRangeX);
  const float y = Random::Range(-m_randomEmitPositionRangeY, m_randomEmitPositionRangeY);
  Vec2 from =
      (m_OrigPosFrom + Vec2(x, y)) *
      HudHelpers::ScaleAtDistance(m_cameraDistance, m_offsetScalingThreshold, m_minOffsetScale);
  // A widget just taken from the pool has not been laid out with its label yet.
  if (!taken.empty()) UiRect::Of(m_twPos->Object()).RebuildLayout();
  std::vector<Span> below = taken;
  std::ranges::sort(below, {}, &Span::low);
  float lift = 0;
  for (const Span& other : below) {
    const Span own = SpanAt(from.y + lift, size);
    if (own.high > other.low && own.low < other.high) lift += other.high + kGapAbove - own.low;
  }
  from.y += std::min(lift, kMostLift);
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
