#include "battle/skills/buffs/battle_gui_buff_debuff_popup.h"

#include <utility>

#include "app/config_param.h"
#include "battle/presentation/camera/close_shot_clearance.h"
#include "battle/presentation/screen_clearance.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/target_queries.h"
#include "core/update_order.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/look_random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcBattleGuiBuffDebuffPopup::Describe(Schema<AcBattleGuiBuffDebuffPopup>& schema) {
  schema.VARNEX_FIELD(m_txtDamage).Required();
  schema.VARNEX_FIELD(m_containtsRoot).Required();
  schema.VARNEX_FIELD(m_twPos).Required();
  schema.VARNEX_FIELD(m_twAlpha).Required();
  schema.VARNEX_FIELD(m_randomEmitPositionRangeX);
  schema.VARNEX_FIELD(m_randomEmitPositionRangeY);
  schema.VARNEX_FIELD(m_duration);
  schema.VARNEX_FIELD(m_offset);
  schema.VARNEX_FIELD(m_minScale);
  schema.VARNEX_FIELD(m_scalingThreshold);
  schema.VARNEX_FIELD(m_invisibleAll);
  schema.UpdateOrder(UpdateOrder::kWorldLabels);
}
VARNEX_COMPONENT(AcBattleGuiBuffDebuffPopup);

void AcBattleGuiBuffDebuffPopup::OnCreate() {
  m_pathStart = m_twPos->from;
  m_pathEnd = m_twPos->to;
}

bool AcBattleGuiBuffDebuffPopup::Emit(SceneObject* hero, Camera* camera, std::string text,
                                      Color lowQualityColor) {
  using namespace AcConfigQualityLevelDefine;
  if (!hero) return false;
  m_transformLink = hero;
  m_mainCameraLink = camera;
  m_LifeTime = m_duration;
  m_followedFrame = -1;
  m_txtDamage->SetText(std::move(text));
  if (!AcConfigParam::IsEnableQualityLevel(ENABLE_FONT_OUTLINE)) {
    m_txtDamage->SetColor(lowQualityColor);
  }

  const Vec2 shift{LookRandom::Range(-m_randomEmitPositionRangeX, m_randomEmitPositionRangeX),
                   LookRandom::Range(-m_randomEmitPositionRangeY, m_randomEmitPositionRangeY)};
  Place();
  m_twPos->from = m_pathStart + shift;
  m_twPos->from += IntoTheScreen(m_twPos->from);
  m_twPos->from += MoveClear(m_twPos->from);
  m_twPos->to = m_twPos->from + (m_pathEnd - m_pathStart);
  m_twPos->Replay();
  if (AcConfigParam::IsEnableQualityLevel(ENABLE_GUI_DAMAGE_TWEEN_ALPHA)) {
    m_twAlpha->Replay();
  } else {
    m_twAlpha->SetValue(1);
  }
  return true;
}

Rect AcBattleGuiBuffDebuffPopup::WordsBox(Vec2 start) const {
  // The words' own width, which is less than their line's; the popup's scale counts for all.
  const Rect line = UiRect::Of(m_txtDamage->Object()).LocalRect();
  const float width = std::min(m_txtDamage->PreferredWidth(), line.width);
  const float scale = Object().LocalScale().y;
  const Vec2 low = Vec2(Object().LocalPosition()) + (start + Vec2(-width / 2, line.y)) * scale;
  return Rect::FromMinMax(low, low + Vec2(width, line.height) * scale);
}

Rect AcBattleGuiBuffDebuffPopup::Box() const { return WordsBox(m_twPos->Value()); }

// Over a hero at the view's side, the words stand as far in as the screen's edge would cut them,
// as a used card does, before they keep clear of the rest.
Vec2 AcBattleGuiBuffDebuffPopup::IntoTheScreen(Vec2 start) const {
  const float scale = Object().LocalScale().y;
  if (scale <= 0) return Vec2(0);
  return {ScreenClearance::IntoTheScreen(UiRect::Of(*Object().Parent()), WordsBox(start)) / scale,
          0};
}

bool AcBattleGuiBuffDebuffPopup::IsShown() const {
  return IsActive() && m_LifeTime > 0 && m_containtsRoot->IsActiveSelf();
}

