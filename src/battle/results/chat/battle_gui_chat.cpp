/*
 * Runs the stamp chat of a battle: triggers that each stand for a tab, a window of phrases, and
 * the elements that send them. A trigger press goes through AcBattleGuiChatManager;
 * AcBattleGuiChat fills the elements for that tab and opens the window. A pressed element sends
 * its phrase id through the manager, and Remark shows it, cools the triggers down and closes the
 * window. The cooldown of a phrase is kept by the manager under its id, while each trigger holds
 * its own ready time.
 */
#include "battle/results/chat/battle_gui_chat.h"

#include "app/game_status.h"
#include "assets/presentation/ac_color_define.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_player_manager.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/results/battle_gui_jubb_chat_message_manager.h"
#include "battle/results/result_widgets.h"
#include "battle/rules/battle_controller.h"
#include "data/observable_user_data.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

using Phrases = std::vector<AcBattleGuiChatElement::Phrase>;

constexpr float kCoolingAlpha = 0.5f;
constexpr std::array kFallbackPhraseIds{98002, 98006, 98102, 98104, 99001, 99004, 99008, 99011};

// Ids without a record are dropped, so a list can come out shorter than its ids.
void AddPhrase(Phrases& phrases, int id) {
  if (const auto phrase = AcMasterDataExItemMessage::GetRecordById(id)) phrases.push_back(phrase);
}

Phrases OwnPhrases(int tab) {
  const std::vector<int>& ids = Main::CacheData::ObservableUserData::PhraseList().List();
  Phrases phrases;
  for (int i = 0; i < std::ssize(ids); ++i) {
    // Pages go by position in the saved list, so an id without a record does not shift later
    // phrases to another tab. With pages of 8, tab 1 would take positions 8 to 15.
    if (i / AcMasterDataUtility::PHRASE_COUNT_PAGE == tab) AddPhrase(phrases, ids[i]);
  }
  return phrases;
}

Phrases DefaultPhrases(size_t slotCount) {
  Phrases phrases;
  const auto greetings = AcMasterDataAll::GetById("ACCOUNT_INIT_PARAM02");
  const auto orders = AcMasterDataAll::GetById("ACCOUNT_INIT_PARAM03");
  // Both rows are needed, since the loop dereferences each; if one is missing, neither is used.
  if (greetings && orders) {
    for (const auto& row : {greetings, orders}) {
      for (const float id : {TunableParam(*row, 1), TunableParam(*row, 2), TunableParam(*row, 3),
                             TunableParam(*row, 4)}) {
        AddPhrase(phrases, ToInt(id));
      }
    }
  }
  if (!phrases.empty()) return phrases;
  // Each slot is drawn on its own, so the same phrase can turn up more than once.
  for (size_t i = 0; i < slotCount; ++i) AddPhrase(phrases, Random::Pick(kFallbackPhraseIds));
  return phrases;
}

}  // namespace

void AcBattleGuiChatElement::Describe(Schema<AcBattleGuiChatElement>& schema) {
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_txtComment).Required();
  schema.VARNEX_OPERATION(OnButtonRemark);
}
VARNEX_COMPONENT(AcBattleGuiChatElement);

void AcBattleGuiChatElement::SetupMessage(const Phrase& phrase, Color color) {
  // An id of -1 marks an empty element, which OnButtonRemark refuses to send.
  m_chatId = phrase ? phrase->id : -1;
  m_txtComment->SetText(phrase ? phrase->Message() : "");
  const int type = phrase ? phrase->type : 0;
  m_imgIcon->SetEnabled(type == PhraseType::kGreeting || type == PhraseType::kStrategy);
  if (!m_imgIcon->IsEnabled()) return;
  m_imgIcon->SetColor(color);
  const char* const icon = type == PhraseType::kGreeting ? "ui_icon_Greeting" : "ui_icon_Strategy";
  AcBattleGuiResourceHolder::GetChatIcon(icon, ResultWidgets::Into(m_imgIcon));
}

bool AcBattleGuiChatElement::IsCooldown() const {
  return AcBattleGuiChatManager::IsElementCooldown(m_chatId);
}

void AcBattleGuiChatElement::OnUpdate() {
  const float alpha = IsCooldown() ? kCoolingAlpha : 1;
  m_imgIcon->SetAlpha(alpha);
  m_txtComment->SetAlpha(alpha);
}

void AcBattleGuiChatElement::OnButtonRemark() {
  if (m_chatId < 0 || IsCooldown()) return;
  const int userId = AcBattlePlayerManager::GetBattlePlayerOwnerUserId();
  // Sends the id as text, not the message. The cooldown starts only if the remark is accepted.
  if (AcBattleGuiChatManager::Remark(std::to_string(m_chatId), true, userId, true)) {
    AcBattleGuiChatManager::StartElementCooldown(m_chatId);
  }
}

void AcBattleGuiChatTrigger::Describe(Schema<AcBattleGuiChatTrigger>& schema) {
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_btn).Required();
  schema.VARNEX_FIELD(m_imgChat).Required();
  schema.VARNEX_FIELD(m_goSelect).Required();
  schema.VARNEX_FIELD(m_cooldownTime);
  schema.VARNEX_FIELD(m_tabId);
  schema.VARNEX_OPERATION(OnButtonChat);
}
VARNEX_COMPONENT(AcBattleGuiChatTrigger);

