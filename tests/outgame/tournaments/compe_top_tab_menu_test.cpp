/*
 * Exercises the tab menu of a tournament room together with its chat, battle log and member lists.
 * Lines and logs pushed to the menu first wait in queues and are then shown one at a time, each
 * kind on its own clock, while UpdateTabContents rebuilds the lists at once from the answer held
 * by CompeTopState. Much of the file is about these two paths meeting, so that an item that is
 * both pushed and in an answer shows once. SetUp shortens the lists and the waits so that limits
 * and times can be reached in a few steps.
 */
#include "outgame/tournaments/room/compe_top_tab_menu.h"

#include <gtest/gtest.h>

#include "app/save/save_wrappers.h"
#include "assets/local_content.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/tournaments/list/compe_room_lists.h"
#include "outgame/tournaments/room/compe_battle_log_list.h"
#include "outgame/tournaments/room/compe_chat_list.h"
#include "outgame/tournaments/room/compe_effect_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/common/chat_message.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;
using common::CompetitionState;
using common::CompetitionTeam;

constexpr int kRoomId = 100;
constexpr int kMe = 7;

// Sender, date, team and text together make a line what it is, so tests that compare lines set the
// date on purpose; the others leave it at 0.
Ptr<common::ChatMessage> Line(int userId, CompetitionTeam team, std::string text, int date = 0) {
  return MakePtr<common::ChatMessage>(
      common::ChatMessage{.userId = userId,
                          .playerName = "P" + std::to_string(userId),
                          .date = date,
                          .chatMessage = std::move(text),
                          .team = team});
}

// The tests tell logs apart by blue's count, which LogBlue reads back.
Ptr<common::CompeBattleLog> Log(int blue, int red) {
  return MakePtr<common::CompeBattleLog>(
      common::CompeBattleLog{.blueTeamLandCount = blue, .redTeamLandCount = red});
}

// The room's tab menu as the room lays it out, over the stage's effects.
class CompeTopTabMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    LocalContent::MountEverything();
    // The first figure caps the lists: three rows here, for the chat and for the battle log alike.
    // Tests that need more or fewer rows set it again before Init.
    SetTunable("COMPE_LIST_LIMIT", {3, 0, 0, 0, 0, 0});
    SetTunable("COMPE_UI_WAIT_TIME", {0, 0, 1, 1, 0, 0});
    SetTunable("COMPE_EFFECT_SPARK_PARAM", {3, 9, 6, 3, 0, 0});
    SetTunable("COMPE_CHAT_CHARACTER_LIMIT", {20, 0, 0, 0, 0, 0});
    ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.userId = kMe}));
    SceneObject& stage = Spawn(R"(
components:
  - CompeEffectManager:
      {m_tfCenter: A, m_tfKeyBlue: A, m_tfKeyRed: B, m_tfSnowstormParent: A, m_tfSnowstorm: A,
       m_tfTextWin: A, m_tfTextWinLoop: A, m_tfTextLose: A, m_tfTextLoseLoop: A,
       m_tfTextPlusBlue: A, m_tfTextPlusRed: B, m_tfCameraParent: A, m_cameraAnimation: A}
children: [{name: A, components: [ClipPlayer]}, {name: B}]
)");
    m_stage = stage.GetComponent<CompeEffectManager>();
    Await(m_stage->InitAndPreLoadEffect());
    m_stage->SetEnable(true);
    SceneObject& root = Spawn("canvas: 0\nchildren: [{use: Main/compe/room/tab_menu}]");
    m_menu = root.GetComponentInChildren<CompeTopTabMenu>();
    // The lists sit on tabs that may be switched off, so the search has to include inactive
    // objects.
    m_chat = root.GetComponentInChildren<CompeChatList>(Inactive::Include);
    m_log = root.GetComponentInChildren<CompeBattleLogList>(Inactive::Include);
    m_members = root.GetComponentInChildren<CompeMemberList>(Inactive::Include);
    StepFrames(1);
  }

  // A room with two members, the player and user 8. Its owner is user 1, who takes part but has no
  // entry in the list. Each call builds an answer of its own, so states made here share nothing.
  Ptr<CompeTopState> Room(CompetitionState phase,
                          CompetitionTeam myTeam = CompetitionTeam::TEAM_BLUE,
                          bool isJoined = true) {
    auto answer = MakePtr<message::ResGetCompetitionInfo>();
    answer->room =
        MakePtr<common::CompetitionRoom>(common::CompetitionRoom{.roomId = kRoomId,
                                                                 .createUserId = 1,
                                                                 .competitionState = phase,
                                                                 .isJoinHost = true,
                                                                 .isJoined = isJoined});
    answer->memberList.push_back(MakePtr<common::CompeMemberProfile>(
        common::CompeMemberProfile{.userId = kMe, .name = "Me", .team = myTeam}));
    answer->memberList.push_back(MakePtr<common::CompeMemberProfile>(common::CompeMemberProfile{
        .userId = 8, .name = "Bob now", .team = CompetitionTeam::TEAM_RED}));
    auto state = MakePtr<CompeTopState>();
    state->Init(answer, common::CompeUserStatus::STATUS_JOINED);
    return state;
  }

  // The rows as the list holds them, oldest first. Lines that still wait in the menu's queue are
  // not among them.
  std::vector<std::string> ChatTexts() const {
    std::vector<std::string> texts;
    for (const CompeChatItem& item : m_chat->DataSource()) texts.push_back(item.Message);
    return texts;
  }

  // Blue's scores in the order of the rows, which is newest first, the reverse of the chat.
  std::vector<int> LogBlue() const {
    std::vector<int> blue;
    for (const CompeBattleLogItem& item : m_log->DataSource()) blue.push_back(item.ScoreBlue);
    return blue;
  }

  CompeEffectManager* m_stage = nullptr;
  CompeTopTabMenu* m_menu = nullptr;
  CompeChatList* m_chat = nullptr;
  CompeBattleLogList* m_log = nullptr;
  CompeMemberList* m_members = nullptr;
};

