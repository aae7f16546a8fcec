/*
 * Gives each kind of script command its table of columns, and the code that reads, writes and
 * prints lists of them. The list templates know a record only through its Table(), which they hand
 * to the row readers and the writer, and Plot prints from the same table. A kind therefore needs
 * no reading code of its own. The instantiations at the end make the template members available to
 * other sources.
 */
#include "masterdata/story/story_commands.h"

#include <fmt/format.h>

#include "masterdata/records/table_builder.h"
#include "masterdata/records/table_io.h"

namespace varnex {

// Knows just the two shared fields, so index 3 with command 1 gives "3 : 1". The kinds override it
// to print their whole row.
std::string AcMasterDataLoveVarnexRecord::Plot() const {
  return fmt::format("{} : {}", index, command);
}

template <class Kind>
std::string AcMasterDataLoveVarnexCommand<Kind>::Plot() const {
  // The columns describe a whole Kind, so the row is passed as one. The cast holds only while Kind
  // derives from this template with itself as the argument.
  return PlotRow(Kind::Table(), static_cast<const Kind*>(this));
}

template <class Record>
void AcMasterDataLoveVarnexList<Record>::LoadFromJson(std::string_view json) {
  recordList.clear();
  // Shared by the two callbacks: the first makes a record to be filled, the second lists it. A
  // record whose reading fails in between stays out of the list.
  Ptr<Record> newest;
  ReadJsonRows(
      Record::Table(), json, [&] { return (newest = MakePtr<Record>()).get(); },
      [&] { recordList.push_back(newest); });
}

template <class Record>
void AcMasterDataLoveVarnexList<Record>::LoadFromListAsset(std::string_view bytes) {
  recordList.clear();
  ReadListAsset(Record::Table(), bytes, [this] {
    // Listed before its cells are filled, as there is one callback here. The list holds it as
    // const, so the reader writes through the pointer returned below.
    const auto record = MakePtr<Record>();
    recordList.push_back(record);
    return record.get();
  });
}

template <class Record>
std::string AcMasterDataLoveVarnexList<Record>::ToListAsset() const {
  std::vector<const void*> rows;
  // These pointers own nothing; recordList keeps the rows alive while they are packed.
  for (const Ptr<const Record>& record : recordList) rows.push_back(record.get());
  return WriteListAsset(Record::Table(), rows);
}

template <class Record>
std::string AcMasterDataLoveVarnexList<Record>::Dump() const {
  std::string text;
  for (const Ptr<const Record>& record : recordList) text += record->Plot() + "\n";
  return text;
}

// The columns of each kind, in the order of its fields. The two speeds that no source sets are
// columns only for Plot.
VARNEX_COLUMNS(AcMasterDataLoveVarnexMessageRecord, "LoveVarnex_Message") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(target);
  VARNEX_COLUMN(nameId).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(textId).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(speedRate).Unread();
}

// Script::Add fills a record by column name from a StoryLineRow. A column that is read here needs
// one of the same name and cell type there, or Add throws std::logic_error.
VARNEX_COLUMNS(AcMasterDataLoveVarnexSetHeroRecord, "LoveVarnex_SetHero") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(target);
  VARNEX_COLUMN(sprName);
  VARNEX_COLUMN(outAnimName);
  VARNEX_COLUMN(inAnimName);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexPlayHeroRecord, "LoveVarnex_PlayHero") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(target);
  VARNEX_COLUMN(animName);
  VARNEX_COLUMN(tweenName);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexSetBGRecord, "LoveVarnex_SetBG") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(sprName);
  VARNEX_COLUMN(fadeType);
  VARNEX_COLUMN(fadeSpeedRate).Unread();
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexFadeRecord, "LoveVarnex_Fade") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(type);
  VARNEX_COLUMN(speedRate);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexWaitRecord, "LoveVarnex_Wait") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(type);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexGameRecord, "LoveVarnex_Game") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(speedRate);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexGameOverRecord, "LoveVarnex_GameOver") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexChooseRecord, "LoveVarnex_Choose") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(text1).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(text2).Text(TEXT_GROUP_INDEX::LOVEVARNEX);
  VARNEX_COLUMN(label1);
  VARNEX_COLUMN(label2);
}

VARNEX_COLUMNS(AcMasterDataLoveVarnexLabelRecord, "LoveVarnex_Label") {
  VARNEX_COLUMN(index);
  VARNEX_COLUMN(command);
  VARNEX_COLUMN(label);
}

// The member templates are defined in this source, so a kind that is not instantiated here fails
// to link elsewhere. A new kind needs its columns above and a line below.
#define VARNEX_STORY_KIND(Record)                        \
  template struct AcMasterDataLoveVarnexCommand<Record>; \
  template class AcMasterDataLoveVarnexList<Record>

VARNEX_STORY_KIND(AcMasterDataLoveVarnexMessageRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexSetHeroRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexPlayHeroRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexSetBGRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexFadeRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexWaitRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexGameRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexGameOverRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexChooseRecord);
VARNEX_STORY_KIND(AcMasterDataLoveVarnexLabelRecord);

}  // namespace varnex
