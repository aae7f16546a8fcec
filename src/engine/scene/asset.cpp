/*
 * Holds the asset library: decoders by kind, mounted sources, and what was decoded or parsed, by
 * path. FindAny looks among the kept assets, then reads the file from the newest source that has
 * it, decodes it and keeps it. FindData and DataFingerprint do likewise with a separate store of
 * trees. A path that no source has is not remembered, so a later mount can still supply it.
 */
#include "engine/scene/asset.h"

#include <map>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <malloc.h>

#include "engine/base/data_node.h"
#include "engine/base/diagnostics.h"
#include "engine/base/global.h"
#include "engine/base/hash.h"
#include "engine/scene/asset_fingerprint.h"
#include "engine/scene/asset_unloading.h"

namespace varnex {

void Asset::SetPath(std::string path) {
  // The name must be taken before the path is moved away. Without a slash, rfind gives npos, and
  // npos + 1 wraps to 0, so "logo" is its own name.
  m_assetName = path.substr(path.rfind('/') + 1);
  m_assetPath = std::move(path);
}

DataNode AssetFile::ParseData() const {
  return DataNode::Parse(bytes, source.empty() ? path : source);
}

namespace AssetLibrary {
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

// A function's static, so that it exists whenever a namespace-scope constant of another file
// registers a kind, whatever the order of initialisation.
ByName<Decoder>& Decoders() {
  static ByName<Decoder> decoders;
  return decoders;
}

// Disposing a mount only empties it. Read skips it, and the next Mount removes it from the list.
struct Mounted final : Disposable {
  void OnDispose() override { source = nullptr; }