TEST_F(CompeTopTabMenuTest, AMemberJoinsOnceAndLeavesByUserId) {
  const auto state = Room(CompetitionState::STATE_RECRUIT);
  m_menu->Init(state);
  EXPECT_EQ(m_members->DataSource().Count(), 2);
  using Push = message::PshMemberListUpdate;
  const auto push = [](Push::EventType type, int userId) {
    Push update;
    update.eventType = type;
    update.memberInfo =
        MakePtr<common::CompeMemberProfile>(common::CompeMemberProfile{.userId = userId});
    return update;
  };
  // User 8 is a member already, so the count stays at 2; user 10 is new and makes it 3.
  m_menu->UpdateMember(push(Push::EventType::EVENT_TYPE_MEMBERIN, 8));
  m_menu->UpdateMember(push(Push::EventType::EVENT_TYPE_MEMBERIN, 10));
  EXPECT_EQ(m_members->DataSource().Count(), 3);
  m_menu->UpdateMember(push(Push::EventType::EVENT_TYPE_MEMBEROUT, 8));
  EXPECT_EQ(m_members->DataSource().Count(), 2);
  // A host who does not play is no member row after a rebuild.
  state->RoomInfo()->isJoinHost = false;
  // The player becomes such an owner, which takes one of the two rows away.
  state->RoomInfo()->createUserId = kMe;
  m_menu->UpdateTabContents(state);
  EXPECT_EQ(m_members->DataSource().Count(), 1);
}

