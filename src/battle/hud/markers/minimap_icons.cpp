/*
 * Places the minimap's icons and keeps their look in step with the battle. An icon is first given
 * its target through its SetInfo method; after that the map calls UpdatePosition with the view of
 * the frame. The overrides first settle whether the icon shows at all, then let the base class
 * place it, and then add their own turn, colours or gauges. State is read from the target anew
 * each time, so no event is needed when a hero falls or a land changes hands.
 */
#include "battle/hud/markers/minimap_icons.h"

#include <bit>
#include <cstdint>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/watch_notices.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/object/battle_object.h"
#include "battle/stage/land/stage_land.h"
#include "common/game_utility.h"
#include "core/game_enums.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr float kArrowFadeRate = 8;
constexpr float kQuarterTurn = 90;

}  // namespace

// Needs a live target, which the overrides check before they call it. World x and z become the
// map's x and y, and the height is dropped: at a rate of 3, a target at (10, 5, -4) lies at (30,
// -12).
void AcBattleMinimapIcon::UpdatePosition(const MinimapView& view) {
  const Vec3 place = m_targetObj->Position();
  if (!m_rect) m_rect = OwnRect();
  m_rect->SetAnchoredPosition(Vec2(place.x, place.z) * view.rate);
}

void AcBattleMinimapIcon::StandUpright(const MinimapView& view) {
  const float angle = -view.angle;
  // The angles are compared bit by bit, so only exactly the same angle counts as unchanged. The
  // second test notices when something else has turned the icon since.
  if (m_upright && std::bit_cast<uint32_t>(m_upright->angle) == std::bit_cast<uint32_t>(angle) &&
      m_upright->turn == Object().LocalRotation()) {
    return;
  }
  Object().SetLocalEulerAngles({0, 0, angle});
  // The turn is read back from the object, so that the next comparison is with what the object
  // itself reports.
  m_upright = Upright{angle, Object().LocalRotation()};
}

// Anything below 1 HP counts as fallen, and so does a lost target. Callers stop on false, since
// there may be no target to read. As the test runs at each update, a hero who has HP again gets
// the icon back.
bool AcBattleMinimapIcon::ShowWhileAlive(bool isConcealed) const {
  const bool isShown = m_targetObj && m_targetObj->Hp() >= 1 && !isConcealed;
  HudHelpers::Show(this, isShown);
  return isShown;
}

void AcBattleMinimapIconPlayer::Describe(Schema<AcBattleMinimapIconPlayer>& schema) {
  schema.VARNEX_FIELD(m_Icons);
}
VARNEX_COMPONENT(AcBattleMinimapIconPlayer);

void AcBattleMinimapIconPlayer::UpdatePosition(const MinimapView& view) {
  if (!ShowWhileAlive(false)) return;
  AcBattleMinimapIcon::UpdatePosition(view);
  // A heading about the world's vertical axis becomes the opposite turn about the icon's z axis:
  // 90 gives -90. The turn is relative to the map, so the arrow is not stood upright as the faces
  // are.
  Object().SetLocalEulerAngles({0, 0, -m_targetObj->Object().EulerAngles().y});
  for (UiImage* image : m_Icons)
    image->SetAlpha(AcGameUtility::CalcInterpolation(image->Alpha(), 1, kArrowFadeRate,
                                                     AcGameTimer::System().deltaTime()));
}

void AcBattleMinimapIconHero::Describe(Schema<AcBattleMinimapIconHero>& schema) {
  schema.VARNEX_FIELD(m_IconCircle).Required();
  schema.VARNEX_FIELD(m_IconFace).Required();
  schema.VARNEX_FIELD(m_IconRim).Required();
}
VARNEX_COMPONENT(AcBattleMinimapIconHero);

void AcBattleMinimapIconHero::SetInfoHero(const structure::Player& info, AcBattleObject& hero) {
  m_targetObj = hero;
  const bool showsFace = AcBattleController::IsReplayOrSpectate() ||
                         info.groupId == AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  // Both get the colour, though only one of them shows: the rim with a face, the circle without.
  for (UiImage* image : {m_IconCircle, m_IconRim})
    image->SetColor(AcBattleUtility::GetTeamColor(info.groupId));
  HudHelpers::Show(m_IconCircle, !showsFace);
  HudHelpers::Show(m_IconRim, showsFace);
  HudHelpers::Show(m_IconFace, showsFace);
  const std::string picture = HudHelpers::HeroPictureName(info);
  if (showsFace && !picture.empty())
    AcBattleGuiResourceHolder::GetHeroDeckIcon(picture, HudHelpers::Into(m_IconFace));
}

void AcBattleMinimapIconHero::UpdatePosition(const MinimapView& view) {
  const AcBattleHeroControl* own = AcBattleController::GetLocalHeroControl();
  // Only an invisible hero of another team is concealed; allies stay on the map. Without a local
  // hero nobody is concealed.
  const bool isConcealed = m_targetObj && own && m_targetObj->IsInvisible() &&
                           m_targetObj->GroupId() != own->Hero()->GroupId();
  if (!ShowWhileAlive(isConcealed)) return;
  AcBattleMinimapIcon::UpdatePosition(view);
  // The face looks at the player however the map has turned.
  StandUpright(view);
}

