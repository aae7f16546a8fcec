#pragma once

#include "engine/base/enum.h"

// The small vocabularies that battle, lobby and screens share.
namespace varnex {

// The element of a card or hero. Fire beats Tree, Tree beats Water, Water beats Fire.
VARNEX_ENUM(EAttributeType, None = 0, Fire = 10, Water = 20, Tree = 30);

// A team as the battle knows it, and as the local player sees it.
VARNEX_ENUM(EGroupId, None = 0, Blue = 1, Red = 2, Free = 11);
VARNEX_ENUM(ETeamSide, None = 0, Friend = 1, Enemy = 2, Free = 11);

VARNEX_ENUM(EChatColor, Normal = 0, Pink = 1, Orange = 2, Mix_Pink_Orange = 3);

}  // namespace varnex