TEST_F(CompeTopTabMenuTest, ThePhaseChoosesTheTabAndARecruitingOutsiderSeesNoMenu) {
  const auto battle = Room(CompetitionState::STATE_BATTLE);
  m_menu->Init(battle);
  m_menu->UpdateTabView(battle);
  EXPECT_EQ(m_menu->CurrentTab(), ECompeTopTabIndex::BattleLog);
  const auto recruit = Room(CompetitionState::STATE_RECRUIT);
  m_menu->Init(recruit);
  m_menu->UpdateTabView(recruit);
  // While the room recruits there are no battles to list: the chat is chosen and the battle log's
  // button is locked.
  EXPECT_EQ(m_menu->CurrentTab(), ECompeTopTabIndex::Chat);
  EXPECT_FALSE(
      m_menu->Object().FindChild("Bar/BattleLog")->GetComponent<UiButton>()->IsInteractable());
  const auto outsider = Room(CompetitionState::STATE_RECRUIT, CompetitionTeam::TEAM_NONE, false);
  m_menu->Init(outsider);
  m_menu->UpdateTabView(outsider);
  EXPECT_FALSE(m_menu->Object().IsActiveSelf());
  // Joining changes the room first and then tells the menu; the view is refreshed last and now
  // shows it. The one line in the chat is the message of the phase.
  outsider->RoomInfo()->isJoined = true;
  m_menu->JoinCompe(outsider);
  m_menu->UpdateTabView(outsider);
  EXPECT_TRUE(m_menu->Object().IsActiveSelf());
  EXPECT_EQ(ChatTexts().size(), 1u);
}

TEST_F(CompeTopTabMenuTest, PhaseMessagesComeOnceAndEveryCommentChangeShows) {
  const auto state = Room(CompetitionState::STATE_RECRUIT);
  m_menu->Init(state);
  // Init has already shown this phase's message, so telling the menu of the same phase again adds
  // none. That message and one for each of the two comment changes make three.
  m_menu->ProgressCompe(CompetitionState::STATE_RECRUIT);
  m_menu->UpdateComment();
  m_menu->UpdateComment();
  EXPECT_EQ(ChatTexts().size(), 3u);
  // A full recent list whose oldest line is newer than the messages leaves them out of a rebuild.
  state->Chat()->clear();
  // Three lines fill the limit of three. Their dates run from INT32_MAX - 3 to INT32_MAX - 1,
  // later than any message made now and still without overflow.
  for (int i = 0; i < 3; ++i) {
    state->Chat()->push_back(Line(8, CompetitionTeam::TEAM_ALL, "x", INT32_MAX - 3 + i));
  }
  m_menu->UpdateTabContents(state);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"x", "x", "x"}));
  state->Chat()->pop_back();
  m_menu->UpdateTabContents(state);
  EXPECT_EQ(ChatTexts().size(), 3u);  // two lines, then the limit keeps the newest three
}

TEST_F(CompeTopTabMenuTest, InBattleOtherTeamsLinesStayAwayAndLinesComeOneASecond) {
  const auto state = Room(CompetitionState::STATE_BATTLE);
  m_menu->Init(state);
  const size_t before = ChatTexts().size();
  m_menu->UpdateChat(
      {Line(8, CompetitionTeam::TEAM_RED, "red only"), Line(8, CompetitionTeam::TEAM_ALL, "all"),
       Line(9, CompetitionTeam::TEAM_NONE, "none"), Line(8, CompetitionTeam::TEAM_BLUE, "blue")});
  // The player is blue, so of the four lines the red one is dropped at once. Those for all, for no
  // team and for blue are left waiting.
  EXPECT_EQ(m_menu->PendingChatCount(), 3u);
  StepSeconds(1.05f);
  // One line has been revealed in the first second. The list may have been full before, hence the
  // cap at three.
  EXPECT_EQ(ChatTexts().size(), std::min<size_t>(before + 1, 3));
  EXPECT_EQ(ChatTexts().back(), "all");
  StepSeconds(2);
  EXPECT_EQ(ChatTexts().back(), "blue");

  // The player now owns the room without playing, and such an owner hears both teams: the red line
  // that was dropped above is taken in. The queue was empty again after 3.05 s, so the count is
  // this line alone.
  state->RoomInfo()->isJoinHost = false;
  state->RoomInfo()->createUserId = kMe;
  m_menu->UpdateChat({Line(8, CompetitionTeam::TEAM_RED, "red only")});
  EXPECT_EQ(m_menu->PendingChatCount(), 1u);
}

