#pragma once

#include <string>

// The analytics hooks, called at fixed moments of a player's life. This build reports to no
// service: it only keeps the install marker and the date of the first registration.
namespace varnex::FoxUtility {

enum class FoxFlg { INSTALL, TUTORIAL, PURCHASE, ACCESS = 4, ACCESS_PURCHASE, RANK_C, RANK_S1 };

inline constexpr bool isInitAnalyticsTUNE = false;

void foxRecord(FoxFlg flg, const std::string& price = {});
void sendInstallRecord();
void recordDynamicLoadingAnalysisObject();
void recordCreateRolesAnalysis(const std::string& userId, const std::string& userName);
// Whether the first account on this device was made today, by the server's clock.
bool recordIsNewReqister();

inline void recordLoginUserAnalysis(const std::string& userId, const std::string& userName) {}
inline void startSession() {}
inline void recordInitAnalysis() {}
inline void recordInitTune() {}
inline void recordTutorialCompleteAnalysis() {}
inline void recordActiveTA() {}
inline void recordDeactiveTA() {}
inline void recordActiveTUNE() {}
inline void recordMatchFirstTA() {}
inline void recordMatchFirstTUNE() {}
inline void recordCdnDownFirstTA() {}
inline void recordCdnDownFinishTA() {}

}  // namespace varnex::FoxUtility
