/*
 * Puts an interface between the ranking, score and social records and the native calls behind
 * them. Each of the three areas has an abstract class and one final class that implements it, and
 * callers get the abstract type from a proxy function. Simple getters return their value directly,
 * while queries, loads and reports deliver their outcome through a callback typed by QLMRanking or
 * QLMSocial. A change to a signature has to be made in both classes of a pair, or the override no
 * longer compiles.
 */
#pragma once

#include "platform/qlm/modules/ranking.h"
#include "platform/qlm/modules/social.h"

// The ranking, score and social operations as the native side offers them, by the object index
// of the record they concern. They keep nothing.
namespace varnex::VL::Qlm {

// Two kinds of number pick out a ranking here. Methods with an index work on a ranking record
// already obtained, while those with a factor name the ranking itself and need no record. Passing
// one for the other compiles, since both are int.
class IQlmRanking {
 public:
  using Period = QLMRanking::QLMRankingPeriod;
  using Scope = QLMRanking::QLMRankingScope;

  // Virtual, so that an implementation can be destroyed through a pointer to the interface.
  virtual ~IQlmRanking() = default;

  // Leads from a record's index to the factor that QueryScores, LoadRanking and ReportRankingScore
  // take.
  virtual int GetFactor(int index) = 0;
  virtual std::string GetName(int index) = 0;
  // A native message: the count, then the periods.
  virtual std::string GetPeriods(int index) = 0;
  virtual std::string GetUnit(int index) = 0;
  // The date comes back as text, not as a DateTime, and depends on the period, so one ranking can
  // have several.
  virtual std::string GetResetDate(int index, Period period) = 0;
  // Takes one member with lists of factors and periods, so a single call can cover several
  // rankings.
  virtual void QueryScores(int64_t memberNo, const std::vector<int>& factors,
                           const std::vector<Period>& periods,
                           QLMRanking::QLMQueryScoresCB callback) = 0;
  // The scope chooses whose scores are meant, and startIndex with count chooses the part of the
  // list to fetch.
  virtual void QueryScoresByScope(int index, Scope scope, Period period, int startIndex, int count,
                                  QLMRanking::QLMQueryScoresByScopeCB callback) = 0;
  // Takes the same arguments and callback type as QueryScoresByScope, so the compiler cannot
  // notice if the two are swapped.
  virtual void QueryPreviousScoresByScope(int index, Scope scope, Period period, int startIndex,
                                          int count,
                                          QLMRanking::QLMQueryScoresByScopeCB callback) = 0;
  // The part of the list is given relative to a member, with one count for each direction, and not
  // by a start index. The callback type differs from that of the scope queries.
  virtual void QueryScoresAroundMemberNo(int index, int64_t memberNo, Period period, int upCount,
                                         int downCount,
                                         QLMRanking::QLMQueryScoresAroundMemberNoCB callback) = 0;
  virtual void QueryPreviousScoresAroundMemberNo(
      int index, int64_t memberNo, Period period, int upCount, int downCount,
      QLMRanking::QLMQueryScoresAroundMemberNoCB callback) = 0;
  // The member list stands where the scope stands in QueryScoresByScope. The callback type is the
  // same, so one handler can serve both.
  virtual void QueryScoresByScopeInMembers(int index, const std::vector<int64_t>& memberNos,
                                           Period period, int startIndex, int count,
                                           QLMRanking::QLMQueryScoresByScopeCB callback) = 0;
  virtual void QueryPreviousScoresByScopeInMembers(
      int index, const std::vector<int64_t>& memberNos, Period period, int startIndex, int count,
      QLMRanking::QLMQueryScoresByScopeCB callback) = 0;
  // The native side knows the game; its number is not sent.
  virtual void LoadRankings(int gameNo, QLMRanking::QLMLoadRankingsCB callback) = 0;
  // Loads a single ranking, chosen by its factor, where LoadRankings takes no factor.
  virtual void LoadRanking(int gameNo, int factor, QLMRanking::QLMLoadRankingCB callback) = 0;
  // Needs no ranking record, only the factor. The score is a double, which holds whole numbers
  // exactly up to 9007199254740992; beyond that, neighbouring scores can merge.
  virtual void ReportRankingScore(double score, int factor, const std::string& extraData,
                                  QLMRanking::QLMReportRankingCB callback) = 0;
};

// Has no fields, so one instance can serve every ranking record: what a call works on comes
// entirely from its arguments.
class NativeQlmRanking final : public IQlmRanking {
 public:
  // The index must belong to a ranking record. A plain int carries no type, so the index of a
  // score or a social record would be accepted just as readily.
  int GetFactor(int index) override;
  std::string GetName(int index) override;
  std::string GetPeriods(int index) override;
  std::string GetUnit(int index) override;
  std::string GetResetDate(int index, Period period) override;
  void QueryScores(int64_t memberNo, const std::vector<int>& factors,
                   const std::vector<Period>& periods,
                   QLMRanking::QLMQueryScoresCB callback) override;
  void QueryScoresByScope(int index, Scope scope, Period period, int startIndex, int count,
                          QLMRanking::QLMQueryScoresByScopeCB callback) override;
  void QueryPreviousScoresByScope(int index, Scope scope, Period period, int startIndex, int count,
                                  QLMRanking::QLMQueryScoresByScopeCB callback) override;
  void QueryScoresAroundMemberNo(int index, int64_t memberNo, Period period, int upCount,
                                 int downCount,
                                 QLMRanking::QLMQueryScoresAroundMemberNoCB callback) override;
  void QueryPreviousScoresAroundMemberNo(
      int index, int64_t memberNo, Period period, int upCount, int downCount,
      QLMRanking::QLMQueryScoresAroundMemberNoCB callback) override;
  void QueryScoresByScopeInMembers(int index, const std::vector<int64_t>& memberNos, Period period,
                                   int startIndex, int count,
                                   QLMRanking::QLMQueryScoresByScopeCB callback) override;
  void QueryPreviousScoresByScopeInMembers(int index, const std::vector<int64_t>& memberNos,
                                           Period period, int startIndex, int count,
                                           QLMRanking::QLMQueryScoresByScopeCB callback) override;
  void LoadRankings(int gameNo, QLMRanking::QLMLoadRankingsCB callback) override;
  void LoadRanking(int gameNo, int factor, QLMRanking::QLMLoadRankingCB callback) override;
  void ReportRankingScore(double score, int factor, const std::string& extraData,
                          QLMRanking::QLMReportRankingCB callback) override;
};

// Reads one entry of a score list. The index is that of the score record, not of the ranking it
// was queried from.
class IQlmScore {
 public:
  virtual ~IQlmScore() = default;

