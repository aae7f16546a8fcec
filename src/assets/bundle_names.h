#pragma once

#include <array>
#include <string>
#include <string_view>

// The names that the content pipeline and the loader agree on.
namespace varnex {

inline constexpr const char* kManifestCrcFile = "manifest_crc.txt";
inline constexpr const char* kMetadataFile = "metadata.cbin";
inline constexpr const char* kRevisionFile = "svn-revision.txt";
inline constexpr const char* kMasterRevisionFile = "svn-master-revision.txt";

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
