#pragma once

#include <optional>
#include <string>

#include "assets/loader/asset_catalogue.h"
#include "assets/loader/crc_cache.h"
#include "engine/reactive/subject.h"

namespace varnex {

// Keeps the catalogue level with the content server. Every load runs Prepare() first.
class LoaderPreparation : public std::enable_shared_from_this<LoaderPreparation> {
 public:
  LoaderPreparation();

  const std::string& ServerBaseUrl() const { return m_serverBaseUrl; }
  void SetServerBaseUrl(const std::string& url);
  std::string ServerBaseUriForPlatform() const;
  std::string UriOf(const std::string& file) const;

  bool IsApplicationReady() const { return m_isApplicationReady; }
  void SetIsApplicationReady(bool ready) { m_isApplicationReady = ready; }
  const std::string& MetadataHash() const { return m_metadataHash; }
  Observable<> OnManifestReloaded() const { return m_manifestReloaded; }

  // Emits at once unless dirty; otherwise starts or joins the one run, which goes on even if all
  // who wait for it leave.
  Observable<> Prepare(bool isForce = false);
  void SetDirty(bool refreshManifest = false);
  // After a failure: prepare again, and trust only the content server.
  void StartOver();

  // Valid once prepared.
  const AssetCatalogue& Catalogue() const { return *m_catalogue; }
  CrcCache& Crcs() { return m_crcs; }

  // Opens one bundle and records its CRC. Emits increments of downloaded bytes.
  Observable<int64_t> LoadAssetBundleInternal(const Ptr<AssetBundleWrapper>& wrapper);

  void ClearAssetBundleDatas();
  bool ClearAssetCache();

  // The loader is gone: nothing more is fetched.
  void Shutdown();

 private:
  void StartRun(bool isForce);
  Observable<std::string> GetManifestCrc();
  Observable<std::string> GetManifestCrcFromCdnServer() const;
  Observable<> CheckManifest(const std::string& manifest, bool isForce);
  Observable<> ReloadMetadata(const std::string& manifest, const std::string& sha1);
  Observable<> ParseLocalMetadata(const std::string& sha1);
  std::string KeyForEncrypt() const;

  std::string m_serverBaseUrl;
  std::string m_metadataHash;
  bool m_isApplicationReady = false;
  bool m_isDirty = true;
  bool m_isRefreshMetadata = false;
  bool m_enabledEncryption = false;
  bool m_skipGettingManifestCrcFromGameServer = true;
  bool m_isShutDown = false;
  Ptr<AssetCatalogue> m_catalogue;
  CrcCache m_crcs;
  Subject<> m_manifestReloaded;
  // Set while a run is under way.
  std::optional<ResultSubject<>> m_prepared;
  Subscription m_run;
};

}  // namespace varnex
