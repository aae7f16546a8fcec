#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace varnex {

// The container behind bundles: named runs of bytes, sorted by name. Copies share the bytes.
// On disk: "VNXB", the entry count, the lengths of each name and content, then the names, then the
// contents. Numbers are 32-bit little-endian.
class Archive {
 public:
  struct Entry {
    std::string_view name;
    std::string_view bytes;
  };

  static std::string Write(std::vector<Entry> entries);

  // Nothing if the bytes are not an archive.
  static std::optional<Archive> FromBytes(std::string bytes);
  // Maps the file, so that only what is used gets read. Throws IoError.
  static Archive FromFile(const Path& file);
  // Maps the file as FromFile does. Nothing if it cannot be read, is no archive, or has another
  // checksum than `checksum`, unless that is 0.
  static std::optional<Archive> TryMapFile(const Path& file, uint32_t checksum);

  // The CRC-32 of a written archive, but never 0, which stands for "unchecked".
  static uint32_t Checksum(std::string_view bytes);

  const std::vector<Entry>& Entries() const { return m_entries; }
  std::span<const Entry> StartingWith(std::string_view prefix) const;
  const Entry* Find(std::string_view name) const;

 private:
  static std::optional<Archive> Index(std::string_view bytes, std::shared_ptr<const void> storage);
  // The file's bytes and the mapping that holds them; nothing if it cannot be mapped.
  static std::optional<std::pair<std::string_view, std::shared_ptr<const void>>> Map(
      const Path& file);

  std::shared_ptr<const void> m_storage;
  std::vector<Entry> m_entries;
};

}  // namespace varnex
