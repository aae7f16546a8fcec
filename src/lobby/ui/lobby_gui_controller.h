#pragma once

#include "core/singleton.h"

namespace varnex {

class AcLobbyGuiChatInput;
class AcLobbyGuiChatLog;
class AcLobbyGuiHeaderController;
class AcLobbyGuiTabMenu;
class AcLobbyHeroControl;
class BlockInput;

// The root of the lounge's overlay: a counted input blocker, the loading indicator, the chat log
// and its input, the tab menu, the header, and the two send cooldowns: one of typed lines, and one
// that stamps and fixed phrases share.
class AcLobbyGuiController final : public Singleton<AcLobbyGuiController> {
 public:
  static constexpr float kDefaultChatCooldown = 1;
  static constexpr float kDefaultStampCooldown = 4;

  static void Describe(Schema<AcLobbyGuiController>& schema);

  // Once the own hero stands; the hero is not used.
  void Init(AcLobbyHeroControl& hero);
  const Ref<AcLobbyGuiChatLog>& ChatLog() const { return m_chatLog; }
  const Ref<AcLobbyGuiChatInput>& ChatInput() const { return m_chatInput; }
  const Ref<AcLobbyGuiTabMenu>& TabMenu() const { return m_tabMenu; }

  // Counted: each true needs its false.
  void SetBlocking(bool isBlocking);
  void Loading(bool isShown);

  bool IsRestrictedSendingChat() const { return m_isRestrictedSendingChat; }
  void RestrictSendChat();
  bool IsRestrictedSendingStampAndFixedPhrese() const { return m_isRestrictedSendingFixedPhrase; }
  void RestrictSendStampAndFixPhrase();

  // A lock shows for any password but an empty one.
  void UpdatePassword(const std::string& password);

  void OnStart() override;

 private:
  Ref<SceneObject> m_blockingImageObject;
  Ref<BlockInput> m_blockInput;
  Ref<SceneObject> m_goLoading;
  Ref<AcLobbyGuiChatLog> m_chatLog;
  Ref<AcLobbyGuiChatInput> m_chatInput;
  Ref<AcLobbyGuiTabMenu> m_tabMenu;
  Ref<AcLobbyGuiHeaderController> m_headerController;
  float m_restrictChatTime = kDefaultChatCooldown;
  float m_restrictStampAndFixPhraseTime = kDefaultStampCooldown;
  bool m_isRestrictedSendingChat = false;
  bool m_isRestrictedSendingFixedPhrase = false;
  Subscription m_chatCooldown;
  Subscription m_stampCooldown;
};

}  // namespace varnex
