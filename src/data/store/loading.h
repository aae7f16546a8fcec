#pragma once

#include "data/store/user_store.h"
#include "engine/reactive/observe.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"

// The steps that the loaders of the user data store are made of.
namespace varnex::Main::CacheData {

using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;

// Runs `work` to its end, also when the subscriber leaves.
template <class T>
Observable<T> Detached(const Observable<T>& work) {
  return Observe::Create<T>([work](const Observer<T>& observer) {
    work.Subscribe(
        ProcessOwner(), [observer](const T& value) { observer.Finish(value); },
        [observer](const StreamError& error) { observer.OnError(error); });
  });
}

// Sends the request for each subscriber, and has `take` write the answer into the store.
template <class Request, class Take>
Observable<> Fetch(Request request, Take take) {
  using Answer = Ptr<packet::Rpc::ResponseOf<Request>>;
  return Detached(Observe::Defer([request, take] {
    return ObservableSocket::Request(request)
        .Do([take](const Answer& answer) { take(*answer); })
        .AsUnit();
  }));
}

template <class K, class V>
void Refill(CacheData<K, V>& cache, const std::vector<V>& records) {
  cache.Clear();
  cache.SetLastUpdate(ServerDateTime::Now());
  cache.AddAll(records);
}

template <class K, class V>
Observable<> UnlessLoaded(const CacheData<K, V>& cache, bool useCache, const Observable<>& load) {
  return Observe::Defer(
      [&cache, useCache, load] { return useCache && cache.IsLoaded() ? Observe::Return() : load; });
}

// The usual loader: a request without fields, whose answer holds one list.
template <class Request, class K, class V, class Response>
Observable<> LoadList(CacheData<K, V>& cache, std::vector<V> Response::* list, bool useCache) {
  const auto take = [&cache, list](const Response& answer) { Refill(cache, answer.*list); };
  return UnlessLoaded(cache, useCache, Fetch(Request(), take));
}

template <class K, class V>
TimeSpan AgeOf(const CacheData<K, V>& cache) {
  return ServerDateTime::Now() - cache.LastUpdate();
}

}  // namespace varnex::Main::CacheData
