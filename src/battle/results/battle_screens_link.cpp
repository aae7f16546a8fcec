/*
 * Implements the IBattleScreens interface with one stateless object that passes each call on to
 * the static methods of the HUD, chat, watch and result classes. The battle rules therefore need
 * to know only the interface, while the includes of the concrete screens stay here. The object
 * registers itself while static data is initialised. Most calls are plain forwards; the others
 * pair two managers that have to change together, fix arguments the battle has no say in, or check
 * that an overlay exists.
 */
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/battle_gui_utility.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/markers/battle_gui_damage_direction_manager.h"
#include "battle/hud/markers/battle_gui_player_damage_manager.h"
#include "battle/hud/markers/battle_gui_skill_range.h"
#include "battle/hud/notices/battle_gui_cut_in_death_manager.h"
#include "battle/hud/notices/battle_gui_cut_in_hero_skill_manager.h"
#include "battle/hud/notices/battle_gui_level_up_manager.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/hud/panels/battle_gui_ally_hero_manager.h"
#include "battle/hud/panels/battle_gui_kill_player_info_manager.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/players/battle_player.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/results/battle_gui_battle_watch_ar.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/results/battle_gui_jubb_chat_message_manager.h"
#include "battle/results/battle_gui_result_info.h"
#include "battle/rules/battle_screens.h"
#include "engine/scene/scene_object.h"

namespace varnex {
namespace {

// Hands what the battle tells the screens to the HUD, the chat, the watch overlays and the
// results. It is here, above the HUD, as it reaches the overlays too.
class BattleScreensLink final : public IBattleScreens {
 public:
  void SetDeckOwner(const Ref<AcBattleHeroControl>& hero) override {
    AcBattleGuiFooter::SetDeckOwner(hero);
  }

  // Slides the footer under the camera type. SlideFooterInForCamera gives the same type, so the
  // two calls belong together and should keep matching.
  void SlideFooterOutForCamera() override {
    AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_CAMERA);
  }

  void SlideFooterInForCamera() override {
    AcBattleGuiFooter::SlideIn(AcBattleGuiFooter::SLIDE_OUT_TYPE_CAMERA);
  }

  // Asks without a type, so the answer does not tell a slide made for the camera from another one.
  bool IsFooterSlidOut() const override { return AcBattleGuiFooter::IsSlideOut(); }

  // Player plates and land plates belong to separate managers, so both are switched here to keep
  // them in step.
  void ShowNamePlates(bool isShown) override {
    AcBattleGuiPlayerNameManager::SetIsShow(isShown);
    AcBattleGuiStageLandNameManager::SetIsVisible(isShown);
  }

  void StartWaitGameStart() override { AcBattleGuiController::StartWaitGameStart(); }
  float DelayWinLoseOpen() const override { return AcBattleGuiController::GetDelayWinLoseOpen(); }
  void ClearCutInSprite() override { AcBattleGuiResourceHolder::ClearCutInSprite(); }

  void PlayHeroSkillCutIn(const Ptr<AcBattlePlayer>& player) override {
    AcBattleGuiCutInHeroSkillManager::Play(player);
  }

  // The triggers and the stamp window are separate panels. Hiding the triggers does not close a
  // window that is already open, so it needs its own call.
  void CloseChat() override {
    AcBattleGuiChatManager::SetIsShowTriggerAll(false);
    AcBattleGuiChatManager::CloseStampWindow();
  }

  // The last argument says that the remark does not come from the stamp window.
  // AcBattleGuiChat::Remark, which takes the same four values, shows such a remark even while the
  // window is shut.
  void Remark(const std::string& text, int userId) override {
    AcBattleGuiChatManager::Remark(text, true, userId, false);
  }

  void SetChatColorPink() override { AcBattleGuiJubbChatMessageManager::SetChatColorPink(); }

  void SetChatColorOrange(float randomIconRate) override {
    AcBattleGuiJubbChatMessageManager::SetChatColorOrange();
    AcBattleGuiJubbChatMessageManager::SetRandomIconRate(randomIconRate);
  }

  AcBattleMinimap* WatchZoomMap() override { return AcBattleGuiBattleWatch::ZoomMap(); }

