/*
 * Writes the finished assets as files: one archive of everything, one of the built-in assets, one
 * file per bundle with an encrypted list of them all, and the web pictures as PNG. PlanBundles
 * runs before the first write, so a plan that throws leaves the folder as it was. Names, order and
 * encryption follow from the content and settings alone, which lets WriteFileIfChanged recognise
 * what is the same.
 */
#include "pack/publish.h"

#include "assets/bundle_names.h"
#include "assets/cipher.h"
#include "engine/base/aes.h"
#include "engine/base/archive.h"
#include "engine/base/byte_views.h"
#include "engine/base/compression.h"
#include "engine/base/hash.h"
#include "engine/base/packed_content.h"
#include "engine/base/settings.h"
#include "engine/render/texture.h"
#include "pack/bundle_plan.h"
#include "protocol/serializer.h"
#include "protocol/structure/asset_bundle.h"

namespace varnex::pack {
namespace {

// A prefix: each bundle whose name starts with it counts towards the master data revision.
constexpr std::string_view kMasterDataBundle = "masterdata";
constexpr size_t kRevisionDigits = 8;

std::string ShortName(const PackedAsset& asset) { return asset.path + "." + asset.kind; }

// The name inside a bundle. Describe lists the same names in the metadata, so both must come from
// here to match.
std::string FullName(const PackedAsset& asset) {
  return std::string(PrefixesForAssetBundleNameSearch.front()) + ShortName(asset);
}

std::string WriteArchive(const std::vector<const PackedAsset*>& assets,
                         std::string (*nameOf)(const PackedAsset&)) {
  // A deque leaves its strings in place as it grows, so an entry may refer to its name until the
  // archive is written. A vector would move them.
  std::deque<std::string> names;
  std::vector<Archive::Entry> entries;
  for (const PackedAsset* asset : assets) {
    entries.push_back({names.emplace_back(nameOf(*asset)), asset->bytes});
  }
  return Archive::Write(std::move(entries));
}

// The IV follows from key and content, so that packing is repeatable.
std::string Encrypt(std::string_view plain) {
  const std::string key = Settings::Text("asset_pass_phrase");
  // The MAC has 32 bytes, of which the first block serves as IV. Equal content under one key thus
  // gives equal bytes, and an unchanged bundle keeps its file and checksum.
  const std::string iv = HmacSha256(key, plain).substr(0, aes::kBlockSize);
  return std::string(AsChars(AesIVIncludedCrpytography::Encrypt(key, iv, AsBytes(plain))));
}

// An encrypted bundle is an archive within an archive: the outer one has the single entry
// "sealed.text", whose bytes are the encrypted inner one.
std::string WriteBundle(const PlannedBundle& bundle) {
  std::string bytes = WriteArchive(bundle.assets, FullName);
  return bundle.encrypted ? Archive::Write({{"sealed.text", Encrypt(bytes)}}) : bytes;
}

Ptr<structure::AssetBundleMetadata> Describe(const std::string& name, const PlannedBundle& bundle,
                                             std::string_view bytes) {
  const auto metadata = MakePtr<structure::AssetBundleMetadata>();
  metadata->Name = name;
  // Checksum and size are those of the file as written, after any encryption, not of the archive
  // inside.
  metadata->CRC = Archive::Checksum(bytes);
  metadata->Size = std::ssize(bytes);
  metadata->Dependencies.assign(bundle.dependencies.begin(), bundle.dependencies.end());
  for (const PackedAsset* asset : bundle.assets) metadata->Assets.push_back(FullName(*asset));
  metadata->DownloadWhenNeedOnly = bundle.onDemand;
  metadata->IsEncrypted = bundle.encrypted;
  return metadata;
}

// Eight hex digits stand for the first four bytes of the hash, so the file is nine bytes long with
// its line end.
std::string Revision(std::string_view bytes) {
  return ToHex(Sha1(bytes)).substr(0, kRevisionDigits) + "\n";
}

void PublishBundles(const BundlePlan& plan, const Path& folder) {
  std::set<std::string> written;
  // Every file in this folder must be written through here, since the clean-up at the end deletes
  // what is not in `written`.
  const auto write = [&](const std::string& name, std::string_view bytes) {
    WriteFileIfChanged(folder / name, bytes);
    written.insert(name);
  };

  structure::AssetBundleMetadataStorage catalogue;
  std::string masterData;
  for (const auto& [name, bundle] : plan.bundles) {
    const std::string bytes = WriteBundle(bundle);
    write(name, bytes);
    catalogue.items.push_back(Describe(name, bundle, bytes));
    // The map yields bundles by name, so the joined hashes have a fixed order, and the master
    // revision follows these bundles and no others.
    if (name.starts_with(kMasterDataBundle)) masterData += Sha1(bytes);
  }
  // The manifest comes last: a client that sees it finds all that it stands for.
  const Bytes list = VnxSerializer::Write(catalogue);
  // Compressed before it is encrypted, because encrypted bytes no longer compress.
  const std::string metadata = Encrypt(Deflate(AsChars(list)));
  // Checked before any of the list's files is written, so a list that is too large leaves the
  // earlier list and manifest in place and deletes nothing.
  if (list.size() > kLargestUnpackedMetadata || metadata.size() > kLargestMetadataFile) {
    throw ContentError(
        fmt::format("the bundle list takes {} bytes, {} unpacked, more than a client "
                    "takes ({} and {})",
                    metadata.size(), list.size(), kLargestMetadataFile, kLargestUnpackedMetadata));
  }
  write(kMetadataFile, metadata);
  write(kRevisionFile, Revision(metadata));
  write(kMasterRevisionFile, Revision(masterData));
  // Despite the name of the constant, the file holds a marker and the SHA-1 of the encrypted list,
  // in hex.
  write(kManifestCrcFile, kEncryptionMarker + ToHex(Sha1(metadata)) + "\n");

  // Old bundles go only after the new manifest is out, so what the earlier list names is not
  // deleted while that manifest still stands.
  for (const std::string& name : ListFiles(folder)) {
    if (!written.contains(name)) RemovePath(folder / name);
  }
}

}  // namespace

std::string ArchiveEverything(const Content& content) {
  std::vector<const PackedAsset*> assets;
  for (const auto& [key, asset] : content.Assets()) assets.push_back(&asset);
  return WriteArchive(assets, ShortName);
}

// The pictures under web/, as the files that a browser would fetch.
void PublishWebPictures(const Content& content, const Path& folder) {
  constexpr std::string_view kWebPrefix = "web/";
  for (const auto& [key, asset] : content.Assets()) {
    if (!asset.path.starts_with(kWebPrefix) || asset.kind != "image") continue;
    // "web/ui/logo" becomes "ui/logo.png".
    const std::string name = asset.path.substr(kWebPrefix.size()) + ".png";
    // A packed image is a SpriteLayout followed by the PNG itself, so skipping the layout leaves a
    // plain PNG file. A change to what Texture::Pack puts in front must be matched here.
    WriteFileIfChanged(folder / name, std::string_view(asset.bytes).substr(sizeof(SpriteLayout)));
  }
}

void Publish(const Content& content, const Path& folder) {
  const BundlePlan plan = PlanBundles(content);
  WriteFileIfChanged(folder / PackedContent::kEverything, ArchiveEverything(content));
  WriteFileIfChanged(folder / PackedContent::kBuiltIn, WriteArchive(plan.builtIn, ShortName));
  PublishBundles(plan, folder / PackedContent::kServerFolder / PackedContent::kPlatformFolder);
  PublishWebPictures(content, folder / PackedContent::kServerFolder / PackedContent::kWebFolder);
}

}  // namespace varnex::pack
