#pragma once

#include <functional>
#include <vector>

#include "engine/base/ptr.h"
#include "engine/reactive/reactive_property.h"

namespace varnex {

class AssetBundleWrapper;
class LoaderPreparation;

// Brings the bundle cache up to date, a batch at a time.
class BulkDownload : public std::enable_shared_from_this<BulkDownload> {
 public:
  static constexpr size_t ConcurrentDownloadCount = 5;

  using Wrappers = std::vector<Ptr<AssetBundleWrapper>>;
  using Update = std::function<void(int64_t downloaded, int64_t total)>;

  explicit BulkDownload(Ptr<LoaderPreparation> preparation)
      : m_preparation(std::move(preparation)) {}

  Observable<int64_t> GetChangedAssetsTotalSize();
  Observable<> Run(Update update);

  // It stays true between the attempts of one run.
  Observable<bool> IsRunning() const { return m_isRunning; }

 private:
  Wrappers GetChangedAssetBundles() const;
  Observable<> Attempt(const Update& update);
  Observable<int64_t> DownloadBatch(const Wrappers& batch) const;
  void TidyCrcCache() const;

  Ptr<LoaderPreparation> m_preparation;
  ReactiveProperty<bool> m_isRunning;
};

}  // namespace varnex
