#pragma once

#include "core/singleton.h"

namespace varnex {

class AcLobbyGuiChatLog;
class AcLobbyHeroControl;

// The root of the lounge's overlay: a counted input blocker, the loading indicator, the chat log
// and the send cooldowns of chat lines and of stamps and phrases.
// TODO(lobby/ui): the tabs, the chat input, the stamp panel, the motion and member menus; until
// then the overlay shows the log, a lock when the lounge has a password, and its exit.
class AcLobbyGuiController final : public Singleton<AcLobbyGuiController> {
 public:
  static void Describe(Schema<AcLobbyGuiController>& schema);

  void Init(AcLobbyHeroControl& hero);
  const Ref<AcLobbyGuiChatLog>& ChatLog() const { return m_chatLog; }

  // Counted: each true needs its false.
  void SetBlocking(bool isBlocking);
  bool IsBlocking() const { return m_blockCount > 0; }
  void Loading(bool isShown);

  bool IsRestrictedSendingChat() const { return m_isRestrictedChat; }
  void RestrictSendChat();
  bool IsRestrictedSendingStampAndFixedPhrese() const { return m_isRestrictedStamp; }
  void RestrictSendStampAndFixPhrase();

  void UpdatePassword(const std::string& password);

  // The exit button: leaves the lounge for the home.
  void OnButtonExit();

 private:
  Ref<AcLobbyGuiChatLog> m_chatLog;
  Ref<SceneObject> m_blocker;
  Ref<SceneObject> m_loading;
  Ref<SceneObject> m_lockIcon;
  Ref<AcLobbyHeroControl> m_hero;
  int m_blockCount = 0;
  bool m_isRestrictedChat = false;
  bool m_isRestrictedStamp = false;
};

}  // namespace varnex
