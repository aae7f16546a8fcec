#include "assets/loader/loader_preparation.h"

#include "assets/asset_bundle.h"
#include "assets/asset_loader_hooks.h"
#include "assets/bundle_names.h"
#include "assets/loader/asset_bundle_wrapper.h"
#include "assets/local_content.h"
#include "assets/web/bundle_cache.h"
#include "assets/web/observable_web_request.h"
#include "core/text/lc_string_helper.h"
#include "engine/base/byte_views.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/prefab/expansion_cache.h"
#include "engine/reactive/observe.h"

namespace varnex {
namespace {

using Metadata = structure::AssetBundleMetadataStorage;

Path ManifestCRCCachePath() { return Paths::Profile() / kManifestCrcFile; }

Path MasterDataCachePath() { return Paths::Profile() / kMetadataFile; }

bool IsManifestCRCEqualToLocalCache(const std::string& manifest) {
  const std::string stored = TryReadFile(ManifestCRCCachePath()).value_or("");
  return !stored.empty() && Trim(stored.substr(0, stored.find('\n'))) == manifest;
}

std::string DefaultServerBaseUrl() {
  const std::string host = Settings::Text("host");
  const std::string url =
      ReplaceAll(Settings::Text("content_url"), "{port}", Settings::Text("content_port"));
  return ReplaceAll(url, "{host}", host.empty() ? "127.0.0.1" : host);
}

void PutToSleep(const Ptr<AssetCatalogue> catalogue) {
  if (!catalogue) return;
  for (const Ptr<AssetBundleWrapper>& wrapper : catalogue->Bundles()) wrapper->ToSleep();
}

}  // namespace

LoaderPreparation::LoaderPreparation() : m_serverBaseUrl(DefaultServerBaseUrl()) {}

void LoaderPreparation::SetServerBaseUrl(const std::string& url) {
  if (url == m_serverBaseUrl) return;
  // The address comes in the server's answer, and every file of the content is fetched below it:
  // another scheme, such as file:, would have the loader read this machine's files or speak to
  // other services, so only the two web schemes are taken.
  const std::string lowered = ToLower(url);
  if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) {
    LogWarning("the content address \"{}\" is refused", url);
    return;
  }
  m_serverBaseUrl = url;
  SetDirty();
}

std::string LoaderPreparation::ServerBaseUriForPlatform() const {
  return LcStringHelper::CombineUri(m_serverBaseUrl, LcStringHelper::GetPlatformNameForPlay());
}

std::string LoaderPreparation::UriOf(const std::string& file) const {
  return LcStringHelper::CombineUri(ServerBaseUriForPlatform(), file);
}

void LoaderPreparation::SetDirty(bool refreshManifest) {
  m_isDirty = true;
  m_isRefreshMetadata = m_isRefreshMetadata || refreshManifest;
}

void LoaderPreparation::StartOver() {
  SetDirty();
  m_skipGettingManifestCrcFromGameServer = true;
}

Observable<> LoaderPreparation::Prepare(bool isForce) {
  return Observe::Defer([this, self = shared_from_this(), isForce]() -> Observable<> {
    if (m_isShutDown) return Observe::Never();
    if (LocalContent::IsEverythingMounted()) {
      if (!m_catalogue) m_catalogue = MakePtr<AssetCatalogue>(Metadata());
      return Observe::Return();
    }
    if (!m_isDirty && !isForce) return Observe::Return();
    if (m_prepared) return *m_prepared;
    const ResultSubject<> prepared = m_prepared.emplace();
    StartRun(isForce);
    return prepared;
  });
}

void LoaderPreparation::StartRun(bool isForce) {
  m_isDirty = true;
  ClearAssetBundleDatas();
  const auto check = [this, isForce](const std::string& manifest) {
    return CheckManifest(manifest, isForce).Select([manifest] { return manifest; });
  };
  const auto succeed = [this](const std::string& manifest) {
    m_metadataHash = manifest;
    m_isDirty = false;
    m_skipGettingManifestCrcFromGameServer = false;
    std::exchange(m_prepared, std::nullopt)->Finish();
  };
  const auto fail = [this](const StreamError& error) {
    std::exchange(m_prepared, std::nullopt)->OnError(error);
  };
  m_run = Observe::EveryUpdate()
              .First([this] { return m_isApplicationReady; })
              .Do([this] { m_crcs.LoadIfNeeded(); })
              .SelectMany([this] { return GetManifestCrc(); })
              .SelectMany(check)
              .Subscribe(succeed, fail);
}

