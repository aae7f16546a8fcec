/*
 * Runs the tabs of a tournament room: battle log, chat, members and missions, with the chat input
 * and the score display. UpdateTabContents rebuilds the lists from the answer held by the shared
 * CompeTopState. Pushed lines and logs take two paths: they are kept in that answer at once, and
 * they wait in queues from which two timers started by Init move them to the screen one at a time.
 * Whatever changes the answer must therefore keep both paths in step, or a rebuild would lose or
 * repeat entries. The battle log list also feeds the spark effects and their sound.
 */
#include "outgame/tournaments/room/compe_top_tab_menu.h"

#include <algorithm>

#include "app/save/save_wrappers.h"
#include "data/compe_records.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/compe_errors.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/list/compe_room_lists.h"
#include "outgame/tournaments/room/compe_battle_log_list.h"
#include "outgame/tournaments/room/compe_chat_list.h"
#include "outgame/tournaments/room/compe_effect_manager.h"
#include "outgame/tournaments/room/compe_top_btn_expansion.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;
using common::CompetitionState;
using common::CompetitionTeam;

constexpr TextKey kMyScore = TEXT_ID_MAIN(0x922592AA);
constexpr TextKey kRecruitMessage = TEXT_ID_MAIN(0x48D1C705);
constexpr TextKey kBattleMessage = TEXT_ID_MAIN(0x49F3F7F1);
constexpr TextKey kBattleMessageForHost = TEXT_ID_MAIN(0x5E3ADCC5);
constexpr TextKey kAggregateMessage = TEXT_ID_MAIN(0x513533CC);
constexpr TextKey kCommentMessage = TEXT_ID_MAIN(0x1BB1F541);
constexpr TextKey kNgWordTitle = TEXT_ID_MAIN(0xA502DC7D);
constexpr TextKey kNgWordMessage = TEXT_ID_MAIN(0xDFC1B8A1);
constexpr TextKey kTooLongTitle = TEXT_ID_MAIN(0x376E78F9);
constexpr TextKey kTooLongMessage = TEXT_ID_MAIN(0xE58E2A9D);
constexpr const char* kVigorSound = "se_ui_comp_vigor";
// The sounds are numbered 00 to 03 and belong to the spark levels 1 to 4.
constexpr int kVigorSoundCount = 4;
// A reveal timer never ticks faster than the frames.
constexpr float kShortestReveal = 1.0f / 30;

std::string Text(TextKey key) { return AcMasterDataText::GetText(key); }

// Gives 0 while the user data holds no user.
int MyUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

// Mutes are kept per room, so a user muted in one room is still heard in another. A room without
// an entry has nobody muted.
bool IsMutedIn(int roomId, int userId) {
  const auto& muted = ObservableUserData::CompeMuteChat();
  const auto entry = muted.find(roomId);
  return entry != muted.end() && std::ranges::count(entry->second.Data, userId) > 0;
}

// The answer's list then holds the pushed entry after the others, and the newest that the room's
// lists hold.
template <class Entry>
void KeepNewest(std::vector<Ptr<Entry>>& recent, const Ptr<Entry>& pushed) {
  recent.push_back(pushed);
  const int listLimit = static_cast<int>(TunableOf({"COMPE_LIST_LIMIT", 1}));
  // With a limit of 50, the 51st entry pushes out one from the front, the oldest. A limit of 0 or
  // less turns the trimming off.
  if (listLimit > 0 && std::ssize(recent) > listLimit)
    recent.erase(recent.begin(), recent.end() - listLimit);
}

// The level of a team's sparks from the lands it took in the latest battles.
int SparkLevel(float lands) {
  // Tested from the highest level down, so the first threshold reached decides. With thresholds of
  // 30, 20 and 10, 25 lands give level 3 and 9 lands give level 1. The tunables have to descend in
  // this order for all the levels to be reachable.
  if (lands >= TunableOf({"COMPE_EFFECT_SPARK_PARAM", 2})) return 4;
  if (lands >= TunableOf({"COMPE_EFFECT_SPARK_PARAM", 3})) return 3;
  if (lands >= TunableOf({"COMPE_EFFECT_SPARK_PARAM", 4})) return 2;
  return 1;
}

