/*
 * Decides which bundle each asset goes into and what each bundle depends on. Names come from the
 * path: a package folder makes one bundle, and other assets are grouped by their leading folders.
 * BundleRules adds path prefixes from a file, which separate, encrypt, build in or defer assets.
 * AddPackageMarkers has to run before PlanBundles if the markers are to be planned too.
 */
#include "pack/bundle_plan.h"

#include "assets/bundle_names.h"
#include "engine/base/strings.h"

namespace varnex::pack {
namespace {

constexpr std::string_view kPackageSuffix = "_pack/";
constexpr size_t kFolderDepth = 2;

// The "*_pack" folder that holds or is this path, or nothing.
std::string PackageOf(const std::string& path) {
  // The added slash lets a path that is itself a package folder match. For maps/city_pack/a.png
  // the suffix is found at 9, and 9 + 6 - 1 = 14 characters give maps/city_pack.
  const size_t suffix = (path + "/").find(kPackageSuffix);
  return suffix == std::string::npos ? "" : path.substr(0, suffix + kPackageSuffix.size() - 1);
}

void AddWithAllItNeeds(const Content& content, const std::string& path,
                       std::set<std::string>& paths) {
  const auto needs = content.Dependencies().find(path);
  // Inserting before going deeper ends the recursion when assets need each other in a circle.
  if (!paths.insert(path).second || needs == content.Dependencies().end()) return;
  for (const std::string& needed : needs->second) AddWithAllItNeeds(content, needed, paths);
}

std::set<std::string> BuiltInPaths(const Content& content, const BundleRules& rules) {
  std::set<std::string> paths;
  for (const auto& [key, asset] : content.Assets()) {
    if (rules.IsBuiltIn(asset.path)) AddWithAllItNeeds(content, asset.path, paths);
  }
  return paths;
}

}  // namespace

BundleRules::BundleRules(const Content& content) {
  // A missing file reads as an empty set of rules.
  const std::string text = TryReadFile(content.Folder() / kFile).value_or("{}");
  m_lists = DataNode::Parse(text, fmt::format("{}{}", kSourceLabel, kFile));
}

bool BundleRules::Lists(std::string_view list, std::string_view path) const {
  return std::ranges::any_of(m_lists[list].Items(), [&](const DataNode& prefix) {
    // A plain text prefix, not a folder: ui/a also matches ui/abc.png.
    return path.starts_with(prefix.AsText());
  });
}

std::string BundleRules::BundleOf(const std::string& path) const {
  std::string name = PackageOf(path);
  if (name.empty()) {
    std::vector<std::string> segments = Split(path, '/');
    // The file name is dropped unless the path is listed: ui/home/icons/a.png goes to
    // ui/home.bundle, and a listed ui/a.png to ui/a.png.bundle instead of ui.bundle. A file
    // without a folder goes to root.bundle.
    if (!Lists("separate", path)) segments.pop_back();
    segments.resize(std::min(segments.size(), kFolderDepth));
    name = segments.empty() ? "root" : Join(segments, "/");
  }
  return ToLower(name) + ".bundle";
}

void AddPackageMarkers(Content& content) {
  std::set<std::string> packages;
  // Gathered in full first, so that Add does not change the assets while they are being walked.
  for (const auto& [key, asset] : content.Assets()) packages.insert(PackageOf(asset.path));
  for (const std::string& package : packages) {
    if (!package.empty() && !content.Has(package)) content.Add(package, kPackageMarkerKind, "");
  }
}

// The plan points to the assets inside content, which must outlive it unchanged.
BundlePlan PlanBundles(const Content& content) {
  const BundleRules rules(content);
  const std::set<std::string> builtIn = BuiltInPaths(content, rules);
  BundlePlan plan;
  for (const auto& [key, asset] : content.Assets()) {
    const std::string name = rules.BundleOf(asset.path);
    const bool isBuiltIn = builtIn.contains(asset.path);
    if (isBuiltIn) plan.builtIn.push_back(&asset);

    PlannedBundle& bundle = plan.bundles[name];
    bundle.assets.push_back(&asset);
    // One encrypted asset encrypts the whole bundle, whereas one asset that is neither built in
    // nor on demand makes the whole bundle not on demand.
    bundle.encrypted = bundle.encrypted || rules.IsEncrypted(asset.path);
    bundle.onDemand = bundle.onDemand && (isBuiltIn || rules.IsOnDemand(asset.path));

    std::set<std::string> needed;
    AddWithAllItNeeds(content, asset.path, needed);
    for (const std::string& path : needed) {
      // Built-in assets need no bundle to be loaded for them, so they add no dependency.
      if (content.Has(path) && !builtIn.contains(path)) {
        bundle.dependencies.insert(rules.BundleOf(path));
      }
    }
    // The asset's own path is among those needed, so its bundle may have been entered as a
    // dependency of itself.
    bundle.dependencies.erase(name);
  }
  return plan;
}

}  // namespace varnex::pack
