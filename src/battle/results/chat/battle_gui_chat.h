/*
 * Declares a stamp chat of three components: phrase slots, tab buttons, and the window that holds
 * a list of each. A slot is filled by SetupMessage and offers its phrase by id, while a tab button
 * keeps its own tab number and ready time. The window object remembers the tab it is on and passes
 * open and close requests to a ResultPanel.
 */
#pragma once

#include "assets/ui/ui_tween_group.h"
#include "battle/results/result_panel.h"
#include "engine/base/color.h"

namespace varnex {

class UiButton;
class UiImage;
class UiText;
struct AcMasterDataExItemMessageRecord;

// The types of phrase.
namespace PhraseType {
// Plain int constants rather than an enum, so they compare with an int without a cast.
inline constexpr int kGreeting = 10;
inline constexpr int kStrategy = 20;
inline constexpr int kSystemNotice = 30;
}  // namespace PhraseType

// One phrase of the stamp window.
class AcBattleGuiChatElement final : public Component {
 public:
  using Phrase = Ptr<const AcMasterDataExItemMessageRecord>;

  static void Describe(Schema<AcBattleGuiChatElement>& schema);

  // No phrase empties the slot, whose id is then -1.
  void SetupMessage(const Phrase& phrase, Color color);
  int ChatId() const { return m_chatId; }
  bool IsCooldown() const;

  void OnButtonRemark();
  void OnUpdate() override;

 private:
  Ref<UiImage> m_imgIcon;
  Ref<UiText> m_txtComment;
  int m_chatId = -1;
};

// A tab button, which opens the stamp window on its page.
class AcBattleGuiChatTrigger final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiChatTrigger>& schema);

  void SetIsShow(bool isShown);
  // Being const, it leaves the trigger's own fields as they are, so the selection can't be read
  // back from the trigger.
  void SetSelected(bool isSelected) const;
  void SetCooldown();

  void OnButtonChat();
  void OnUpdate() override;

 private:
  Ref<ResultPanel> m_panel;
  Ref<UiButton> m_btn;
  Ref<UiImage> m_imgChat;
  Ref<SceneObject> m_goSelect;
  float m_cooldownTime = 0.5f;
  int m_tabId = 0;
  float m_readyTime = 0;
};

// The stamp window with its tab buttons.
class AcBattleGuiChat final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiChat>& schema);

  void InitializeChatElement(int tab, int groupId);
  bool OnButtonChatTrigger(int tab);
  bool Remark(const std::string& text, bool isOwner, int userId, bool isFromWindow);

  bool OpenStampWindow();
  bool CloseStampWindow();
  void CloseAtOnce() const { m_window->CloseAtOnce(); }
  // Already true while the window is still opening, so a caller doesn't take an opening window for
  // a closed one.
  bool IsOpen() const { return m_window->IsOpenOrOpening(); }
  // Hands out the member itself, not a copy, so the reference is good only as long as this
  // component lives.
  const std::vector<Ref<AcBattleGuiChatTrigger>>& Triggers() const { return m_chatTrigger; }

  void OnUpdate() override;

 private:
  void MarkTab(int tab) const;

  Ref<ResultPanel> m_window;
  std::vector<Ref<AcBattleGuiChatElement>> m_chatElementList;
  std::vector<Ref<AcBattleGuiChatTrigger>> m_chatTrigger;
  Color m_colGreeting = kWhite;
  int m_stampTabId = -1;
};

}  // namespace varnex
