#pragma once

#include "masterdata/records/rows/single_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataSingleChallengeRecord : SingleChallengeRow {
  // For the board screens and for the battle HUD.
  std::string GetRuleText() const;
  std::string GetRuleTextInGame() const;
};

// The challenges of each hero's board. Challenge n lies in row n / 4 and column n % 4.
class AcMasterDataSingleChallenge final
    : public RecordTable<AcMasterDataSingleChallenge, AcMasterDataSingleChallengeRecord> {
 public:
  static RecordPtr GetRecordByKey(int heroId, int challengeNo);
};

struct AcMasterDataSingleBotRecord : SingleBotRow {
  // The name in the player's language; `name` is the one stored in the row.
  std::string Name() const;
};

// The bots of single battles and of the tutorial.
class AcMasterDataSingleBot final
    : public KeyedTable<AcMasterDataSingleBot, AcMasterDataSingleBotRecord, &SingleBotRow::bot_id> {
};

using AcMasterDataSingleBoardRewardRecord = SingleBoardRewardRow;

// The rewards of the lines of each board.
class AcMasterDataSingleBoardReward final
    : public RecordTable<AcMasterDataSingleBoardReward, SingleBoardRewardRow> {
 public:
  static RecordPtr GetRecordByKey(int heroId, int lineNo);
};

// Object placements, which no battle uses.
class AcMasterDataSingleChallengePut final
    : public RecordTable<AcMasterDataSingleChallengePut, SingleChallengePutRow> {};

}  // namespace varnex
