/*
 * Hands out consecutive ids from a start derived from group and player, lets synced values push
 * the counters up, and keeps the latest 20 ids in a ring.
 */
#include "battle/hero/hero_object_ids.h"

#include <algorithm>

namespace varnex {
namespace {

constexpr int kIdsPerGroup = 1'000'000;
constexpr int kIdsPerPlayer = 10'000'000;

}  // namespace

void HeroObjectIds::InitializeSkillSequenceNo(int groupId, int playerIndex) {
  // Group 1 and player 2 start at 21,000,000, so the first id handed out is 21,000,001.
  m_skillRangeObjectId = groupId * kIdsPerGroup + playerIndex * kIdsPerPlayer;
  m_skillSequenceNo = m_skillRangeObjectId;
}

int HeroObjectIds::GetSkillRangeObjectId() {
  // A peer can raise the counter to any value, so it wraps.
  m_skillRangeObjectId = static_cast<int>(static_cast<unsigned>(m_skillRangeObjectId) + 1);
  m_skillSequenceNo = m_skillRangeObjectId;
  return m_skillRangeObjectId;
}

void HeroObjectIds::SyncSkillRangeObjectId(int id) {
  m_skillRangeObjectId = std::max(m_skillRangeObjectId, id);
}

void HeroObjectIds::SyncSkillSequenceNo(int number) {
  m_skillSequenceNo = std::max(m_skillSequenceNo, number);
}

void HeroObjectIds::AddSkillRangeObjectId(int id) {
  // A repeated id neither takes a second place nor becomes newer.
  if (ContainSkillRangeObjectIdInCache(id)) return;
  if (std::ssize(m_skillRangeObjectIdCache) < MAX_SKILL_RANGE_OBJECT_ID_CACHE_COUNT) {
    m_skillRangeObjectIdCache.push_back(id);
  } else {
    m_skillRangeObjectIdCache[m_skillRangeObjectIdCacheIndex] = id;
  }
  // The index also advances while the list is filling. After 20 ids it is back at 0, so the next
  // one overwrites the oldest.
  m_skillRangeObjectIdCacheIndex =
      (m_skillRangeObjectIdCacheIndex + 1) % MAX_SKILL_RANGE_OBJECT_ID_CACHE_COUNT;
}

bool HeroObjectIds::ContainSkillRangeObjectIdInCache(int id) const {
  return std::ranges::count(m_skillRangeObjectIdCache, id) > 0;
}

}  // namespace varnex
