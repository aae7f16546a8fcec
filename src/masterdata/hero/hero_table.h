#pragma once

#include <map>

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// One form of a hero. A Min is the stat at growth ratio 0, a Max at 1.
struct AcMasterDataHeroRecord : HeroRow {
  // An alternate form reports its base hero.
  int Id() const;
  // Compares the stored id, which tells the forms apart.
  bool IsMatchId(int heroId) const { return id == heroId; }
  const std::string& NameShortcut() const { return file; }
  int RoleType() const { return hero_type; }

  std::string Name() const;
  std::string ShortName() const;
  std::string Info() const;
  std::string Cv() const;
  std::string Illust() const;
  std::string PvUrl() const;
  std::string VariationName(int variationNo) const;
  // The available costume numbers.
  std::vector<int> VariationList() const;

  float LifeMin() const { return life_min; }
  float LifeMax() const { return life_max; }
  int GrowthTypeLife() const { return life_growth; }
  float DefenceMin() const { return def_min; }
  float DefenceMax() const { return def_max; }
  int GrowthTypeDefence() const { return def_growth; }
  float AttackMin() const { return at_min; }
  float AttackMax() const { return at_max; }
  int GrowthTypeAttack() const { return at_growth; }
  float AttackSpeedRatioMin() const { return at_speed_min; }
  float AttackSpeedRatioMax() const { return at_speed_max; }
  int GrowthTypeAttackSpeedRatio() const { return at_speed_growth; }
  int AttackRangeType() const { return at_area_shape; }
  float AttackRangeMin() const { return at_area_length_min; }
  float AttackRangeMax() const { return at_area_length_max; }
  int GrowthTypeAttackRange() const { return at_area_length_growth; }
  float AttackParam1() const { return at_area_param2; }
  float AttackParam2() const { return at_area_param3; }
  float AttackBeginRangeRatio() const { return at_area_active; }
  int AttackTargetType() const { return at_target; }
  int AttackPushType() const { return at_push_shape; }
  int GrowthTypeAttackPush() const { return at_push_growth; }
  float AttackDurationTime() const { return at_push_time; }
  float SpeedRatioMin() const { return mv_speed_min; }
  float SpeedRatioMax() const { return mv_speed_max; }
  int GrowthTypeSpeedRatio() const { return mv_speed_growth; }
  float DashAttackRange() const { return dash_at_length; }
  float DashAttackPowerRate() const { return dash_attack_ratio; }
  float DashAttackPushMin() const { return dash_attack_push_pow; }
  float DashAttackPushMax() const { return dash_attack_push_pow; }
  float HitStopRate() const { return hitstop_rate; }

  // Asset names.
  std::string UiGameHero() const;
  std::string UiGameDeck(int variationNo) const;
  std::string UiManMenu() const;
  std::string UiThumbnail() const;
  // The role icon; empty for an unknown role.
  std::string UiIcon() const;
  std::string HeroHome(int variationNo) const;
  // The menu image of the base hero.
  std::string HeroMenuPath() const;
};

// The heroes. The asset names are empty for an unknown hero or before the table is ready.
class AcMasterDataHero final : public RecordTable<AcMasterDataHero, AcMasterDataHeroRecord> {
 public:
  static constexpr int FAIL_SAFE_HERO_ID = 40;

  static int Count();
  // Goes on answering from the previous rows while the table reloads.
  static RecordPtr GetById(int id);
  static RecordPtr GetByBgmId(int bgmId);
  static RecordPtr GetRecordByShortName(std::string_view shortName);
  // The heroes that have a place in lists, in table order.
  static List GetRecordList();
  // Those of them that are released, in display order.
  static List GetRecordListForDisplay();

  static std::string GetGameIconFileById(int id);
  static std::string GetDeckIconFileById(int id, int variationNo);
  // These two show the fail-safe hero in place of an unknown one.
  static std::string GetMenuListImageFileById(int id);
  static std::string GetThumbnailFileById(int id);
  static std::string GetTypeFileByHeroType(int heroId);
  static std::string GetTemplateFile(int id, int variationNo);
  static std::string GetVoiceFile(int id);

  void Clear() override;

 private:
  void OnRecordsChanged() override;

  std::map<int, RecordPtr> m_recordDic;
};

}  // namespace varnex
