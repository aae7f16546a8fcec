#pragma once

#include "masterdata/records/vocabulary/vocabulary.h"

// clang-format off

// The codes of the card and hero gacha tables.
VARNEX_VOCABULARY(MASTER_GACHA_ID, kGachaIds,
  // Kinds of gacha
  GACHA_TYPE_NONE = 0,
  GACHA_TYPE_NORMAL = 10,
  GACHA_TYPE_TIME = 20,
  GACHA_TYPE_COUNT = 30,
  GACHA_TYPE_DAILY = 40,
  GACHA_TYPE_SELECTION = 50,
  GACHA_TYPE_SEPARATOR = 1000,

  // Currencies
  GACHA_MB_FREE = 1000,
  GACHA_MB_NORMAL = 10,
  GACHA_MB_PAID = 20,
  GACHA_MB_HEROTICKET = 30,
  GACHA_MB_CARDTICKET = 40,

  // Conditions of a hero gacha
  GACHA_CONDITION_NONE = 0,
  GACHA_CONDITION_HERO = 10,

  // Battle kinds
  BATTLE_TYPE_RANKING = 0,
  BATTLE_TYPE_CUSTOM = 1,
  BATTLE_TYPE_ENJOY = 2,
  BATTLE_TYPE_COMPETITION = 3,
  BATTLE_TYPE_NONE = 99)

// clang-format on
