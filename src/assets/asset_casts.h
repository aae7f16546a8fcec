#pragma once

#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/asset.h"

// The thin typed layer over loads that work on plain assets.
namespace varnex {

template <class T = Asset>
using AssetList = std::vector<Ptr<T>>;

using AssetTypeTest = bool (*)(const Asset& asset);

template <class T>
bool IsAssetOf(const Asset& asset) {
  return dynamic_cast<const T*>(&asset) != nullptr;
}

template <class T>
Observable<Ptr<T>> AsAssetOf(const Observable<Ptr<Asset>>& load) {
  return load.Select([](const Ptr<Asset>& asset) { return asset.As<T>(); });
}

// Leaves out the assets of other types.
template <class T>
Observable<AssetList<T>> AsAssetsOf(const Observable<AssetList<>>& load) {
  return load.Select([](const AssetList<>& assets) {
    AssetList<T> matching;
    for (const Ptr<Asset>& asset : assets) {
      if (Ptr<T> typed = asset.As<T>()) matching.push_back(std::move(typed));
    }
    return matching;
  });
}

}  // namespace varnex
