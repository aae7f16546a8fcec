/*
 * Fills and updates the plate that shows a hero's name, health, level and card attribute.
 * SetupBattlePlayer links the player and starts Build, which writes the slower-changing parts;
 * UpdatePlate then refreshes life and position and starts Build again when the card slot or the
 * hero's level differs from what Build last recorded. Since m_build tells whether a build is under
 * way, only one is started from there at a time. The camera mode decides between the overhead
 * layout and the one that follows the hero.
 */
#include "battle/hud/plates/battle_gui_player_name.h"

#include "app/audio/audio_manager.h"
#include "app/presentation/enume_ext.h"
#include "assets/presentation/ac_color_define.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/battle_utility.h"
#include "core/game_enums.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Battle = AcBattleController;
using Sprites = AcBattleGuiResourceHolder;

// The plate changes when the icon that flies from the card arrives.
constexpr float kCardChangeDelay = 0.8f;

}  // namespace

void AcBattleGuiPlayerName::Describe(Schema<AcBattleGuiPlayerName>& schema) {
  schema.Extends<HeroPlateBase>();
  schema.VARNEX_FIELD(m_imgAttributeType).Required();
  schema.VARNEX_FIELD(m_txtNames);
  schema.VARNEX_FIELD(m_imgNameBases);
  schema.VARNEX_FIELD(m_imgDeamonIcons);
  schema.VARNEX_FIELD(m_txtStarCount).Required();
  schema.VARNEX_FIELD(m_twScale).Required();
  schema.VARNEX_FIELD(m_goListLive);
  schema.VARNEX_FIELD(m_goListDeath);
  schema.VARNEX_FIELD(m_imageSuspendPenaltyDeath);
  schema.VARNEX_FIELD(m_imgPlayerIcon);
  schema.VARNEX_FIELD(m_imgRankIcon);
}
VARNEX_COMPONENT(AcBattleGuiPlayerName);

void AcBattleGuiPlayerName::SetupBattlePlayer(const Ptr<AcBattlePlayer>& player, int ownGroupId,
                                              int ownCardLevelTotal,
                                              const PlateSettings& settings) {
  // The link has to be set first, as the rival mark and Build both read the player through it.
  m_battlePlayerLink = player;
  m_settings = settings;
  if (const AcBattleHeroParam* param = player->HeroControlLink()->HeroParam())
    m_posOffsetPlayer = param->m_guiNamePosOffset;
  SelectLayout(false);
  // Only an opponent in a battle that the player takes part in can be marked. The lead is the
  // opponent's card levels less the player's own: 60 against 50 passes 10 to IsRivalLead.
  ShowRivalMark(!Battle::IsReplayOrSpectate() && !player->IsGroupId(ownGroupId) &&
                HudHelpers::IsRivalLead(player->GetCardLevelTotal() - ownCardLevelTotal));

  // A player without user data keeps the icons as they are, and the rest of the setup goes on.
  if (const Ptr<structure::User>& user = player->PlayerInfoLink()->user) {
    Sprites::GetIcon(AcMasterDataExItemIcon::Path(user->iconNo), HudHelpers::Into(m_imgPlayerIcon));
    Sprites::GetIcon(EnumeExt::RankPath(user->battleRank), HudHelpers::Into(m_imgRankIcon));
  }
  Sprites::GetIcon("Icon/ui_icon_SuspendDeath", HudHelpers::Into(m_imageSuspendPenaltyDeath));
  m_build = StartRoutine(Build(0));
}

void AcBattleGuiPlayerName::ShowRivalMark(bool isRival) const {
  for (UiImage* mark : m_imgDeamonIcons) {
    HudHelpers::Show(mark, isRival);
    // A hidden mark needs neither colour nor picture, so both are skipped.
    if (!isRival) continue;
    mark->SetColor(
        AcColorDefine::GetTeamSideColorIcon(static_cast<EGroupId>(m_battlePlayerLink->GroupId())));
    Sprites::GetDeamonIcon("ui_icon_DemonMark", HudHelpers::Into(mark));
  }
}

void AcBattleGuiPlayerName::RefreshName() const {
  for (UiText* text : m_txtNames) text->SetText(m_battlePlayerLink->GetName());
}

// False while the player has no hero, so an id is never compared against a missing one.
bool AcBattleGuiPlayerName::IsTargetHero(int objectId) const {
  return m_battlePlayerLink && m_battlePlayerLink->HeroLink() &&
         m_battlePlayerLink->HeroLink()->Id() == objectId;
}

SceneObject& AcBattleGuiPlayerName::GetAttributeIconTransform() const {
  return m_imgAttributeType->Object();
}

