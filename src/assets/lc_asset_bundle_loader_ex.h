#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "assets/asset_casts.h"
#include "assets/observable_scene_manager.h"
#include "engine/scene/component.h"

namespace varnex {

class AssetLoading;
class BulkDownload;
class LoaderPreparation;

// Loads all that the content server delivers, by search name ("Icon/ui_menu_datacard00"):
//
//   LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path, true)
//       .Subscribe(this, [this](const Ptr<Texture>& icon) { m_image->SetSprite(icon); });
//
// A load waits for IsApplicationReady, checks the manifest if the loader is dirty, and retries
// through the error dialog. It never fails: an unknown name, or a failure that is not retried,
// gives null or an empty list. What is in the memory cache may arrive inside the subscribe call.
// Tests skip the server with LocalContent::MountEverything().
class LcAssetBundleLoaderEx final : public Component {
 public:
  struct AssetBundleInvalidHashException : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct AssetBundleNotFoundException : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static constexpr int ASSETBUNDLE_ERROR_ETC = 0;
  static constexpr int ASSETBUNDLE_ERROR_IO = 2;
  static constexpr int ASSETBUNDLE_ERROR_INVALID_HASH = 3;

  // Made at first use, and kept across scenes.
  static LcAssetBundleLoaderEx& Instance();

  // A template is a Prefab, a sprite a Texture.
  template <class T = Asset>
  static Observable<Ptr<T>> LoadAssetAsObservable(std::string name, bool useMemoryCache = true) {
    return AsAssetOf<T>(LoadAnyAsset(std::move(name), useMemoryCache, IsAssetOf<T>));
  }

  // Every T in a package, which is a content folder named "*_pack".
  template <class T = Asset>
  static Observable<AssetList<T>> LoadAssetPackageAsObservable(std::string name,
                                                               bool useMemoryCache = true) {
    return AsAssetsOf<T>(LoadAnyPackage(std::move(name), useMemoryCache));
  }

  // `name` is the scene's search name or bare file name.
  static Observable<> LoadSceneAsObservable(std::string name, SceneMode mode);

  // The assets of a package in the memory cache, or null.
  static const AssetList<>* GetAssetNamesInLoadedPackage(const std::string& packageName);

  // The number that the error dialog shows and the report carries.
  static int GenerateErrorCode(const StreamError& error);

  // Only an http or https address is accepted.
  const std::string& ServerBaseUrl() const;
  void SetServerBaseUrl(const std::string& url);
  std::string ServerBaseUriForPlatform() const;

  bool IsApplicationReady() const;
  void SetIsApplicationReady(bool ready);

  // The download size from which the player is asked first.
  int64_t AssetBundleSizeThreshold() const { return m_assetBundleSizeThreshold; }
  void SetAssetBundleSizeThreshold(int64_t bytes) { m_assetBundleSizeThreshold = bytes; }

  // A developer switch that is stored but never takes effect in this build.
  bool IsEnableResourceEmulatation() const { return false; }
  void SetIsEnableResourceEmulatation(bool enable);

  // The manifest text of the last successful preparation; empty before.
  const std::string& MetadataHash() const;
  // Raised when the manifest has changed, before the new metadata is fetched.
  Observable<> OnManifestReloaded() const;

  Observable<> PrepareAsObservable(bool isForce = false);
  void SetDirty(bool refreshManifest = false);

  Observable<int64_t> GetChangedAssetsTotalSize();
  // Fetches every changed bundle behind a progress dialog. Fails only if the player gives up.
  Observable<> DownloadAllChangedAssetsAsObservable();
  // The same without the dialog. `updateAction` hears the bytes downloaded and the total.
  Observable<> DownloadAllChangedAssetsAsObservableInternal(
      std::function<void(int64_t, int64_t)> updateAction);
  // The current value, then every change.
  Observable<bool> IsAllAssetDownloading() const;

  // Neither fails: a failure gives its message.
  Observable<std::string> GetRevisionAsObservable() const;
  Observable<std::string> GetMasterRevisionAsObservable() const;

  void ClearMemoryCache();
  // `pattern` is a regular expression, matched anywhere in a name.
  void ClearMemoryCacheByPattern(const std::string& pattern);
  // Closes every bundle; the loads under way start again.
  void ClearAssetBundleDatas();
  // Deletes all that was downloaded. False if that failed.
  bool ClearAssetCache();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static Observable<Ptr<Asset>> LoadAnyAsset(std::string name, bool useMemoryCache,
                                             AssetTypeTest isOfType);
  static Observable<AssetList<>> LoadAnyPackage(std::string name, bool useMemoryCache);

  Observable<std::string> GetRevisionText(const char* file) const;
  void WriteCRCCache() const;

  Ptr<LoaderPreparation> m_preparation;
  Ptr<AssetLoading> m_loading;
  Ptr<BulkDownload> m_download;
  int64_t m_assetBundleSizeThreshold = int64_t{50} << 20;
};

}  // namespace varnex
