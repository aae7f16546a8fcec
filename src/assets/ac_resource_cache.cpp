/*
 * Answers asset requests from a cache, joins those for a path that is still loading, and hands a
 * finished load to the callbacks waiting for it. Join comes first, and Start follows only when it
 * returns false, so a path has one load at a time.
 */
#include "assets/ac_resource_cache.h"

#include "engine/base/log.h"
#include "engine/reactive/observe.h"

namespace varnex {

bool AcResourceCache::Join(const std::string& path, const Callback& callback) {
  if (m_dict.contains(path)) {
    // Looks the path up again when the frame comes, since an Unload in between leaves null to
    // deliver.
    Observe::NextFrame().Subscribe(&m_waits, [this, path, callback] {
      callback(m_dict.contains(path) ? m_dict.at(path) : nullptr);
    });
    return true;
  }
  const auto request = m_requestList.find(path);
  if (request == m_requestList.end()) return false;
  request->second.push_back(callback);
  return true;
}

void AcResourceCache::Start(const std::string& path, const Observable<Ptr<Asset>>& load,
                            Callback callback) {
  // Queued before subscribing, because Deliver needs the entry even if the load answers at once.
  m_requestList[path].push_back(std::move(callback));
  load.CatchIgnore().FirstOrDefault().Subscribe(
      &m_waits, [this, path](const Ptr<Asset>& asset) { Deliver(path, asset); });
}

void AcResourceCache::Deliver(const std::string& path, const Ptr<Asset>& asset) {
  // A failed load is not cached, so the next request for the path tries again.
  if (asset) m_dict[path] = asset;
  // Taken out first, since a callback may ask for the same path again.
  const auto request = m_requestList.extract(path);
  for (const Callback& callback : request.mapped()) Guarded(path, [&] { callback(asset); });
}

void AcResourceCache::_onDisposeManaged() {
  m_waits.DisposeOwned();
  m_requestList.clear();
  m_dict.clear();
}

}  // namespace varnex