  Ptr<AssetSource> source;
};

// A tree that FindData gave, or a file that DataFingerprint read for it and that is parsed when
// FindData first asks.
struct KeptTree {
  // Either the tree or the unparsed file is set; the fingerprint is there in both cases.
  Ptr<const DataNode> tree;
  std::optional<AssetFile> unparsed;
  std::string fingerprint;
};

std::set<std::string, std::less<>>& TemplateKinds() {
  static std::set<std::string, std::less<>> kinds;
  return kinds;
}

struct Library {
  std::vector<std::shared_ptr<Mounted>> mounts;
  ByName<Ptr<Asset>> assets;
  // The paths of the kept assets whose kind is a template's.
  std::set<std::string, std::less<>> templates;
  ByName<KeptTree> trees;
  // Paths whose decoders are running now, by which Decode notices a cycle.
  std::set<std::string> decoding;
  Event<std::string_view> requested;
  bool checking = false;
};

std::optional<AssetFile> Read(std::string_view path) {
  const auto& mounts = Global<Library>().mounts;
  for (const auto& mount : std::views::reverse(mounts)) {
    if (!mount->source) continue;
    if (std::optional<AssetFile> file = mount->source->Read(path)) return file;
  }
  return std::nullopt;
}

}  // namespace

// The first decoder of a kind stays; registering the kind again changes nothing and returns false.
bool RegisterKind(std::string_view kind, Decoder decoder) {
  return Decoders().emplace(kind, decoder).second;
}

Subscription Mount(Ptr<AssetSource> source) {
  auto& mounts = Global<Library>().mounts;
  std::erase_if(mounts, [](const auto& mount) { return mount->IsDisposed(); });
  mounts.push_back(std::make_shared<Mounted>());
  mounts.back()->source = std::move(source);
  return Subscription(mounts.back());
}

Ptr<Asset> Decode(const AssetFile& file) {
  const auto decoder = Decoders().find(file.kind);
  if (decoder == Decoders().end()) {
    throw ContentError(fmt::format("{}: unknown kind of asset \"{}\"", file.path, file.kind));
  }
  auto& decoding = Global<Library>().decoding;
  // Decoders may load other assets. If a loads b and b loads a, the second insert of a fails,
  // which ends the recursion with an error.
  if (!decoding.insert(file.path).second) throw ContentError(file.path + " refers to itself");
  // Also runs when the decoder throws, so the path can be tried again.
  const Subscription done([&] { decoding.erase(file.path); });
  Ptr<Asset> asset = decoder->second(file);
  asset->SetPath(file.path);
  return asset;
}

Ptr<Asset> FindAny(std::string_view path) {
  Requested().Emit(path);
  auto& assets = Global<Library>().assets;
  if (const auto kept = assets.find(path); kept != assets.end()) return kept->second;
  const std::optional<AssetFile> file = Read(path);
  if (!file) return nullptr;
  Ptr<Asset> asset = Decode(*file);
  if (TemplateKinds().contains(file->kind)) Global<Library>().templates.emplace(path);
  // Kept only after decoding succeeds. Nested loads may have added entries meanwhile, which leaves
  // references to a std::map valid.
  return assets.emplace(path, std::move(asset)).first->second;
}

Ptr<const DataNode> FindData(std::string_view path) {
  Requested().Emit(path);
  auto& trees = Global<Library>().trees;
  if (const auto kept = trees.find(path); kept != trees.end()) {
    KeptTree& entry = kept->second;
    if (entry.unparsed) {
      // If parsing throws, the unparsed file stays, and the next call parses it again.
      entry.tree = MakePtr<const DataNode>(entry.unparsed->ParseData());
      entry.unparsed.reset();
    }
    return entry.tree;
  }
  const std::optional<AssetFile> file = Read(path);
  if (!file) return nullptr;
  KeptTree entry{MakePtr<const DataNode>(file->ParseData()), std::nullopt, Fingerprint(*file)};
  return trees.emplace(path, std::move(entry)).first->second.tree;
}

std::optional<std::string> DataFingerprint(std::string_view path) {
  auto& trees = Global<Library>().trees;
  if (const auto kept = trees.find(path); kept != trees.end()) return kept->second.fingerprint;
  std::optional<AssetFile> file = Read(path);
  if (!file) return std::nullopt;
  // Must come before the file is moved into the entry.
  std::string fingerprint = Fingerprint(*file);
  trees.emplace(path, KeptTree{nullptr, std::move(file), fingerprint});
  return fingerprint;
}

// The line breaks separate the path from the source, so "a" with "bc" differs from "ab" with "c".
// Changing this layout changes the fingerprints, and results kept from earlier runs would no
// longer match.
std::string Fingerprint(const AssetFile& file) {
  const std::string named = fmt::format("{}\n{}\n", file.path, file.source);
  return ToHex(Sha256(named + file.bytes));
}

// Whoever still holds the old asset keeps it; only later lookups read the path anew.
void Forget(std::string_view path) {
  Global<Library>().assets.erase(std::string(path));
  Global<Library>().templates.erase(std::string(path));
  Global<Library>().trees.erase(std::string(path));
}

size_t UnloadUnused() {
  Library& library = Global<Library>();
  size_t dropped = 0;
  // A count of 1 is the library's own reference. Passes repeat until one drops nothing, as each
  // may release more: if b holds a and nothing else holds either, the first pass visits a while b
  // still holds it and drops only b, the second drops a, and the third ends the loop.
  for (size_t before = SIZE_MAX; before != library.assets.size();) {
    before = library.assets.size();
    dropped += std::erase_if(library.assets, [&library](const auto& entry) {
      return entry.second.use_count() == 1 && !library.templates.contains(entry.first);
    });
  }
  std::erase_if(library.templates,
                [&library](const std::string& path) { return !library.assets.contains(path); });
  return dropped;
}

// True only the first time. FindAny checks the kind when it decodes, so assets kept before this
// call are not protected by it.
bool KeepsWhileUnused(std::string_view kind) { return TemplateKinds().emplace(kind).second; }

Event<std::string_view>& Requested() { return Global<Library>().requested; }
bool IsChecking() { return Global<Library>().checking; }
void SetChecking(bool checking) { Global<Library>().checking = checking; }

// Load also comes here when the asset exists but has another type, hence the type in the message.
void ThrowMissing(std::string_view path, const std::type_info& type) {
  throw ContentError(fmt::format("there is no {} \"{}\"", ReadableName(type), path));
}

}  // namespace AssetLibrary

namespace {
int g_collections = 0;
}  // namespace

// Drops no assets itself: it asks the C library to return the heap's free memory to the system, so
// it achieves most after UnloadUnused.
void CollectGarbage() {
  malloc_trim(0);
  ++g_collections;
}

int GarbageCollections() { return g_collections; }

}  // namespace varnex
