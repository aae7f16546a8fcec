#pragma once

#include "masterdata/records/row.h"

// The scripts of the dating minigame.
namespace varnex {

// One line of a script. Its command decides which of the other columns count.
struct StoryLineRow {
  static const TableSchema& Table();

  int index = 0;
  int command = 0;
  int target = 0;
  TextId nameId = 0;
  TextId textId = 0;
  float speedRate = 0;
  std::string sprName;
  std::string outAnimName;
  std::string inAnimName;
  std::string animName;
  std::string tweenName;
  int fadeType = 0;
  float fadeSpeedRate = 0;
  int type = 0;
  TextId text1 = 0;
  TextId text2 = 0;
  int label1 = 0;
  int label2 = 0;
  int label = 0;
};

// A choice between two labels.
struct StoryChoiceRow {
  static const TableSchema& Table();

  int index = 0;
  int command = 0;
  TextId text1 = 0;
  TextId text2 = 0;
  int label1 = 0;
  int label2 = 0;
};

}  // namespace varnex