// Which of the loops is playing is not remembered, so all of them are stopped by name.
void StopVigorSounds() {
  for (int i = 0; i < kVigorSoundCount; ++i) {
    Util::HomeUtilBase::StopSeStatic(fmt::format("{}{:02}", kVigorSound, i));
  }
}

// A member's row, whose profile window may open guild screens over the room.
CompeMemberItemPtr MemberItem(const Ptr<common::CompeMemberProfile>& profile) {
  // The view is looked up when the step runs, not when the row is made. A row may thus be used
  // while no view exists, and the step then finishes at once.
  const ViewStep away = [] {
    CompeTopView* view = CompeTopView::Find();
    return view ? view->OnMoveToOtherView() : Observe::Return();
  };
  const ViewStep back = [] {
    CompeTopView* view = CompeTopView::Find();
    return view ? view->OnReturnFromOtherView() : Observe::Return();
  };
  return MakePtr<CompeMemberItem>(profile, away, back);
}

// Works on UTF-8: it steps back over the continuation bytes and then drops the lead byte too, so
// no half character remains. For "aé", the bytes 61 C3 A9, the end moves from 3 to 2 and the first
// byte is kept, which gives "a". An empty text stays empty.
std::string WithoutLastCharacter(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  return text.substr(0, end > 0 ? end - 1 : 0);
}

}  // namespace

void CompeTopTabMenu::CompeTopTabItem::Describe(Schema<CompeTopTabItem>& schema) {
  schema.VARNEX_FIELD(BtnTab).Required();
  schema.VARNEX_FIELD(SelectMark).Required();
  schema.VARNEX_FIELD(LockMark).Required();
  schema.VARNEX_FIELD(Contents).Required();
  schema.VARNEX_FIELD(Scroll).Required();
  schema.VARNEX_FIELD(DefaultScrollPos);
}

// Blocks the tap alone. SelectTab can still open a locked tab from code.
void CompeTopTabMenu::CompeTopTabItem::SetLock(bool locked) const {
  BtnTab->SetInteractable(!locked);
  LockMark->SetActive(locked);
}

void CompeTopTabMenu::CompeTopTabItem::SetSelect(bool selected) const {
  SelectMark->SetActive(selected);
  Contents->SetActive(selected);
  // Runs for tabs being left as well as for the one being opened, so each switch puts all the tabs
  // back to their default scroll position.
  Scroll->SetVerticalPosition(static_cast<float>(DefaultScrollPos));
}

void CompeTopTabMenu::Describe(Schema<CompeTopTabMenu>& schema) {
  // The position of a tab in this list is its ECompeTopTabIndex, so the order set in the scene
  // must match the enum.
  schema.VARNEX_FIELD(m_tabs).Required();
  schema.VARNEX_FIELD(m_goInputChat);
  schema.VARNEX_FIELD(m_txtChatDisplay);
  schema.VARNEX_FIELD(m_inputChat).Required();
  schema.VARNEX_FIELD(m_inputFieldMaxWidth);
  schema.VARNEX_FIELD(m_btnSubmitChat).Required();
  schema.VARNEX_FIELD(m_battleLogList).Required();
  schema.VARNEX_FIELD(m_chatList).Required();
  schema.VARNEX_FIELD(m_memberList).Required();
  schema.VARNEX_FIELD(m_missionList).Required();
  schema.VARNEX_FIELD(m_btnExpansion).Required();
  schema.VARNEX_FIELD(m_goMyScore).Required();
  schema.VARNEX_FIELD(m_txtMyScore).Required();
}
VARNEX_COMPONENT(CompeTopTabMenu);

void CompeTopTabMenu::OnCreate() {
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    m_tabs[i].BtnTab->Clicked().Subscribe(this, [this, i] {
      // A tap on the open tab does nothing, as SelectTab would otherwise throw away the scroll
      // position the player is reading at.
      if (m_tabs[i].SelectMark->IsActiveSelf()) return;
      Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_TAP00);
      SelectTab(static_cast<ECompeTopTabIndex>(i));
    });
  }
  m_inputChat->OnEndEdit([this](const std::string& text) { OnEndEditChat(text); });
  m_btnSubmitChat->Clicked().Subscribe(this, [this] { SendChat(); });
  m_inputChat->SubmitsBy(m_btnSubmitChat);
}