// Everything is read after the wait, so the plate shows the player as it is then and not as it was
// when the change was noticed.
Routine AcBattleGuiPlayerName::Build(float delay) {
  co_await Seconds(delay);
  const AcBattlePlayer& player = *m_battlePlayerLink;
  RefreshName();
  m_imgHp->SetColor(AcBattleUtility::GetTeamColor(player.GroupId()));
  for (UiImage* base : m_imgNameBases)
    base->SetColor(AcBattleUtility::GetTeamUINameColor(player.GroupId()));
  // Recorded only now, together with what is shown. If the slot goes from 1 to 2 and on to 3
  // within the 0.8 seconds, this stores 3, and the one build covers both changes.
  m_lastEquipCardSlotNo = player.GetCurrentEquipCardSlotNo();
  m_lastHeroLevel = player.GetHeroLevel();
  m_txtStarCount->SetText(std::to_string(m_lastHeroLevel));
  // With no card equipped there is no attribute to show, so the icon, its animation and the sound
  // are left out.
  if (player.BattleHeroReal()->EquipCardRealLink()) ShowEquipment();
}

void AcBattleGuiPlayerName::ShowEquipment() const {
  const EAttributeType attribute = m_battlePlayerLink->BattleHeroReal()->GetCurrentAttributeType();
  m_imgAttributeType->SetColor(AcColorDefine::GetColorAttribute(attribute));
  Sprites::GetCardAtrributeSprite(attribute, HudHelpers::Into(m_imgAttributeType));
  m_twScale->PlayForward();
  // Only the player's own plate and that of its current target make a sound, each a different one;
  // the other plates change silently.
  if (IsOwner()) {
    AcAudioManager::PlaySe("se_ui_card_change00");
  } else if (IsTargetHero(AcBattlePlayerManager::GetBattlePlayerOwnerTargetObjectId())) {
    AcAudioManager::PlaySe("se_ui_card_change01");
  }
}

void AcBattleGuiPlayerName::UpdatePlate(const AcBattleHero& hero, const Camera& camera) {
  // While a build waits, the recorded slot is still the old one, so watching on would start
  // another build each frame. A change that comes while the hero is dead is picked up once it has
  // health again, because the recorded values stay.
  if (!m_build.IsRunning() && hero.Hp() > 0) WatchCardAndLevel();
  ShowLife(hero);
  HudHelpers::Show(m_imgAttributeType, ShowsAttribute(hero));
  if (Battle::GetCameraMode() == EBattleCameraMode::Overhead) return ShowFromAbove(hero, camera);
  Follow(hero.Position(), camera);
}

// The card is tested first, so when card and level change together a single delayed build shows
// both, and the level waits for the card.
void AcBattleGuiPlayerName::WatchCardAndLevel() {
  if (m_battlePlayerLink->GetCurrentEquipCardSlotNo() != m_lastEquipCardSlotNo) {
    m_build = StartRoutine(Build(kCardChangeDelay));
  } else if (m_battlePlayerLink->GetHeroLevel() != m_lastHeroLevel) {
    m_build = StartRoutine(Build(0));
  }
}

// The live and dead objects are switched as opposites on each update, so a revived hero gets its
// normal plate back with no separate call. The penalty icon needs both death and that cause.
void AcBattleGuiPlayerName::ShowLife(const AcBattleHero& hero) const {
  const bool isAlive = hero.GetRatioHp() > 0;
  m_imgHp->SetFillAmount(hero.GetRatioHp());
  HudHelpers::ShowAll(m_goListLive, isAlive);
  HudHelpers::ShowAll(m_goListDeath, !isAlive);
  HudHelpers::Show(m_imageSuspendPenaltyDeath,
                   !isAlive && HudHelpers::DiedOfSuspendPenalty(*m_battlePlayerLink));
}

void AcBattleGuiPlayerName::ShowFromAbove(const AcBattleHero& hero, const Camera& camera) {
  // The plate is moved and scaled before the test against the HUD, which measures the boxes where
  // they now stand. The test asks whether the parts below the root are active, not the root
  // itself, so a plate hidden in one frame can show again in a later one.
  Project(*m_containtsRoot, hero.Position(), camera, m_settings.m_posOffsetOverhead);
  m_containtsRoot->SetLocalScale(m_settings.m_scaleOverhead);
  HudHelpers::Show(m_containtsRoot, IsClearOfHud(*m_containtsRoot));
  HudHelpers::Show(m_containtsRoot2, false);
}

// Behind a hero, the player learns only that hero's attribute and its target's.
bool AcBattleGuiPlayerName::ShowsAttribute(const AcBattleHero& hero) const {
  const EBattleCameraMode mode = Battle::GetCameraMode();
  // Only the mode behind a hero goes on to the tests below; overhead hides the icon, and the
  // remaining modes show it for everyone.
  if (mode != EBattleCameraMode::Player) return mode != EBattleCameraMode::Overhead;
  if (IsOwner()) return true;
  // In a replay or as a spectator, the hero that the camera follows counts like the player's own.
  if (Battle::IsReplayOrSpectate() &&
      Battle::IsPlayerCameraOwner(m_battlePlayerLink->HeroControlLink()))
    return true;
  return AcBattlePlayerManager::GetBattlePlayerOwner()->GetTargetBattleObject() == &hero;
}

}  // namespace varnex
