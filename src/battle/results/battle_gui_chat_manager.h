#pragma once

#include "core/singleton.h"

namespace varnex {

// The battle's chat.
// TODO(battle/results): the chat.
class AcBattleGuiChatManager final : public Singleton<AcBattleGuiChatManager> {
 public:
  static void InitializeChatElement(int tab, int groupId) {}
  static void SetupElementCooldownTime() {}
  static bool Remark(const std::string& text, bool isOwner, int userId, bool isFromWindow) {
    return false;
  }
  static void SetIsShowTriggerAll(bool isShown) {}
  static bool CloseStampWindow() { return false; }
};

}  // namespace varnex