// Asked for anew at each use, because a new answer may bring another room object. Null both
// without a state and without an answer.
Ptr<common::CompetitionRoom> CompeTopTabMenu::Room() const {
  return m_state ? m_state->RoomInfo() : nullptr;
}

bool CompeTopTabMenu::IsOwnerAndDontBattle() const {
  return CompetitionRoom_Extensions::IsOwnerAndDontBattle(Room());
}

void CompeTopTabMenu::SelectTab(ECompeTopTabIndex index) {
  m_currentTab = index;
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    m_tabs[i].SetSelect(static_cast<ECompeTopTabIndex>(i) == index);
  }
  LayOutListsNextFrame();
}

// Contents have just been switched or resized when this is called, so the lists are brought up to
// date one frame later and not in the middle of the change. It also closes the resize that
// OnStartResize opened on the chat list.
void CompeTopTabMenu::LayOutListsNextFrame() {
  Observe::NextFrame().Subscribe(this, [this](Unit) {
    m_battleLogList->UpdateItems();
    m_chatList->OnFinishedResize();
    m_memberList->UpdateItems();
    m_missionList->UpdateItems();
  });
}

void CompeTopTabMenu::SetListsEnabled(bool enabled) {
  m_battleLogList->SetEnabled(enabled);
  m_chatList->SetEnabled(enabled);
  m_memberList->SetEnabled(enabled);
  m_missionList->SetEnabled(enabled);
}

// Needs a state that is not null. It is the full start for a room; UpdateTabContents and
// UpdateTabView refresh parts of it later without touching the open tab or the timers.
void CompeTopTabMenu::Init(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  // Must come before the rebuild, which would show the old room's messages again, and before
  // ProgressCompe, which skips a text that is already recorded.
  m_displayedSystemMsg.clear();
  m_currentTab = ECompeTopTabIndex::BattleLog;
  // This is where the number is written. UpdateMyScore decides only whether it is visible.
  m_txtMyScore->SetText(Format(Text(kMyScore), m_state->MyScore()));
  m_goMyScore->SetActive(false);
  UpdateTabContents(aState);
  if (const auto room = Room()) ProgressCompe(room->competitionState);
  const bool isRecruiting = Room() && Room()->competitionState == CompetitionState::STATE_RECRUIT;
  // UpdateTabView locks the battle log while recruiting, so the room opens on the chat then.
  SelectTab(isRecruiting ? ECompeTopTabIndex::Chat : ECompeTopTabIndex::BattleLog);
  m_battleLogList->ScrollView().SetVerticalPosition(1);
  m_chatList->ScrollView().SetVerticalPosition(0);
  m_memberList->ScrollView().SetVerticalPosition(1);
  m_missionList->ScrollView().SetVerticalPosition(1);

  // The first callback belongs to the start of the resize and the second to its end. The lists are
  // off in between, and they are switched on again before the layout of the next frame reaches
  // them.
  m_btnExpansion->Init(
      [this] {
        UpdateMyScore();
        m_chatList->OnStartResize();
        SetListsEnabled(false);
      },
      [this] {
        UpdateMyScore();
        SetListsEnabled(true);
        LayOutListsNextFrame();
      });

  const CompeTopTabItem& mission = m_tabs[static_cast<int>(ECompeTopTabIndex::Mission)];
  // A tunable above 0 hides the mission tab altogether. Otherwise it is shown, but locked for an
  // owner who does not battle.
  mission.BtnTab->Object().SetActive(TunableOf({"COMPE_DISABLE_SWITCH", 2}) <= 0);
  mission.SetLock(IsOwnerAndDontBattle());

  m_chatCharacterLimit = static_cast<int>(TunableOf({"COMPE_CHAT_CHARACTER_LIMIT", 1}));
  m_inputChat->LengthLimit = m_chatCharacterLimit;

  // One entry is shown per tick, so a burst of pushes appears as a steady flow. At an interval of
  // 0.5, six waiting lines take about three seconds. A tunable of 0 falls back to the shortest
  // interval.
  m_disposeChatProc =
      Observe::Interval(std::max(TunableOf({"COMPE_UI_WAIT_TIME", 3}), kShortestReveal))
          .Subscribe([this](int) { RevealChat(); });
  m_disposeBattleLogProc =
      Observe::Interval(std::max(TunableOf({"COMPE_UI_WAIT_TIME", 4}), kShortestReveal))
          .Subscribe([this](int) { RevealBattleLog(); });
}