// A waiting chat line shows every "COMPE_UI_WAIT_TIME" param3 seconds and a waiting battle log
// every param4 seconds, each on its own clock. The sample holds both at 1; here they differ.
TEST_F(CompeTopTabMenuTest, LinesAndLogsComeEachAtTheirOwnPace) {
  SetTunable("COMPE_UI_WAIT_TIME", {0, 0, 0.5f, 1.5f, 0, 0});
  const auto state = Room(CompetitionState::STATE_BATTLE);
  m_menu->Init(state);
  m_menu->UpdateChat({Line(8, CompetitionTeam::TEAM_ALL, "one"),
                      Line(8, CompetitionTeam::TEAM_ALL, "two"),
                      Line(8, CompetitionTeam::TEAM_ALL, "three")});
  m_menu->UpdateBattleLog({Log(1, 0), Log(2, 0)});
  // Lines are due at 0.5, 1.0 and 1.5 s and logs at 1.5 and 3.0 s. The samples lie 0.05 s before
  // and after such moments, so a shared clock or swapped waits would fail at one of them.
  const struct {
    float at;
    size_t lines;
    std::vector<int> logs;
  } shown[] = {{0.45f, 0, {}},  {0.55f, 1, {}},  {1.45f, 2, {}},
               {1.55f, 3, {1}}, {2.95f, 3, {1}}, {3.05f, 3, {2, 1}}};
  float now = 0;
  for (const auto& [at, lines, logs] : shown) {
    // The times in the table count from the start, so each pass steps just the difference.
    StepSeconds(at - now);
    now = at;
    EXPECT_EQ(m_menu->PendingChatCount(), 3 - lines) << at;
    EXPECT_EQ(LogBlue(), logs) << at;
  }
  EXPECT_EQ(ChatTexts().back(), "three");
}

// Outside the battle no line is dropped for its team.
TEST_F(CompeTopTabMenuTest, BeforeAndAfterTheBattleEveryTeamsLinesCome) {
  for (const CompetitionState phase :
       {CompetitionState::STATE_RECRUIT, CompetitionState::STATE_AGGREGATE}) {
    const auto state = Room(phase);
    // Init also empties the queue: in the second pass two lines wait and not four, though the
    // first pass never let its own be shown.
    m_menu->Init(state);
    m_menu->UpdateChat(
        {Line(8, CompetitionTeam::TEAM_RED, "red"), Line(8, CompetitionTeam::TEAM_BLUE, "blue")});
    EXPECT_EQ(m_menu->PendingChatCount(), 2u) << static_cast<int>(phase);
  }
}

