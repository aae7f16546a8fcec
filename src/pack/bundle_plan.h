#pragma once

#include <set>

#include "pack/content.h"

namespace varnex::pack {

// The lists of path prefixes in content/bundles.yaml.
class BundleRules {
 public:
  static constexpr std::string_view kFile = "bundles.yaml";

  explicit BundleRules(const Content& content);

  bool IsBuiltIn(std::string_view path) const { return Lists("built_in", path); }
  bool IsEncrypted(std::string_view path) const { return Lists("encrypted", path); }
  bool IsOnDemand(std::string_view path) const { return Lists("on_demand", path); }
  std::string BundleOf(const std::string& path) const;

 private:
  bool Lists(std::string_view list, std::string_view path) const;

  DataNode m_lists;
};

struct PlannedBundle {
  std::vector<const PackedAsset*> assets;
  // Every bundle that its assets need, however indirectly: the client opens no others.
  std::set<std::string> dependencies;
  bool encrypted = false;
  bool onDemand = true;
};

// Which asset goes where. Each is in one bundle; those built in are in the client as well.
struct BundlePlan {
  std::map<std::string, PlannedBundle> bundles;
  std::vector<const PackedAsset*> builtIn;
};

// Gives each folder named "*_pack" the asset through which the client finds it.
void AddPackageMarkers(Content& content);

BundlePlan PlanBundles(const Content& content);

}  // namespace varnex::pack