void AcBattleGuiChatTrigger::SetIsShow(bool isShown) {
  if (isShown) {
    m_panel->Open();
  } else {
    m_panel->Close();
  }
}

void AcBattleGuiChatTrigger::SetSelected(bool isSelected) const {
  m_goSelect->SetActive(isSelected);
}

// Stores the end time, so a further call starts the wait afresh. Set at 10 with a cooldown of 3,
// the trigger is ready from 13 on.
void AcBattleGuiChatTrigger::SetCooldown() { m_readyTime = Time::Now() + m_cooldownTime; }

void AcBattleGuiChatTrigger::OnButtonChat() {
  AcBattleGuiChatManager::OnButtonChatTrigger(m_tabId);
}

void AcBattleGuiChatTrigger::OnUpdate() {
  const bool isCooling = Time::Now() < m_readyTime;
  m_btn->SetEnabled(m_panel->IsOpen() && !isCooling);
  m_imgChat->SetAlpha(isCooling ? kCoolingAlpha : 1);
}

void AcBattleGuiChat::Describe(Schema<AcBattleGuiChat>& schema) {
  schema.VARNEX_FIELD(m_window).Required();
  schema.VARNEX_FIELD(m_chatElementList).Required();
  schema.VARNEX_FIELD(m_chatTrigger).Required();
  schema.VARNEX_FIELD(m_colGreeting);
  schema.VARNEX_OPERATION(CloseStampWindow);
}
VARNEX_COMPONENT(AcBattleGuiChat);

// Fills the elements for a tab, and does nothing if that tab is already the current one.
// CloseStampWindow resets the tab, so the next opening reads the phrases again. Without a
// signed-in user, the tab has no influence on the phrases.
void AcBattleGuiChat::InitializeChatElement(int tab, int groupId) {
  if (std::exchange(m_stampTabId, tab) == tab) return;
  const bool isSignedIn = AcGameStatus::IsValid() && AcGameStatus::Instance()->user;
  Phrases phrases = isSignedIn ? OwnPhrases(tab) : DefaultPhrases(m_chatElementList.size());
  // Must come before the resize, which may add null phrases that the sort would dereference. It
  // also decides what is cut: with 10 phrases for 8 elements, the last two in type order go; with
  // 5, three elements stay empty. Phrases of one type keep their order.
  std::ranges::stable_sort(phrases, {}, [](const auto& phrase) { return phrase->type; });
  phrases.resize(m_chatElementList.size());

  const Color teamColor = AcColorDefine::GetTeamSideColorIcon(static_cast<EGroupId>(groupId));
  for (size_t i = 0; i < phrases.size(); ++i) {
    const bool isGreeting = phrases[i] && phrases[i]->type == PhraseType::kGreeting;
    m_chatElementList[i]->SetupMessage(phrases[i], isGreeting ? m_colGreeting : teamColor);
  }
}

bool AcBattleGuiChat::OnButtonChatTrigger(int tab) {
  if (AcBattleController::IsReplayOrSpectate()) return false;
  // The tab alone is not enough, because InitializeChatElement sets it without opening the window.
  // A press on another tab while the window is open refills it in place.
  if (tab == m_stampTabId && IsOpen()) {
    CloseStampWindow();
  } else {
    InitializeChatElement(tab, AcBattlePlayerManager::GetBattlePlayerOwnerGroupId());
    OpenStampWindow();
    MarkTab(tab);
  }
  return true;
}

bool AcBattleGuiChat::Remark(const std::string& text, bool isOwner, int userId, bool isFromWindow) {
  if (text.empty()) return false;
  // A remark from the window is shown only while the window is open; one from elsewhere is shown
  // either way. In both cases the result is true unless the text is empty.
  if (IsOpen() || !isFromWindow) {
    AcBattleGuiJubbChatMessageManager::Remark(text, isOwner, userId);
    AcBattleGuiChatManager::SetCooldownTrigger();
  }
  CloseStampWindow();
  return true;
}

bool AcBattleGuiChat::OpenStampWindow() {
  if (AcBattleController::IsReplayOrSpectate()) return false;
  m_window->Open();
  return true;
}

// Unlike opening, closing is also refused in the tutorial, so a window opened there stays open,
// even after a remark.
bool AcBattleGuiChat::CloseStampWindow() {
  if (AcBattleController::IsReplayOrSpectate() || AcBattleController::IsTutorial()) return false;
  m_window->Close();
  m_stampTabId = -1;
  // No trigger has index -1, so this clears every mark.
  MarkTab(m_stampTabId);
  return true;
}

// Compares the tab with a trigger's place in the list, whereas a press sends m_tabId, so the two
// must agree for the right trigger to be marked.
void AcBattleGuiChat::MarkTab(int tab) const {
  for (int i = 0; i < std::ssize(m_chatTrigger); ++i) m_chatTrigger[i]->SetSelected(i == tab);
}

void AcBattleGuiChat::OnUpdate() {
  if (IsOpen() && ResultWidgets::WasBackPressed()) CloseStampWindow();
}

}  // namespace varnex
