/*
 * Works out a card's stats level by level and puts together the asset names of its images. A stat
 * grows from its min column to its max column by a ratio that the hero level table gives for the
 * card's growth id. Image lookups by id fetch the record and fall back to a fixed name, while card
 * backs are named from attribute and star alone.
 */
#include "masterdata/card/card_table.h"

#include "engine/base/math.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// Growth is linear: with a min of 1, a max of 3 and a ratio of 0.25, a stat is (3 - 1) * 0.25 + 1
// = 1.5. Attack speed, range and push stay at 1 on every level, and TimerEquip is one tunable
// shared by all cards. Designated initialisers must follow the order in which CardParam declares
// its fields.
AcMasterDataCard::CardParam StatsAt(const AcMasterDataCardRecord& card, int level) {
  const float ratio = card.LevelGrowthRatio(level);
  const auto grow = [ratio](float min, float max) { return (max - min) * ratio + min; };
  return {.TimerEquip = TunableOf({"HR_CARD_PARAM", 1}),
          .TimerSkil = grow(card.timer_skill_min, card.timer_skill_max),
          .Life = grow(card.life_min, card.life_max),
          .Defence = grow(card.def_min, card.def_max),
          .Attack = grow(card.at_min, card.at_max),
          .AttackSpeed = 1,
          .AttackRange = 1,
          .AttackPush = 1,
          .MoveSpeed = grow(card.mv_speed_min, card.mv_speed_max),
          .Attribute = grow(card.at_attr_min, card.at_attr_max)};
}

std::string BackImage(std::string_view folder, int type, int star, std::string_view suffix) {
  std::string_view color;
  switch (type) {
    case MASTER_CARD_ID::TYPE_FIRE: color = "red"; break;
    case MASTER_CARD_ID::TYPE_WATER: color = "blue"; break;
    case MASTER_CARD_ID::TYPE_NATURE: color = "green"; break;
    default: return "";
  }
  // The number in the name is one below the star, so a star of 4 uses the digits of 3.
  return fmt::format("{}ui_game_skill_card_{}{}{}", folder, color, LastTwoDigits(star - 1), suffix);
}

}  // namespace

std::string AcMasterDataCardRecord::Name() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::CARD, text_name);
}

std::string AcMasterDataCardRecord::Info() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::CARD, text_info);
}

float AcMasterDataCardRecord::LevelGrowthRatio(int level) const {
  // The level is clamped before the lookup, so a level past either end gets the ratio of the
  // nearest valid one.
  level = std::clamp(level, AcMasterDataAll::CARD_LEVEL_MIN, AcMasterDataAll::CARD_LEVEL_MAX);
  return Clamp01(AcMasterDataHeroLevel::GetRatioByIdLevel(level_growth, level));
}

std::string AcMasterDataCardRecord::DeckImage() const {
  return "CardUI/Deck00/ui_game_deck_" + file;
}

std::string AcMasterDataCardRecord::ImageRarity(int star) {
  return "CardUI/Star/ui_game_deck_star" + LastTwoDigits(star);
}

std::string AcMasterDataCardRecord::ImageRaritySmall(int star) {
  return ImageRarity(star) + "_small";
}

// A factor of 1.25 becomes 125.
int AcMasterDataCard::CardParam::Percent(float value) { return ToInt(value * 100.0f); }

std::vector<int> AcMasterDataCard::GetCardIdList() {
  std::vector<int> ids;
  for (const RecordPtr& card : Records()) ids.push_back(card->id);
  return ids;
}

std::vector<AcMasterDataCard::CardParam> AcMasterDataCard::GetParamById(int id) {
  const int levelMax = std::max(AcMasterDataAll::GetCardLevelMax(), 0);
  // One entry more than the highest level lets a level serve as the index: a cap of 80 makes 81
  // entries. The cap is held at 0 or above because a negative one would turn into a huge size
  // here.
  std::vector<CardParam> stats(static_cast<size_t>(levelMax) + 1);
  const RecordPtr card = GetById(id);
  for (int level = 1; card && level <= levelMax; ++level) stats.at(level) = StatsAt(*card, level);
  return stats;
}

std::string AcMasterDataCard::GetLabelByGetRank(int getRank) {
  using namespace AcTextSetter;
  // Ranks count from 0: 0 gives GetF, 5 gives GetA and 6 gives GetS1. The array holds functions,
  // so only the chosen label is fetched, at the moment of the call.
  constexpr std::array kLabels = {GetF,  GetE,  GetD,  GetC,  GetB,  GetA,
                                  GetS1, GetS2, GetS3, GetS4, GetS5, GetS6};
  return getRank >= 0 && getRank < std::ssize(kLabels) ? kLabels.at(getRank)() : GetF();
}

std::string AcMasterDataCard::GetFileById(int id) {
  // Id 0 takes the placeholder without a lookup.
  const RecordPtr card = id == 0 ? nullptr : GetRecordById(id);
  return card ? card->DeckImage() : DummyFilePath;
}

std::string AcMasterDataCard::GetSkillCardFileById(int id) {
  const RecordPtr card = GetRecordById(id);
  return card ? "Card/ui_game_skill_" + card->file : DummySkillCardFilePath;
}

std::string AcMasterDataCard::GetSkillCardHighResoFileById(int id) {
  const RecordPtr card = GetRecordById(id);
  return card ? "Card/1024/ui_game_skill_" + card->file + "_1024" : DummySkillCardHighResoFilePath;
}

std::string AcMasterDataCard::GetSkillCardBackFileById(int type, int star) {
  return BackImage("Card/", type, star, "");
}

std::string AcMasterDataCard::GetSkillCardBackHighResoFileById(int type, int star) {
  return BackImage("Card/1024/", type, star, "_1024");
}

}  // namespace varnex
