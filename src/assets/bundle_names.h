#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The names that the content pipeline and the loader agree on.
namespace varnex {

inline constexpr const char* kManifestCrcFile = "manifest_crc.txt";
inline constexpr const char* kMetadataFile = "metadata.cbin";
inline constexpr const char* kRevisionFile = "svn-revision.txt";
inline constexpr const char* kMasterRevisionFile = "svn-master-revision.txt";

// The most that the manifest's text and a revision text may be, each one line of a hash.
inline constexpr uint64_t kLargestManifestText = 4 << 10;
// The most that the metadata may be as it is served, and its bundle list once unpacked. The packer
// writes none larger; the content's is some 30 kB, 250 kB unpacked.
inline constexpr uint64_t kLargestMetadataFile = 4 << 20;
inline constexpr uint64_t kLargestUnpackedMetadata = 16 << 20;

// Leads a manifest text whose metadata and marked bundles are encrypted.
inline constexpr char kEncryptionMarker = '@';

// An empty asset that only gives a package its name.
inline constexpr const char* kPackageMarkerKind = "package";
inline constexpr std::string_view kSceneExtension = ".scene";

inline constexpr std::array<std::string_view, 2> PrefixesForAssetBundleNameSearch = {
    "Assets/Game/Resources/", "Assets/Game/Scenes/Stage/"};

// The name that callers load an asset by: its full name without extension and search prefix.
std::string GetResourcesCompatibleAssetName(std::string_view assetName);

}  // namespace varnex