// Replaces the contents of all four lists with what the answer holds, then puts the system
// messages back, which the answer does not know. Without a room the lists stay as they are.
void CompeTopTabMenu::UpdateTabContents(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  const Ptr<common::CompetitionRoom> room = Room();
  if (!room) return;
  const CompeTopState::MemberList* members = m_state->Member();

  std::vector<CompeBattleLogItem> logs;
  if (const auto* battleLog = m_state->BattleLog()) {
    for (const auto& log : *battleLog) {
      if (log) logs.emplace_back(log, members);
    }
  }
  m_battleLogList->SetData(std::move(logs));

  std::vector<CompeChatItem> chat;
  const CompeTopState::ChatList* recent = m_state->Chat();
  if (recent) {
    for (const auto& line : *recent) {
      // Checked here besides in Hears, since a user may have been muted after the line was kept in
      // the answer.
      if (line && !IsMuted(line->userId)) chat.emplace_back(*line, room->roomId);
    }
  }
  const int listLimit = static_cast<int>(TunableOf({"COMPE_LIST_LIMIT", 1}));
  // A full list has probably lost older lines, so system messages from before its oldest line are
  // left out too. With a limit of 3 and lines dated 100, 110 and 120, a message dated 95 or 100 is
  // dropped and one dated 105 stays. While the list is not full, all messages stay.
  const bool isListFull =
      recent && !recent->empty() && listLimit > 0 && static_cast<int>(recent->size()) >= listLimit;
  for (const auto& [text, date] : m_displayedSystemMsg) {
    if (isListFull && recent->front() && recent->front()->date >= date) continue;
    chat.emplace_back(text, date);
  }
  m_chatList->SetData(chat);
  // A copy of its own, apart from the one in the state: UpdateChat uses up both, one to decide
  // about keeping a line and the other about showing it.
  m_linesShownFromAnswer = m_state->UnpushedAnswerLines();
  // What was pushed and not yet shown is in the answer now, which holds every line and log pushed
  // since it came, or belongs to another room.
  m_chatMsgQueue.clear();
  m_battleLogQueue.clear();
  // A rebuild drops whatever was being typed, and an empty field has nothing to submit.
  m_inputChat->InputField()->SetText("");
  m_btnSubmitChat->SetInteractable(false);

  std::vector<CompeMemberItemPtr> memberItems;
  if (members) {
    for (const auto& profile : *members) {
      // The creator of a room who does not take part in it is not listed as a member.
      if (!profile || (!room->isJoinHost && profile->userId == room->createUserId)) continue;
      memberItems.push_back(MemberItem(profile));
    }
  }
  m_memberList->SetData(memberItems);

  std::vector<Ptr<CompeMissionItem>> missions;
  if (const auto* list = m_state->Mission()) {
    for (const auto& mission : *list) {
      if (mission) missions.push_back(MakePtr<CompeMissionItem>(mission));
    }
  }
  m_missionList->SetData(missions);
}

// Refreshes locks, visibility, score and sparks without rebuilding the lists. The sparks are
// counted from the battle log list, so new contents have to be set before this call to be counted.
void CompeTopTabMenu::UpdateTabView(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  const Ptr<common::CompetitionRoom> room = Room();
  if (!room) return;
  const bool isRecruiting = room->competitionState == CompetitionState::STATE_RECRUIT;
  m_tabs[static_cast<int>(ECompeTopTabIndex::BattleLog)].SetLock(isRecruiting);
  // While recruiting, the menu is for those who have joined. This must precede UpdateMyScore,
  // which reads the switch set here.
  Object().SetActive(!isRecruiting || room->isJoined);
  UpdateMyScore();
  UpdateSparks();
}

// The score shows while the menu is on and not expanded, once the battles have begun, and not to
// an owner who does not battle.
void CompeTopTabMenu::UpdateMyScore() {
  const Ptr<common::CompetitionRoom> room = Room();
  const CompetitionState phase = room ? room->competitionState : CompetitionState::STATE_NONE;
  const bool isAfterStart = phase == CompetitionState::STATE_BATTLE ||
                            phase == CompetitionState::STATE_AGGREGATE ||
                            phase == CompetitionState::STATE_FINISH;
  // The menu's own switch: the room redraws itself before the view stack shows it.
  m_goMyScore->SetActive(Object().IsActiveSelf() && !m_btnExpansion->IsExpanded() &&
                         !IsOwnerAndDontBattle() && isAfterStart);
}

