/*
 * Keeps a table of bundle names and CRCs in memory, backed by a file in the profile folder. Holds
 * answers from memory alone and changes reach the disk only through Write, so LoadIfNeeded has to
 * come first and Write last.
 */
#include "assets/loader/crc_cache.h"

#include "engine/base/byte_views.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "protocol/serializer.h"
#include "protocol/structure/asset_bundle.h"

namespace varnex {

Path CrcCache::CRCCachePath() { return Paths::Profile() / "crc_cache.bin"; }

void CrcCache::LoadIfNeeded() {
  // The flag is set before the file is looked for, so a missing or damaged file is not tried again
  // and Write may replace it.
  if (std::exchange(m_loaded, true) || !FileExists(CRCCachePath())) return;
  structure::AssetBundleCRCCacheStorage storage;
  try {
    VnxSerializer::Read(storage, AsBytes(ReadFile(CRCCachePath())));
  } catch (const WireError& error) {
    // Nothing in a damaged file is trusted: every bundle is checked again.
    LogInfo("the CRC cache is damaged: {}", error.what());
    return;
  }
  // A repeated name ends the list; what came before it stands.
  for (const auto& item : storage.items) {
    // A null entry ends the list too. From A, B, A, C only the first A and B are kept.
    if (!item || !m_crcs.emplace(item->Name, item->CRC).second) break;
  }
}

void CrcCache::Write() const {
  // Before loading, the table lacks the file's entries, and writing it would wipe them out.
  if (!m_loaded) return;
  structure::AssetBundleCRCCacheStorage storage;
  for (const auto& [name, crc] : m_crcs) {
    const auto& item = storage.items.emplace_back(MakePtr<structure::AssetBundleCRCCache>());
    item->Name = name;
    item->CRC = crc;
  }
  try {
    WriteFile(CRCCachePath(), AsChars(VnxSerializer::Write(storage)));
  } catch (const IoError& error) {
    LogWarning("{}", error.what());
  }
}

// Resets m_loaded as well, so the next LoadIfNeeded reads the file again and Write does nothing
// until then.
void CrcCache::Drop() { *this = {}; }

bool CrcCache::Holds(const std::string& name, uint32_t crc) const {
  const auto found = m_crcs.find(name);
  return found != m_crcs.end() && found->second == crc;
}

void CrcCache::RemoveUnless(const std::function<bool(const std::string&)>& keep) {
  std::erase_if(m_crcs, [&](const auto& entry) { return !keep(entry.first); });
}

}  // namespace varnex