TEST_F(CompeTopTabMenuTest, TheNewestLogsSetTheSparksAndARevealShowsThePoints) {
  const auto state = Room(CompetitionState::STATE_BATTLE);
  *state->BattleLog() = {Log(9, 9), Log(1, 0), Log(2, 1), Log(3, 0)};
  m_menu->Init(state);
  m_menu->UpdateTabView(state);
  // The oldest log, 9 to 9, falls outside the limit of three. The others add up to 6 for blue and
  // 1 for red, which gives the two keys different sparks; with the oldest the sums would be 15 and
  // 10.
  EXPECT_EQ(LogBlue(), (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(m_stage->FindShown("fx_compe_base_key_spark_blue_03_loop"));
  EXPECT_TRUE(m_stage->FindShown("fx_compe_base_key_spark_red_01_loop"));
  // When its second is up, the new log goes on top and the oldest row, 1, falls off. Blue's two
  // points get their effect, and red's zero gets none.
  m_menu->UpdateBattleLog({Log(2, 0)});
  StepSeconds(1.05f);
  EXPECT_EQ(LogBlue(), (std::vector<int>{2, 3, 2}));
  EXPECT_TRUE(m_stage->FindShown("fx_compe_text_plus_blue_2"));
  EXPECT_FALSE(m_stage->FindShown("fx_compe_text_plus_red_0"));
}

// Logs pushed but not yet shown are in the answer of a rebuild: they must not come a second time.
TEST_F(CompeTopTabMenuTest, ARebuildDropsTheLogsAndLinesThatWaited) {
  const auto state = Room(CompetitionState::STATE_BATTLE);
  m_menu->Init(state);
  m_menu->UpdateBattleLog({Log(1, 0), Log(2, 0)});
  m_menu->UpdateChat({Line(8, CompetitionTeam::TEAM_ALL, "late")});
  *state->BattleLog() = {Log(1, 0), Log(2, 0)};
  m_menu->UpdateTabContents(state);
  EXPECT_EQ(m_menu->PendingBattleLogCount(), 0u);
  EXPECT_EQ(m_menu->PendingChatCount(), 0u);
  // Longer than two logs would need at one a second, so a log left in the queue would have shown
  // up as a second copy.
  StepSeconds(3);
  EXPECT_EQ(LogBlue(), (std::vector<int>{2, 1}));
}

// After a pause or a lost connection the room asks for itself again, enters its queue again and
// only then rebuilds its tabs from the answer. A line or a battle's log pushed before the answer is
// in it; one pushed after it, still waiting or already shown, is not, and the rebuild keeps it all
// the same. Each shows once.
TEST_F(CompeTopTabMenuTest, WhatIsPushedBetweenTheRoomsAnswerAndItsRebuildStays) {
  // In the first pass the late items still wait when the rebuild comes; in the second they are
  // already in the lists.
  for (const bool isShownBeforeTheRebuild : {false, true}) {
    SCOPED_TRACE(isShownBeforeTheRebuild);
    const Ptr<CompeTopState> state = Room(CompetitionState::STATE_BATTLE);
    m_menu->Init(state);
    m_menu->UpdateChat({Line(8, CompetitionTeam::TEAM_ALL, "asked")});
    m_menu->UpdateBattleLog({Log(1, 0)});
    // This second room serves just to make an answer. Its line and log are new objects with the
    // same content, as a server's answer would bring them.
    const Ptr<message::ResGetCompetitionInfo> answer =
        Room(CompetitionState::STATE_BATTLE)->Answer();
    answer->recentChatList = {Line(8, CompetitionTeam::TEAM_ALL, "asked")};
    answer->battleLogList = {Log(1, 0)};
    state->Init(answer, common::CompeUserStatus::STATUS_JOINED);
    m_menu->UpdateChat({Line(8, CompetitionTeam::TEAM_ALL, "after")});
    m_menu->UpdateBattleLog({Log(2, 0)});
    // At one item a second, 2.05 s show both waiting lines and both waiting logs.
    if (isShownBeforeTheRebuild) StepSeconds(2.05f);
    m_menu->UpdateTabContents(state);
    // Time for anything wrongly left in a queue to come out before the counting.
    StepSeconds(3);
    const std::vector<std::string> shown = ChatTexts();
    EXPECT_EQ(std::ranges::count(shown, "asked"), 1);
    EXPECT_EQ(std::ranges::count(shown, "after"), 1);
    EXPECT_EQ(m_menu->PendingChatCount(), 0u);
    EXPECT_EQ(LogBlue(), (std::vector<int>{2, 1}));
    EXPECT_EQ(m_menu->PendingBattleLogCount(), 0u);
  }
}

// A server may push a line after it has answered with it, while the room opens or once it is open:
// the line shows once, and so does a rebuild from the answer. The same words of the same sender at
// another second, of another sender, or said again in that second are other lines. An answer that
// comes with no rebuild, at the end of a countdown, still has a line that was never shown revealed.
TEST_F(CompeTopTabMenuTest, ALinePushedAfterTheAnswerThatHeldItShowsOnce) {
  // Room for ten rows, so that no copy can be hidden by the limit.
  SetTunable("COMPE_LIST_LIMIT", {10, 0, 0, 0, 0, 0});
  const auto answered = [this](std::vector<Ptr<common::ChatMessage>> lines) {
    const Ptr<CompeTopState> state = Room(CompetitionState::STATE_RECRUIT);
    state->Answer()->recentChatList = std::move(lines);
    // The lines are set after Room has run Init, so Init is run again on the same answer to take
    // them in.
    state->Init(state->Answer(), common::CompeUserStatus::STATUS_JOINED);
    return state;
  };
  const auto gg = [](int userId, int date) {
    return Line(userId, CompetitionTeam::TEAM_ALL, "gg", date);
  };
  // The answer holds one line of user 8 at second 5. The first pushed line is that one and is not
  // added; the second is the same words said again; the others differ in second or sender. One
  // held and three new make four.
  const std::vector<Ptr<common::ChatMessage>> pushed = {gg(8, 5), gg(8, 5), gg(8, 6), gg(9, 5)};
  for (const bool isOpen : {false, true}) {
    SCOPED_TRACE(isOpen);
    const Ptr<CompeTopState> state = answered({gg(8, 5)});
    if (isOpen) m_menu->Init(state);
    for (const auto& line : pushed) {
      // While the room opens there is no menu to queue a line. The static pair does the work:
      // Hears decides whether the player gets the line, and KeepInAnswer puts it into the answer
      // unless it is there already. Init then shows it from there.
      if (!isOpen && CompeTopTabMenu::Hears(state.get(), *line))
        CompeTopTabMenu::KeepInAnswer(*state, line);
    }
    if (isOpen) m_menu->UpdateChat(pushed);
    if (!isOpen) m_menu->Init(state);
    StepSeconds(5);
    EXPECT_EQ(std::ranges::count(ChatTexts(), "gg"), 4);
    // Also when the menu is open the pushed lines end up in the state's answer, each once, which
    // is why the rebuild below still counts four.
    EXPECT_EQ(state->Chat()->size(), 4u);
    m_menu->UpdateTabContents(state);
    EXPECT_EQ(std::ranges::count(ChatTexts(), "gg"), 4);
  }

  const Ptr<CompeTopState> state = answered({gg(8, 5)});
  m_menu->Init(state);
  // The new answer already holds the line of user 9, but without a rebuild the list has not shown
  // it. The push has to reveal the line and yet not store it a second time, so both counts are 2.
  state->Init(answered({gg(8, 5), gg(9, 7)})->Answer(), common::CompeUserStatus::STATUS_JOINED);
  m_menu->UpdateChat({gg(9, 7)});
  StepSeconds(2);
  EXPECT_EQ(std::ranges::count(ChatTexts(), "gg"), 2);
  EXPECT_EQ(state->Chat()->size(), 2u);
}

TEST_F(CompeTopTabMenuTest, TheChatKeepsItsNewestRowsAndAMuteHidesAMemberForOneRoom) {
  const auto state = Room(CompetitionState::STATE_RECRUIT);
  m_menu->Init(state);
  m_chat->SetData({CompeChatItem(*Line(8, CompetitionTeam::TEAM_BLUE, "A"), kRoomId),
                   CompeChatItem(*Line(9, CompetitionTeam::TEAM_BLUE, "B"), kRoomId),
                   CompeChatItem(*Line(8, CompetitionTeam::TEAM_BLUE, "C"), kRoomId)});
  // The fourth row pushes out the oldest, A. D comes from the player's own user id and gets the
  // type Self.
  m_chat->AddData(CompeChatItem(*Line(kMe, CompetitionTeam::TEAM_BLUE, "D"), kRoomId));
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_EQ(m_chat->DataSource().At(2).Type, ECompeChatType::Self);

  // A mute belongs to one room: this one is for room 200 and must not touch room 100. RemoveData
  // takes away the rows of user 8, which is C alone, since A is gone already.
  ObservableUserData::CompeMuteChat()[200].Data = {8};
  m_chat->RemoveData(8);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"B", "D"}));
  ObservableUserData::CompeMuteChat()[kRoomId].Data = {9};
  m_menu->UpdateChat({Line(9, CompetitionTeam::TEAM_ALL, "muted"),
                      Line(8, CompetitionTeam::TEAM_ALL, "other room's mute")});
  // The line of user 9 is dropped by this room's mute; user 8, muted in room 200, comes through.
  EXPECT_EQ(m_menu->PendingChatCount(), 1u);
}

