#pragma once

#include <stdexcept>
#include <string>

#include "assets/asset_casts.h"

namespace varnex {

// A resource that cannot be used.
class ResourceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Assets that are built into the client; content/bundles.yaml lists their folders.
namespace ObservableResources {

Observable<Ptr<Asset>> LoadAnyAsset(std::string path);
Observable<AssetList<>> LoadAnyAssets(std::string path);

// Gives the asset in a later frame, or null if the path holds no T. It never fails.
template <class T = Asset>
Observable<Ptr<T>> LoadAsset(std::string path) {
  return AsAssetOf<T>(LoadAnyAsset(std::move(path)));
}

// Gives every T below a folder, at once.
template <class T = Asset>
Observable<AssetList<T>> LoadAllAssets(std::string path) {
  return AsAssetsOf<T>(LoadAnyAssets(std::move(path)));
}

}  // namespace ObservableResources

// Stands for an editor's view of the sources. In the game both fail a frame later.
namespace ObservableAssetDatabase {

Observable<Ptr<Asset>> LoadAsset(const std::string& path);
Observable<AssetList<>> LoadAllAssets(const std::string& path);

}  // namespace ObservableAssetDatabase

namespace LcEditorHelperTextFileReader {

// A file below the program's data folder; empty, and logged, if it cannot be read.
std::string ReadFile(const std::string& aFilePath);

}  // namespace LcEditorHelperTextFileReader
}  // namespace varnex
