#include <regex>
#include <set>

#include "battle/rules/battle_music.h"
#include "engine/base/enum.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/strings.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/gacha/hero_gacha_tables.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/reward/purchase_table.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_table.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/table/list_asset.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/lobbypacket/result.h"
#include "protocol/packet/result.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// Calls `visit` with each match in the sources that begins with `marker`, and its file.
void ScanSources(const std::string& marker, const std::string& pattern,
                 const std::function<void(const std::smatch&, const Path&)>& visit) {
  const std::regex expression(marker + pattern);
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = ReadFile(entry.path());
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
      std::smatch match;
      const auto start = text.begin() + static_cast<ptrdiff_t>(at);
      if (std::regex_search(start, text.end(), match, expression,
                            std::regex_constants::match_continuous))
        visit(match, entry.path());
    }
  }
}

bool HasText(TEXT_GROUP_INDEX group, TextId id) {
  return std::ranges::count(AcMasterDataText::GetRecordList(group), id, &TextRow::key) == 1;
}

TEST(SampleDataTest, HasEveryTextThatTheSourcesName) {
  LoadMasterData();
  int seen = 0;
  ScanSources("TEXT_ID_", R"re((\w+)\(\s*(?:"(\w+)"|(-?\d\w*))\s*\))re",
              [&](const std::smatch& match, const Path& file) {
                const auto group = ParseEnum<TEXT_GROUP_INDEX>(
                    ReplaceAll(match.str(1), "RANDOMNAME", "RANDOM_NAME"));
                const TextId id = match[2].matched
                                      ? TextHash(match.str(2))
                                      : static_cast<TextId>(std::stoll(match.str(3), nullptr, 0));
                EXPECT_TRUE(HasText(group.value(), id)) << match.str() << " in " << file;
                ++seen;
              });
  EXPECT_GT(seen, 0);
}

TEST(SampleDataTest, HasEveryTunableThatTheSourcesName) {
  LoadMasterData();
  const auto visit = [](const std::smatch& match, const Path& file) {
    EXPECT_TRUE(AcMasterDataAll::GetById(match.str(1))) << match.str(1) << " in " << file;
  };
  for (const char* lookup : {"GetById", "HasTunable"})
    ScanSources(lookup, R"re(\(\s*"(\w+)"\s*[,)])re", visit);
  // A figure names its key and then its parameter: TunableOf({"KEY", 1}).
  for (const char* lookup : {"TunableOf", "TunableOr", "Figure", "FigureOr", "TunableFigure"})
    ScanSources(lookup, R"re([\s\w]*[({]\s*\{?\s*"(\w+)"\s*,)re", visit);
}

TEST(SampleDataTest, HasATextForEveryResultCode) {
  LoadMasterData();
  for (const auto entries : {EnumEntries(packet::Result{}), EnumEntries(lobbypacket::Result{})}) {
    for (const EnumEntry& result : entries)
      EXPECT_TRUE(HasText(TEXT_GROUP_INDEX::NETWORK, TextHash(result.name))) << result.name;
  }
}

TEST(SampleDataTest, EveryTableHasRows) {
  LoadMasterData();
  for (const TableSchema* schema : TableSchema::All()) {
    if (schema->isNumbered) continue;
    const std::string& bytes = AssetLibrary::Load<ListAsset>(schema->AssetName())->bytes;
    EXPECT_FALSE(ParseCsv(bytes, schema->name).lines.empty()) << schema->name;
  }
}

TEST(SampleDataTest, ThereIsAlwaysSomethingToPlayAndToBuy) {
  LoadMasterData();
  for (const int year : {2024, 2037}) {
    SetServerNow(DateTime(year, 7, 17));
    EXPECT_TRUE(AcMasterDataSeason::GetCurrentRankedSeason());
    EXPECT_TRUE(AcMasterDataArenaEnjoyMatch::CurrentArena(false));
    EXPECT_TRUE(AcMasterDataArenaEnjoyMatch::CurrentArena(true));
    EXPECT_FALSE(AcMasterDataPurchase::GetBmList(true).empty());
    EXPECT_FALSE(AcMasterDataCardGacha::GetEnableRecordList([](int) { return 0; }).empty());
  }
}

// A random name at sign-up is never a bot's: the tutorial's result would list two players of
// one name, and the player could not tell which row is theirs.
TEST(SampleDataTest, NoRandomNameIsABotsName) {
  LoadMasterData();
  std::set<std::string> bots;
  for (const auto& bot : AcMasterDataSingleBot::GetList()) {
    bots.insert(bot->name);
    bots.insert(bot->Name());
  }
  const auto names = AcMasterDataText::GetAllText(TEXT_GROUP_INDEX::RANDOM_NAME);
  EXPECT_FALSE(names.empty());
  for (const auto& name : names) EXPECT_FALSE(bots.contains(name)) << name;
}

