#include "platform/services/device_score.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_master_data.h"
#include "engine/base/paths.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "masterdata/device/device_tables.h"

namespace varnex::ObservableDeviceInfo {
namespace {

constexpr float kNoScore = -1;

struct CachedScore {
  float value = kNoScore;
};

Path ScoreFile() { return Paths::Profile() / "device_score.txt"; }
std::string ContentVersion() { return LcAssetBundleLoaderEx::Instance().MetadataHash(); }

Observable<float> ReadScore() {
  return Observe::OnWorker([file = ScoreFile(), version = ContentVersion()] {
    const std::vector<std::string> lines = Split(TryReadFile(file).value_or(""), '\n');
    const bool isCurrent = lines.size() >= 2 && lines[0] == version;
    return isCurrent ? ParseFloat(lines[1]).value_or(kNoScore) : kNoScore;
  });
}

Observable<float> ComputeScore() {
  const float score = AcMasterDataDevice::GetScore();
  const std::string text = fmt::format("{}\n{}\n", ContentVersion(), score);
  return Observe::OnWorker([file = ScoreFile(), text] { WriteFile(file, text); })
      .CatchIgnore()
      .DefaultIfEmpty()
      .Select([score] { return score; });
}

}  // namespace

Observable<float> GetDeviceScore() {
  return Observe::Defer([] {
    if (Global<CachedScore>().value >= 0) return Observe::Return(Global<CachedScore>().value);
    return ReadScore()
        .SelectMany([](float stored) {
          if (stored >= 0) return Observe::Return(stored);
          return Main::CacheData::ObservableMasterData::Load<AcMasterDataDevice>().SelectMany(
              ComputeScore);
        })
        .Do([](float score) { Global<CachedScore>().value = score; });
  });
}

void ClearCache() {
  Global<CachedScore>().value = kNoScore;
  std::error_code ignored;
  std::filesystem::remove(ScoreFile(), ignored);
}

}  // namespace varnex::ObservableDeviceInfo
