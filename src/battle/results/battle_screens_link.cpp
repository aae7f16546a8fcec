#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/notices/battle_gui_cut_in_hero_skill_manager.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/results/battle_gui_jubb_chat_message_manager.h"
#include "battle/rules/battle_screens.h"

namespace varnex {
namespace {

// Hands what the rules tell the screens to the HUD, the chat and the watch overlays. It is here,
// above the HUD, as it reaches the chat too.
class BattleScreensLink final : public IBattleScreens {
 public:
  void SetDeckOwner(const Ref<AcBattleHeroControl>& hero) override {
    AcBattleGuiFooter::SetDeckOwner(hero);
  }

  void SlideFooterOutForCamera() override {
    AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_CAMERA);
  }

  void SlideFooterInForCamera() override {
    AcBattleGuiFooter::SlideIn(AcBattleGuiFooter::SLIDE_OUT_TYPE_CAMERA);
  }

  bool IsFooterSlidOut() const override { return AcBattleGuiFooter::IsSlideOut(); }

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

  void CloseChat() override {
    AcBattleGuiChatManager::SetIsShowTriggerAll(false);
    AcBattleGuiChatManager::CloseStampWindow();
  }

  void Remark(const std::string& text, int userId) override {
    AcBattleGuiChatManager::Remark(text, true, userId, false);
  }

  void SetChatColorPink() override { AcBattleGuiJubbChatMessageManager::SetChatColorPink(); }

  void SetChatColorOrange(float randomIconRate) override {
    AcBattleGuiJubbChatMessageManager::SetChatColorOrange();
    AcBattleGuiJubbChatMessageManager::SetRandomIconRate(randomIconRate);
  }

  AcBattleMinimap* WatchZoomMap() override { return AcBattleGuiBattleWatch::ZoomMap(); }
};

BattleScreensLink kLink;
const bool kRegistered = RegisterBattleScreens(kLink);

}  // namespace
}  // namespace varnex