  // Prepares tab 0 without opening the window. The group decides the icon colour of the phrases
  // that are not greetings.
  void SetupOwnChat(int groupId) override {
    AcBattleGuiChatManager::InitializeChatElement(0, groupId);
    AcBattleGuiChatManager::SetupElementCooldownTime();
  }

  void RegisterNamePlate(const Ptr<AcBattlePlayer>& player, int ownGroupId,
                         int ownCardLevelTotal) override {
    AcBattleGuiPlayerNameManager::RegistBattlePlayer(player, ownGroupId, ownCardLevelTotal);
  }

  void UnregisterNamePlate(const Ptr<AcBattlePlayer>& player) override {
    AcBattleGuiPlayerNameManager::UnregistBattlePlayer(player);
  }

  void RegisterAllyHero(const Ptr<AcBattlePlayer>& player, int ownGroupId) override {
    AcBattleGuiAllyHeroManager::RegistPlayer(player, ownGroupId);
  }

  // Links both ways: the range learns its player before the player is given the range, so whoever
  // reaches it through the player finds it bound. Each call adds another component to the body, so
  // call it once per body. The player must not be null.
  void AttachSkillRange(const Ptr<AcBattlePlayer>& player, SceneObject& body) override {
    auto& range = body.AddComponent<AcBattleGuiSkillRange>();
    range.SetBattlePlayer(player);
    player->SetGuiSkillRange(range);
  }

  void RegisterTrunkPlate(const Ptr<AcHeroActionTrunkControl>& control, AcHeroActionTrunk& trunk,
                          int ownerGroupId, int ownerPlayerId) override {
    AcBattleGuiPlayerNameManager::RegistTrunk(control, trunk, ownerGroupId, ownerPlayerId);
  }

  // The trunk alone identifies the plate here, so it has to be the same trunk that was given to
  // RegisterTrunkPlate.
  void UnregisterTrunkPlate(const AcHeroActionTrunk& trunk) override {
    AcBattleGuiPlayerNameManager::UnregistTrunk(trunk);
  }

  // Passes everything on in the same order. Five flags stand side by side and numbers convert to
  // bool without an error, so a swapped argument would still compile; change this signature and
  // the one of EmitDamage together.
  void ShowDamage(SceneObject* node, int damage, float calcPower, float basePower, bool isWeak,
                  bool isOwner, bool isHero, bool isHeal, bool overrideOffset,
                  const Vec3& offset) override {
    AcBattleGuiPlayerDamageManager::EmitDamage(node, damage, calcPower, basePower, isWeak, isOwner,
                                               isHero, isHeal, overrideOffset, offset);
  }

  // Watching uses the distance that the damage manager keeps for replays.
  float DamageViewDistanceWatching() const override {
    return AcBattleGuiPlayerDamageManager::GetDamaveViewDistanceReplay();
  }

  void ShowDamageDirection(int attackerId) override {
    AcBattleGuiDamageDirectionManager::EmitDamage(attackerId);
  }

  void NotifyAllyHeal(const Ptr<AcBattlePlayer>& player) override {
    AcBattleGuiAllyHeroManager::NotifyHeal(player);
  }

  void OpenKillerInfo(const AttackParam& attack, bool isWeak) override {
    AcBattleGuiKillPlayerInfoManager::Open(attack, isWeak);
  }

  void PlayDeathCutIn(const Ptr<AcBattlePlayer>& player) override {
    AcBattleGuiCutInDeathManager::Play(player);
  }

  void ShowLevelUp(int level) override { AcBattleGuiLevelUpManager::EmitLevelUp(level); }
  void StopAdvice() override { AcBattleGuiAdvice::StopBattleAdvice(); }

  // Turns the flag into a cut-in type, builds the sprite's path from type, name and costume, and
  // leaves the loading to the resource holder. The callback is moved into that call, so it must
  // not be used here afterwards.
  void LoadCutInSprite(bool isDeath, const std::string& shortName, int costumeNo,
                       std::function<void(const Ptr<Texture>&)> loaded) override {
    const HeroCutInType type = isDeath ? HeroCutInType::Dead : HeroCutInType::Normal;
    AcBattleGuiResourceHolder::GetCutInSprite(
        AcBattleGuiResourceHolder::GetCutInSpritePath(type, shortName, costumeNo),
        std::move(loaded));
  }

