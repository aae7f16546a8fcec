#pragma once

#include "masterdata/records/row.h"

// Cosmetic items. `init` gives one to every player; `hide` lists it only for its owners.
namespace varnex {

// A guild icon: three tinted images, stacked.
struct GuildIconRow {
  static const TableSchema& Table();

  int id = 0;
  std::string base_file;
  Color base_color = kBlack;
  std::string pict_file;
  Color pict_color = kBlack;
  std::string frame_file;
  Color frame_color = kBlack;
  int hide = 0;
};

// A profile icon.
struct ProfileIconRow {
  static const TableSchema& Table();

  int id = 0;
  int init = 0;
  int hide = 0;
  std::string file;
};

// A phrase for profiles and the battle chat.
struct PhraseRow {
  static const TableSchema& Table();

  int id = 0;
  int init = 0;
  int hide = 0;
  int type = 0;  // 10: to all players; 20: to the team; 30: a notice
  int filter = 0;
  TextId message_id = 0;
  std::string message;
};

// A profile label.
struct ProfileLabelRow {
  static const TableSchema& Table();

  int id = 0;
  int dist_type = 0;  // 10: every player may use it
  int category_m = 0;
  TextId text_id = 0;
};

// A large category of labels.
struct ProfileLabelLRow {
  static const TableSchema& Table();

  int id = 0;
  int disp_order = 0;
  TextId text_id = 0;
  int is_one_line = 0;
};

// A middle category of labels.
struct ProfileLabelMRow {
  static const TableSchema& Table();

  int id = 0;
  int category_l = 0;
};

// A tag of timeline posts.
struct TweetTagRow {
  static const TableSchema& Table();

  int id = 0;
  int selectable = 0;  // 0: only a filter
  TextId text_id = 0;
};

}  // namespace varnex
