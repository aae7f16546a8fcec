#pragma once

#include "masterdata/records/row.h"

// Music, and the clips that heroes play. The rows of one group stand together.
namespace varnex {

// A music track.
struct SoundBgmRow {
  static const TableSchema& Table();

  int id = 0;
  std::string bgm_file;
  std::string image_file;
  std::string title;
  std::string info;
  bool is_original = false;
  bool use_primerounge = false;  // offered in the lobby's music picker
  bool use_distributor = false;  // may play in distributor mode
};

// One of the interchangeable clips of a sound effect.
struct SoundSeRow {
  static const TableSchema& Table();

  int hero_id = 0;   // 1 holds the common group
  int group_id = 0;  // hero id * 100 + group number
  std::string file;
  float weight = 0;
  float data00 = 0;  // pitch spread
};

// One of the interchangeable lines of a hero.
struct SoundVoiceRow {
  static const TableSchema& Table();

  int hero_id = 0;
  int group_id = 0;     // hero id * 10000 + group number
  int play_target = 0;  // 10 any hero, 20 own hero, 30 own team, 40 other team, 50 as 20 or 40
  std::string file;
  float weight = 0;
  std::string facial;  // mouth shapes, one letter a step
};

}  // namespace varnex