// The game server can only confirm the stored text, which saves asking the content server.
Observable<std::string> LoaderPreparation::GetManifestCrc() {
  const auto& askGameServer = Global<AssetLoaderHooks>().requestManifestCrc;
  if (m_skipGettingManifestCrcFromGameServer || !askGameServer) {
    return GetManifestCrcFromCdnServer();
  }
  return askGameServer().CatchIgnore().FirstOrDefault().SelectMany(
      [this](const std::string& manifest) {
        const bool confirmed = !manifest.empty() && IsManifestCRCEqualToLocalCache(manifest);
        return confirmed ? Observe::Return(manifest) : GetManifestCrcFromCdnServer();
      });
}

Observable<std::string> LoaderPreparation::GetManifestCrcFromCdnServer() const {
  return ObservableWebRequest::GetText(UriOf(kManifestCrcFile), true, kLargestManifestText)
      .Select([](const std::string& text) { return Trim(text); });
}

Observable<> LoaderPreparation::CheckManifest(const std::string& manifest, bool isForce) {
  m_enabledEncryption = manifest.starts_with(kEncryptionMarker);
  const std::string sha1 = manifest.substr(m_enabledEncryption ? 1 : 0);
  if (isForce || m_isRefreshMetadata || !IsManifestCRCEqualToLocalCache(manifest)) {
    return ReloadMetadata(manifest, sha1);
  }
  return m_catalogue ? Observe::Return() : ParseLocalMetadata(sha1);
}

Observable<> LoaderPreparation::ReloadMetadata(const std::string& manifest,
                                               const std::string& sha1) {
  m_catalogue = nullptr;
  AssetBundle::ForgetLoadedAssets();
  m_manifestReloaded.OnNext();
  BundleCache().Trim();
  return ObservableWebRequest::GetBytes(UriOf(kMetadataFile), true, kLargestMetadataFile)
      .Do([](const Bytes& file) { WriteFile(MasterDataCachePath(), AsChars(file)); })
      .SelectMany([this, sha1] { return ParseLocalMetadata(sha1); })
      .Do([this, manifest] {
        WriteFile(ManifestCRCCachePath(), manifest);
        m_isRefreshMetadata = false;
      });
}

Observable<> LoaderPreparation::ParseLocalMetadata(const std::string& sha1) {
  const std::string uri = LcStringHelper::PathToAbsoluteUriString(MasterDataCachePath().string());
  return ObservableWebRequest::GetBytes(uri, false, kLargestMetadataFile)
      .SelectMany([sha1, key = KeyForEncrypt()](const Bytes& file) {
        return Observe::OnWorker([=] { return ParseMetadata(file, sha1, key); });
      })
      .Do([this](const Ptr<Metadata>& parsed) { m_catalogue = MakePtr<AssetCatalogue>(*parsed); })
      .DoOnError([this] { m_isRefreshMetadata = true; })
      .AsUnit();
}

std::string LoaderPreparation::KeyForEncrypt() const {
  return m_enabledEncryption ? Settings::Text("asset_pass_phrase") : "";
}

Observable<int64_t> LoaderPreparation::LoadAssetBundleInternal(
    const Ptr<AssetBundleWrapper>& wrapper) {
  return wrapper->Load(UriOf(wrapper->Metadata().Name), KeyForEncrypt())
      .DoOnCompleted([self = shared_from_this(), wrapper] {
        self->m_crcs.Record(wrapper->Metadata().Name, wrapper->Metadata().CRC);
      });
}

void LoaderPreparation::ClearAssetBundleDatas() { PutToSleep(m_catalogue); }

bool LoaderPreparation::ClearAssetCache() {
  // Dirty first, so that the loads that are cancelled here wait for a new catalogue.
  SetDirty();
  m_crcs.Drop();
  PutToSleep(std::exchange(m_catalogue, nullptr));
  try {
    BundleCache().Clear();
    ForgetKeptExpansions();
    RemovePath(CrcCache::CRCCachePath());
    RemovePath(MasterDataCachePath());
    RemovePath(ManifestCRCCachePath());
    return true;
  } catch (const IoError& error) {
    LogWarning("{}", error.what());
    return false;
  }
}

void LoaderPreparation::Shutdown() {
  m_isShutDown = true;
  m_run.Dispose();
  if (m_prepared) m_prepared->Dispose();
  ClearAssetBundleDatas();
}

}  // namespace varnex
