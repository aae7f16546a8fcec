/*
 * Gives the game one persistent entry point for content loading and hands the work to three
 * helpers. LoaderPreparation holds the server address, manifest state and checksums, AssetLoading
 * loads assets, packages and scenes, and BulkDownload fetches changed bundles. The static load
 * calls go through Instance, which creates the loader on first use. The other methods mostly
 * forward to a helper, so OnCreate must have built them first.
 */
#include "assets/lc_asset_bundle_loader_ex.h"

#include "assets/asset_loader_hooks.h"
#include "assets/bundle_names.h"
#include "assets/loader/asset_loading.h"
#include "assets/loader/bulk_download.h"
#include "assets/loader/download_progress.h"
#include "assets/loader/loader_preparation.h"
#include "assets/web/observable_web_request.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/device/save_store.h"
#include "engine/reactive/observe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace varnex {
namespace {

constexpr int kFirstWebRequestErrorCode = 10;
constexpr const char* kResourceEmulationKey = "tgl_resources_emulation";

struct TheLoader {
  Ref<LcAssetBundleLoaderEx> instance;
};

}  // namespace

LcAssetBundleLoaderEx& LcAssetBundleLoaderEx::Instance() {
  if (!Global<TheLoader>().instance) {
    SceneObject& object = SceneObject::Create("AssetBundleLoader");
    Scenes::MakePersistent(object);
    // AddComponent has to run OnCreate before it returns: that call registers the global instance
    // read below and builds the helper that the setter uses.
    LcAssetBundleLoaderEx& loader = object.AddComponent<LcAssetBundleLoaderEx>();
    if (Preferences::HasKey(kResourceEmulationKey)) {
      // This writes the stored choice back and, more importantly, marks the loader dirty.
      loader.SetIsEnableResourceEmulatation(Preferences::GetInt(kResourceEmulationKey) == 1);
    }
  }
  return *Global<TheLoader>().instance;
}

void LcAssetBundleLoaderEx::OnCreate() {
  // The first loader wins. A second one removes only its own component, not the object it sits on,
  // and leaves before its helpers are made.
  if (Global<TheLoader>().instance) {
    Destroy(this);
    return;
  }
  Global<TheLoader>().instance = this;
  // The preparation comes first because the other two helpers share it.
  m_preparation = MakePtr<LoaderPreparation>();
  m_loading = MakePtr<AssetLoading>(m_preparation);
  m_download = MakePtr<BulkDownload>(m_preparation);

  // Checksums are written at scene changes as well as on quitting, so an app that ends without the
  // quitting signal loses only what was added since the last change of scene.
  Scenes::Changed().Subscribe(this, [this] { WriteCRCCache(); });
  Lifecycle::Get().quitting.Subscribe(this, [this] { WriteCRCCache(); });
  IsAllAssetDownloading().Subscribe(this, [this](bool downloading) {
    // The hook is looked up at each change of the download state, so one installed after this
    // loader was created is still used. It may be unset.
    const auto& suppress = Global<AssetLoaderHooks>().suppressSleepTimeout;
    if (suppress && IsEnabled()) suppress(Object(), downloading);
  });
}

void LcAssetBundleLoaderEx::OnDestroy() {
  // A rejected second loader has no preparation to shut down.
  if (m_preparation) m_preparation->Shutdown();
}

Observable<Ptr<Asset>> LcAssetBundleLoaderEx::LoadAnyAsset(std::string name, bool useMemoryCache,
                                                           AssetTypeTest isOfType) {
  return Instance().m_loading->LoadAsset(std::move(name), useMemoryCache, isOfType);
}

Observable<AssetList<>> LcAssetBundleLoaderEx::LoadAnyPackage(std::string name,
                                                              bool useMemoryCache) {
  return Instance().m_loading->LoadPackage(std::move(name), useMemoryCache);
}

Observable<> LcAssetBundleLoaderEx::LoadSceneAsObservable(std::string name, SceneMode mode) {
  return Instance().m_loading->LoadScene(std::move(name), mode);
}

const AssetList<>* LcAssetBundleLoaderEx::GetAssetNamesInLoadedPackage(
    const std::string& packageName) {
  return Instance().m_loading->CachedPackage(packageName);
}

