#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/reactive/subject.h"
#include "protocol/structure/asset_bundle.h"

namespace varnex {

class AssetBundle;

// A bundle load was stopped under one who still waited for it. Trying again is the remedy.
class LoadCancelledError : public std::runtime_error {
 public:
  LoadCancelledError() : std::runtime_error("The operation was canceled.") {}
};

// One bundle of the catalogue: closed, loading or open.
class AssetBundleWrapper : public std::enable_shared_from_this<AssetBundleWrapper> {
 public:
  explicit AssetBundleWrapper(Ptr<structure::AssetBundleMetadata> metadata)
      : m_metadata(std::move(metadata)) {}

  const structure::AssetBundleMetadata& Metadata() const { return *m_metadata; }
  // Null unless it is open.
  const Ptr<AssetBundle>& Bundle() const { return m_bundle; }

  // Opens it, or joins the load under way. Emits increments of downloaded bytes. `passPhrase` is
  // empty while the manifest does not ask for encryption.
  Observable<int64_t> Load(std::string uri, std::string passPhrase);

  // The bundles stay open until the last such hold is disposed.
  static Subscription Hold(std::vector<Ptr<AssetBundleWrapper>> wrappers);

  // Closes it, or stops its load with a LoadCancelledError for all who wait.
  void ToSleep();

 private:
  void StartLoading(const Observer<int64_t>& first, const std::string& uri,
                    const std::string& passPhrase);
  Subject<int64_t> EndLoading();

  Ptr<structure::AssetBundleMetadata> m_metadata;
  Ptr<AssetBundle> m_bundle;
  int m_referenceCount = 0;
  int m_loadsStarted = 0;
  std::optional<Subject<int64_t>> m_loadingSubject;
  Subscription m_loadingSubscription;
};

}  // namespace varnex
