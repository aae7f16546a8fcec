#pragma once

#include <map>

#include "core/singleton.h"

namespace varnex {

class AcBattleGuiChat;
class AcBattleGuiChatTrigger;

// The way to the battle's chat, which stands on the left or the right as the player has set it.
// Without a chat the operations do nothing and give false.
class AcBattleGuiChatManager final : public Singleton<AcBattleGuiChatManager> {
 public:
  static void Describe(Schema<AcBattleGuiChatManager>& schema);

  // The text is a phrase id in decimal.
  static bool Remark(const std::string& text, bool isOwner, int userId, bool isFromWindow);
  static void InitializeChatElement(int tab, int groupId);

  static void SetupElementCooldownTime();
  static void StartElementCooldown(int phraseId);
  static bool IsElementCooldown(int phraseId);

  static bool OnButtonChatTrigger(int tab);
  static bool OpenStampWindow();
  static bool CloseStampWindow();
  static bool IsOpen();
  // Both shut the window without its animation.
  static bool EndBattle();
  static bool Rematch() { return EndBattle(); }

  static Ref<AcBattleGuiChatTrigger> GetTrigger(int index);
  static void SetIsShowTrigger(int index, bool isShown);
  static void SetIsShowTriggerAll(bool isShown);
  static void SetCooldownTrigger();

  static void SetIsActive(bool isActive);
  static void UpdateLayout();

  void OnStart() override;
  void OnUpdate() override;

 private:
  static Ref<AcBattleGuiChat> Chat();

  Ref<AcBattleGuiChat> m_chatLeft;
  Ref<AcBattleGuiChat> m_chatRight;
  float m_elementCooldownTime = 5;
  // Seconds left, by phrase id.
  std::map<int, float> m_dicCooldownTimer;
  bool m_isActive = true;
  bool m_showsTriggers = false;
};

}  // namespace varnex
