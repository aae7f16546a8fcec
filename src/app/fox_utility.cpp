/*
 * Keeps two local facts in the save, an install marker and a first registration date, and writes
 * each only while it is absent, so repeated calls change nothing.
 */
#include "app/fox_utility.h"

#include "app/save/save.h"
#include "engine/scene/scene_object.h"
#include "masterdata/text/server_date_time.h"

namespace varnex::FoxUtility {
namespace {

std::string ServerDate() {
  return Network::WebSocket::ServerDateTime::Now().ToString("yyyy/MM/dd");
}

}  // namespace

void foxRecord(FoxFlg flg, const std::string&) {
  if (flg == FoxFlg::ACCESS) startSession();
  if (flg == FoxFlg::INSTALL) sendInstallRecord();
}

void sendInstallRecord() {
  if (!AcSave::IsExistsFox()) AcSave::SaveFox();
}

void recordDynamicLoadingAnalysisObject() { SceneObject::Create("StatisticsObject"); }

void recordCreateRolesAnalysis(const std::string&, const std::string&) {
  if (!AcSave::LoadFirstReqisterDate()) AcSave::SaveFirstReqisterDate(ServerDate());
}

// Compares whole days as text in one format. With no stored date the answer is false.
bool recordIsNewReqister() { return AcSave::LoadFirstReqisterDate() == ServerDate(); }

}  // namespace varnex::FoxUtility
