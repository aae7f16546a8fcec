#pragma once

#include "masterdata/records/row.h"

namespace varnex {

// The commands of the dating minigame's scripts. Tell them apart by CommandId(), a CMD value of
// MASTER_LOVEVARNEX_ID, and reach the fields with `command.As<const ...Record>()`.
struct AcMasterDataLoveVarnexRecord {
  virtual ~AcMasterDataLoveVarnexRecord() = default;

  int Index() const { return index; }
  int CommandId() const { return command; }

  int index = 0;
  int command = 0;
};

// Shows a line of dialogue. `target` is the place of the speaker.
struct AcMasterDataLoveVarnexMessageRecord : AcMasterDataLoveVarnexRecord {
  int target = 0;
  TextId nameId = 0;
  TextId textId = 0;
  float speedRate = 0;
};

// Changes a hero picture.
struct AcMasterDataLoveVarnexSetHeroRecord : AcMasterDataLoveVarnexRecord {
  int target = 0;
  std::string sprName;
  std::string outAnimName;
  std::string inAnimName;
};

// Animates a hero picture.
struct AcMasterDataLoveVarnexPlayHeroRecord : AcMasterDataLoveVarnexRecord {
  int target = 0;
  std::string animName;
  std::string tweenName;
};

// Changes the background.
struct AcMasterDataLoveVarnexSetBGRecord : AcMasterDataLoveVarnexRecord {
  std::string sprName;
  int fadeType = 0;
  float fadeSpeedRate = 0;
};

// Fades part of the picture in or out.
struct AcMasterDataLoveVarnexFadeRecord : AcMasterDataLoveVarnexRecord {
  int type = 0;
  float speedRate = 0;
};

// Waits for an animation or a fade.
struct AcMasterDataLoveVarnexWaitRecord : AcMasterDataLoveVarnexRecord {
  int type = 0;
};

// Runs the tapping game.
struct AcMasterDataLoveVarnexGameRecord : AcMasterDataLoveVarnexRecord {
  float speedRate = 0;
};

// Ends the story.
struct AcMasterDataLoveVarnexGameOverRecord : AcMasterDataLoveVarnexRecord {};

// Offers two options, each with the label it jumps to.
struct AcMasterDataLoveVarnexChooseRecord : AcMasterDataLoveVarnexRecord {
  TextId text1 = 0;
  TextId text2 = 0;
  int label1 = 0;
  int label2 = 0;
};

// Marks a place to jump to.
struct AcMasterDataLoveVarnexLabelRecord : AcMasterDataLoveVarnexRecord {
  int label = 0;
};

}  // namespace varnex