TEST_F(CompeTopTabMenuTest, TheLogShowsNewestFirstWithWinnersPresentNames) {
  auto a = Log(1, 0);
  // The one log with equal scores, so that its row can be recognised at the end.
  auto b = Log(2, 2);
  auto c = Log(3, 0);
  c->winMember.push_back(MakePtr<common::CompeBattleLog::WinMember>(
      common::CompeBattleLog::WinMember{.name = "Bob then", .userId = 8}));
  const auto state = Room(CompetitionState::STATE_BATTLE);
  *state->BattleLog() = {a, b, c};
  SetTunable("COMPE_LIST_LIMIT", {2, 0, 0, 0, 0, 0});
  m_menu->Init(state);
  EXPECT_EQ(LogBlue(), (std::vector<int>{3, 2}));
  // The log carries the name the winner had in the battle. The row takes the name that the member
  // list gives for user 8 now.
  EXPECT_EQ(m_log->DataSource().At(0).WinMemberList.at(0)->name, "Bob now");
  // With a limit of two, the new log on top pushes out the draw, 2 to 2.
  m_log->AddData(CompeBattleLogItem(Log(4, 0), state->Member()));
  EXPECT_EQ(LogBlue(), (std::vector<int>{4, 3}));
  StepFrames(2);
  SceneObject* drawRow = nullptr;
  // A visible row with equal scores could just be one that still holds the log that was pushed
  // out, so none may be found.
  for (const auto& row : m_log->VisibleRows()) {
    if (row->Item.ScoreBlue == row->Item.ScoreRed) drawRow = &row->Object();
  }
  EXPECT_EQ(drawRow, nullptr);
}

