#pragma once

#include <vector>

namespace varnex {

// Numbers the skill objects of one hero so that all devices tell them apart, and remembers the
// latest ones so that a snapshot does not bring them back.
class HeroObjectIds {
 public:
  static constexpr int MAX_SKILL_RANGE_OBJECT_ID_CACHE_COUNT = 20;

  void InitializeSkillSequenceNo(int groupId, int playerIndex);

  // Uses an id up.
  int GetSkillRangeObjectId();
  int GetSkillSequenceNo() const { return m_skillSequenceNo; }
  // These only ever raise their counter.
  void SyncSkillRangeObjectId(int id);
  void SyncSkillSequenceNo(int number);

  void AddSkillRangeObjectId(int id);
  bool ContainSkillRangeObjectIdInCache(int id) const;

 private:
  int m_skillSequenceNo = 0;
  int m_skillRangeObjectId = 0;
  std::vector<int> m_skillRangeObjectIdCache;
  int m_skillRangeObjectIdCacheIndex = 0;
};

}  // namespace varnex
