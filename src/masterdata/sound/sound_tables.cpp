/*
 * Picks music, sound effects and voices for play. When the effect or voice rows change, they are
 * gathered into weighted groups, keyed by hero and full group id. Lookups build that id from the
 * hero and a small group number, then draw a clip at random by weight.
 */
#include "masterdata/sound/sound_tables.h"

#include "engine/base/random.h"
#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

// A full group id is the hero's id times this factor plus the group number, as FindGroup()
// computes it.
constexpr int64_t kSeGroupsPerHero = 100;
constexpr int64_t kVoiceGroupsPerHero = 10000;
constexpr int kCommonSeGroup = 40;

template <class Group>
using Groups = std::map<std::pair<int, int64_t>, Ptr<Group>>;

// A group is a run of one hero's rows with one key. Only the first run of a key counts.
template <class Group, class Record>
Groups<Group> MakeGroups(const RecordList<Record>& clips) {
  Groups<Group> groups;
  std::map<int, Ptr<Group>> openGroupOfHero;
  for (const Ptr<const Record>& clip : clips) {
    // Held by reference, so that a new group below becomes the hero's open one. Runs are followed
    // for each hero apart, and rows of other heroes in between do not end them.
    Ptr<Group>& group = openGroupOfHero[clip->hero_id];
    if (!group || group->GroupId != clip->group_id) {
      group = MakePtr<Group>();
      group->GroupId = clip->group_id;
      // Does nothing if the key is known. With keys 1, 1, 2, 1 the last row fills a group that is
      // not in the map, so its clip is never drawn.
      groups.try_emplace({clip->hero_id, clip->group_id}, group);
    }
    // Runs for a new group too, so no group in the map is empty and PlayTarget() may read the
    // first clip.
    group->RecordList.push_back(clip);
    group->TotalRatio += clip->weight;
  }
  return groups;
}

template <class Group>
Ptr<Group> FindGroup(const Groups<Group>& groups, int heroId, int groupId, int64_t groupsPerHero) {
  // Voice group 3 of hero 12 has the key {12, 120003}. The factor is 64-bit, so the product is not
  // computed in int.
  const auto found = groups.find({heroId, heroId * groupsPerHero + groupId});
  return found == groups.end() ? nullptr : found->second;
}

}  // namespace

template <class Record>
Ptr<const Record> SoundGroup<Record>::GetRecordRandom(
    const Ptr<const Record>& otherThanThis) const {
  if (RecordList.empty()) return nullptr;
  // The excluded clip's weight leaves the total, since the loop skips it. With weights 1, 2, 1 and
  // the second excluded, a random value of 0.75 gives 1.5: the first clip takes 1, and the
  // remaining 0.5 falls to the third.
  float remaining = Random::Value() * (TotalRatio - (otherThanThis ? otherThanThis->weight : 0));
  for (const Ptr<const Record>& clip : RecordList) {
    if (clip == otherThanThis) continue;
    if (remaining < clip->weight) return clip;
    remaining -= clip->weight;
  }
  // Reached if the only clip is the excluded one, which is then repeated, or if the draw is not
  // below the total.
  return RecordList.back();
}

// The member template is defined in this source file, so each record type that uses it must be
// instantiated here.
template struct SoundGroup<SoundSeRow>;
template struct SoundGroup<SoundVoiceRow>;

AcMasterDataSoundBgm::RecordPtr AcMasterDataSoundBgm::GetByFileName(std::string_view name) {
  return records::First(Records(), &Record::bgm_file, name);
}

void AcMasterDataSoundSe::OnRecordsChanged() { m_groups = MakeGroups<AcSeGroup>(m_recordList); }

AcMasterDataSoundSe::RecordPtr AcMasterDataSoundSe::GetRecord(int heroId, int groupId) {
  if (!IsValid()) return nullptr;
  // Must precede the lookup, because the hero's id is part of both halves of the key.
  if (groupId == kCommonSeGroup) heroId = MASTER_HERO_ID::HERO_COMMON;
  const auto group = FindGroup(Instance()->m_groups, heroId, groupId, kSeGroupsPerHero);
  return group ? group->GetRecordRandom() : nullptr;
}

void AcMasterDataSoundVoice::OnRecordsChanged() {
  m_groups = MakeGroups<AcVoiceGroup>(m_recordList);
}

Ptr<const AcVoiceGroup> AcMasterDataSoundVoice::GetVoiceGroup(int heroId, int groupId) {
  if (!IsValid()) return nullptr;
  return FindGroup(Instance()->m_groups, heroId, groupId, kVoiceGroupsPerHero);
}

AcMasterDataSoundVoice::RecordPtr AcMasterDataSoundVoice::GetRecordRandom(int heroId, int groupId) {
  const auto group = GetVoiceGroup(heroId, groupId);
  return group ? group->GetRecordRandom() : nullptr;
}

AcMasterDataSoundVoice::RecordPtr AcMasterDataSoundVoice::GetRecord(int heroId,
                                                                    std::string_view fileName) {
  return records::First(Records(), [=](const Record& line) {
    return line.hero_id == heroId && line.file == fileName;
  });
}

}  // namespace varnex
