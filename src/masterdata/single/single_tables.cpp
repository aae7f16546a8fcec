/*
 * Looks up the challenges and line rewards of a hero's board, and builds the texts of challenges
 * and bots. Both rule texts share one formatting step and differ only in their text group and id.
 */
#include "masterdata/single/single_tables.h"

#include "engine/base/format.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

// A text that is no valid pattern is shown as it stands.
std::string RuleText(const SingleChallengeRow& challenge, TEXT_GROUP_INDEX group, TextId id) {
  std::string text = AcMasterDataText::GetText(group, id);
  try {
    // The pattern gets the second and third rule parameters, in that order. The try block keeps a
    // malformed text in the table from reaching the caller as an exception.
    return Format(text, challenge.rule_param_2, challenge.rule_param_3);
  } catch (const FormatError&) {
    return text;
  }
}

}  // namespace

std::string AcMasterDataSingleChallengeRecord::GetRuleText() const {
  return RuleText(*this, TEXT_GROUP_INDEX::CHALLENGE, rule_text_id);
}

std::string AcMasterDataSingleChallengeRecord::GetRuleTextInGame() const {
  return RuleText(*this, TEXT_GROUP_INDEX::BATTLE, rule_text_id_in_game);
}

AcMasterDataSingleChallenge::RecordPtr AcMasterDataSingleChallenge::GetRecordByKey(
    int heroId, int challengeNo) {
  // Neither the hero nor the challenge number identifies a row alone, so both must match.
  return records::First(ReadyRecords(), [=](const Record& row) {
    return row.hero_id == heroId && row.challenge_no == challengeNo;
  });
}

std::string AcMasterDataSingleBotRecord::Name() const {
  return OptionalText(TEXT_GROUP_INDEX::SINGLE, name_id);
}

AcMasterDataSingleBoardReward::RecordPtr AcMasterDataSingleBoardReward::GetRecordByKey(int heroId,
                                                                                       int lineNo) {
  // `line_no` repeats from board to board, so the hero is part of the key.
  return records::First(ReadyRecords(), [=](const Record& row) {
    return row.hero_id == heroId && row.line_no == lineNo;
  });
}

}  // namespace varnex