// The words rise a long way over their hero, past its plate and perhaps others: they start as
// near as they can to their place with the whole of their rise clear of every plate, so that no
// name or life is hidden under them, and of the screen's edge, and off the words of the other
// popups, which rise alike, and then off as many of the damage numbers, then of the followed
// hero's outline, then of the lands' markers and last, as a number does, of the HUD's buttons and
// panels, whose marks they would cover, as they can.
Vec2 AcBattleGuiBuffDebuffPopup::MoveClear(Vec2 start) const {
  // Aside, as far as takes the words of a hero just before the followed one beside that hero's
  // body: over seeded bot battles that reach left the fewest texts on the body, on the plates,
  // the numbers and each other (8 battles of 60 s, a text every half second: on the body 132
  // frames at 120, 33 at 240, 85 at 360), and the fewest far up or down.
  constexpr ScreenClearance::Reach kReach{.aside = 240, .asideStep = 20, .lift = 480};
  const UiRect& space = UiRect::Of(*Object().Parent());
  std::vector<Rect> plates = ScreenClearance::BeyondTheScreen(space);
  const TextObstacles obstacles = AskNotice<TextObstaclesShown>({});
  std::ranges::copy(ScreenClearance::FromScreen(space, obstacles.plates),
                    std::back_inserter(plates));
  const std::vector<Rect> markers = ScreenClearance::FromScreen(space, obstacles.markers);
  const std::vector<Rect> hud = ScreenClearance::FromScreen(space, obstacles.hud);
  const std::vector<Rect> numbers = ScreenClearance::FromScreen(space, AskNotice<NumbersShown>({}));
  std::vector<Rect> others;
  for (const SceneObject* sibling : Object().Parent()->Children()) {
    const auto* other = sibling->GetComponent<AcBattleGuiBuffDebuffPopup>();
    if (other && other != this && other->IsActive() && other->m_LifeTime > 0)
      others.push_back(other->WordsBox(other->m_twPos->Value()));
  }
  const std::vector<Rect> followed = ScreenClearance::FollowedOutline(space, *m_transformLink);
  const float scale = Object().LocalScale().y;
  const std::optional<Vec2> move =
      ScreenClearance::NearestClearMove(WordsBox(start), (m_pathEnd - m_pathStart) * scale, plates,
                                        others, kReach, {&numbers, &followed, &markers, &hud});
  return move ? *move / scale : Vec2(0);
}

// After the cameras have moved, so that it stands over its hero where the hero is drawn.
void AcBattleGuiBuffDebuffPopup::OnLateUpdate() { Follow(); }

void AcBattleGuiBuffDebuffPopup::Follow() {
  if (std::exchange(m_followedFrame, Time::FrameCount()) == Time::FrameCount()) return;
  if (m_LifeTime <= 0) return Suspend();
  m_LifeTime -= Time::Delta();
  Place();
}

// Swept along the rest of its rise, so that it does not rise onto the same plate again, where a
// place within reach clears all of it. A hero walking past the view's side, or the camera swinging,
// may take the words farther beyond the edge than that reach: they first slide in, as they would
// have started.
void AcBattleGuiBuffDebuffPopup::GiveWay(const std::vector<Rect>& blocks,
                                         const std::vector<Rect>& settled) {
  const float scale = Object().LocalScale().y;
  if (scale <= 0) return;
  const Vec2 was = m_twPos->Value();
  const Vec2 slide = IntoTheScreen(was);
  const Vec2 now = was + slide;
  const std::optional<Vec2> move = ScreenClearance::GiveWay(
      WordsBox(now), (m_twPos->to - was) * scale, blocks, settled,
      ScreenClearance::FollowedOutline(UiRect::Of(*Object().Parent()), *m_transformLink));
  if (!move && slide == Vec2(0)) return;
  const Vec2 local = slide + move.value_or(Vec2(0)) / scale;
  m_twPos->from += local;
  m_twPos->to += local;
  m_twPos->SetValue(was + local);
}

void AcBattleGuiBuffDebuffPopup::Place() {
  if (!m_transformLink || !m_mainCameraLink) return Suspend();
  const Vec3 hero = m_transformLink->Position();
  bool isInFront = false;
  float depth = 0;
  const Vec2 place = AcBattleUtility::ConvertWorldToGuiPosition(
      hero + m_offset, isInFront, depth, UiRect::Of(*Object().Parent()), *m_mainCameraLink);
  if (!isInFront || AcCloseShotClearance::IsLeftOut(*m_transformLink)) return Suspend();
  Object().SetLocalPosition(Vec3(place, 0));

  const SceneObject& eye = m_mainCameraLink->Object();
  if (AcBattleController::IsARReplay()) Object().SetLocalEulerAngles({0, 0, -eye.EulerAngles().z});
  const float distance = Length(WithY(hero - eye.Position(), 0));
  m_containtsRoot->SetActive(distance < m_invisibleAll);
  const float scale = m_scalingThreshold / std::max(distance, m_scalingThreshold);
  Object().SetLocalScale(Vec3(std::max(scale, m_minScale)));
}

}  // namespace varnex