void CompeTopTabMenu::UpdateSparks() {
  // Comes before the early returns, so that no loop plays on after the battles end or when the
  // effects are gone.
  StopVigorSounds();
  if (!CompeEffectManager::IsValid()) return;
  const Ref<CompeEffectManager> stage = CompeEffectManager::Instance();
  const Ptr<common::CompetitionRoom> room = Room();
  if (!room || room->competitionState != CompetitionState::STATE_BATTLE) {
    stage->StopEffectKeySpark();
    return;
  }
  // The sum covers the front of this list, so it stands for the latest battles as long as the
  // source keeps the newest log first.
  const auto& newestFirst = m_battleLogList->DataSource().Items();
  // The tunable says how many logs count. The clamp to 0 comes before the cast, as a negative
  // float has no valid size_t value. With 5 wanted and 3 logs present, 3 are counted.
  const size_t counted =
      std::min(newestFirst.size(),
               static_cast<size_t>(std::max(0.0f, TunableOf({"COMPE_EFFECT_SPARK_PARAM", 1}))));
  float blue = 0;
  float red = 0;
  for (size_t i = 0; i < counted; ++i) {
    blue += static_cast<float>(newestFirst[i].ScoreBlue);
    red += static_cast<float>(newestFirst[i].ScoreRed);
  }
  const int blueLevel = SparkLevel(blue);
  const int redLevel = SparkLevel(red);
  stage->PlayEffectKeySparkBlueLoop(blueLevel);
  stage->PlayEffectKeySparkRedLoop(redLevel);
  const SceneObject* center = stage->CenterTransform();
  // One sound serves both teams and follows the stronger one. Levels 2 and 4 give 4 - 1, so the
  // name ends in 03. Without a center the sound sits at the origin.
  Util::HomeUtilBase::PlaySeLoop3DStatic(
      fmt::format("{}{:02}", kVigorSound, std::max(blueLevel, redLevel) - 1),
      center ? center->Position() : Vec3(0));
}

// May be called repeatedly for the same state, as a text already recorded is not added again. For
// the same reason, going from STATE_AGGREGATE to STATE_FINISH adds nothing: both use one text.
void CompeTopTabMenu::ProgressCompe(CompetitionState aState) {
  switch (aState) {
    case CompetitionState::STATE_RECRUIT: AddSystemMessage(Text(kRecruitMessage), false); break;
    case CompetitionState::STATE_BATTLE:
      AddSystemMessage(Text(IsOwnerAndDontBattle() ? kBattleMessageForHost : kBattleMessage),
                       false);
      break;
    case CompetitionState::STATE_AGGREGATE:
    case CompetitionState::STATE_FINISH: AddSystemMessage(Text(kAggregateMessage), false); break;
    default: break;
  }
}

void CompeTopTabMenu::AddSystemMessage(const std::string& text, bool allowDuplicate) {
  if (!allowDuplicate && std::ranges::find(m_displayedSystemMsg, text, &SystemMessage::first) !=
                             m_displayedSystemMsg.end()) {
    return;
  }
  // Server time, because UpdateTabContents compares this date with the dates of chat lines.
  const int now =
      Network::WebSocket::DateTimeExt::ToUnixTime(Network::WebSocket::ServerDateTime::Now());
  // Recorded as well as shown, so that a rebuild of the chat list can bring the message back.
  m_displayedSystemMsg.emplace_back(text, now);
  m_chatList->AddData(CompeChatItem(text, now));
}

void CompeTopTabMenu::UpdateComment() { AddSystemMessage(Text(kCommentMessage), true); }

// Forgets the messages first, so that the one for the current state is told afresh below the new
// contents. The open tab and the timers stay as they are.
void CompeTopTabMenu::JoinCompe(const Ptr<CompeTopState>& aState) {
  m_displayedSystemMsg.clear();
  UpdateTabContents(aState);
  if (const auto room = Room()) ProgressCompe(room->competitionState);
}

bool CompeTopTabMenu::IsMuted(int userId) const {
  const Ptr<common::CompetitionRoom> room = Room();
  return room && IsMutedIn(room->roomId, userId);
}

