#pragma once

#include <vector>

#include "data/compe_records.h"
#include "engine/base/ptr.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/competition.h"
#include "protocol/common/competition_battle.h"
#include "protocol/message/competition.h"

namespace varnex::Main::Competition {

enum class ECompeTopResultEffect { Init, Playing, Played };

// The tournament room on screen: the last full answer about it, shared by every part of the room.
// Its lists are the answer's own, so a part that changes one changes it for all.
class CompeTopState {
 public:
  using MemberList = std::vector<Ptr<common::CompeMemberProfile>>;
  using ChatList = std::vector<Ptr<common::ChatMessage>>;

  CompeTopState() : WatchInfo(MakePtr<CompeWatchInfo>()) {}

  // Null while no answer is held; so are the lists.
  Ptr<common::CompetitionRoom> RoomInfo() const;
  // STATE_NONE while no answer is held.
  common::CompetitionState Phase() const;
  MemberList* Member() const;
  ChatList* Chat() const;
  std::vector<Ptr<common::CompeBattleLog>>* BattleLog() const;
  std::vector<Ptr<common::CompeMission>>* Mission() const;
  int MyScore() const;
  common::CompetitionTeam MyTeam() const { return m_myTeam; }
  Ptr<common::CompeGuildInfo> BlueTeamGuild() const;
  Ptr<common::CompeGuildInfo> RedTeamGuild() const;
  const Ptr<message::ResGetCompetitionInfo>& Answer() const { return _resCompeInfo; }

  void SetMember(const MemberList& members);
  void SetChat(const ChatList& lines);
  void Init(const Ptr<message::ResGetCompetitionInfo>& aResCompeInfo,
            common::CompeUserStatus aUserStatus);
  void Clear();
  bool IsValid() const { return _resCompeInfo != nullptr; }
  bool IsGuildBattle() const;
  // The lines that came in an answer and have not been pushed since: a server may push a line
  // after it has answered with it.
  const ChatList& UnpushedAnswerLines() const { return m_unpushedAnswerLines; }
  // Whether an answer came with the pushed line, which no longer counts as unpushed then.
  bool TakeAnswered(const common::ChatMessage& aLine);
  // Takes the line that is the same as aLine, said by the same sender at the same second, out of
  // `lines`. A line without a time tells nothing of itself and matches none.
  static bool TakeSameLine(ChatList& lines, const common::ChatMessage& aLine);
  void AddMember(const Ptr<common::CompeMemberProfile>& aCompeProfile);
  void RemoveMember(int aUserId);
  // The first complete pair seen for a tournament is the one kept in the cache, and shown.
  void SetGuildInfo(const Ptr<common::CompeGuildInfo>& aBlueTeamGuild,
                    const Ptr<common::CompeGuildInfo>& aRedTeamGuild);

  Ptr<CompeWatchInfo> WatchInfo;
  ECompeTopResultEffect ResultEffec = ECompeTopResultEffect::Init;

 private:
  void UpdateMyTeam();

  Ptr<message::ResGetCompetitionInfo> _resCompeInfo;
  ChatList m_unpushedAnswerLines;
  common::CompetitionTeam m_myTeam = common::CompetitionTeam::TEAM_NONE;
  Ptr<CompeGuildInfoSet> m_compeGuildInfoSet;
};

}  // namespace varnex::Main::Competition
