/*
 * Attaches the master tables to the object of this component and hands them the common load
 * setting. It also installs the resolver that turns text keys into texts, so creating this
 * component affects text lookups beyond its own object. The tables are found again through the
 * component tree, not through a list kept here, which means they must be added before anything
 * walks over them.
 */
#include "masterdata/master_data_tables.h"

#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/device/device_tables.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/gacha/hero_gacha_tables.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_move_table.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/mission/mission_tables.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/login_reward_tables.h"
#include "masterdata/reward/purchase_table.h"
#include "masterdata/reward/reward_gps_table.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/story/story_table.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// The fold over the comma operator adds the components strictly from left to right, so the order
// of the type list is the order of creation.
template <class... Tables>
void AddTables(SceneObject& object) {
  (object.AddComponent<Tables>(), ...);
}

}  // namespace

// Exposes the load setting under its field name, so renaming the field also changes the name in
// the schema.
void MasterDataTables::Describe(Schema<MasterDataTables>& schema) {
  schema.VARNEX_FIELD(isLoadOnStart);
}
VARNEX_COMPONENT(MasterDataTables);

// Adds the tables first, then passes on the load setting, because the loop can reach only
// components that already exist. A new table has to be entered in the type list here to become
// part of the scene.
void MasterDataTables::OnCreate() {
  // The hero states come after the heroes, whose list they load by.
  AddTables<
      AcMasterDataAccount, AcMasterDataArenaCustomRule, AcMasterDataArenaEnjoyMatch,
      AcMasterDataArenaRankMatch, AcMasterDataArenaStageInfo, AcMasterDataArenaStage,
      AcMasterDataCompeReward, AcMasterDataCustomRule, AcMasterDataCardExp, AcMasterDataCardSkill,
      AcMasterDataCard, AcMasterDataDevice, AcMasterDataDeviceBlock, AcMasterDataCardGacha,
      AcMasterDataCardGachaPrice, AcMasterDataCardGachaTable, AcMasterDataHeroGacha,
      AcMasterDataHeroGachaPrice, AcMasterDataHeroGachaTable, AcMasterDataHeroCamera,
      AcMasterDataHeroLevel, AcMasterDataHeroMedal, AcMasterDataHeroChallenge, AcMasterDataHeroMove,
      AcMasterDataHero, AcMasterDataHeroState, AcMasterDataHeroVariation,
      AcMasterDataExItemGuildIcon, AcMasterDataExItemTweetTag, AcMasterDataExItemIcon,
      AcMasterDataExItemMessage, AcMasterDataExItemProfileLabel, AcMasterDataExItemProfileLabelM,
      AcMasterDataExItemProfileLabelL, AcMasterDataLoungeAttr, AcMasterDataLoungeBanner,
      AcMasterDataLoungeFixPhrase, AcMasterDataLoungeStage, AcMasterDataLoungeStamp,
      AcMasterDataMission, AcMasterDataMissionForAll, AcMasterDataRandomMission,
      AcMasterDataInfomation, AcMasterDataRotationBanner, AcMasterDataFixBanner, AcMasterDataJubbo,
      AcMasterDataChip, AcMasterDataTicket, AcMasterDataRewardLogin,
      AcMasterDataRewardLoginStraight, AcMasterDataRewardSerial, AcMasterDataPurchase,
      AcMasterDataRewardGps, AcMasterDataReward, AcMasterDataSeasonPoint,
      AcMasterDataSeasonGuildScore, AcMasterDataSeasonReward00, AcMasterDataSeasonGuildGrade,
      AcMasterDataSeasonReward01, AcMasterDataSeason, AcMasterDataSingleChallenge,
      AcMasterDataSingleBot, AcMasterDataSingleBoardReward, AcMasterDataSingleChallengePut,
      AcMasterDataSoundBgm, AcMasterDataSoundSe, AcMasterDataSoundVoice, AcMasterDataLoveVarnex,
      AcMasterDataLoveVarnexChoose, AcMasterDataNgword, AcMasterDataText, AcMasterDataAll>(
      Object());
  // The &= can only switch loading off. A table that is false by itself stays false even when this
  // component says true, and false here turns it off for all tables found. The setting is passed
  // on once, so changing it later does not reach the tables.
  for (MasterTable* table : Tables()) table->isLoadOnStart &= isLoadOnStart;
  // The lambda captures nothing, so it does not depend on the lifetime of this component.
  TextKeys::SetResolver([](std::string_view key) {
    // The text table is asked first, by the hash of the key, and the system texts only if it has
    // no entry, this time by the key itself. The test is for presence, so an entry that exists but
    // is empty still wins over the system text.
    const std::optional<std::string> text = AcMasterDataText::FindText(TextHash(key));
    return text ? text : SystemTextMaster::FindText(key);
  });
}

// Collects the tables anew on each call, so the result reflects the components present at that
// moment. The pointers are not owned by the caller.
std::vector<MasterTable*> MasterDataTables::Tables() const {
  return GetComponentsInChildren<MasterTable>();
}

void MasterDataTables::LoadImmediately() {
  // Loads one table after another in the order that Tables() gives. The hero states load by the
  // hero list, so the heroes have to precede them here too.
  for (MasterTable* table : Tables()) table->LoadImmediately();
}

}  // namespace varnex
