#pragma once

#include "masterdata/records/rows/card_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

struct AcMasterDataCardRecord : CardRow {
  std::string Name() const;
  std::string Info() const;
  int EventType() const { return is_event; }
  // How far the card's stats have grown at a level, from 0 to 1.
  float LevelGrowthRatio(int level) const;

  // Asset names.
  std::string DeckImage() const;
  std::string ImageRarity() const { return ImageRarity(star_max); }
  std::string ImageRaritySmall() const { return ImageRaritySmall(star_max); }
  static std::string ImageRarity(int star);
  static std::string ImageRaritySmall(int star);
};

// The skill cards.
class AcMasterDataCard final : public KeyedTable<AcMasterDataCard, AcMasterDataCardRecord> {
 public:
  static constexpr int FAIL_SAFE_CARD_ID = 100001;
  static constexpr int RARITY_N = 1;
  static constexpr int RARITY_R = 2;
  static constexpr int RARITY_SR = 3;
  static constexpr int RARITY_UR = 4;
  static constexpr const char* DummyFilePath = "CardUI/Deck00/ui_game_deck_card9999";
  static constexpr const char* DummySkillCardFilePath = DummyFilePath;
  static constexpr const char* DummySkillCardHighResoFilePath =
      "Card/1024/ui_game_skill_card9999_1024";

  // A card's stats at one level.
  struct CardParam {
    float TimerEquip = 0;
    float TimerSkil = 0;
    float Life = 0;
    float Defence = 0;
    float Attack = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    float AttackPush = 0;
    float MoveSpeed = 0;
    float Attribute = 0;

    int TimerSkilPct() const { return Percent(TimerSkil); }
    int LifePct() const { return Percent(Life); }
    int DefencePct() const { return Percent(Defence); }
    int AttackPct() const { return Percent(Attack); }
    int AttackSpeedPct() const { return Percent(AttackSpeed); }
    int AttackRangePct() const { return Percent(AttackRange); }
    int AttackPushPct() const { return Percent(AttackPush); }
    int MoveSpeedPct() const { return Percent(MoveSpeed); }
    int AttributePct() const { return Percent(Attribute); }
    static int Percent(float value);
  };

  static std::vector<int> GetCardIdList();
  // Indexed by level, up to the highest cap. Entry 0, and all of an unknown card, are zero.
  static std::vector<CardParam> GetParamById(int id);
  static std::string GetLabelByGetRank(int getRank);

  // An unknown card gives the placeholder image.
  static std::string GetFileById(int id);
  static std::string GetSkillCardFileById(int id);
  static std::string GetSkillCardHighResoFileById(int id);
  // Empty for an unknown attribute.
  static std::string GetSkillCardBackFileById(int type, int star);
  static std::string GetSkillCardBackHighResoFileById(int type, int star);
};

}  // namespace varnex