// What a row names through other rows, which the content check cannot follow: the picture that
// a reward's kind, card, costume, chip or ticket gives it, and the name that a costume's number
// makes of its hero's stem.
TEST(SampleDataTest, EveryRewardHasItsIconAndEveryCostumeItsName) {
  LoadMasterData();
  for (const auto& reward : AcMasterDataReward::GetList())
    EXPECT_TRUE(AssetLibrary::FindAny(reward->Icon())) << reward->id << ": " << reward->Icon();
  for (const auto& costume : AcMasterDataHeroVariation::GetList()) {
    const auto hero = AcMasterDataHero::GetById(costume->hero_id);
    ASSERT_TRUE(hero) << costume->hero_id;
    const std::string key = hero->text_variation + LastTwoDigits(costume->costume_id);
    EXPECT_TRUE(HasText(TEXT_GROUP_INDEX::HERO, TextHash(key))) << key;
  }
}

TEST(SampleDataTest, EveryStageHasItsBannerAndEveryHeroItsRoleIcon) {
  LoadMasterData();
  std::vector<std::string> pictures = {AcMasterDataArenaStageInfo::RANDOM_STAGE_IMAGE_PATH,
                                       AcMasterDataArenaStageInfo::RANDOM_STAGE_IMAGE_PATH2};
  for (const auto& stage : AcMasterDataArenaStageInfo::GetList())
    pictures.push_back(stage->Banner());
  for (const auto& hero : AcMasterDataHero::GetRecordList()) pictures.push_back(hero->UiIcon());
  for (const std::string& picture : pictures)
    EXPECT_TRUE(AssetLibrary::FindAny(picture)) << picture;
}

// The stand-in names the song of a room's stage from the stage lists, for a match, a custom room
// on any stage and a tournament alike; a battle without one plays the free music.
TEST(SampleDataTest, EveryStagePlaysASongOfItsOwn) {
  LoadMasterData();
  EXPECT_TRUE(AcMasterDataSoundBgm::GetById(kFreeBgmId));
  for (const auto& entry : AcMasterDataArenaStage::GetList()) {
    EXPECT_TRUE(AcMasterDataSoundBgm::GetById(entry->bgm_id))
        << "list " << entry->id << ", stage " << entry->stage_id << ": " << entry->bgm_id;
  }
  for (const auto& stage : AcMasterDataArenaStageInfo::GetList()) {
    EXPECT_TRUE(
        std::ranges::any_of(AcMasterDataArenaStage::GetList(),
                            [&](const auto& entry) { return entry->stage_id == stage->id; }))
        << "stage " << stage->id << " is in no stage list";
  }
}

// The voice groups that the code asks for by name (such as the line for a full skill gauge) are
// spoken by every hero that speaks at all, each in a group of its own.
TEST(SampleDataTest, EveryHeroHasTheVoicesThatTheCodeAsksFor) {
  LoadMasterData();
  std::set<int> speakers;
  for (const auto& line : AcMasterDataSoundVoice::GetList()) speakers.insert(line->hero_id);
  EXPECT_GE(speakers.size(), 20u);
  for (const int hero : speakers) {
    for (const EnumEntry& group : detail::ParseEnumerators(MASTER_SOUND_ID::kAll)) {
      EXPECT_TRUE(AcMasterDataSoundVoice::GetVoiceGroup(hero, group.value))
          << "hero " << hero << " has no " << group.name;
    }
  }
}

// The Draw tab lists its gachas one above the other, each under its banner: no two share one.
TEST(SampleDataTest, EachGachaHasABannerOfItsOwn) {
  LoadMasterData();
  const auto expectOwnBanners = [](const auto& rows) {
    std::map<TextId, int> gachaOfBanner;
    for (const auto& row : rows) {
      if (row->image == 0) continue;
      const int gacha = gachaOfBanner.try_emplace(row->image, row->gacha_id).first->second;
      EXPECT_EQ(gacha, row->gacha_id) << "banner " << row->image;
    }
  };
  expectOwnBanners(AcMasterDataCardGachaTable::GetRecordList());
  expectOwnBanners(AcMasterDataHeroGachaTable::GetRecordList());
}

// The shop labels every pass but the store's subscription "paid gems only", under a gem: each is
// sold so, and the subscription through the store.
TEST(SampleDataTest, EachPassIsSoldAsTheShopLabelsIt) {
  using namespace MASTER_VNX_DEFINE_PURCHASE;
  LoadMasterData();
  for (const auto& pass : AcMasterDataPurchase::GetPrimeList(false)) {
    EXPECT_EQ(pass->price_type, pass->type == TYPE_PRIME_SUB ? BY_CASH : BY_ZUDOZORI) << pass->id;
  }
}

TEST(SampleDataTest, TheServersReadTheSameRows) {
  LoadMasterData();
  PackedTables tables(Paths::PackedContent());
  for (int param = 1; param <= kTunableParams; ++param)
    EXPECT_EQ(tables.Figure({"BT_SCORE_PARAM", param}), TunableOf({"BT_SCORE_PARAM", param}));
  EXPECT_EQ(tables.Find(&SingleBotRow::bot_id, 9001)->name,
            AcMasterDataSingleBot::GetById(9001)->name);
  EXPECT_EQ(std::ssize(tables.Texts(TEXT_GROUP_INDEX::HERO)),
            AcMasterDataText::GetTextCount(TEXT_GROUP_INDEX::HERO));
}

}  // namespace
}  // namespace varnex
