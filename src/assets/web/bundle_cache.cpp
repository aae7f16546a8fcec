/*
 * Keeps bundle files in one folder of the profile, each under a name made from the bundle's name
 * and version. Lookups open a kept file against the CRC asked for, while new downloads are checked
 * in memory first, so a refused one never reaches the disk. The object's only state is the folder
 * path.
 */
#include "assets/web/bundle_cache.h"

#include "engine/base/hash.h"
#include "engine/base/paths.h"

namespace varnex {
namespace {

// A CRC of 0 skips the check.
std::optional<Archive> OpenChecked(std::string bytes, uint32_t crc) {
  if (crc != 0 && Archive::Checksum(bytes) != crc) return std::nullopt;
  return Archive::FromBytes(std::move(bytes));
}

}  // namespace

BundleCache::BundleCache() : m_folder(Paths::Profile() / "bundles") {}

std::optional<Archive> BundleCache::Find(std::string_view name, uint32_t version,
                                         uint32_t crc) const {
  const Path file = FileOf(name, version);
  std::optional<Archive> archive = Archive::TryMapFile(file, crc);
  std::error_code ignored;
  // Removing a file that was never there is harmless, as the error is dropped.
  if (!archive) std::filesystem::remove(file, ignored);
  return archive;
}

std::optional<Archive> BundleCache::Admit(std::string_view name, uint32_t version, uint32_t crc,
                                          std::string bytes) const {
  std::optional<Archive> archive = OpenChecked(bytes, crc);
  if (archive) WriteFile(FileOf(name, version), bytes);
  return archive;
}

void BundleCache::Trim(uint64_t limit) const {
  std::error_code error;
  std::multimap<std::filesystem::file_time_type, Path, std::greater<>> newestFirst;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
    newestFirst.emplace(entry.last_write_time(error), entry.path());
  }
  // Running total, newest first. With files of 2, 2 and 1 GB and a limit of 3 GB, the first stays
  // and both others go, since evicted sizes still count.
  uint64_t total = 0;
  for (const auto& [written, file] : newestFirst) {
    const uint64_t size = std::filesystem::file_size(file, error);
    if (!error && (total += size) > limit) std::filesystem::remove(file, error);
  }
}

Path BundleCache::FileOf(std::string_view name, uint32_t version) const {
  // Hashing turns a name such as an address, with its slashes, into a plain file name of fixed
  // length.
  return m_folder / fmt::format("{}-{}", ToHex(Sha1(name)), version);
}

}  // namespace varnex
