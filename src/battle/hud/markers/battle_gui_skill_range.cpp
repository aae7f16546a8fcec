/*
 * Shows the ground area of the newest open skill range and turns it toward the player's target.
 * Opening a range goes through Push, which files it in rangeItems and redraws; Draw switches both
 * images off and DrawItem lays the last entry out on one of them. Closing a range redraws too, so
 * the one opened before it comes back. Between redraws OnLateUpdate rotates the root for the fan
 * and box shapes.
 */
#include "battle/hud/markers/battle_gui_skill_range.h"

#include "battle/players/battle_player.h"
#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/object/battle_object.h"
#include "common/game_define.h"
#include "core/time/game_timer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/card/card_skill_table.h"

namespace varnex {
namespace {

// A rate per second: a frame of 0.025 s covers 8 * 0.025 = 0.2 of the turn still left, and one of
// 0.125 s or longer covers all of it.
constexpr float ROT_INTER = 8;
constexpr float kFullTurn = 360;
constexpr std::array kSkillsWithoutRange{5130, 5300};

// Fan and CircleAhead are drawn with the circle image, Box and BoxAhead with the box image.
enum class Outline { None, Fan, Box, CircleAhead, BoxAhead };

// The hundreds are the same shapes, aimed at allies.
Outline OutlineOf(int shape) {
  switch (shape) {
    case AcGameDefine::AREA_FAN:
    case 100: return Outline::Fan;
    case AcGameDefine::AREA_SQUARE:
    case 110: return Outline::Box;
    case AcGameDefine::AREA_CIRCLE:
    case 120: return Outline::CircleAhead;
    case AcGameDefine::AREA_SQUARE_OFFSET: return Outline::BoxAhead;
    default: return Outline::None;
  }
}

// Hero skills go straight ahead.
bool IsFixedDirection(int id) { return id >= 5000 && id <= 5490 && id % 10 == 0; }

UiImage* ImageBelow(const SceneObject* root, std::string_view name) {
  const SceneObject* object = root ? root->FindDescendant(name) : nullptr;
  return object ? object->GetComponent<UiImage>() : nullptr;
}

// Sets turn and fill on each call, because fans and whole circles share one image and would keep
// the last shape's values. A fan of 90 degrees is filled to 0.25 and turned by 45, to lie evenly
// about straight ahead.
void Place(UiImage& image, const Vec3& position, const Vec3& scale, float openAngle = kFullTurn) {
  image.Object().SetLocalPosition(position);
  image.Object().SetLocalScale(scale);
  image.Object().SetLocalEulerAngles({0, 0, openAngle < kFullTurn ? openAngle / 2 : 0});
  image.SetFillAmount(openAngle / kFullTurn);
  image.SetEnabled(true);
}

}  // namespace

void AcBattleGuiSkillRange::_onAwake() {
  m_goRoot = Object().FindDescendant("Area");
  m_imgRangeCircle = ImageBelow(m_goRoot, "ImageCircle");
  m_imgRangeBox = ImageBelow(m_goRoot, "ImageBox");
  // Hides the root while nothing is open, and shows a range pushed before the images were found.
  Draw();
}

bool AcBattleGuiSkillRange::IsRangeNotNeedSkill(int id) {
  return std::ranges::count(kSkillsWithoutRange, id) > 0;
}

void AcBattleGuiSkillRange::Open(int id, const Ptr<AcSkillParamGrowth>& skill) {
  // An invalid skill leaves the stack as it was, an older range of this id included.
  if (!skill || !skill->IsValid()) return;
  const auto& record = skill->SkillParamLink();
  Open(id, record->area_shape, skill->AreaRange(), record->area_param2, record->area_param3);
}

void AcBattleGuiSkillRange::Open(int id, int shape, float range, float param2, float param3) {
  if (!IsRangeNotNeedSkill(id)) Push({id, shape, range, param2, param3});
}

void AcBattleGuiSkillRange::OpenCircle(int id, float range, const Vec3& position) {
  Push({.Id = id, .AreaRange = range, .Position = position});
}

void AcBattleGuiSkillRange::Push(const SkillRangeItem& item) {
  // Moves a reopened id to the top: with 7 and 9 open, opening 7 again leaves 9, 7 and draws 7.
  std::erase_if(rangeItems, [&](const SkillRangeItem& open) { return open.Id == item.Id; });
  rangeItems.push_back(item);
  Draw();
}

void AcBattleGuiSkillRange::Close(int id) {
  if (std::erase_if(rangeItems,
                    [id](const SkillRangeItem& open) { return id < 0 || open.Id == id; }) > 0)
    Draw();
}

void AcBattleGuiSkillRange::Draw() {
  if (!m_imgRangeCircle || !m_imgRangeBox) return;
  m_imgRangeCircle->SetEnabled(false);
  m_imgRangeBox->SetEnabled(false);
  m_goRoot->SetActive(!rangeItems.empty());
  if (rangeItems.empty()) {
    // Cleared only once nothing is open, so a switch between stacked ranges still turns smoothly.
    m_hasTurned = false;
  } else {
    DrawItem(rangeItems.back());
  }
}

void AcBattleGuiSkillRange::DrawItem(const SkillRangeItem& item) const {
  const Vec3 disc(2 * item.AreaRange);
  const Vec3 box(item.AreaParam2, item.AreaRange, 1);
  const Outline outline = OutlineOf(item.AreaShape);
  // OnLateUpdate does not turn CircleAhead, so a turn left by an earlier fan or box is cleared
  // here.
  if (item.Position || outline == Outline::CircleAhead) m_goRoot->SetLocalRotation(kNoRotation);
  if (item.Position) return Place(*m_imgRangeCircle, *item.Position, disc);
  switch (outline) {
    case Outline::Fan: return Place(*m_imgRangeCircle, kZero, disc, item.AreaParam2);
    case Outline::CircleAhead: return Place(*m_imgRangeCircle, kUp * item.AreaParam3, disc);
    case Outline::Box: return Place(*m_imgRangeBox, kUp * (item.AreaRange / 2), box);
    case Outline::BoxAhead:
      // With AreaRange 4 and AreaParam3 1 the centre lies 3 ahead, where that of a plain Box lies
      // 2 ahead.
      return Place(*m_imgRangeBox, kUp * (item.AreaRange / 2 + item.AreaParam3), box);
    case Outline::None: return;
  }
}

void AcBattleGuiSkillRange::OnLateUpdate() {
  if (rangeItems.empty() || !m_goRoot || !m_battlePlayerLink) return;
  const Outline outline = OutlineOf(rangeItems.back().AreaShape);
  if (outline == Outline::None || outline == Outline::CircleAhead) return;

  const AcBattleObject* target = m_battlePlayerLink->GetSkillTargetBattleObject();
  if (!target) target = m_battlePlayerLink->GetTargetBattleObject();
  // The first turn finds the flag false and takes the whole way at once. The early returns come
  // before it, so shapes that are not turned do not use up this snap.
  const float share = std::exchange(m_hasTurned, true)
                          ? std::min(1.0f, ROT_INTER * AcGameTimer::System().deltaTime())
                          : 1;
  if (!target || IsFixedDirection(rangeItems.back().Id)) {
    m_goRoot->SetLocalRotation(Slerp(m_goRoot->LocalRotation(), kNoRotation, share));
  } else {
    // Dropping the height difference keeps the area level when the target stands higher or lower.
    const Quat wanted = LookRotation(WithY(target->Position() - m_goRoot->Position(), 0));
    m_goRoot->SetRotation(Slerp(m_goRoot->Rotation(), wanted, share));
  }
}

namespace {

// Each hero's body carries its range display.
const bool kHearsNotices = HearNotice(&BattleNotices::heroBodyMade,
                                      [](const Ptr<AcBattlePlayer>& player, SceneObject& body) {
                                        auto& range = body.AddComponent<AcBattleGuiSkillRange>();
                                        range.SetBattlePlayer(player);
                                        player->SetGuiSkillRange(range);
                                      });

}  // namespace

}  // namespace varnex
