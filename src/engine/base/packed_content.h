#pragma once

// The layout of what varnex-pack writes into Paths::PackedContent().
namespace varnex::PackedContent {

// An Archive of every asset, each named "PATH.KIND". For tools, tests and the stand-in servers.
inline constexpr const char* kEverything = "everything.bundle";

// The same for the assets that are built into the client.
inline constexpr const char* kBuiltIn = "builtin.bundle";

// What the content server serves: manifest, metadata and bundles, in a folder per platform.
inline constexpr const char* kServerFolder = "server";
inline constexpr const char* kPlatformFolder = "android";
// Beside it, the pictures of content/web/ as PNG files, which the web pages and banners show.
inline constexpr const char* kWebFolder = "web";

}  // namespace varnex::PackedContent
