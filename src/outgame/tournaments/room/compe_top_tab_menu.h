#pragma once

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class StreamError;
class UiButton;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}  // namespace varnex::Main::Util

namespace varnex::Main::Competition {

class CompeBattleLogList;
class CompeChatList;
class CompeMemberList;
class CompeMissionList;
class CompeTopBtnExpansion;
class CompeTopState;

enum class ECompeTopTabIndex { BattleLog = 0, Chat = 1, Member = 2, Mission = 3 };

// The lower half of the tournament room: the battle log, chat, member and mission tabs over one
// area that expands, the chat input and the player's score. Pushed chat lines and battle logs wait
// in queues that two timers empty one at a time, so that a burst of pushes scrolls in calmly; the
// newest battles set the sparks of the two team keys on the stage.
class CompeTopTabMenu final : public Component {
 public:
  // One tab's parts, filled in the scene.
  struct CompeTopTabItem {
    static void Describe(Schema<CompeTopTabItem>& schema);

    void SetLock(bool locked) const;
    void SetSelect(bool selected) const;

    Ref<UiButton> BtnTab;
    Ref<SceneObject> SelectMark;
    Ref<SceneObject> LockMark;
    Ref<SceneObject> Contents;
    Ref<UiScrollView> Scroll;
    // Vertical, 1 at the top.
    int DefaultScrollPos = 1;
  };

  static void Describe(Schema<CompeTopTabMenu>& schema);

  void Init(const Ptr<CompeTopState>& aState);
  void UpdateTabView(const Ptr<CompeTopState>& aState);
  void UpdateTabContents(const Ptr<CompeTopState>& aState);
  void ProgressCompe(common::CompetitionState aState);
  void JoinCompe(const Ptr<CompeTopState>& aState);

  void UpdateChat(const std::vector<Ptr<common::ChatMessage>>& aChatMsgList);
  // Whether a pushed line is the player's to read in the room: in its battles a team's line is
  // only for that team and an owner who does not play; a muted sender's never.
  static bool Hears(const CompeTopState* aState, const common::ChatMessage& aLine);
  // The room's answer then holds a pushed line or battle log, as the next answer would; a line
  // that came with it is held once.
  static void KeepInAnswer(CompeTopState& aState, const Ptr<common::ChatMessage>& aLine);
  static void KeepInAnswer(CompeTopState& aState, const Ptr<common::CompeBattleLog>& aLog);
  void UpdateBattleLog(const std::vector<Ptr<common::CompeBattleLog>>& aBattleLogList);
  void UpdateMember(const message::PshMemberListUpdate& aMemberInfo);
  void UpdateComment();

  ECompeTopTabIndex CurrentTab() const { return m_currentTab; }
  void SelectTab(ECompeTopTabIndex index);
  size_t PendingChatCount() const { return m_chatMsgQueue.size(); }
  size_t PendingBattleLogCount() const { return m_battleLogQueue.size(); }

 protected:
  void OnCreate() override;

 private:
  using SystemMessage = std::pair<std::string, int>;

  Ptr<common::CompetitionRoom> Room() const;
  bool IsOwnerAndDontBattle() const;
  void LayOutListsNextFrame();
  void SetListsEnabled(bool enabled);
  void UpdateMyScore();
  void UpdateSparks();
  void AddSystemMessage(const std::string& text, bool allowDuplicate);
  bool IsMuted(int userId) const;
  void RevealChat();
  void RevealBattleLog();
  void OnEndEditChat(const std::string& text);
  void SendChat();
  void OnSendFailed(const StreamError& error);

  std::array<CompeTopTabItem, 4> m_tabs;
  Ref<SceneObject> m_goInputChat;
  Ref<UiText> m_txtChatDisplay;
  Ref<Util::CorrectedInputField> m_inputChat;
  int m_inputFieldMaxWidth = 650;
  Ref<UiButton> m_btnSubmitChat;
  Ref<CompeBattleLogList> m_battleLogList;
  Ref<CompeChatList> m_chatList;
  Ref<CompeMemberList> m_memberList;
  Ref<CompeMissionList> m_missionList;
  Ref<CompeTopBtnExpansion> m_btnExpansion;
  Ref<SceneObject> m_goMyScore;
  Ref<UiText> m_txtMyScore;

  Ptr<CompeTopState> m_state;
  std::deque<Ptr<common::ChatMessage>> m_chatMsgQueue;
  // The lines that the last rebuild showed from the answer and that no push has brought since.
  std::vector<Ptr<common::ChatMessage>> m_linesShownFromAnswer;
  std::deque<Ptr<common::CompeBattleLog>> m_battleLogQueue;
  Subscription m_disposeChatProc;
  Subscription m_disposeBattleLogProc;
  int m_chatCharacterLimit = 0;
  std::vector<SystemMessage> m_displayedSystemMsg;
  ECompeTopTabIndex m_currentTab = ECompeTopTabIndex::BattleLog;
};

}  // namespace varnex::Main::Competition
