/*
 * Keeps the last answer about a room and hands out pointers into it, so a change to a list is seen
 * by whoever reads it next. Init takes an answer and derives the rest: the player's own team from
 * the member list, and the guild pair from a cache in the user data, keyed by room. The methods
 * here that change the member list work the team out again. While no answer is held, the getters
 * for its parts give null, zero or STATE_NONE.
 */
#include "outgame/tournaments/room/compe_top_state.h"

#include <algorithm>

#include "data/observable_user_data.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {

using CacheData::ObservableUserData;

Ptr<common::CompetitionRoom> CompeTopState::RoomInfo() const {
  return _resCompeInfo ? _resCompeInfo->room : nullptr;
}

common::CompetitionState CompeTopState::Phase() const {
  const Ptr<common::CompetitionRoom> room = RoomInfo();
  return room ? room->competitionState : common::CompetitionState::STATE_NONE;
}

CompeTopState::MemberList* CompeTopState::Member() const {
  return _resCompeInfo ? &_resCompeInfo->memberList : nullptr;
}

CompeTopState::ChatList* CompeTopState::Chat() const {
  return _resCompeInfo ? &_resCompeInfo->recentChatList : nullptr;
}

std::vector<Ptr<common::CompeBattleLog>>* CompeTopState::BattleLog() const {
  return _resCompeInfo ? &_resCompeInfo->battleLogList : nullptr;
}

std::vector<Ptr<common::CompeMission>>* CompeTopState::Mission() const {
  return _resCompeInfo ? &_resCompeInfo->missionList : nullptr;
}

int CompeTopState::MyScore() const {
  return _resCompeInfo && _resCompeInfo->playerScore ? _resCompeInfo->playerScore->score : 0;
}

Ptr<common::CompeGuildInfo> CompeTopState::BlueTeamGuild() const {
  return m_compeGuildInfoSet ? m_compeGuildInfoSet->BlueTeamGuild : nullptr;
}

Ptr<common::CompeGuildInfo> CompeTopState::RedTeamGuild() const {
  return m_compeGuildInfoSet ? m_compeGuildInfoSet->RedTeamGuild : nullptr;
}

void CompeTopState::SetMember(const MemberList& members) {
  if (!_resCompeInfo) return;
  const MemberList copy = members;
  _resCompeInfo->memberList = copy;
  UpdateMyTeam();
}

// A list set here counts as an answer, so its lines may still arrive as pushes. The bookkeeping
// list is a separate copy: TakeAnswered erases from it while the chat itself keeps the line.
void CompeTopState::SetChat(const ChatList& lines) {
  if (!_resCompeInfo) return;
  const ChatList copy = lines;
  _resCompeInfo->recentChatList = copy;
  m_unpushedAnswerLines = copy;
}

bool CompeTopState::TakeAnswered(const common::ChatMessage& aLine) {
  return TakeSameLine(m_unpushedAnswerLines, aLine);
}

bool CompeTopState::TakeSameLine(ChatList& lines, const common::ChatMessage& aLine) {
  if (aLine.date == 0) return false;
  const auto same = std::ranges::find_if(lines, [&](const Ptr<common::ChatMessage>& line) {
    return line && line->userId == aLine.userId && line->date == aLine.date &&
           line->chatMessage == aLine.chatMessage;
  });
  // One call takes out one line at most, so two equal lines of the same second need two pushes to
  // be used up.
  if (same == lines.end()) return false;
  lines.erase(same);
  return true;
}

void CompeTopState::Init(const Ptr<message::ResGetCompetitionInfo>& aResCompeInfo,
                         common::CompeUserStatus aUserStatus) {
  _resCompeInfo = aResCompeInfo;
  // Cleared before the null check, so that lines of the previous answer cannot match a push once
  // there is no answer.
  m_unpushedAnswerLines.clear();
  if (!_resCompeInfo) return;
  m_unpushedAnswerLines = _resCompeInfo->recentChatList;
  // The steps below write into the room, and SetGuildInfo reads its id, so an answer without a
  // room gets an empty one first.
  if (!_resCompeInfo->room) _resCompeInfo->room = MakePtr<common::CompetitionRoom>();
  _resCompeInfo->room->regulationList = _resCompeInfo->regulationList;
  _resCompeInfo->room->userStatus = aUserStatus;
  UpdateMyTeam();
  SetGuildInfo(_resCompeInfo->blueTeamGuild, _resCompeInfo->redTeamGuild);
}

void CompeTopState::Clear() {
  ResultEffec = ECompeTopResultEffect::Init;
  _resCompeInfo = nullptr;
  m_unpushedAnswerLines.clear();
}

bool CompeTopState::IsGuildBattle() const {
  // The answer is asked for as well, because Clear leaves the guild pair in place.
  return _resCompeInfo && m_compeGuildInfoSet && m_compeGuildInfoSet->BlueTeamGuild &&
         m_compeGuildInfoSet->RedTeamGuild;
}

void CompeTopState::AddMember(const Ptr<common::CompeMemberProfile>& aCompeProfile) {
  if (!_resCompeInfo || !aCompeProfile) return;
  MemberList& members = _resCompeInfo->memberList;
  // A profile for a user already listed replaces the old entry and moves to the end. The team is
  // then worked out again, since the profile may be the player's own.
  std::erase_if(members, [&](const auto& member) {
    return member && member->userId == aCompeProfile->userId;
  });
  members.push_back(aCompeProfile);
  UpdateMyTeam();
}

void CompeTopState::RemoveMember(int aUserId) {
  if (!_resCompeInfo) return;
  std::erase_if(_resCompeInfo->memberList,
                [aUserId](const auto& member) { return member && member->userId == aUserId; });
  UpdateMyTeam();
}

void CompeTopState::SetGuildInfo(const Ptr<common::CompeGuildInfo>& aBlueTeamGuild,
                                 const Ptr<common::CompeGuildInfo>& aRedTeamGuild) {
  m_compeGuildInfoSet = nullptr;
  if (!_resCompeInfo || !_resCompeInfo->room) return;
  const int key = _resCompeInfo->room->roomId;
  auto& pairs = ObservableUserData::CompeGuildInfoSet();
  // Once a room has a pair, the arguments no longer matter: a later answer for the same room with
  // one guild or none still shows the cached pair. Without a cached pair, half a pair is not
  // stored and the room has no guilds.
  if (!pairs.contains(key)) {
    if (!aBlueTeamGuild || !aRedTeamGuild) return;
    pairs[key] = MakePtr<CompeGuildInfoSet>(
        CompeGuildInfoSet{.BlueTeamGuild = aBlueTeamGuild, .RedTeamGuild = aRedTeamGuild});
  }
  m_compeGuildInfoSet = pairs.at(key);
}

void CompeTopState::UpdateMyTeam() {
  // Reset first, so that a missing answer, a missing user and a player who is not in the list all
  // end as TEAM_NONE.
  m_myTeam = common::CompetitionTeam::TEAM_NONE;
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!_resCompeInfo || !user) return;
  const auto& members = _resCompeInfo->memberList;
  const auto mine = std::ranges::find_if(
      members, [&](const auto& member) { return member && member->userId == user->userId; });
  if (mine != members.end()) m_myTeam = (*mine)->team;
}

}  // namespace varnex::Main::Competition
