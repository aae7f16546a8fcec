/*
 * Passes the battle's chat calls to one of two chat windows, left or right, as the player's layout
 * setting says. Chat() picks the window anew at each call, while the manager itself holds what
 * must outlast a change of side: whether the chat is active, whether its triggers show, and which
 * phrases are cooling down. Notices from the battle come in through the handlers at the end, which
 * use the same static calls.
 */
#include "battle/results/battle_gui_chat_manager.h"

#include "app/config_param.h"
#include "app/settings/config_menue_window.h"
#include "battle/results/chat/battle_gui_chat.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/chat_notices.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

void AcBattleGuiChatManager::Describe(Schema<AcBattleGuiChatManager>& schema) {
  schema.VARNEX_FIELD(m_chatLeft).Required();
  schema.VARNEX_FIELD(m_chatRight).Required();
  schema.VARNEX_FIELD(m_elementCooldownTime);
}
VARNEX_COMPONENT(AcBattleGuiChatManager);

// Null without a manager, so a caller that tests Chat() need not test IsValid() as well. A changed
// setting redirects the calls at once, but the visible window changes only with UpdateLayout.
Ref<AcBattleGuiChat> AcBattleGuiChatManager::Chat() {
  if (!IsValid()) return nullptr;
  return AcConfigParam::IsChatWindowLayoutLeft() ? Instance()->m_chatLeft : Instance()->m_chatRight;
}

void AcBattleGuiChatManager::OnStart() {
  // Those who watch and those in the tutorial get no chat.
  SetIsActive(!AcBattleController::IsReplayOrSpectate() && !AcBattleController::IsTutorial());
  AcConfigMenueWindow::OnExitAsObservable().Subscribe(this, [] { SetIsActive(false); });
}

void AcBattleGuiChatManager::OnUpdate() {
  for (auto& [id, seconds] : m_dicCooldownTimer) seconds -= AcGameTimer::System().deltaTime();
  // An entry stays only while it has time left, which lets IsElementCooldown ask for its presence
  // alone.
  std::erase_if(m_dicCooldownTimer, [](const auto& cooldown) { return cooldown.second <= 0; });
}

void AcBattleGuiChatManager::SetIsActive(bool isActive) {
  if (!IsValid()) return;
  Instance()->m_isActive = isActive;
  UpdateLayout();
}

void AcBattleGuiChatManager::UpdateLayout() {
  if (!IsValid()) return;
  const AcBattleGuiChatManager& manager = *Instance();
  for (const Ref<AcBattleGuiChat>& chat : {manager.m_chatLeft, manager.m_chatRight}) {
    // Both windows are visited, so that the one on the unused side is switched off. If the chat is
    // inactive, both are.
    chat->Object().SetActive(manager.m_isActive && chat == Chat());
  }
  // The other side's buttons have heard nothing so far.
  SetIsShowTriggerAll(manager.m_showsTriggers);
}

bool AcBattleGuiChatManager::Remark(const std::string& text, bool isOwner, int userId,
                                    bool isFromWindow) {
  return Chat() && Chat()->Remark(text, isOwner, userId, isFromWindow);
}

void AcBattleGuiChatManager::InitializeChatElement(int tab, int groupId) {
  if (Chat()) Chat()->InitializeChatElement(tab, groupId);
}

void AcBattleGuiChatManager::SetupElementCooldownTime() {
  const auto cooldown = AcMasterDataAll::GetById("CHAT_COOLDOWN_TIME");
  // Without the tunable the default of 5 seconds stays.
  if (IsValid() && cooldown) Instance()->m_elementCooldownTime = TunableParam(*cooldown, 1);
}

void AcBattleGuiChatManager::StartElementCooldown(int phraseId) {
  if (!IsValid() || phraseId < 0) return;
  // Using a phrase again restarts its time: with 2 of 5 seconds left it goes back to 5.
  Instance()->m_dicCooldownTimer[phraseId] = Instance()->m_elementCooldownTime;
}

bool AcBattleGuiChatManager::IsElementCooldown(int phraseId) {
  return IsValid() && Instance()->m_dicCooldownTimer.contains(phraseId);
}

bool AcBattleGuiChatManager::OnButtonChatTrigger(int tab) {
  return Chat() && Chat()->OnButtonChatTrigger(tab);
}

bool AcBattleGuiChatManager::OpenStampWindow() { return Chat() && Chat()->OpenStampWindow(); }

bool AcBattleGuiChatManager::CloseStampWindow() { return Chat() && Chat()->CloseStampWindow(); }

bool AcBattleGuiChatManager::IsOpen() { return Chat() && Chat()->IsOpen(); }

// The result tells whether there is a manager, not whether a window was open.
bool AcBattleGuiChatManager::EndBattle() {
  if (Chat()) Chat()->CloseAtOnce();
  return IsValid();
}

Ref<AcBattleGuiChatTrigger> AcBattleGuiChatManager::GetTrigger(int index) {
  // The chat is tested before its triggers are read. With 4 triggers, index 3 gives the last one,
  // and -1 or 4 gives null.
  const bool exists = Chat() && index >= 0 && index < std::ssize(Chat()->Triggers());
  return exists ? Chat()->Triggers()[index] : nullptr;
}

void AcBattleGuiChatManager::SetIsShowTrigger(int index, bool isShown) {
  if (const Ref<AcBattleGuiChatTrigger> trigger = GetTrigger(index)) trigger->SetIsShow(isShown);
}

void AcBattleGuiChatManager::SetIsShowTriggerAll(bool isShown) {
  if (!Chat()) return;
  // Remembered for UpdateLayout, which hands it to the window of the other side. SetIsShowTrigger
  // changes one trigger and leaves this alone.
  Instance()->m_showsTriggers = isShown;
  for (const auto& trigger : Chat()->Triggers()) trigger->SetIsShow(isShown);
}

void AcBattleGuiChatManager::SetCooldownTrigger() {
  if (!Chat()) return;
  for (const auto& trigger : Chat()->Triggers()) trigger->SetCooldown();
}

namespace {

// The own chat, and what the battle says in it.
const bool kHearsNotices =
    HearNotice<ChatClosed>([] {
      AcBattleGuiChatManager::SetIsShowTriggerAll(false);
      AcBattleGuiChatManager::CloseStampWindow();
    }) &&
    HearNotice<ChatTriggersShown>([] { AcBattleGuiChatManager::SetIsShowTriggerAll(true); }) &&
    HearNotice<Remarked>([](const std::string& text, int userId) {
      // What the battle says here counts as the owner's remark, and as one that did not come from
      // the window.
      AcBattleGuiChatManager::Remark(text, true, userId, false);
    }) &&
    HearNotice<OwnChatSetUp>([](int groupId) {
      AcBattleGuiChatManager::InitializeChatElement(0, groupId);
      AcBattleGuiChatManager::SetupElementCooldownTime();
    });

}  // namespace

}  // namespace varnex
