/*
 * Turns the packed metadata file into lookup tables for bundles and the assets in them.
 * ParseMetadata checks the hash, decrypts, inflates and deserializes, in that order. The
 * AssetCatalogue constructor wraps each entry and indexes it by bundle name and by the search
 * names of its assets. Dependencies are resolved later through the name index, so a bundle may
 * depend on one that is listed after it.
 */
#include "assets/loader/asset_catalogue.h"

#include "assets/bundle_names.h"
#include "assets/cipher.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/loader/asset_bundle_wrapper.h"
#include "engine/base/byte_views.h"
#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "protocol/serializer.h"

namespace varnex {
namespace {

// The name goes into an address as it stands.
bool IsSafeBundleName(const std::string& name) {
  // In an address, "a?b" would be cut at the query, "a#b" at the fragment, and a percent sign
  // would begin an escape.
  return IsSafeRelativePath(name) && name.find_first_of("%?#") == std::string::npos;
}

}  // namespace

Ptr<structure::AssetBundleMetadataStorage> ParseMetadata(std::span<const uint8_t> file,
                                                         const std::string& sha1,
                                                         const std::string& passPhrase) {
  // The hash covers the file as it arrived, before decryption. It is compared as text, so `sha1`
  // must use the same letter case as ToHex.
  if (!sha1.empty() && ToHex(Sha1(AsChars(file))) != sha1) {
    throw LcAssetBundleLoaderEx::AssetBundleInvalidHashException(
        "SHA1 Hash is not valid for assetbundle metadata.");
  }
  const Bytes packed = passPhrase.empty() ? Bytes(file.begin(), file.end())
                                          : AesIVIncludedCrpytography::Decrypt(passPhrase, file);
  const std::string message = Inflate(AsChars(packed), kLargestUnpackedMetadata);
  return VnxSerializer::Read<structure::AssetBundleMetadataStorage>(AsBytes(message));
}

AssetCatalogue::AssetCatalogue(const structure::AssetBundleMetadataStorage& metadata) {
  for (const Ptr<structure::AssetBundleMetadata>& entry : metadata.items) {
    const auto wrapper = MakePtr<AssetBundleWrapper>(entry);
    // The name is tested before the insertion; emplace then reports a repeated name by a false
    // `second`.
    if (!IsSafeBundleName(entry->Name) || !m_bundlesByName.emplace(entry->Name, wrapper).second) {
      throw std::runtime_error(fmt::format("The bundle name \"{}\" is refused.", entry->Name));
    }
    m_bundles.push_back(wrapper);
    RegisterAssets(wrapper);
  }
}

// The first registration of a search name wins.
void AssetCatalogue::RegisterAssets(const Ptr<AssetBundleWrapper>& wrapper) {
  for (const std::string& fullName : wrapper->Metadata().Assets) {
    const AssetItem item{fullName, wrapper};
    m_items.emplace(GetResourcesCompatibleAssetName(fullName), item);
    // A scene gets a second key, its bare file name without folder and extension, so it can be
    // found by either.
    if (fullName.ends_with(kSceneExtension)) m_items.emplace(Path(fullName).stem(), item);
  }
}

const AssetCatalogue::AssetItem* AssetCatalogue::GetAssetItem(const std::string& searchName) const {
  // The pointer stays valid as long as the catalogue, because m_items is filled only during
  // construction.
  const auto found = m_items.find(searchName);
  return found == m_items.end() ? nullptr : &found->second;
}

std::vector<Ptr<AssetBundleWrapper>> AssetCatalogue::GetRelatedAssetBundleWrappers(
    const Ptr<AssetBundleWrapper>& source) const {
  // The source must come first: the asset loads take the front element as the bundle to read from.
  // Dependencies of dependencies are not followed.
  std::vector<Ptr<AssetBundleWrapper>> related = {source};
  for (const std::string& name : source->Metadata().Dependencies) {
    if (!HasBundle(name)) throw std::runtime_error("The metadata lacks the bundle " + name);
    related.push_back(m_bundlesByName.at(name));
  }
  return related;
}

}  // namespace varnex
