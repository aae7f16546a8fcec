#pragma once

#include <map>

#include "masterdata/records/rows/sound_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

using AcMasterDataSoundBgmRecord = SoundBgmRow;
using AcMasterDataSoundSeRecord = SoundSeRow;
using AcMasterDataSoundVoiceRecord = SoundVoiceRow;

// The music tracks.
class AcMasterDataSoundBgm final : public KeyedTable<AcMasterDataSoundBgm, SoundBgmRow> {
 public:
  static RecordPtr GetByFileName(std::string_view name);
};

// Interchangeable clips, of which one is picked by weight.
template <class Record>
struct SoundGroup {
  int GroupId = 0;
  varnex::RecordList<Record> RecordList;
  float TotalRatio = 0;

  // Avoids `otherThanThis`, such as the line played last, unless there is no other choice.
  Ptr<const Record> GetRecordRandom(const Ptr<const Record>& otherThanThis = nullptr) const;
};

using AcSeGroup = SoundGroup<SoundSeRow>;

struct AcVoiceGroup : SoundGroup<SoundVoiceRow> {
  // For which heroes the group plays.
  int PlayTarget() const { return RecordList.front()->play_target; }
};

// The heroes' sound effects, by hero and group number.
class AcMasterDataSoundSe final : public RecordTable<AcMasterDataSoundSe, SoundSeRow> {
 public:
  // A random clip of the group. Group 40 is common to all heroes.
  static RecordPtr GetRecord(int heroId, int groupId);

 private:
  void OnRecordsChanged() override;

  std::map<std::pair<int, int64_t>, Ptr<AcSeGroup>> m_groups;
};

// The heroes' voices, by hero and group number.
class AcMasterDataSoundVoice final : public RecordTable<AcMasterDataSoundVoice, SoundVoiceRow> {
 public:
  static Ptr<const AcVoiceGroup> GetVoiceGroup(int heroId, int groupId);
  static RecordPtr GetRecordRandom(int heroId, int groupId);
  static RecordPtr GetRecord(int heroId, std::string_view fileName);

 private:
  void OnRecordsChanged() override;

  std::map<std::pair<int, int64_t>, Ptr<AcVoiceGroup>> m_groups;
};

}  // namespace varnex