// Decides whether a pushed line concerns this player. During the battles a line for one team is
// hidden from the other, while an owner who does not battle hears both. In the other states team
// lines pass, and what remains is the mute list.
bool CompeTopTabMenu::Hears(const CompeTopState* aState, const common::ChatMessage& aLine) {
  const Ptr<common::CompetitionRoom> room = aState ? aState->RoomInfo() : nullptr;
  // With no room there is neither a team nor a mute list to judge by, so the line passes.
  if (!room) return true;
  const bool isTeamLine =
      aLine.team != CompetitionTeam::TEAM_ALL && aLine.team != CompetitionTeam::TEAM_NONE;
  const bool isOtherTeams = isTeamLine && aLine.team != aState->MyTeam() &&
                            !CompetitionRoom_Extensions::IsOwnerAndDontBattle(room);
  if (room->competitionState == CompetitionState::STATE_BATTLE && isOtherTeams) return false;
  return !IsMutedIn(room->roomId, aLine.userId);
}

// The room's answer holds the lines and logs pushed since it came, as the next answer would, so
// that a rebuild from it keeps them, shown or still waiting.
void CompeTopTabMenu::KeepInAnswer(CompeTopState& aState, const Ptr<common::ChatMessage>& aLine) {
  // The answer already holds this line, so adding it would show it twice after a rebuild.
  if (aState.TakeAnswered(*aLine)) return;
  if (CompeTopState::ChatList* recent = aState.Chat()) KeepNewest(*recent, aLine);
}

// A log tells nothing of itself that would set it apart from another battle that ended alike, so
// one that the answer holds and that is pushed after it is kept twice.
void CompeTopTabMenu::KeepInAnswer(CompeTopState& aState, const Ptr<common::CompeBattleLog>& aLog) {
  if (auto* logs = aState.BattleLog()) KeepNewest(*logs, aLog);
}

void CompeTopTabMenu::UpdateChat(const std::vector<Ptr<common::ChatMessage>>& aChatMsgList) {
  for (const Ptr<common::ChatMessage>& line : aChatMsgList) {
    // Filtered before it is kept, so a line that is not heard does not turn up in a later rebuild
    // either.
    if (!line || !Hears(m_state.get(), *line)) continue;
    // Must run even for a line already on screen, to use up the state's record of it. If an answer
    // held line A, a push of A is neither added nor queued, while a push of a new line B is added
    // to the answer and queued.
    if (m_state) KeepInAnswer(*m_state, line);
    // The server may push a line after it has answered with it.
    if (CompeTopState::TakeSameLine(m_linesShownFromAnswer, *line)) continue;
    m_chatMsgQueue.push_back(line);
  }
}

void CompeTopTabMenu::RevealChat() {
  // Without a room the lines keep waiting, since a chat item needs the room's id.
  if (m_chatMsgQueue.empty() || !Room()) return;
  const Ptr<common::ChatMessage> line = m_chatMsgQueue.front();
  m_chatMsgQueue.pop_front();
  m_chatList->AddData(CompeChatItem(*line, Room()->roomId));
}

void CompeTopTabMenu::UpdateBattleLog(
    const std::vector<Ptr<common::CompeBattleLog>>& aBattleLogList) {
  for (const Ptr<common::CompeBattleLog>& log : aBattleLogList) {
    if (!log) continue;
    // The log waits here for its turn on screen while the answer holds it already.
    // UpdateTabContents empties the queue for that reason, or the log would appear a second time.
    m_battleLogQueue.push_back(log);
    if (m_state) KeepInAnswer(*m_state, log);
  }
}

void CompeTopTabMenu::RevealBattleLog() {
  if (m_battleLogQueue.empty() || !m_state) return;
  const Ptr<common::CompeBattleLog> log = m_battleLogQueue.front();
  m_battleLogQueue.pop_front();
  m_battleLogList->AddData(CompeBattleLogItem(log, m_state->Member()));
  // After AddData, so that the new log counts towards the spark levels.
  UpdateSparks();
  if (!CompeEffectManager::IsValid()) return;
  // A team that took no land in this battle gets no effect.
  if (log->blueTeamLandCount > 0) {
    CompeEffectManager::Instance()->PlayEffectGetPointBlue(log->blueTeamLandCount);
  }
  if (log->redTeamLandCount > 0) {
    CompeEffectManager::Instance()->PlayEffectGetPointRed(log->redTeamLandCount);
  }
}

