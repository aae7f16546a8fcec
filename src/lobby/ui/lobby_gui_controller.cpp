#include "lobby/ui/lobby_gui_controller.h"

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "lobby/ui/lobby_gui_chat_log.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_utility.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

constexpr float kDefaultChatCooldown = 1;
constexpr float kDefaultStampCooldown = 4;

float Cooldown(bool isStamp) {
  const auto tunable = AcMasterDataAll::GetById("LOBBY_CHAT_COOLDOWN_TIME");
  if (!tunable) return isStamp ? kDefaultStampCooldown : kDefaultChatCooldown;
  return isStamp ? tunable->param2 : tunable->param1;
}

}  // namespace

void AcLobbyGuiController::Describe(Schema<AcLobbyGuiController>& schema) {
  schema.VARNEX_FIELD(m_chatLog);
  schema.VARNEX_FIELD(m_blocker);
  schema.VARNEX_FIELD(m_loading);
  schema.VARNEX_FIELD(m_lockIcon);
  schema.VARNEX_OPERATION(OnButtonExit);
}

VARNEX_COMPONENT(AcLobbyGuiController);

void AcLobbyGuiController::Init(AcLobbyHeroControl& hero) { m_hero = hero; }

void AcLobbyGuiController::SetBlocking(bool isBlocking) {
  m_blockCount = std::max(0, m_blockCount + (isBlocking ? 1 : -1));
  if (m_blocker) m_blocker->SetActive(m_blockCount > 0);
}

void AcLobbyGuiController::Loading(bool isShown) {
  if (m_loading) m_loading->SetActive(isShown);
}

void AcLobbyGuiController::RestrictSendChat() {
  m_isRestrictedChat = true;
  Observe::Timer(Cooldown(false)).Subscribe(this, [this] { m_isRestrictedChat = false; });
}

void AcLobbyGuiController::RestrictSendStampAndFixPhrase() {
  m_isRestrictedStamp = true;
  Observe::Timer(Cooldown(true)).Subscribe(this, [this] { m_isRestrictedStamp = false; });
}

void AcLobbyGuiController::UpdatePassword(const std::string& password) {
  if (m_lockIcon) m_lockIcon->SetActive(!password.empty());
}

void AcLobbyGuiController::OnButtonExit() {
  if (IsBlocking()) return;
  SetBlocking(true);
  AcLobbyUtility::LeaveLoungeForMain();
}

}  // namespace varnex
