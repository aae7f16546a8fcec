/*
 * Plays the hero skill banner. The heroSkillCutIn notice reaches the manager's Play, which stops
 * the banners in its pair and then plays the pair for the given player. The banner's _onPlay
 * updates the cut-in camera's render texture, tints the thunder, tells the battle controller that
 * the cut-in begins and shows the camera's picture. When its tween group ends, the controller is
 * told that the cut-in is over.
 */
#include "battle/hud/notices/battle_gui_cut_in_hero_skill_manager.h"

#include "assets/ui/tween_list.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/camera/cutin_player_camera.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {
namespace {

// A banner with the picture of the camera that films the hero.
class AcBattleGuiCutInHeroSkill final : public AcBattleGuiCutInBase {
 public:
  static void Describe(Schema<AcBattleGuiCutInHeroSkill>& schema);

 private:
  void _onStart() override {
    m_twGroup.RegistTweenListEndCallback(this, AcBattleController::EndSpecialAttackCutin);
  }

  void _onPlay(const CRequest& request) override {
    // Without a link, a play searches for the camera, inactive objects included, and later plays
    // reuse what it found. With no camera the banner still plays and keeps the sprite it had.
    if (!cutInCamera) cutInCamera = FindComponent<AcCutinPlayerCamera>(Inactive::Include);
    if (cutInCamera) cutInCamera->TryUpdateRenderTexture();
    m_imgThunder->SetColor(m_colThunder.Of(*request.BattlePlayerLink));
    AcBattleController::BeginSpecialAttackCutin(request.BattlePlayerLink);
    if (cutInCamera) m_imgHero->SetSprite(cutInCamera->RenderTexture());
  }

  Ref<UiImage> m_imgThunder;
  Ref<UiImage> m_imgHero;
  Ref<AcCutinPlayerCamera> cutInCamera;
  HudTeamColors m_colThunder;
};

}  // namespace

void AcBattleGuiCutInHeroSkill::Describe(Schema<AcBattleGuiCutInHeroSkill>& schema) {
  schema.Extends<AcBattleGuiCutInBase>();
  schema.VARNEX_FIELD(m_imgThunder).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(cutInCamera);
  schema.VARNEX_FIELD(m_colThunder);
}
VARNEX_COMPONENT(AcBattleGuiCutInHeroSkill);

void AcBattleGuiCutInHeroSkillManager::Describe(Schema<AcBattleGuiCutInHeroSkillManager>& schema) {
  schema.VARNEX_FIELD(m_banners);
}
VARNEX_COMPONENT(AcBattleGuiCutInHeroSkillManager);

void AcBattleGuiCutInHeroSkillManager::Play(const Ptr<AcBattlePlayer>& player) {
  // A null player is turned away here because _onPlay dereferences the link without a check of its
  // own.
  if (!IsValid() || !player) return;
  const HudCutInPair& banners = Instance()->m_banners;
  for (AcBattleGuiCutInBase* banner : banners.m_cutinList) banner->Stop();
  banners.Play({player});
}

namespace {

const bool kHearsNotices = HearNotice(
    &BattleNotices::heroSkillCutIn,
    [](const Ptr<AcBattlePlayer>& player) { AcBattleGuiCutInHeroSkillManager::Play(player); });

}  // namespace

}  // namespace varnex
