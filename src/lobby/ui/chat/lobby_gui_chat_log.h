#pragma once

#include <string>
#include <vector>

#include "lobby/ui/chat/lobby_gui_chat_item.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {

class Animator;
class FloatTween;
class RotationTween;
class UiButton;
class UiGroup;
class UiImage;
class UiText;
class AcLobbyGuiChatLog;

using ChatItemPtr = Ptr<AcLobbyGuiChatItem>;

// One row of either log: the own, a member's or a system line, or a line of the simple log.
class AcLobbyGuiChatComponent final : public Main::Common::CustomListViewItem<ChatItemPtr> {
 public:
  struct SimpleChatBody {
    static void Describe(Schema<SimpleChatBody>& schema);
    Ref<SceneObject> root;
    Ref<UiImage> icon;
    Ref<UiText> name;
    Ref<UiText> message;
  };

  static void Describe(Schema<AcLobbyGuiChatComponent>& schema);

  void SetData(const ChatItemPtr& item) override;
  void PlayFadeIn();
  float Height() const { return m_height; }

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void LayOutSimple(const AcLobbyGuiChatItem& item);
  void LayOutFull(const AcLobbyGuiChatItem& item);
  void AskMute();

  Ref<AcLobbyGuiChatLog> m_chatLog;
  Ref<Animator> m_fadeAnimator;
  Ref<UiGroup> m_canvasGroup;
  Ref<SceneObject> m_goSelfRoot;
  Ref<UiText> m_txtSelfName;
  Ref<SceneObject> m_goSelfMessageRoot;
  Ref<UiText> m_txtSelfMessage;
  Ref<UiImage> m_imgSelfIcon;
  Ref<UiImage> m_imgSelfStamp;
  Ref<UiText> m_txtSelfDate;
  Ref<SceneObject> m_goMemberRoot;
  Ref<UiText> m_txtMemberName;
  Ref<SceneObject> m_goMemberMessageRoot;
  Ref<UiText> m_txtMemberMessage;
  Ref<UiButton> m_btnMember;
  Ref<UiImage> m_imgMemberIcon;
  Ref<UiImage> m_imgMemberStamp;
  Ref<UiText> m_txtMemberDate;
  Ref<SceneObject> m_goSystemRoot;
  Ref<UiText> m_txtSystemMessage;
  SimpleChatBody simpleSelfChat;
  SimpleChatBody simpleMemberChat;
  float m_height = 0;
  bool m_isSetData = false;
};

// The rows of one log, the newest at the bottom; it keeps only the newest lines.
class AcLobbyGuiChatList final
    : public Main::Common::CustomListViewHeight<AcLobbyGuiChatComponent, ChatItemPtr> {
 public:
  static void Describe(Schema<AcLobbyGuiChatList>& schema);

  void SetData(const std::vector<ChatItemPtr>& items);
  void AddData(const ChatItemPtr& item, bool isSimple);
  void RemoveData(int userId);
  void ScrollToBottomNextFrame();

 protected:
  using CustomListView::SetData;
  void SetData(AcLobbyGuiChatComponent& row, const ChatItemPtr& item) override;
  float HeightOf(ChatItemPtr& item, int index) override;

 private:
  void KeepNewest(int limit);

  Ref<AcLobbyGuiChatLog> m_lobbyChatLog;
  Subscription m_scroll;
};

// The lounge's chat: the full log with names, icons, times and stamps, and the simple log of the
// last few lines over the lounge while the full one is closed. One button cycles the sizes.
class AcLobbyGuiChatLog final : public Component {
 public:
  enum class LogWindowSize { Minimize = 0, Small = 1, Maximize = 2 };

  static void Describe(Schema<AcLobbyGuiChatLog>& schema);

  // Oldest first.
  void SetChatMessage(const std::vector<Ptr<common::ChatMessage>>& messages);
  void AddChatMsg(const Ptr<common::ChatMessage>& message);
  void AddSystemMessage(const std::string& message);
  void RemoveData(int userId);

  void LogButtonPressed();
  void OnMinimize();
  void OnSmall();
  void OnMaximize();
  void ToggleEnable();
  void ToggleSimpleEnable();

  float MessageHeight() const { return m_messageHeight; }
  float StampHeight() const { return m_stampHeight; }
  float SystemHeight() const { return m_systemHeight; }
  float SimpleMessageHeight() const { return m_simleMessageHeight; }
  float MinScrollHeight() const;
  float MaxScrollHeight() const;
  LogWindowSize WindowSize() const { return m_windowSize; }
  bool IsFullLogOpen() const;
  bool IsSimpleLogOpen() const;
  float ChatListScrollPosition() const { return m_chatListScrollPosition; }
  float SimpleChatListScrollPosition() const { return m_simpleChatListScrollPosition; }
  const Ref<AcLobbyGuiChatList>& ChatList() const { return m_chatList; }
  const Ref<AcLobbyGuiChatList>& SimpleChatList() const { return m_simpleChatList; }

  // "Name: text" for each line of a log, oldest first, as the driver reports them.
  static std::vector<std::string> LinesOf(AcLobbyGuiChatList& list);

  void OnStart() override;

 private:
  static int64_t CurrentRoomId();
  void Toggle(UiGroup& group, AcLobbyGuiChatList& list, float& saved, const char* name);
  void ShowWhatTheLogsHold();

  Ref<AcLobbyGuiChatList> m_chatList;
  Ref<UiGroup> m_canvasGroup;
  Ref<AcLobbyGuiChatList> m_simpleChatList;
  Ref<UiGroup> m_simpleCanvasGroup;
  // The simple log's backdrop, left out while the log holds no line.
  Ref<UiImage> m_simpleBackdrop;
  // Shown in the full log while it holds no line, so that it never opens as a blank box.
  Ref<SceneObject> m_goEmptyLog;
  Ref<FloatTween> m_twValueHeight;
  Ref<SceneObject> m_cameraInput;
  Ref<UiButton> m_btnExpansion;
  Ref<RotationTween> m_twRotIcon;
  float m_messageHeight = 120;
  float m_stampHeight = 250;
  float m_systemHeight = 102;
  float m_simleMessageHeight = 60;
  LogWindowSize m_windowSize = LogWindowSize::Small;
  float m_chatListScrollPosition = 0;
  float m_simpleChatListScrollPosition = 0;
  Subscription m_restore;
};

}  // namespace varnex
