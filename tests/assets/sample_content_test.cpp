#include <gtest/gtest.h>

#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/local_content.h"
#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "engine/scene/archive_source.h"
#include "net/standin_process.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

TEST(SampleContent, EveryAssetArrivesFromTheContentServer) {
  const StandinProcess standin;
  LocalContent::MountBuiltIn();
  LcAssetBundleLoaderEx::Instance().SetIsApplicationReady(true);

  const Path everything = Paths::PackedContent() / PackedContent::kEverything;
  std::set<std::string> awaited;
  Owner loads;
  for (const std::string& path : ArchiveSource(Archive::FromFile(everything)).PathsUnder("")) {
    if (path.ends_with("_pack")) continue;
    awaited.insert(path);
    LcAssetBundleLoaderEx::LoadAssetAsObservable(path).Subscribe(
        &loads, [&awaited, path](const Ptr<Asset>& asset) {
          if (asset) awaited.erase(path);
        });
  }
  EXPECT_TRUE(StepUntil([&] { return awaited.empty(); }, 2)) << testing::PrintToString(awaited);
}

}  // namespace
}  // namespace varnex
