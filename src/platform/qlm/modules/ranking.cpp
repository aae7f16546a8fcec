/*
 * Turns calls on score and ranking records into requests to the native side of the platform. A
 * record holds no board data of its own: its getters pass Index() to a proxy, which reads the
 * value through the bridge with a key. Queries and reports take the same path, but end in Call and
 * hand over a callback for the answer. LoadRankings and LoadRanking supply the boards, and the
 * const queries then run on such a board by its index, while the static ones name boards by
 * factor.
 */
#include "platform/qlm/modules/ranking.h"

#include "engine/base/global.h"
#include "platform/qlm/core.h"
#include "platform/qlm/modules/native_ranking.h"

namespace varnex {
namespace VL::Qlm {

using QlmNativeBridge::Call;
using QlmNativeBridge::Get;
using Period = QLMRanking::QLMRankingPeriod;

// Returns the interface, so the record classes further down depend on IQlmRanking and the concrete
// class is named only here.
IQlmRanking& RankingProxy() { return Global<NativeQlmRanking>(); }
IQlmScore& ScoreProxy() { return Global<NativeQlmScore>(); }

// The index is that of the native ranking object, not the factor. These getters do no range check
// and keep no copy, so each use is a new read through the bridge.
int NativeQlmRanking::GetFactor(int index) { return Get<int>(RankingGet::Factor, index); }
std::string NativeQlmRanking::GetName(int index) { return Get(RankingGet::Name, index); }
std::string NativeQlmRanking::GetPeriods(int index) { return Get(RankingGet::Periods, index); }
std::string NativeQlmRanking::GetUnit(int index) { return Get(RankingGet::Unit, index); }
// Leaves the date as the text the bridge gives; QLMRanking::GetResetDate turns it into a DateTime.
// A board can run over several periods, so the period is needed beside the index.
std::string NativeQlmRanking::GetResetDate(int index, Period period) {
  return Get(RankingGet::ResetDate, index, period);
}

// In Call the callback stands second, right after the key, although it is the last parameter here.
// What follows it is the argument list for the native function, so the order of memberNo, factors
// and periods must not change.
void NativeQlmRanking::QueryScores(int64_t memberNo, const std::vector<int>& factors,
                                   const std::vector<Period>& periods,
                                   QLMRanking::QLMQueryScoresCB callback) {
  Call(RankingCall::QueryScores, std::move(callback), memberNo, factors, periods);
}

// The index picks the board and goes first among the native arguments. Index, startIndex and count
// are all int, so swapping two of them would still compile and ask for the wrong rows.
void NativeQlmRanking::QueryScoresByScope(int index, Scope scope, Period period, int startIndex,
                                          int count, QLMRanking::QLMQueryScoresByScopeCB callback) {
  Call(RankingCall::ScoresByScope, std::move(callback), index, scope, period, startIndex, count);
}

// Sends the same arguments in the same order as QueryScoresByScope; the key alone selects the
// period before the running one.
void NativeQlmRanking::QueryPreviousScoresByScope(int index, Scope scope, Period period,
                                                  int startIndex, int count,
                                                  QLMRanking::QLMQueryScoresByScopeCB callback) {
  Call(RankingCall::PreviousScoresByScope, std::move(callback), index, scope, period, startIndex,
       count);
}

// The two counts travel separately, up before down: with upCount 3 and downCount 5 the native
// arguments end in 3, 5. Neither is checked or limited here.
void NativeQlmRanking::QueryScoresAroundMemberNo(
    int index, int64_t memberNo, Period period, int upCount, int downCount,
    QLMRanking::QLMQueryScoresAroundMemberNoCB callback) {
  Call(RankingCall::ScoresAround, std::move(callback), index, memberNo, period, upCount, downCount);
}

// Differs from QueryScoresAroundMemberNo in the key only, so a change to the arguments of one
// usually belongs in both.
void NativeQlmRanking::QueryPreviousScoresAroundMemberNo(
    int index, int64_t memberNo, Period period, int upCount, int downCount,
    QLMRanking::QLMQueryScoresAroundMemberNoCB callback) {
  Call(RankingCall::PreviousScoresAround, std::move(callback), index, memberNo, period, upCount,
       downCount);
}

// The member list takes the place that the scope has in QueryScoresByScope. The callback type is
// the same, so the answer again has one single score apart from the list.
void NativeQlmRanking::QueryScoresByScopeInMembers(int index, const std::vector<int64_t>& memberNos,
                                                   Period period, int startIndex, int count,
                                                   QLMRanking::QLMQueryScoresByScopeCB callback) {
  Call(RankingCall::ScoresInMembers, std::move(callback), index, memberNos, period, startIndex,
       count);
}

// The counterpart of QueryScoresByScopeInMembers for the previous period, with the same argument
// order under another key.
void NativeQlmRanking::QueryPreviousScoresByScopeInMembers(
    int index, const std::vector<int64_t>& memberNos, Period period, int startIndex, int count,
    QLMRanking::QLMQueryScoresByScopeCB callback) {
  Call(RankingCall::PreviousScoresInMembers, std::move(callback), index, memberNos, period,
       startIndex, count);
}

// The unnamed first parameter is the game number that QLMRanking::LoadRankings fills in. It stops
// here, and the native call gets no argument besides the callback.
void NativeQlmRanking::LoadRankings(int, QLMRanking::QLMLoadRankingsCB callback) {
  Call(RankingCall::LoadRankings, std::move(callback));
}

// The game number is dropped here too, which leaves the factor as the sole native argument. Both
// parameters are int, so the order matters to callers: the factor comes second.
void NativeQlmRanking::LoadRanking(int, int factor, QLMRanking::QLMLoadRankingCB callback) {
  Call(RankingCall::LoadRanking, std::move(callback), factor);
}

// Needs no ranking object, since the board is named by its factor. The extra text is passed on
// unchanged, and QLMScore::GetExtraData is the matching read on a score.
void NativeQlmRanking::ReportRankingScore(double score, int factor, const std::string& extraData,
                                          QLMRanking::QLMReportRankingCB callback) {
  Call(RankingCall::ReportScore, std::move(callback), score, factor, extraData);
}

// The index in these getters belongs to a score object, and the RankingScoreGet keys keep them
// apart from the board getters, which also take a plain int.
double NativeQlmScore::GetScore(int index) { return Get<double>(RankingScoreGet::Score, index); }
int NativeQlmScore::GetGrade(int index) { return Get<int>(RankingScoreGet::Grade, index); }
int NativeQlmScore::GetChangeGrade(int index) {
  return Get<int>(RankingScoreGet::ChangeGrade, index);
}
int64_t NativeQlmScore::GetMemberNo(int index) {
  return Get<int64_t>(RankingScoreGet::MemberNo, index);
}
std::string NativeQlmScore::GetExtraData(int index) {
  return Get(RankingScoreGet::ExtraData, index);
}

}  // namespace VL::Qlm

using VL::Qlm::RankingProxy;
using VL::Qlm::ScoreProxy;

// A score reads its values anew through the bridge at each call, so code that needs one
// repeatedly, such as a sort, does better to keep it in a local.
double QLMScore::GetScore() const { return ScoreProxy().GetScore(Index()); }
int QLMScore::GetGrade() const { return ScoreProxy().GetGrade(Index()); }
int QLMScore::GetChangeGrade() const { return ScoreProxy().GetChangeGrade(Index()); }
int64_t QLMScore::GetMemberNo() const { return ScoreProxy().GetMemberNo(Index()); }
std::string QLMScore::GetExtraData() const { return ScoreProxy().GetExtraData(Index()); }

// Adds the game number from QLMCore, so callers need not know it.
void QLMRanking::LoadRankings(QLMLoadRankingsCB callback) {
  RankingProxy().LoadRankings(QLMCore::GetGameNo(), std::move(callback));
}

void QLMRanking::LoadRanking(int factor, QLMLoadRankingCB callback) {
  RankingProxy().LoadRanking(QLMCore::GetGameNo(), factor, std::move(callback));
}

// Splits the keys into two parallel lists, because the native call takes factors and periods
// separately. The keys {7, daily} and {7, weekly} become the factors 7, 7 and the periods daily,
// weekly. Order and duplicates are kept, and no keys at all still sends a query, with two empty
// lists.
void QLMRanking::QueryScores(int64_t memberNo, const std::vector<QLMRankingKey>& keys,
                             QLMQueryScoresCB callback) {
  std::vector<int> factors;
  std::vector<QLMRankingPeriod> periods;
  for (const QLMRankingKey& key : keys) {
    // Both lists grow in the same pass, so that entry i of one belongs to entry i of the other.
    factors.push_back(key.factor);
    periods.push_back(key.period);
  }
  // Two lists in place of one select the other overload, so this is no recursion.
  QueryScores(memberNo, factors, periods, std::move(callback));
}

void QLMRanking::QueryScores(int64_t memberNo, const std::vector<int>& factors,
                             const std::vector<QLMRankingPeriod>& periods,
                             QLMQueryScoresCB callback) {
  RankingProxy().QueryScores(memberNo, factors, periods, std::move(callback));
}

// Static like QueryScores: a score can be reported by factor without loading the board first.
void QLMRanking::ReportRankingScore(double score, int factor, const std::string& extraData,
                                    QLMReportRankingCB callback) {
  RankingProxy().ReportRankingScore(score, factor, extraData, std::move(callback));
}

int QLMRanking::GetFactor() const { return RankingProxy().GetFactor(Index()); }
std::string QLMRanking::GetName() const { return RankingProxy().GetName(Index()); }
std::string QLMRanking::GetUnit() const { return RankingProxy().GetUnit(Index()); }

// The periods arrive as one text message, which the reader unpacks into a vector of enum values.
// The message sits in a local, so it outlives the reader that works on it.
std::vector<QLMRanking::QLMRankingPeriod> QLMRanking::GetPeriods() const {
  const std::string message = RankingProxy().GetPeriods(Index());
  return VL::Qlm::NativePluginUtil::MessageReader(message).Get<std::vector<QLMRankingPeriod>>();
}

// The conversion from text happens here, above the proxy, so an implementation of IQlmRanking
// deals in plain strings.
DateTime QLMRanking::GetResetDate(QLMRankingPeriod period) const {
  return QlmNativeBridge::ConvertValue<DateTime>(RankingProxy().GetResetDate(Index(), period));
}

// Index() ties the query to this board. The start and the count are passed on as given, with no
// check against the board's size.
void QLMRanking::QueryScoresByScope(QLMRankingScope scope, QLMRankingPeriod period, int startIndex,
                                    int count, QLMQueryScoresByScopeCB callback) const {
  RankingProxy().QueryScoresByScope(Index(), scope, period, startIndex, count, std::move(callback));
}

void QLMRanking::QueryPreviousScoresByScope(QLMRankingScope scope, QLMRankingPeriod period,
                                            int startIndex, int count,
                                            QLMQueryScoresByScopeCB callback) const {
  RankingProxy().QueryPreviousScoresByScope(Index(), scope, period, startIndex, count,
                                            std::move(callback));
}

// Limits the result to the listed members instead of a scope. An empty list is not caught here and
// goes on to the native side.
void QLMRanking::QueryScoresByScopeInMembers(const std::vector<int64_t>& memberNos,
                                             QLMRankingPeriod period, int startIndex, int count,
                                             QLMQueryScoresByScopeCB callback) const {
  RankingProxy().QueryScoresByScopeInMembers(Index(), memberNos, period, startIndex, count,
                                             std::move(callback));
}

void QLMRanking::QueryPreviousScoresByScopeInMembers(const std::vector<int64_t>& memberNos,
                                                     QLMRankingPeriod period, int startIndex,
                                                     int count,
                                                     QLMQueryScoresByScopeCB callback) const {
  RankingProxy().QueryPreviousScoresByScopeInMembers(Index(), memberNos, period, startIndex, count,
                                                     std::move(callback));
}

// The member is named explicitly, so this works for someone other than the player too.
void QLMRanking::QueryScoresAroundMemberNo(int64_t memberNo, QLMRankingPeriod period, int upCount,
                                           int downCount,
                                           QLMQueryScoresAroundMemberNoCB callback) const {
  RankingProxy().QueryScoresAroundMemberNo(Index(), memberNo, period, upCount, downCount,
                                           std::move(callback));
}

void QLMRanking::QueryPreviousScoresAroundMemberNo(int64_t memberNo, QLMRankingPeriod period,
                                                   int upCount, int downCount,
                                                   QLMQueryScoresAroundMemberNoCB callback) const {
  RankingProxy().QueryPreviousScoresAroundMemberNo(Index(), memberNo, period, upCount, downCount,
                                                   std::move(callback));
}

}  // namespace varnex
