/*
 * Downloads the bundles whose CRC is not on record, except those marked DownloadWhenNeedOnly, in
 * batches that run one after another. Run hands Attempt to PrepareAndRetry, and each attempt works
 * out the changed bundles afresh, so those recorded in the meantime are skipped. The increments of
 * all batches are summed for the update callback, and the CRC cache is tidied and written at the
 * end.
 */
#include "assets/loader/bulk_download.h"

#include "assets/asset_loader_hooks.h"
#include "assets/loader/asset_bundle_wrapper.h"
#include "assets/loader/load_failure.h"
#include "engine/base/global.h"

namespace varnex {
namespace {

int64_t TotalSize(const BulkDownload::Wrappers& wrappers) {
  // Summed unsigned, because overflow then wraps instead of being undefined. A total that comes
  // out negative as a signed number is reported as 0.
  uint64_t total = 0;
  for (const auto& wrapper : wrappers) total += static_cast<uint64_t>(wrapper->Metadata().Size);
  return std::max<int64_t>(0, static_cast<int64_t>(total));
}

void Notify(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

Observable<int64_t> BulkDownload::GetChangedAssetsTotalSize() {
  return m_preparation->Prepare().Select(
      [self = shared_from_this()] { return TotalSize(self->GetChangedAssetBundles()); });
}

Observable<> BulkDownload::Run(Update update) {
  const auto self = shared_from_this();
  // Used on all three ways out: success, final error and cancellation. Only success also calls the
  // finished hook, after the flag has fallen.
  const auto stop = [self] { self->m_isRunning.SetValue(false); };
  return PrepareAndRetry(m_preparation, "AssetBundleLoader",
                         [self, update = std::move(update)] { return self->Attempt(update); })
      .Do([stop] {
        stop();
        Notify(Global<AssetLoaderHooks>().downloadFinished);
      })
      .DoOnError(stop)
      .DoOnCancel(stop);
}

BulkDownload::Wrappers BulkDownload::GetChangedAssetBundles() const {
  // A copy, so that erasing from it leaves the catalogue's own list whole.
  Wrappers changed = m_preparation->Catalogue().Bundles();
  std::erase_if(changed, [this](const Ptr<AssetBundleWrapper>& wrapper) {
    const structure::AssetBundleMetadata& bundle = wrapper->Metadata();
    return bundle.DownloadWhenNeedOnly || m_preparation->Crcs().Holds(bundle.Name, bundle.CRC);
  });
  return changed;
}

Observable<> BulkDownload::Attempt(const Update& update) {
  m_isRunning.SetValue(true);
  const Wrappers changed = GetChangedAssetBundles();
  // Still emits one value, so Run calls downloadFinished even though downloadStarted was not
  // called.
  if (changed.empty()) return Observe::Return();
  Notify(Global<AssetLoaderHooks>().downloadStarted);

  std::vector<Observable<int64_t>> batches;
  for (size_t start = 0; start < changed.size(); start += ConcurrentDownloadCount) {
    // Twelve changed bundles give the ranges 0 to 5, 5 to 10 and 10 to 12, each without its end.
    const size_t end = std::min(start + ConcurrentDownloadCount, changed.size());
    batches.push_back(DownloadBatch({changed.data() + start, changed.data() + end}));
  }
  // At least 1, because the receiver of the update divides by it.
  const int64_t total = std::max<int64_t>(1, TotalSize(changed));
  // Concat subscribes to a batch when the one before it completes. Increments of 100 and 50 reach
  // `update` as 100 and 150. LastOrDefault gives one value even if no increment came, so the
  // tidying still runs.
  return Observe::Concat(batches)
      .Scan(uint64_t{0}, [](uint64_t done, int64_t increment) { return done + increment; })
      .Do([update, total](uint64_t done) {
        if (update) update(static_cast<int64_t>(done), total);
      })
      .LastOrDefault()
      .AsUnit()
      .Do([self = shared_from_this()] { self->TidyCrcCache(); });
}

Observable<int64_t> BulkDownload::DownloadBatch(const Wrappers& batch) const {
  std::vector<Observable<int64_t>> loads;
  for (const auto& wrapper : batch)
    loads.push_back(m_preparation->LoadAssetBundleInternal(wrapper));
  return Observe::Create<int64_t>([batch, loads](const Observer<int64_t>& observer) {
    // Held for this batch only: when its stream ends, bundles nobody else holds are closed before
    // they can pile up.
    Subscription hold = AssetBundleWrapper::Hold(batch);
    Observe::Merge(loads).Subscribe(observer);
    return hold;
  });
}

void BulkDownload::TidyCrcCache() const {
  const AssetCatalogue& catalogue = m_preparation->Catalogue();
  CrcCache& crcs = m_preparation->Crcs();
  crcs.RemoveUnless([&](const std::string& name) { return catalogue.HasBundle(name); });
  crcs.Write();
}

}  // namespace varnex
