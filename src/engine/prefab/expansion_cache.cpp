#include "engine/prefab/expansion_cache.h"

#include <charconv>
#include <set>

#include <fmt/format.h>

#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "engine/base/program_identity.h"
#include "engine/prefab/expansion.h"
#include "engine/scene/asset_fingerprint.h"

namespace varnex {
namespace {

// Then the header's length in hexadecimal digits, the header and the expanded tree, both in
// DataNode's binary form. The header holds the identities that the tree was worked out from.
constexpr std::string_view kMagic = "VNXSCENE1\n";
constexpr size_t kLengthDigits = 16;

Path KeptFolder() { return Paths::Profile() / "expansions"; }

Path KeptFile(const AssetFile& file) { return KeptFolder() / ToHex(Sha256(file.path)); }

bool Holds(const DataNode& header, std::string_view key, std::string_view expected) {
  const DataNode& value = header[key];
  return value.IsScalar() && value.AsText() == expected;
}

// True if every file that the expansion read is still the one that the library gives. Each is
// told to Requested(), in the order in which the expansion first asked for it.
bool ReadsHold(const DataNode& reads) {
  if (!reads.IsMap()) return false;
  for (const DataNode& read : reads.Items()) {
    AssetLibrary::Requested().Emit(read.Key());
    const std::optional<std::string> fingerprint = AssetLibrary::DataFingerprint(read.Key());
    if (!fingerprint || !read.IsScalar() || read.AsText() != *fingerprint) return false;
  }
  return true;
}

std::optional<DataNode> Recall(const AssetFile& file) {
  const std::optional<std::string> kept = TryReadFile(KeptFile(file));
  if (!kept || !kept->starts_with(kMagic)) return std::nullopt;
  std::string_view rest = std::string_view(*kept).substr(kMagic.size());
  size_t headerSize = 0;
  const std::string_view digits = rest.substr(0, kLengthDigits);
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), headerSize, 16);
  if (error != std::errc() || end != rest.data() + kLengthDigits ||
      headerSize > rest.size() - kLengthDigits) {
    return std::nullopt;
  }
  rest.remove_prefix(kLengthDigits);
  const std::string_view tree = rest.substr(headerSize);
  try {
    const DataNode header = DataNode::Parse(rest.substr(0, headerSize));
    if (!header.IsMap() || !Holds(header, "program", ProgramIdentity()) ||
        !Holds(header, "scene", AssetLibrary::Fingerprint(file)) ||
        !Holds(header, "tree", ToHex(Sha256(tree))) || !ReadsHold(header["reads"])) {
      return std::nullopt;
    }
    return DataNode::Parse(tree);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

void Keep(const AssetFile& file, const std::vector<std::string>& reads, const DataNode& expanded) {
  DataNode header = DataNode::Map();
  header.Set("program", DataNode(ProgramIdentity()));
  header.Set("scene", DataNode(AssetLibrary::Fingerprint(file)));
  DataNode fingerprints = DataNode::Map();
  for (const std::string& path : reads) {
    const std::optional<std::string> fingerprint = AssetLibrary::DataFingerprint(path);
    if (!fingerprint) return;
    fingerprints.Set(path, DataNode(*fingerprint));
  }
  header.Set("reads", std::move(fingerprints));
  const std::string tree = expanded.Encode();
  header.Set("tree", DataNode(ToHex(Sha256(tree))));
  const std::string head = header.Encode();
  std::string bytes = fmt::format("{}{:0{}x}", kMagic, head.size(), kLengthDigits);
  bytes += head;
  bytes += tree;
  WriteFile(KeptFile(file), bytes);
}

}  // namespace

DataNode ExpandScene(const AssetFile& file) {
  // Packing checks the files themselves, and a program without an identity could be any.
  if (AssetLibrary::IsChecking() || ProgramIdentity().empty()) {
    return ExpandPrefab(file.ParseData(), file.path);
  }
  if (std::optional<DataNode> recalled = Recall(file)) return std::move(*recalled);
  std::vector<std::string> reads;
  std::set<std::string, std::less<>> seen;
  DataNode expanded;
  {
    const Subscription listening = AssetLibrary::Requested().Subscribe([&](std::string_view path) {
      if (seen.emplace(path).second) reads.emplace_back(path);
    });
    expanded = ExpandPrefab(file.ParseData(), file.path);
  }
  try {
    Keep(file, reads, expanded);
  } catch (const IoError&) {
    // A profile that cannot be written to only means that the next run expands it again.
  }
  return expanded;
}

void ForgetKeptExpansions() { RemovePath(KeptFolder()); }

}  // namespace varnex
