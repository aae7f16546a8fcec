#pragma once

#include "masterdata/records/row.h"

// Tunables, accounts, devices and forbidden words.
namespace varnex {

// A named tunable: six numbers whose meaning depends on the name.
struct TunableRow {
  static const TableSchema& Table();

  std::string name;
  float param1 = 0;
  float param2 = 0;
  float param3 = 0;
  float param4 = 0;
  float param5 = 0;
  float param6 = 0;
};

// One account level and what it unlocks.
struct AccountRow {
  static const TableSchema& Table();

  int level = 0;
  int exp = 0;        // total experience at which the level starts
  int panel = 0;      // challenge panels
  int tm_slot = 0;    // time-reward slots added for prime accounts
  int deck_slot = 0;  // deck slots added for prime accounts
  int follow = 0;
  float exp_ratio = 0;  // card experience factor of prime accounts
  int reward_id_normal = 0;
  int reward_id_prime = 0;
};

// A rule that rates a device. Empty patterns and numbers below 1 match anything.
struct DeviceRow {
  static const TableSchema& Table();

  std::string device_os_pattern;
  std::string cpu_pattern;
  int cpu_frequency = 0;
  int cpu_core = 0;
  std::string gpu_pattern;
  int gpu_sm = 0;
  int system_memory = 0;
  int graphic_memory = 0;
  int hdr_support = 0;  // 2: must support HDR; other positive values: must not
  float score = 0;
};

// A feature to switch off on the devices that match every pattern given.
struct DeviceBlockRow {
  static const TableSchema& Table();

  std::string device_model_pattern;
  std::string graphics_device_name_pattern;
  std::string operating_system_pattern;
  std::string disable_feature;
};

// A word that must not appear in what players write.
struct NgwordRow {
  static const TableSchema& Table();

  std::string word;
};

}  // namespace varnex
