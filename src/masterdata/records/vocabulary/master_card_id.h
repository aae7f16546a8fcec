#pragma once

// All of MASTER_CARD_ID.
#include "masterdata/records/vocabulary/card_ids.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"