  bool IsSkipDeathVoxel() const override { return AcBattleGuiController::IsSkipDeathVoxel(); }

  // The ways to open a range all take an id, and CloseOwnSkillRange names the range to close by id
  // alone, so the caller has to keep it.
  void OpenOwnSkillRange(int id, const Ptr<AcSkillParamGrowth>& skill) override {
    AcBattleGuiUtility::OpenSkillRangeOwner(id, skill);
  }

  void OpenOwnSkillRange(int id, int areaType, float range, float param2, float param3) override {
    AcBattleGuiUtility::OpenSkillRangeOwner(id, areaType, range, param2, param3);
  }

  void OpenOwnSkillRangeCircle(int id, float range, const Vec3& position) override {
    AcBattleGuiUtility::OpenSkillRangeCircleOwner(id, range, position);
  }

  void CloseOwnSkillRange(int id, bool allowGameEnded) override {
    AcBattleGuiUtility::CloseSkillRangeOwner(id, allowGameEnded);
  }

  // The hero button and the cards have separate managers. Both are bound from one player, so that
  // the deck never mixes two. The player is dereferenced for its deck and must not be null.
  void BindOwnDeck(const Ptr<AcBattlePlayer>& player) override {
    AcBattleDeckHeroManager::SetBattlePlayer(player);
    AcBattleDeckCardManager::SetDeck(player->CardDeckLink());
  }

  void EquipOwnCard(int slotNo) override { AcBattleDeckCardManager::EquipCard(slotNo); }
  void CancelOwnCard(int slotNo) override { AcBattleDeckCardManager::CancelCard(slotNo); }

  void PressHeroSkillButton(const Ptr<AcBattlePlayer>& player) override {
    AcBattleDeckHeroManager::ExecSkill(player);
  }

  void ShowWatch(bool isShown) override { AcBattleGuiBattleWatch::Show(isShown); }
  void HideWatch() override { AcBattleGuiBattleWatch::Hide(); }
  int WatchedGroupId() const override { return AcBattleGuiBattleWatch::GetSelectedGroupId(); }

  // The player is chosen first, so that the camera switch that follows already finds the new
  // selection.
  void SelectWatchedPlayer(int groupId, int groupIndex) override {
    AcBattleGuiBattleWatch::SetSelectedPlayer(groupId, groupIndex);
    AcBattleGuiBattleWatch::SetCameraSwitching();
  }

  // Null means there is no watch overlay, while "unknown" means there is one in none of the three
  // modes. The modes are tested in order, so live wins if more than one holds. The names are
  // literals, and the caller must not free them.
  const char* WatchCameraModeName() const override {
    if (!AcBattleGuiBattleWatch::IsValid()) return nullptr;
    return AcBattleGuiBattleWatch::IsLiveCameraMode()       ? "live"
           : AcBattleGuiBattleWatch::IsPlayerCameraMode()   ? "player"
           : AcBattleGuiBattleWatch::IsOverheadCameraMode() ? "overhead"
                                                            : "unknown";
  }

  void ToggleReplaySpeedControl() override {
    if (AcBattleGuiBattleWatch::IsValid()) AcBattleGuiBattleWatch::ToggleSpeedControlSlider();
  }

  // True only when the AR overlay exists and its skybox is off. The existence check comes first
  // and short-circuits, so without the overlay the answer is false and the skybox is not asked
  // about.
  bool ShowsArCameraBackground() const override {
    return AcBattleGuiBattleWatchAr::IsValid() && !AcBattleGuiBattleWatchAr::IsSkyboxEnabled();
  }

  void ShowChatTriggers() override { AcBattleGuiChatManager::SetIsShowTriggerAll(true); }
  // Drops the result, so the battle is not told when there is no result window to open.
  void OpenResult() override { AcBattleGuiResultInfo::OpenResult(); }
};

// Defined before kRegistered because objects in one file are initialised in order of definition,
// and the registration hands out a reference to this one. Its static lifetime keeps that reference
// valid while the battle runs.
BattleScreensLink kLink;
// The initialiser exists for its side effect: it makes the registration run without any call from
// elsewhere.
const bool kRegistered = RegisterBattleScreens(kLink);

}  // namespace
}  // namespace varnex
