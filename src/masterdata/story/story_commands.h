#pragma once

#include <string>
#include <string_view>

#include "masterdata/records/row.h"
#include "masterdata/table/record_list.h"

namespace varnex {

// The commands of the dating minigame's scripts. Tell them apart by CommandId(), a CMD value of
// MASTER_LOVEVARNEX_ID, and reach the fields with `command.As<const ...Record>()`. Each kind is
// its own row: `Table()` gives the columns that its list reads.
struct AcMasterDataLoveVarnexRecord {
  virtual ~AcMasterDataLoveVarnexRecord() = default;

  virtual int Index() const { return index; }
  virtual int CommandId() const { return command; }
  // The fields in the order of the kind's columns, joined by " : ".
  virtual std::string Plot() const;
  void Clear() {}

  int index = 0;
  int command = 0;
};

// The part that every kind shares: its columns, and Plot over them.
template <class Kind>
struct AcMasterDataLoveVarnexCommand : AcMasterDataLoveVarnexRecord {
  std::string Plot() const override;
};

// Shows a line of dialogue. `target` is the place of the speaker. `speedRate` is read from no
// source and stays 0, so the text runs at its normal speed.
struct AcMasterDataLoveVarnexMessageRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexMessageRecord> {
  static const TableSchema& Table();

  int target = 0;
  TextId nameId = 0;
  TextId textId = 0;
  float speedRate = 0;
};

// Changes a hero picture.
struct AcMasterDataLoveVarnexSetHeroRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexSetHeroRecord> {
  static const TableSchema& Table();

  int target = 0;
  std::string sprName;
  std::string outAnimName;
  std::string inAnimName;
};

// Animates a hero picture.
struct AcMasterDataLoveVarnexPlayHeroRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexPlayHeroRecord> {
  static const TableSchema& Table();

  int target = 0;
  std::string animName;
  std::string tweenName;
};

// Changes the background. `fadeSpeedRate`, like a message's speed, is read from no source.
struct AcMasterDataLoveVarnexSetBGRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexSetBGRecord> {
  static const TableSchema& Table();

  std::string sprName;
  int fadeType = 0;
  float fadeSpeedRate = 0;
};

// Fades part of the picture in or out.
struct AcMasterDataLoveVarnexFadeRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexFadeRecord> {
  static const TableSchema& Table();

  int type = 0;
  float speedRate = 0;
};

// Waits for an animation or a fade.
struct AcMasterDataLoveVarnexWaitRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexWaitRecord> {
  static const TableSchema& Table();

  int type = 0;
};

// Runs the tapping game.
struct AcMasterDataLoveVarnexGameRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexGameRecord> {
  static const TableSchema& Table();

  float speedRate = 0;
};

// Ends the story.
struct AcMasterDataLoveVarnexGameOverRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexGameOverRecord> {
  static const TableSchema& Table();
};

// Offers two options, each with the label it jumps to.
struct AcMasterDataLoveVarnexChooseRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexChooseRecord> {
  static const TableSchema& Table();

  TextId text1 = 0;
  TextId text2 = 0;
  int label1 = 0;
  int label2 = 0;
};

// Marks a place to jump to.
struct AcMasterDataLoveVarnexLabelRecord
    : AcMasterDataLoveVarnexCommand<AcMasterDataLoveVarnexLabelRecord> {
  static const TableSchema& Table();

  int label = 0;
};

// The records of one kind of command in a script, in the script's order.
template <class Record>
class AcMasterDataLoveVarnexList {
 public:
  // Replaces the records by those of a JSON array of objects, reading the kind's columns by their
  // keys. Throws JsonError; the records before a faulty one stay.
  void LoadFromJson(std::string_view json);
  // The same from the kind's packed list. Throws ContentError.
  void LoadFromListAsset(std::string_view bytes);
  // The kind's packed list of these records.
  std::string ToListAsset() const;
  // Every record's Plot, a line each.
  std::string Dump() const;

  RecordList<Record> recordList;
};

using AcMasterDataLoveVarnexMessageList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexMessageRecord>;
using AcMasterDataLoveVarnexSetHeroList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexSetHeroRecord>;
using AcMasterDataLoveVarnexPlayHeroList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexPlayHeroRecord>;
using AcMasterDataLoveVarnexSetBGList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexSetBGRecord>;
using AcMasterDataLoveVarnexFadeList = AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexFadeRecord>;
using AcMasterDataLoveVarnexWaitList = AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexWaitRecord>;
using AcMasterDataLoveVarnexGameList = AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexGameRecord>;
using AcMasterDataLoveVarnexGameOverList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexGameOverRecord>;
// Not the choice table's list: the choices that a script offers.
using AcMasterDataLoveVarnexChooseCommandList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexChooseRecord>;
using AcMasterDataLoveVarnexLabelList =
    AcMasterDataLoveVarnexList<AcMasterDataLoveVarnexLabelRecord>;

}  // namespace varnex
