#pragma once

#include "engine/base/enum.h"
#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// One member's entry in a ranking.
class QLMScore : public VL::Qlm::NativeObject<QLMScore> {
 public:
  using NativeObject::NativeObject;

  double GetScore() const;
  int GetGrade() const;
  int GetChangeGrade() const;
  int64_t GetMemberNo() const;
  std::string GetExtraData() const;
};

// One of the game's ranking boards at the platform.
class QLMRanking : public VL::Qlm::NativeObject<QLMRanking> {
 public:
  using NativeObject::NativeObject;

  VARNEX_MEMBER_ENUM(QLMRankingPeriod, QLM_RANKINGPERIOD_DAILY, QLM_RANKINGPERIOD_WEEKLY,
                     QLM_RANKINGPERIOD_MONTHLY, QLM_RANKINGPERIOD_TOTAL);
  enum class QLMRankingScope { QLM_RANKINGSCOPE_ALL, QLM_RANKINGSCOPE_FRIEND };

  struct QLMRankingKey {
    // The board's id.
    int factor = 0;
    QLMRankingPeriod period{};
  };

  // The boards, and the factor and period that represent them.
  using QLMLoadRankingsCB = QLMCallback<std::vector<QLMRanking>, int, QLMRankingPeriod>;
  using QLMLoadRankingCB = QLMCallback<QLMRanking>;
  using QLMQueryScoresCB = QLMCallback<std::vector<QLMScore>>;
  using QLMQueryScoresAroundMemberNoCB = QLMCallback<std::vector<QLMScore>>;
  // The member's own score comes first.
  using QLMQueryScoresByScopeCB = QLMCallback<QLMScore, std::vector<QLMScore>>;
  using QLMReportRankingCB = QLMCallback<>;

  static void LoadRankings(QLMLoadRankingsCB callback);
  static void LoadRanking(int factor, QLMLoadRankingCB callback);
  static void QueryScores(int64_t memberNo, const std::vector<QLMRankingKey>& keys,
                          QLMQueryScoresCB callback);
  // The lists go to the platform as they are, even when their lengths differ.
  static void QueryScores(int64_t memberNo, const std::vector<int>& factors,
                          const std::vector<QLMRankingPeriod>& periods, QLMQueryScoresCB callback);
  static void ReportRankingScore(double score, int factor, const std::string& extraData,
                                 QLMReportRankingCB callback);

  int GetFactor() const;
  std::string GetName() const;
  std::string GetUnit() const;
  std::vector<QLMRankingPeriod> GetPeriods() const;
  DateTime GetResetDate(QLMRankingPeriod period) const;
  // The platform keeps nothing here.
  std::nullptr_t GetReserved() const { return nullptr; }

  // Each for the running period, or for the one before it.
  void QueryScoresByScope(QLMRankingScope scope, QLMRankingPeriod period, int startIndex, int count,
                          QLMQueryScoresByScopeCB callback) const;
  void QueryPreviousScoresByScope(QLMRankingScope scope, QLMRankingPeriod period, int startIndex,
                                  int count, QLMQueryScoresByScopeCB callback) const;
  void QueryScoresByScopeInMembers(const std::vector<int64_t>& memberNos, QLMRankingPeriod period,
                                   int startIndex, int count,
                                   QLMQueryScoresByScopeCB callback) const;
  void QueryPreviousScoresByScopeInMembers(const std::vector<int64_t>& memberNos,
                                           QLMRankingPeriod period, int startIndex, int count,
                                           QLMQueryScoresByScopeCB callback) const;
  void QueryScoresAroundMemberNo(int64_t memberNo, QLMRankingPeriod period, int upCount,
                                 int downCount, QLMQueryScoresAroundMemberNoCB callback) const;
  void QueryPreviousScoresAroundMemberNo(int64_t memberNo, QLMRankingPeriod period, int upCount,
                                         int downCount,
                                         QLMQueryScoresAroundMemberNoCB callback) const;
};

}  // namespace varnex
