#include "assets/observable_resources.h"

#include "assets/local_content.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/reactive/observe.h"

namespace varnex {
namespace {

template <class T>
Observable<T> FailOutsideEditor() {
  return Observe::NextFrame().SelectMany(
      Observe::Throw<T>(std::logic_error("Only available on Editor.")));
}

}  // namespace

Observable<Ptr<Asset>> ObservableResources::LoadAnyAsset(std::string path) {
  return Observe::NextFrame().Select([path = std::move(path)] {
    Ptr<Asset> asset;
    Guarded(path, [&] { asset = AssetLibrary::FindAny(path); });
    if (!asset) LogWarning("no built-in asset \"{}\"", path);
    return asset;
  });
}

Observable<AssetList<>> ObservableResources::LoadAnyAssets(std::string path) {
  return Observe::Return().Select(
      [path = std::move(path)] { return LocalContent::LoadAllUnder(path); });
}

Observable<Ptr<Asset>> ObservableAssetDatabase::LoadAsset(const std::string&) {
  return FailOutsideEditor<Ptr<Asset>>();
}

Observable<AssetList<>> ObservableAssetDatabase::LoadAllAssets(const std::string&) {
  return FailOutsideEditor<AssetList<>>();
}

std::string LcEditorHelperTextFileReader::ReadFile(const std::string& aFilePath) {
  if (aFilePath.empty()) return "";
  try {
    return varnex::ReadFile(Paths::Root().string() + "/" + aFilePath);
  } catch (const IoError& error) {
    LogInfo("{}", error.what());
    LogInfo("error : {}", aFilePath);
    return "";
  }
}

}  // namespace varnex