  // The same type that ReportRankingScore takes, so a score is not narrowed on its way back.
  virtual double GetScore(int index) = 0;
  virtual int GetGrade(int index) = 0;
  virtual int GetChangeGrade(int index) = 0;
  // 64 bits wide like the other member numbers here; keeping it in an int could cut it short.
  virtual int64_t GetMemberNo(int index) = 0;
  virtual std::string GetExtraData(int index) = 0;
};

// Without state, like the ranking implementation, so nothing has to be reset between two records.
class NativeQlmScore final : public IQlmScore {
 public:
  double GetScore(int index) override;
  int GetGrade(int index) override;
  int GetChangeGrade(int index) override;
  int64_t GetMemberNo(int index) override;
  std::string GetExtraData(int index) override;
};

// Mixes two kinds of operation: the first three take their own keys and answer by callback, while
// the getters read a social record by its index.
class IQlmSocial {
 public:
  virtual ~IQlmSocial() = default;

  virtual void QueryMemberNos(const std::vector<std::string>& idpIds,
                              QLMSocial::QLMQueryQLMMemberNosCB callback) = 0;
  // The reverse of QueryMemberNos: member numbers go in, and the identifiers used by the identity
  // providers come out.
  virtual void QueryIdpIds(const std::vector<int64_t>& memberNos,
                           QLMSocial::QLMQueryIdpIdsCB callback) = 0;
  virtual void LoadFriends(QLMSocial::GlobalIdp provider, int index, int count,
                           QLMSocial::QLMLoadFriendsCB callback) = 0;
  // This and the two getters below return plain strings, so the result alone does not tell an
  // empty field from one that could not be read.
  virtual std::string GetSocialId(int index) = 0;
  virtual std::string GetSocialNickname(int index) = 0;
  virtual std::string GetSocialPhotoUrl(int index) = 0;
};

// Stateless too. Several queries can be started without one overwriting anything that another left
// in this object.
class NativeQlmSocial final : public IQlmSocial {
 public:
  void QueryMemberNos(const std::vector<std::string>& idpIds,
                      QLMSocial::QLMQueryQLMMemberNosCB callback) override;
  void QueryIdpIds(const std::vector<int64_t>& memberNos,
                   QLMSocial::QLMQueryIdpIdsCB callback) override;
  void LoadFriends(QLMSocial::GlobalIdp provider, int index, int count,
                   QLMSocial::QLMLoadFriendsCB callback) override;
  std::string GetSocialId(int index) override;
  std::string GetSocialNickname(int index) override;
  std::string GetSocialPhotoUrl(int index) override;
};

// The proxies that the ranking and social records go through.
IQlmRanking& RankingProxy();
// Returned as a reference to the interface, so callers need no null check and do not depend on the
// native class.
IQlmScore& ScoreProxy();
IQlmSocial& SocialProxy();

}  // namespace varnex::VL::Qlm
