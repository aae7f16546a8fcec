#pragma once

#include "masterdata/records/row.h"

// News, notices and banners. Each is shown from its start until just before its end.
namespace varnex {

// A news entry.
struct InformationRow {
  static const TableSchema& Table();

  int id = 0;
  int area = 0;
  int language = 0;
  Color color = kBlack;
  int category = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;  // shown every so many days; 0: every day
  int push = 0;
  int push_start = 0;
  TextId push_text = 0;
  float limit_type = 0;
  int for_apple = 0;
  TextId auther = 0;
  TextId message = 0;
  TextId url_image = 0;
  int link_type = 0;
  TextId url_link = 0;
  float priority = 0;
};

// A rotating banner of the home hub.
struct RotationBannerRow {
  static const TableSchema& Table();

  int id = 0;
  int area = 0;
  int language = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;
  int for_apple = 0;
  TextId image = 0;
  int link_type = 0;
  TextId url_link = 0;
  float priority = 0;
};

// A banner at a fixed place, for a band of battle ranks.
struct FixBannerRow {
  static const TableSchema& Table();

  int id = 0;
  int place = 0;
  int area = 0;
  int language = 0;
  int rank_min = 0;
  int rank_max = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  int every = 0;
  int for_apple = 0;
  TextId image = 0;
  int link_type = 0;
  TextId url_link = 0;
  TextId info_text = 0;
  float priority = 0;
};

// A notice of the live-broadcast service.
struct JubboRow {
  static const TableSchema& Table();

  int id = 0;
  int area = 0;
  int language = 0;
  DateTicks start = 0;
  DateTicks end = 0;
  TextId text = 0;
  std::string url;
  int priority = 0;
};

}  // namespace varnex
