#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayout;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeChatList;
class CompeTopTabMenu;

enum class ECompeChatType { Self = 0, Member = 1, System = 2 };

// One line of the room's chat: the player's, another member's, or a message of the room itself.
struct CompeChatItem {
  // A member's line, its text with its NG words starred.
  CompeChatItem(const common::ChatMessage& aChatMessage, int aCompeRoomId);
  // A message of the room.
  CompeChatItem(std::string aMessage, int aDate);
  CompeChatItem() = default;

  ECompeChatType Type = ECompeChatType::System;
  int UserId = 0;
  std::string SenderName;
  std::string Message;
  int Date = 0;
  common::CompetitionTeam Team{};
  int CompeRoomId = 0;
};

class CompeChatComponent final : public Common::CustomListViewItem<CompeChatItem> {
 public:
  static void Describe(Schema<CompeChatComponent>& schema);

  void SetData(const CompeChatItem& aItem) override;

 protected:
  void OnStart() override;

 private:
  void OnTapMember();
  void Mute();

  Ref<CompeChatList> m_chatList;
  Ref<SceneObject> m_goSelfRoot;
  Ref<UiText> m_txtSelfName;
  Ref<UiText> m_txtSelfMessage;
  Ref<UiImage> m_imgSelfColor;
  Ref<SceneObject> m_goMemberRoot;
  Ref<UiText> m_txtMemberName;
  Ref<UiText> m_txtMemberMessage;
  Ref<UiImage> m_imgMemberColor;
  Ref<UiButton> m_btnMember;
  Ref<SceneObject> m_goSystemRoot;
  Ref<UiText> m_txtSystemMessage;
  Color m_colBlueTeam{0.24f, 0.55f, 1, 1};
  Color m_colRedTeam{1, 0.3f, 0.37f, 1};
  Color m_colOwner{1, 0.82f, 0.3f, 1};
};

// The chat tab's lines, oldest first, no more than the room keeps. It follows new lines to the
// bottom while the reader is there.
class CompeChatList final : public Common::CustomListView<CompeChatComponent, CompeChatItem> {
 public:
  static void Describe(Schema<CompeChatList>& schema);

  void SetData(const std::vector<CompeChatItem>& itemList);
  void AddData(const CompeChatItem& item);
  void RemoveData(int userId);
  using CustomListView::SetData;
  // Around a change of the list's height: a reader at the newest line stays there.
  void OnStartResize();
  void OnFinishedResize();

 private:
  static int ListLimit();
  void TrimFront();
  // Whether the reader is within a row of the newest line, so that new lines follow.
  bool IsNearBottom();

  Ref<CompeTopTabMenu> m_tabMenu;
  Ref<UiLayout> m_contentLayoutGroup;
  bool m_followsBottom = false;
};

}  // namespace varnex::Main::Competition
