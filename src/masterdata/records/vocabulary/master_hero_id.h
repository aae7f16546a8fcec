#pragma once

// All of MASTER_HERO_ID.
#include "masterdata/records/vocabulary/camera_ids.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
