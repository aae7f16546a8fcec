#include "platform/qlm/modules/ranking.h"

namespace varnex {

using QlmNativeBridge::Call;
using QlmNativeBridge::Get;
using VL::Qlm::RankingCall;
using VL::Qlm::RankingGet;
using VL::Qlm::RankingScoreGet;

double QLMScore::GetScore() const { return Get<double>(RankingScoreGet::Score, Index()); }
int QLMScore::GetGrade() const { return Get<int>(RankingScoreGet::Grade, Index()); }
int QLMScore::GetChangeGrade() const { return Get<int>(RankingScoreGet::ChangeGrade, Index()); }
int64_t QLMScore::GetMemberNo() const { return Get<int64_t>(RankingScoreGet::MemberNo, Index()); }
std::string QLMScore::GetExtraData() const { return Get(RankingScoreGet::ExtraData, Index()); }

void QLMRanking::LoadRankings(QLMLoadRankingsCB callback) {
  Call(RankingCall::LoadRankings, callback);
}

void QLMRanking::LoadRanking(int factor, QLMCallback<QLMRanking> callback) {
  Call(RankingCall::LoadRanking, callback, factor);
}

void QLMRanking::QueryScores(int64_t memberNo, const std::vector<QLMRankingKey>& keys,
                             QLMQueryScoresCB callback) {
  std::vector<int> factors;
  std::vector<QLMRankingPeriod> periods;
  for (const QLMRankingKey& key : keys) {
    factors.push_back(key.factor);
    periods.push_back(key.period);
  }
  QueryScores(memberNo, factors, periods, std::move(callback));
}

void QLMRanking::QueryScores(int64_t memberNo, const std::vector<int>& factors,
                             const std::vector<QLMRankingPeriod>& periods,
                             QLMQueryScoresCB callback) {
  Call(RankingCall::QueryScores, callback, memberNo, factors, periods);
}

void QLMRanking::ReportRankingScore(double score, int factor, const std::string& extraData,
                                    QLMCallback<> callback) {
  Call(RankingCall::ReportScore, callback, score, factor, extraData);
}

int QLMRanking::GetFactor() const { return Get<int>(RankingGet::Factor, Index()); }
std::string QLMRanking::GetName() const { return Get(RankingGet::Name, Index()); }
std::string QLMRanking::GetUnit() const { return Get(RankingGet::Unit, Index()); }

std::vector<QLMRanking::QLMRankingPeriod> QLMRanking::GetPeriods() const {
  const std::string message = Get(RankingGet::Periods, Index());
  return VL::Qlm::NativePluginUtil::MessageReader(message).Get<std::vector<QLMRankingPeriod>>();
}

DateTime QLMRanking::GetResetDate(QLMRankingPeriod period) const {
  return Get<DateTime>(RankingGet::ResetDate, Index(), period);
}

void QLMRanking::QueryScoresByScope(Term term, QLMRankingScope scope, QLMRankingPeriod period,
                                    int startIndex, int count,
                                    QLMQueryScoresByScopeCB callback) const {
  Call(term == Term::Current ? RankingCall::ScoresByScope : RankingCall::PreviousScoresByScope,
       callback, Index(), scope, period, startIndex, count);
}

void QLMRanking::QueryScoresByScopeInMembers(Term term, const std::vector<int64_t>& memberNos,
                                             QLMRankingPeriod period, int startIndex, int count,
                                             QLMQueryScoresByScopeCB callback) const {
  Call(term == Term::Current ? RankingCall::ScoresInMembers : RankingCall::PreviousScoresInMembers,
       callback, Index(), memberNos, period, startIndex, count);
}

void QLMRanking::QueryScoresAroundMemberNo(Term term, int64_t memberNo, QLMRankingPeriod period,
                                           int upCount, int downCount,
                                           QLMQueryScoresCB callback) const {
  Call(term == Term::Current ? RankingCall::ScoresAround : RankingCall::PreviousScoresAround,
       callback, Index(), memberNo, period, upCount, downCount);
}

}  // namespace varnex
