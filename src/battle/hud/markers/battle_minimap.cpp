/*
 * Sets up the minimap, then turns and scales it in every update. SetupStageIcon takes the stage's
 * scale, base angle and pictures and makes the land icons, while heroes are added one by one. All
 * icons land in m_iconList, and OnUpdate hands each of them the same MinimapView. Nothing moves
 * until SetPivotTransform has given a position pivot.
 */
#include "battle/hud/markers/battle_minimap.h"

#include "app/config_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/markers/minimap_icons.h"
#include "battle/rules/object/battle_object.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/minimap_info.h"
#include "battle/stage/stage_manager.h"
#include "common/game_utility.h"
#include "core/game_enums.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kTurnRate = 8;
// Where the pictures for the zoom map begin.
constexpr size_t kFirstZoomPicture = 2;

}  // namespace

void AcBattleMinimap::Describe(Schema<AcBattleMinimap>& schema) {
  schema.VARNEX_FIELD(m_pfbHeroIcon).Required();
  schema.VARNEX_FIELD(m_pfbLandIcon).Required();
  schema.VARNEX_FIELD(m_pfbPlayerIcon).Required();
  schema.VARNEX_FIELD(m_stageMapImages);
  schema.VARNEX_FIELD(m_transMapPivot).Required();
  schema.VARNEX_FIELD(m_transLandRoot).Required();
  schema.VARNEX_FIELD(m_transHeroRoot).Required();
  schema.VARNEX_FIELD(m_hideTweener);
  schema.VARNEX_FIELD(m_isZoom);
}
VARNEX_COMPONENT(AcBattleMinimap);

void AcBattleMinimap::SetPivotTransform(const Ref<SceneObject>& position,
                                        const Ref<SceneObject>& rotation) {
  m_transPositionPivot = position;
  m_transRotationPivot = rotation;
}

// The stage's own angle is blue's view, and any other team gets it turned by half. The branch
// keeps the result within 0 to 360: 90 becomes 270, and 270 becomes 90.
float AcBattleMinimap::MapBaseRotY() const {
  if (GroupArg(m_groupId).Is(EGroupId::Blue)) return m_baseRotY;
  return m_baseRotY < kHalfTurn ? m_baseRotY + kHalfTurn : m_baseRotY - kHalfTurn;
}

template <class Icon>
Icon& AcBattleMinimap::CreateIcon(const Icon& original, SceneObject* parent) {
  Icon& icon = Instantiate(original, parent);
  m_iconList.emplace_back(icon);
  return icon;
}

void AcBattleMinimap::SetupStageIcon(const Ref<AcStageManager>& stage, int groupId) {
  m_groupId = groupId;
  const MinimapInfo* info = stage ? stage->GetMinimapInfo() : nullptr;
  if (!info) return;
  m_miniMapRate = info->rate;
  m_baseRotY = info->rot;
  // Set outright, so that the map does not swing in from 0. MapBaseRotY reads m_groupId and
  // m_baseRotY, which must be set before this.
  m_angle = MapBaseRotY();
  if (!info->minimap.empty()) ShowPictures(*info);
  m_transMapPivot->SetPivot(info->pivot);
  for (AcStageLand* land : stage->GetLandPointList())
    CreateIcon(*m_pfbLandIcon, m_transLandRoot).SetInfoLand(*land, groupId);
}

void AcBattleMinimap::ShowPictures(const MinimapInfo& info) const {
  for (size_t i = 0; i < m_stageMapImages.size(); ++i) {
    // With four pictures, images 0 and 1 of the zoom map take pictures 2 and 3. With three, image
    // 1 finds no picture 3 and falls back on picture 1.
    const bool hasZoomPicture = m_isZoom && i + kFirstZoomPicture < info.minimap.size();
    HudHelpers::Show(m_stageMapImages[i], i < info.minimap.size());
    if (i < info.minimap.size())
      m_stageMapImages[i]->SetSprite(info.minimap[hasZoomPicture ? i + kFirstZoomPicture : i]);
  }
}

void AcBattleMinimap::SetupPlayerIcon(const Ptr<structure::Player>& /*info*/,
                                      const Ref<AcBattleHeroControl>& hero) {
  CreateIcon(*m_pfbPlayerIcon, m_transHeroRoot).SetInfoPlayer(*hero->Hero());
}

void AcBattleMinimap::AddHeroIcon(const Ptr<structure::Player>& info,
                                  const Ref<AcBattleHeroControl>& hero) {
  AcBattleMinimapIconHero& icon = CreateIcon(*m_pfbHeroIcon, m_transHeroRoot);
  icon.SetInfoHero(*info, *hero->Hero());
  // The own arrow stays on top.
  icon.Object().SetAsFirstSibling();
}

void AcBattleMinimap::RemoveIcon(const Ref<AcBattleObject>& object) {
  // Object and entry go in the same pass, because OnUpdate calls every entry of the list without a
  // check.
  std::erase_if(m_iconList, [&](const AcBattleMinimapIcon* icon) {
    if (icon->Target() != object.Get()) return false;
    Destroy(&icon->Object());
    return true;
  });
}

void AcBattleMinimap::Show(bool isShown) {
  m_isShow = isShown;
  if (m_hideTweener) m_hideTweener->Play(DirectionOf(isShown));
}

void AcBattleMinimap::SetInitialPos(float x, float y, float /*z*/) {
  if (auto* rect = GetComponent<UiRect>()) rect->SetAnchoredPosition({x, y});
}

void AcBattleMinimap::OnUpdate() {
  // The position pivot is only a switch here; its place is not read.
  if (!m_transPositionPivot) return;
  const bool followsCamera = AcConfigParam::IsMinimapRotate() && m_transRotationPivot;
  const float wanted = followsCamera ? m_transRotationPivot->EulerAngles().y : MapBaseRotY();
  // The goal is the present angle plus the turn still to make, so that the map goes the short way
  // round: from 350 to 10 it heads for 370. m_angle may thus leave the range 0 to 360.
  m_angle = AcGameUtility::CalcInterpolation(m_angle, m_angle + DeltaAngle(m_angle, wanted),
                                             kTurnRate, AcGameTimer::System().deltaTime());
  m_transMapPivot->Object().SetLocalEulerAngles({0, 0, m_angle});

  // Built after the turn, so that upright icons cancel the angle the pivot has now. A rate of 0.02
  // on a map 300 wide gives 3 canvas units for a world unit.
  const MinimapView view{m_miniMapRate * m_transMapPivot->Size() / 2.0f, m_angle};
  for (AcBattleMinimapIcon* icon : m_iconList) icon->UpdatePosition(view);
}

}  // namespace varnex
