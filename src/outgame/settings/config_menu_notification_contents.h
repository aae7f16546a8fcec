#pragma once

#include <vector>

#include "app/settings/config_menu_content.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

class UiText;

// The device's three reminders. Each switch is saved at once.
class AcConfigMenuContentLocalNotification final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuContentLocalNotification>& schema);

  void OnButtonTimeReward();
  void OnButtonFreeCardGacha();
  void OnButtonCompetition();

 protected:
  void _onStart() override;

 private:
  Ref<UiText> m_TextTimeReward;
  Ref<UiText> m_TextFreeCardGacha;
  Ref<UiText> m_TextCompetition;
};

// The server's notice of replies to the player's posts. The switch goes to the server when the
// menu closes, and only if it changed.
class AcConfigMenuContentServerlNotification final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuContentServerlNotification>& schema);

  void Open() override;
  void Close() override;
  void OnButtonTweetReply();

 private:
  void TakeStoredSwitches();
  bool IsTweetReplyOn() const;
  void ShowTweetReply();

  Ref<UiText> m_textTweetReply;
  Ref<SceneObject> m_goTweetReply;
  std::vector<Ptr<common::PushOptionInfo>> m_pushOptionList;
};

}  // namespace varnex
