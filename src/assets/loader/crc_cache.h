#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/files.h"

namespace varnex {

// Which version of each bundle the bundle cache holds: the file "crc_cache.bin".
class CrcCache {
 public:
  static Path CRCCachePath();

  // Reads the file once per run. A damaged one loses the entries from the damage on.
  void LoadIfNeeded();
  // Logs a failure and goes on: all it costs is a check of bundles that are there.
  void Write() const;
  void Drop();

  bool Holds(const std::string& name, uint32_t crc) const;
  void Record(const std::string& name, uint32_t crc) { m_crcs[name] = crc; }
  void RemoveUnless(const std::function<bool(const std::string& name)>& keep);

 private:
  bool m_loaded = false;
  std::map<std::string, uint32_t> m_crcs;
};

}  // namespace varnex
