// The reports of single and tutorial battles.
#include "masterdata/records/rows/single_rows.h"
#include "protocol/structure/tutorial.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"

namespace varnex::standin {
namespace {

using namespace message;
using structure::SingleChallenge;

void FinishSingleBattle(const Call& call, const ReqFinishSingleBattle& report,
                        ResFinishSingleBattle& answer) {
  const Account me = call.Me();
  PackedTables& tables = call.server.Tables();
  // A challenge is played with one's own hero.
  Require(me.Owned().heroes.contains(report.heroId), packet::Result::ERROR_GAME_ROOM_LOST);
  // Hero and challenge number must match in one row, so a number that exists only for another hero
  // does not pass. Both checks come before the boards are touched.
  Require(std::ranges::any_of(tables.Rows<SingleChallengeRow>(), [&](const auto& row) {
    return row.hero_id == report.heroId && row.challenge_no == report.challengeNo;
  }));
  SingleBoards& boards = me.State<SingleBoards>();
  // A loss, or a win that missed the challenge, stores nothing but still gets the board in its
  // answer.
  if (report.result == common::BattleResult::BATTLE_RESULT_WIN && report.isChallengeSuccess) {
    const int cleared = static_cast<int>(SingleChallenge::State::CLEAR);
    // An entry that is already there keeps its state, which may be other than CLEAR; repeating a
    // challenge does not set it back.
    boards.states[report.heroId].try_emplace(report.challengeNo, cleared);
  }
  // Built after the entry is stored, so that a new clear shows in this answer.
  answer.newSingleBoard = boards.BoardOf(report.heroId, tables);
  answer.user = me.UserRecord();
}

// The lesson about chips gives one, the first time.
void FinishTutorialBattle(const Call& call, const ReqFinishTutorialBattle& report,
                          ResFinishTutorialBattle& answer) {
  const Account me = call.Me();
  for (const int step : report.tutorialId) {
    // The set takes each step once, so a step repeated in this list or in a later report earns no
    // second chip. Steps without a reward are recorded too.
    const bool isNew = me.State<TutorialProgress>().steps.insert(step).second;
    if (!isNew || step != static_cast<int>(structure::TutorialId::TUTORIAL_ID_DATACHIP)) continue;
    if (const auto chip = Ledger(me).AddChip(0, structure::TimeReward::ObtainBy::Tutorial)) {
      answer.newTimeReward.push_back(chip);
    }
  }
  answer.user = me.UserRecord();
}

// Runs as the program's statics are initialised; the second handler is registered only if the
// first call gives true.
const bool kRegistered = Handle(FinishSingleBattle) && Handle(FinishTutorialBattle);

}  // namespace

// Goes by the table's rows, so a hero with no stored entries still gets every challenge listed, in
// table order and not clear.
Ptr<structure::SingleBoard> SingleBoards::BoardOf(int heroId, PackedTables& tables) const {
  const auto board = MakePtr<structure::SingleBoard>();
  board->heroId = heroId;
  const auto played = states.find(heroId);
  for (const SingleChallengeRow& row : tables.Rows<SingleChallengeRow>()) {
    if (row.hero_id != heroId) continue;
    SingleChallenge challenge{.challengeNo = row.challenge_no};
    // An entry's presence alone counts as clear, whatever state it holds. The test also guards the
    // lookup below, where `played` may be the end iterator.
    challenge.isClear = played != states.end() && played->second.contains(row.challenge_no);
    if (challenge.isClear) {
      challenge.state = static_cast<SingleChallenge::State>(played->second.at(row.challenge_no));
    }
    board->challengeList.push_back(MakePtr<SingleChallenge>(challenge));
  }
  return board;
}

}  // namespace varnex::standin
