/*
 * Describes five tables that do not refer to each other; the only links to another table are the
 * two account rewards. Tunables and forbidden words are keyed by a string and account levels by a
 * number, while the two device tables have no key.
 */
#include "masterdata/records/rows/general_rows.h"

#include "masterdata/records/table_builder.h"

namespace varnex {

VARNEX_TABLE(TunableRow, "All") {
  VARNEX_COLUMN(name).Key();
  VARNEX_COLUMN(param1);
  VARNEX_COLUMN(param2);
  VARNEX_COLUMN(param3);
  VARNEX_COLUMN(param4);
  VARNEX_COLUMN(param5);
  VARNEX_COLUMN(param6);
}

VARNEX_TABLE(AccountRow, "Account") {
  VARNEX_COLUMN(level).Key();
  VARNEX_COLUMN(exp);
  VARNEX_COLUMN(panel);
  VARNEX_COLUMN(tm_slot);
  VARNEX_COLUMN(deck_slot);
  VARNEX_COLUMN(follow);
  VARNEX_COLUMN(exp_ratio);
  VARNEX_COLUMN(reward_id_normal).Refers("Reward");
  VARNEX_COLUMN(reward_id_prime).Refers("Reward");
}

VARNEX_TABLE(DeviceRow, "Device") {
  // Patterns may be empty and may repeat from rule to rule, so no single column could identify a
  // row.
  VARNEX_COLUMN(device_os_pattern);
  VARNEX_COLUMN(cpu_pattern);
  VARNEX_COLUMN(cpu_frequency);
  VARNEX_COLUMN(cpu_core);
  VARNEX_COLUMN(gpu_pattern);
  VARNEX_COLUMN(gpu_sm);
  VARNEX_COLUMN(system_memory);
  VARNEX_COLUMN(graphic_memory);
  VARNEX_COLUMN(hdr_support);
  VARNEX_COLUMN(score);
}

VARNEX_TABLE(DeviceBlockRow, "DeviceBlock") {
  VARNEX_COLUMN(device_model_pattern);
  VARNEX_COLUMN(graphics_device_name_pattern);
  VARNEX_COLUMN(operating_system_pattern);
  VARNEX_COLUMN(disable_feature);
}

VARNEX_TABLE(NgwordRow, "Ngword") { VARNEX_COLUMN(word).Key(); }

}  // namespace varnex
