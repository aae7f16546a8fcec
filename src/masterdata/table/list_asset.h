#pragma once

#include <functional>
#include <string>

#include "engine/base/subscription.h"
#include "engine/scene/asset.h"

namespace varnex {

// The rows of one table or text group as they arrive; see records/table_io.h for the form.
class ListAsset : public Asset {
 public:
  explicit ListAsset(std::string packedRows) : bytes(std::move(packedRows)) {}

  std::string bytes;
};

// Asks the asset loader. `arrive` runs once, with an absent asset if the load failed.
Subscription LoadListAsset(const std::string& name, std::function<void(const Ptr<Asset>&)> arrive);

// Runs whenever the content server has published anew.
Subscription WhenManifestReloads(std::function<void()> action);

}  // namespace varnex