void AcBattleMinimapIconHeroZoom::Describe(Schema<AcBattleMinimapIconHeroZoom>& schema) {
  schema.Extends<AcBattleMinimapIconHero>();
  schema.VARNEX_FIELD(m_imgSkillGaugeBase).Required();
  schema.VARNEX_FIELD(m_imgSkillGauge).Required();
  schema.VARNEX_FIELD(m_imgHpGauge).Required();
  schema.VARNEX_OPERATION(OnSelected);
}
VARNEX_COMPONENT(AcBattleMinimapIconHeroZoom);

void AcBattleMinimapIconHeroZoom::SetInfoHero(const structure::Player& info, AcBattleObject& hero) {
  AcBattleMinimapIconHero::SetInfoHero(info, hero);
  m_playerGroupId = info.groupId;
  m_playerGroupIndex = info.groupIndex;
  for (UiImage* gauge : {m_imgHpGauge, m_imgSkillGauge})
    gauge->SetColor(AcBattleUtility::GetTeamColor(info.groupId));
  m_imgSkillGaugeBase->SetColor(AcBattleUtility::GetTeamUINameColor(info.groupId));
}

void AcBattleMinimapIconHeroZoom::UpdatePosition(const MinimapView& view) {
  AcBattleMinimapIconHero::UpdatePosition(view);
  // The base class may have hidden the icon and returned early without saying so, hence a check of
  // its own. A fallen hero's gauges are still brought up to date.
  if (!m_targetObj) return;
  m_imgHpGauge->SetFillAmount(m_targetObj->GetRatioHp());
  // The target's id serves as the user id. If no player is found, the gauge keeps its last fill.
  if (const auto player = AcBattlePlayerManager::GetBattlePlayerByUserId(m_targetObj->Id()))
    m_imgSkillGauge->SetFillAmount(player->BattlePlayerSkillGauge()->GetFillRatio());
}

void AcBattleMinimapIconHeroZoom::OnSelected() const {
  // Both stay 0 until SetInfoHero has run, so a tap before that raises nothing.
  if (m_playerGroupId == 0 || m_playerGroupIndex == 0) return;
  RaiseNotice<WatchedPlayerPicked>(m_playerGroupId, m_playerGroupIndex);
}

void AcBattleMinimapIconLand::Describe(Schema<AcBattleMinimapIconLand>& schema) {
  schema.VARNEX_FIELD(m_IconNumber).Required();
  schema.VARNEX_FIELD(m_AreaMask).Required();
  schema.VARNEX_FIELD(m_Warning).Required();
  schema.VARNEX_FIELD(m_NumberSprites);
  schema.VARNEX_FIELD(m_twGroup);
}
VARNEX_COMPONENT(AcBattleMinimapIconLand);

void AcBattleMinimapIconLand::SetInfoLand(AcStageLand& land, int groupId) {
  m_targetObj = land;
  m_targetLand = land;
  // Index ids count from 1 and the sprites from 0: id 1 takes the first sprite. An id outside the
  // list leaves the image as it was.
  const int letter = AcBattleUtility::GetLandIndexId(land.LandId()) - 1;
  if (letter >= 0 && letter < std::ssize(m_NumberSprites))
    m_IconNumber->SetSprite(m_NumberSprites[letter]);
  // Upright on the team's own map; from then on it turns with the map.
  const bool isBlue = GroupArg(groupId).Is(EGroupId::Blue);
  Object().SetLocalEulerAngles({0, 0, isBlue ? -kQuarterTurn : kQuarterTurn});
}

void AcBattleMinimapIconLand::UpdatePosition(const MinimapView& view) {
  if (!m_targetLand) return HudHelpers::Show(this, false);
  AcBattleMinimapIcon::UpdatePosition(view);
  const AcStageLand& land = *m_targetLand;
  for (UiImage* image : {m_IconNumber, m_AreaMask})
    HudHelpers::Tint(image, AcBattleUtility::GetTeamColor(land.GroupId()));
  // AreaSize counts from the centre, so the mask is twice as wide: an area of 5 at a rate of 3
  // makes it 30 across.
  m_AreaMask->OwnRect().SetSize(2 * land.AreaSize() * view.rate);

  // Taking a land that nobody owns gives no warning.
  const bool isAttacked = land.IsCapturing() && !GroupArg(land.GroupId()).Is(EGroupId::Free);
  // This must come before the warning is shown: while it is still inactive, the attack has only
  // just begun, and the tween starts once. After Show the test could not tell the first frame from
  // later ones.
  if (isAttacked && !m_Warning->Object().IsActiveSelf()) m_twGroup.Play(true);
  HudHelpers::Show(m_Warning, isAttacked);
  if (isAttacked)
    HudHelpers::Tint(m_Warning, AcBattleUtility::GetTeamColor(land.CapturingGroupId()));
}

}  // namespace varnex
