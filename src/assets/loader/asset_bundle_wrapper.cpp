/*
 * Opens one bundle through a web request, can decrypt an inner bundle out of it, and shares the
 * running load among its callers. Load joins the subject of a running load, completes at once when
 * the bundle is open, or else starts a request. Success, failure and ToSleep all end a load
 * through EndLoading, which empties the loading state before the waiting observers hear of it.
 * Hold counts references and puts a wrapper to sleep when its count falls to zero.
 */
#include "assets/loader/asset_bundle_wrapper.h"

#include "assets/asset_bundle.h"
#include "assets/cipher.h"
#include "assets/web/observable_web_request.h"
#include "engine/base/byte_views.h"
#include "engine/reactive/observe.h"

namespace varnex {
namespace {

// Bundles are told apart by their CRC.
constexpr uint32_t kCacheVersion = 0;

Observable<Ptr<AssetBundle>> DecryptAssetBundle(const AssetBundle& outer, std::string passPhrase) {
  // The text is copied here, before the worker starts, so that decryption does not depend on the
  // outer bundle staying open.
  const auto sealed = std::make_shared<const std::string>(outer.FirstText());
  const auto open = [sealed, key = std::move(passPhrase)] {
    const Bytes plain = AesIVIncludedCrpytography::Decrypt(key, AsBytes(*sealed));
    std::optional<Archive> archive = Archive::FromBytes(std::string(AsChars(plain)));
    if (!archive) throw CipherError("The decrypted data is no bundle.");
    return *archive;
  };
  return Observe::OnWorker(open).Select(
      [](const Archive& archive) { return MakePtr<AssetBundle>(archive); });
}

std::function<void(float)> AsIncrements(const Subject<int64_t>& increments, int64_t size) {
  return [increments, size, reported = std::make_shared<int64_t>(0)](float progress) {
    const auto current = static_cast<int64_t>(static_cast<long double>(size) * progress);
    // Progress is cumulative but the observers get differences: with a size of 1000, progress 0.25
    // and then 0.75 emits 250 and then 500.
    increments.OnNext(current - std::exchange(*reported, current));
  };
}

}  // namespace

Observable<int64_t> AssetBundleWrapper::Load(std::string uri, std::string passPhrase) {
  return Observe::Create<int64_t>([self = shared_from_this(), uri = std::move(uri),
                                   key = std::move(passPhrase)](const Observer<int64_t>& observer) {
    if (self->m_loadingSubject) {
      self->m_loadingSubject->Subscribe(observer);
    } else if (self->m_bundle) {
      observer.OnCompleted();
    } else {
      self->StartLoading(observer, uri, key);
    }
  });
}

void AssetBundleWrapper::StartLoading(const Observer<int64_t>& first, const std::string& uri,
                                      const std::string& passPhrase) {
  // The subject must exist, with the first observer on it, before the request is built:
  // AsIncrements copies it, and an early result would otherwise reach nobody.
  m_loadingSubject.emplace().Subscribe(first);
  Observable<Ptr<AssetBundle>> open = ObservableWebRequest::GetAssetBundle(
      uri, kCacheVersion, Metadata().CRC, Metadata().Size, true,
      AsIncrements(*m_loadingSubject, Metadata().Size), Metadata().Name);
  if (Metadata().IsEncrypted && !passPhrase.empty()) {
    open = open.SelectMany([passPhrase](const Ptr<AssetBundle>& outer) {
      return DecryptAssetBundle(*outer, passPhrase);
    });
  }
  m_loadingSubscription = open.Subscribe(
      [this](const Ptr<AssetBundle>& bundle) {
        // Set before the completion is sent, so that an observer reacting to it already finds
        // Bundle() filled.
        m_bundle = bundle;
        EndLoading().OnCompleted();
      },
      [this](const StreamError& error) { EndLoading().OnError(error); });

  // The load is the first caller's, and stops when that one leaves.
  first.Lifetime()->Own(Subscription([self = shared_from_this(), load = ++m_loadsStarted] {
    if (self->m_loadingSubject && load == self->m_loadsStarted) self->ToSleep();
  }));
}

Subject<int64_t> AssetBundleWrapper::EndLoading() {
  // Needs a load under way, since the optional is dereferenced. It is emptied before the caller
  // signals the returned subject, so an observer that calls Load again from its callback does not
  // join the ended load.
  Subject<int64_t> waiting = *std::exchange(m_loadingSubject, std::nullopt);
  m_loadingSubscription.Dispose();
  return waiting;
}

Subscription AssetBundleWrapper::Hold(std::vector<Ptr<AssetBundleWrapper>> wrappers) {
  // A wrapper listed twice is counted twice here and released twice below, so the count stays
  // balanced.
  for (const Ptr<AssetBundleWrapper>& wrapper : wrappers) ++wrapper->m_referenceCount;
  return Subscription([wrappers = std::move(wrappers)] {
    for (const Ptr<AssetBundleWrapper>& wrapper : wrappers) {
      if (--wrapper->m_referenceCount == 0) wrapper->ToSleep();
    }
  });
}

void AssetBundleWrapper::ToSleep() {
  m_bundle = nullptr;
  if (m_loadingSubject) EndLoading().OnError(LoadCancelledError());
}

}  // namespace varnex