// Web request errors are shifted by 10 to keep them apart from the fixed codes: a request code of
// 3 gives 13, while an invalid hash gives plain 3. A type not tested here, such as
// AssetBundleNotFoundException, ends up as ASSETBUNDLE_ERROR_ETC.
int LcAssetBundleLoaderEx::GenerateErrorCode(const StreamError& error) {
  if (const auto* request = error.As<WebRequestException>()) {
    return kFirstWebRequestErrorCode + request->ErrorCode();
  }
  if (error.As<IoError>()) return ASSETBUNDLE_ERROR_IO;
  if (error.As<AssetBundleInvalidHashException>()) return ASSETBUNDLE_ERROR_INVALID_HASH;
  return ASSETBUNDLE_ERROR_ETC;
}

const std::string& LcAssetBundleLoaderEx::ServerBaseUrl() const {
  return m_preparation->ServerBaseUrl();
}

void LcAssetBundleLoaderEx::SetServerBaseUrl(const std::string& url) {
  m_preparation->SetServerBaseUrl(url);
}

std::string LcAssetBundleLoaderEx::ServerBaseUriForPlatform() const {
  return m_preparation->ServerBaseUriForPlatform();
}

bool LcAssetBundleLoaderEx::IsApplicationReady() const {
  return m_preparation->IsApplicationReady();
}

void LcAssetBundleLoaderEx::SetIsApplicationReady(bool ready) {
  m_preparation->SetIsApplicationReady(ready);
}

void LcAssetBundleLoaderEx::SetIsEnableResourceEmulatation(bool enable) {
  Preferences::SetInt(kResourceEmulationKey, enable ? 1 : 0);
  // The loader is marked dirty even when the stored value has not changed.
  SetDirty();
}

const std::string& LcAssetBundleLoaderEx::MetadataHash() const {
  return m_preparation->MetadataHash();
}

Observable<> LcAssetBundleLoaderEx::OnManifestReloaded() const {
  return m_preparation->OnManifestReloaded();
}

Observable<> LcAssetBundleLoaderEx::PrepareAsObservable(bool isForce) {
  return m_preparation->Prepare(isForce);
}

void LcAssetBundleLoaderEx::SetDirty(bool refreshManifest) {
  m_preparation->SetDirty(refreshManifest);
}

Observable<int64_t> LcAssetBundleLoaderEx::GetChangedAssetsTotalSize() {
  return m_download->GetChangedAssetsTotalSize();
}

Observable<> LcAssetBundleLoaderEx::DownloadAllChangedAssetsAsObservable() {
  // The dialog version and the internal one use the same BulkDownload, which is also the one
  // IsAllAssetDownloading watches.
  return DownloadBehindDialog(m_download);
}

Observable<> LcAssetBundleLoaderEx::DownloadAllChangedAssetsAsObservableInternal(
    std::function<void(int64_t, int64_t)> updateAction) {
  return m_download->Run(std::move(updateAction));
}

Observable<bool> LcAssetBundleLoaderEx::IsAllAssetDownloading() const {
  return m_download->IsRunning();
}

Observable<std::string> LcAssetBundleLoaderEx::GetRevisionAsObservable() const {
  return GetRevisionText(kRevisionFile);
}

Observable<std::string> LcAssetBundleLoaderEx::GetMasterRevisionAsObservable() const {
  return GetRevisionText(kMasterRevisionFile);
}

Observable<std::string> LcAssetBundleLoaderEx::GetRevisionText(const char* file) const {
  return ObservableWebRequest::GetText(m_preparation->UriOf(file), true, kLargestManifestText)
      .Catch([](const StreamError& error) { return Observe::Return(error.Message()); })
      .Select([](const std::string& text) { return Trim(text); });
}

void LcAssetBundleLoaderEx::ClearMemoryCache() { m_loading->ClearMemoryCache(); }

void LcAssetBundleLoaderEx::ClearMemoryCacheByPattern(const std::string& pattern) {
  m_loading->ClearMemoryCacheByPattern(pattern);
}

void LcAssetBundleLoaderEx::ClearAssetBundleDatas() { m_preparation->ClearAssetBundleDatas(); }

bool LcAssetBundleLoaderEx::ClearAssetCache() { return m_preparation->ClearAssetCache(); }

// Runs from the scene change and quitting subscriptions made in OnCreate, after the preparation
// has been built.
void LcAssetBundleLoaderEx::WriteCRCCache() const { m_preparation->Crcs().Write(); }

}  // namespace varnex
