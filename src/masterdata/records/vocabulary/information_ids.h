#pragma once

#include "masterdata/records/vocabulary/vocabulary.h"

// clang-format off

// The codes of the news and banner tables.
VARNEX_VOCABULARY(MASTER_INFOMATION_ID, kInformationIds,
  // Areas
  AREA_JP = 10,
  AREA_ALL = 999,

  // Languages
  LANG_JP = 10,
  LANG_EN = 20,
  LANG_ALL = 999,

  // Display limits
  LIMIT_DAY = 10,
  LIMIT_COUNT = 20,
  LIMIT_NONE = 999,

  // Link kinds
  LINK_NONE = 0,
  LINK_URL = 10,
  LINK_CHATHUB = 20,
  LINK_SNSVIEW = 100,
  LINK_MENU = 120,
  LINK_WEBVIEW = 130,
  LINK_ACCOUNT = 140,
  LINK_BATTLE = 150,
  LINK_CARDGACHA = 160,
  LINK_HEROGACHA = 170,
  LINK_SHOP = 180,
  LINK_HIGHLIGHT = 190,
  LINK_TIMELINE = 200,
  LINK_MISSION = 210,
  LINK_PRESENT = 220,
  LINK_JUBBO = 230,
  LINK_FRIEND = 240,
  LINK_MINIGAME = 250,

  // Priorities
  PRIORITY_01 = 10,
  PRIORITY_02 = 20,
  PRIORITY_03 = 30,
  PRIORITY_04 = 40,
  PRIORITY_05 = 50,

  // Fixed banners
  FIX_BANNER_BATTLE = 10,
  FIX_BANNER_FRIEND = 20,
  FIX_BANNER_SHOP = 30,
  FIX_BANNER_TWITTER = 40,

  // Reserved entries
  ID_FRIEND_CARD_GET = 10001,
  ID_FRINED_CARD_REINFORCE = 10002,
  ID_FRIEND_BATTLERANK_UP = 10003,

  // Categories
  CATEGORY_GAME = 10,
  CATEGORY_EVENT = 20,
  CATEGORY_MOVIE = 30,
  CATEGORY_OTHER = 40)

// clang-format on
