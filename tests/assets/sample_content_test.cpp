#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

// The assets are asked for a few at a time: the downloads and worker jobs of a few end well inside
// what a frame waits for them, 8 s, on a slow and loaded machine, where those of the whole sample
// at once took longer than that under the sanitizers, and the frames went on without them.
TEST(SampleContent, EveryAssetArrivesFromTheContentServer) {
  constexpr size_t kAtOnce = 16;
  const StandinProcess standin;
  LocalContent::MountBuiltIn();
  LcAssetBundleLoaderEx::Instance().SetIsApplicationReady(true);

  const Path everything = Paths::PackedContent() / PackedContent::kEverything;
  std::vector<std::string> paths;
  for (const std::string& path : ArchiveSource(Archive::FromFile(everything)).PathsUnder("")) {
    if (!path.ends_with("_pack")) paths.push_back(path);
  }
  for (size_t first = 0; first < paths.size(); first += kAtOnce) {
    std::set<std::string> awaited;
    Owner loads;
    for (size_t index = first; index < std::min(first + kAtOnce, paths.size()); ++index) {
      const std::string& path = paths[index];
      awaited.insert(path);
      LcAssetBundleLoaderEx::LoadAssetAsObservable(path).Subscribe(
          &loads, [&awaited, path](const Ptr<Asset>& asset) {
            if (asset) awaited.erase(path);
          });
    }
    ASSERT_TRUE(StepUntil([&] { return awaited.empty(); }, 2)) << testing::PrintToString(awaited);
  }
}

}  // namespace
}  // namespace varnex