// A rebuild with the list's full count of recent lines leaves out a phase message that is not
// newer than the oldest of them; with fewer lines every phase message follows the lines.
TEST_F(CompeTopTabMenuTest, ARebuildKeepsAPhaseMessageOnlyWhereTheKeptLinesReach) {
  const Ptr<CompeTopState> state = Room(CompetitionState::STATE_RECRUIT);
  m_menu->Init(state);
  const std::vector<std::string> shown = ChatTexts();
  ASSERT_EQ(shown.size(), 1u);
  // Read after Init has made the phase message, so that line "a" is at least as new as the message
  // and the full list leaves it out.
  const int now =
      Network::WebSocket::DateTimeExt::ToUnixTime(Network::WebSocket::ServerDateTime::Now());
  // A reference into the state's own answer: the changes made here are what the next rebuild
  // reads.
  auto& lines = state->Answer()->recentChatList;
  lines = {Line(8, CompetitionTeam::TEAM_ALL, "a", now),
           Line(8, CompetitionTeam::TEAM_ALL, "b", now + 1),
           Line(8, CompetitionTeam::TEAM_ALL, "c", now + 2)};
  m_menu->UpdateTabContents(state);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"a", "b", "c"}));
  // Two lines are below the limit of three, so the message returns, and at the end, although "b"
  // carries the later time.
  lines.pop_back();
  m_menu->UpdateTabContents(state);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"a", "b", shown.front()}));
}

// The switch's second figure takes the missions' tab away; an owner who does not play finds it
// locked.
TEST_F(CompeTopTabMenuTest, TheMissionTabGoesWithTheSwitchAndIsLockedForAnOwnerWhoDoesNotPlay) {
  const Ptr<CompeTopState> state = Room(CompetitionState::STATE_BATTLE);
  SetTunable("COMPE_DISABLE_SWITCH", {0, 1, 0, 1, 0, 0});
  m_menu->Init(state);
  // The same bar is read again after the second Init, which has to bring the tab back to it.
  const SceneObject& bar = *m_menu->Object().FindChild("Bar");
  EXPECT_THAT(drive::DescribeTree(bar), testing::Not(testing::HasSubstr("Mission")));
  SetTunable("COMPE_DISABLE_SWITCH", {0, 0, 0, 1, 0, 0});
  // The switch is off again, so the tab is there; the player now owns the room without playing,
  // which is what locks it.
  state->RoomInfo()->createUserId = kMe;
  state->RoomInfo()->isJoinHost = false;
  m_menu->Init(state);
  EXPECT_THAT(drive::DescribeTree(bar), testing::HasSubstr("Mission [locked]"));
}

}  // namespace
}  // namespace varnex::Main::Competition
