#pragma once

#include "engine/base/archive.h"

namespace varnex {

// Downloaded bundles on disk, by name and version. Once made, it can be copied to a worker.
class BundleCache {
 public:
  static constexpr uint64_t MAXIMUM_AVAILABLE_DISK_SPACE = 3'000'000'000;

  // The current profile's.
  BundleCache();

  // A kept bundle that is damaged or has another CRC is evicted.
  std::optional<Archive> Find(std::string_view name, uint32_t version, uint32_t crc) const;
  // Keeps and opens a download, unless it is no bundle with this CRC. Throws IoError.
  std::optional<Archive> Admit(std::string_view name, uint32_t version, uint32_t crc,
                               std::string bytes) const;

  // Evicts the oldest bundles until the rest fit.
  void Trim(uint64_t limit = MAXIMUM_AVAILABLE_DISK_SPACE) const;
  // Throws IoError.
  void Clear() const { RemovePath(m_folder); }

 private:
  Path FileOf(std::string_view name, uint32_t version) const;

  Path m_folder;
};

}  // namespace varnex