// Changes the rows on screen and leaves the state's member list alone.
void CompeTopTabMenu::UpdateMember(const message::PshMemberListUpdate& aMemberInfo) {
  const Ptr<common::CompeMemberProfile>& member = aMemberInfo.memberInfo;
  if (!member) return;
  using Event = message::PshMemberListUpdate::EventType;
  switch (aMemberInfo.eventType) {
    case Event::EVENT_TYPE_MEMBERIN: {
      const bool isListed =
          m_memberList->DataSource().FindIndex([&](const CompeMemberItemPtr& item) {
            return item && item->Profile && item->Profile->userId == member->userId;
          }) >= 0;
      // A repeated join leaves the existing row as it is, without renewing its profile.
      if (!isListed) m_memberList->AddData(MemberItem(member));
      break;
    }
    case Event::EVENT_TYPE_MEMBEROUT: m_memberList->RemoveData(member->userId); break;
    default: break;
  }
}

void CompeTopTabMenu::OnEndEditChat(const std::string& text) {
  UiText& label = *m_inputChat->InputField()->Label();
  std::string shown = m_inputChat->InputField()->Text();
  // Cuts one character at a time until the label fits the width. The label is set along with the
  // field, because the next round measures the label. An empty text ends the loop even if the
  // width is never met.
  while (!shown.empty() && label.PreferredWidth() > static_cast<float>(m_inputFieldMaxWidth)) {
    shown = WithoutLastCharacter(shown);
    m_inputChat->InputField()->SetTextSilently(shown);
    label.SetText(shown);
  }
  m_btnSubmitChat->SetInteractable(!text.empty());
}

void CompeTopTabMenu::SendChat() {
  const Ptr<common::CompetitionRoom> room = Room();
  UiInputField& field = *m_inputChat->InputField();
  const std::string text = field.Text();
  if (text.empty() || !room) return;
  const auto dialogs = OutgameDialogManager::Instance();
  // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
  // two. A limit below 1 turns the check off. After a refusal here or below, the text stays in the
  // field for the player to change.
  if (m_chatCharacterLimit >= 1 && Utf16Length(text) > m_chatCharacterLimit) {
    dialogs->ShowInfomationDialog(Text(kTooLongTitle), Text(kTooLongMessage));
    return;
  }
  if (!MainUtility::CheckInputField(field)) {
    dialogs->ShowInfomationDialog(Text(kNgWordTitle), Text(kNgWordMessage));
    return;
  }
  const bool isBattle = room->competitionState == CompetitionState::STATE_BATTLE;
  // Talk stays within the team during the battles. Before and after them, and from an owner who
  // does not battle, it goes to all.
  const common::ChatSendType sendType = !IsOwnerAndDontBattle() && isBattle
                                            ? common::ChatSendType::TYPE_TEAM
                                            : common::ChatSendType::TYPE_ALL;
  Network::WebSocket::ObservableSocket::Request(message::ReqSendChat{.userId = MyUserId(),
                                                                     .roomId = room->roomId,
                                                                     .chatMessage = text,
                                                                     .chatSendType = sendType})
      .Subscribe(
          this,
          [this](const Ptr<message::ResSendChat>&) {
            // Cleared when the server has accepted the line, so a failed send leaves the text
            // ready for another try.
            m_inputChat->InputField()->SetText("");
            m_btnSubmitChat->SetInteractable(false);
          },
          [this](const StreamError& error) { OnSendFailed(error); });
}

// Tries the most specific handling first. If Refund takes the error, nothing more is shown. If the
// room was deleted, the view reports it and leaves the room. Anything else, or a deleted room with
// no view to leave, ends in the plain error dialog.
void CompeTopTabMenu::OnSendFailed(const StreamError& error) {
  if (CompeUtility::Refund(Room(), CompeUtility::ResultOf(error))) return;
  if (Network::WebSocket::IsRoomDeletedError(error)) {
    if (CompeTopView* view = CompeTopView::Find()) {
      view->ShowInformationAndRemoveAndBack(error, nullptr);
      return;
    }
  }
  ShowErrorDialog(error);
}

}  // namespace varnex::Main::Competition
