/*
 * Runs the packer's tables step on CSV files given as strings and reads the packed tables back
 * through the game's own row types. Merge is the way in for each test: it returns the content
 * after the step, and the test looks either at the assets in it or at its problems. Beyond plain
 * merging, the tests cover references to other tables, texts and assets, the splitting of story
 * scripts, and the rank tunables derived from the season ladder.
 */
#include <fmt/format.h>

#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/table_io.h"
#include "masterdata/story/story_script.h"
#include "pack/registry.h"
#include "pack/sources.h"

namespace varnex {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

pack::Content Merge(const Files& files) {
  std::vector<pack::Source> sources;
  for (const auto& [name, text] : files) sources.push_back(pack::MakeSource(name, text));
  pack::Content content({}, {}, sources);
  // Only the step named tables runs, so no other step can add problems to those a test expects.
  // The result of the search is used unchecked: the registry must hold a step of that name.
  std::ranges::find(pack::Steps(), "tables", &pack::Step::name)->run(content);
  return content;
}

TEST(PackTablesTest, MergesTheFilesOfAFolder) {
  const pack::Content content =
      Merge({{"tables/Reward/a.csv", "id,name_id\n1,TX_GEMS"},
             {"tables/Reward/b.csv", "value,id\n5,2"},
             {"tables/Hero_State0070/a.csv", "state\nIdle"},
             {"texts/REWARD/a.csv", "key,text\nTX_GEMS,One, two\\nthree"}});
  EXPECT_THAT(content.Problems(), testing::IsEmpty());
  const auto rewards =
      RowsFromListAsset<RewardRow>(content.Find("MasterData/vnx_Param_Reward", "table")->bytes);
  // Columns are matched by the names in each file's header, not by position: b.csv puts value
  // before id and has no name_id. In the text, the comma belongs to the last column and stays,
  // while the two characters \n become a line break.
  EXPECT_EQ(rewards.at(0).name_id, TextHash("TX_GEMS"));
  EXPECT_EQ(rewards.at(1).value, 5);
  const auto texts =
      RowsFromListAsset<TextRow>(content.Find("MasterData/vnx_Text_Reward_cn_t", "table")->bytes);
  EXPECT_EQ(texts.at(0).text, "One, two\nthree");
  EXPECT_TRUE(content.Has("MasterData/vnx_Param_Hero_State0070"));
}

TEST(PackTablesTest, RefusesWithFileAndLine) {
  const std::pair<Files, const char*> cases[] = {
      {{{"tables/Rewards/a.csv", "id"}}, "a.csv:1: there is no table Rewards"},
      {{{"texts/Main/a.csv", "key,text"}}, "a.csv:1: there is no text group Main"},
      {{{"tables/Reward/a.csv", "id\n1"}, {"tables/Reward/b.csv", "id\n2\n1"}},
       "b.csv:3: id 1 repeats the key of content/tables/Reward/a.csv:2"},
      {{{"texts/MAIN/a.csv", "key,text\nTX_A,a\nTX_A,b"}}, "a.csv:3: key TX_A repeats"},
      {{{"tables/Reward/a.csv", "id,card_id\n1,7"}}, "a.csv:2: card_id 7 is not in tables/Card"},
      {{{"tables/Reward/a.csv", "id,name_id\n1,TX_A"}}, "name_id TX_A is not in texts/REWARD"},
      {{{"tables/Chip/a.csv", "chip_id,image\n1,gold"}}, "needs the asset Icon/gold"},
      {{{"tables/Purchase/a.csv", "id,icon,banner\n1,3,0"}},
       "a.csv:2: icon 3 needs the asset Icon/ui_shop_icon_3"},
      {{{"tables/Lounge_Stage/a.csv", "id,file\n1,Lobby99"}},
       "a.csv:2: file Lobby99 needs the asset Stage/Lobby99"},
      {{{"tables/LoveVarnex01/a.csv",
         "index,command,label1,label2,label\n0,CMD_CHOOSE,2,3\n1,CMD_LABEL,,,2"}},
       "a.csv:2: label2 3 is not a label of its table"},
      {{{"tables/LoveVarnex01/a.csv", "index,command,speedRate\n0,CMD_FADE,2.0\n1,CMD_MSG,2.0"}},
       "a.csv:3: command CMD_MSG reads no speedRate"},
      {{{"tables/LoveVarnex02/a.csv", "index,command,fadeType,fadeSpeedRate\n0,CMD_SETBG,1,0.5"}},
       "a.csv:2: command CMD_SETBG reads no fadeSpeedRate"},
      {{{"tables/LoveVarnex03/a.csv", "index,command,label\n0,CMD_LABEL,1\n1,77"}},
       "a.csv:3: command 77 is no command of a script"},
      {{{"tables/Sound_Voice/a.csv", "file\nvo_x"}},
       "a.csv:2: file vo_x needs the asset Voice/*/vo_x"},
      {{{"texts/MAIN/a.csv",
         "key,text\nTX_A,{WEBVIEW_URL}/banners/gold.png\nTX_B,{WEBVIEW_URL}/a"}},
       "a.csv:2: text {WEBVIEW_URL}/banners/gold.png needs the picture web/banners/gold"}};
  for (const auto& [files, problem] : cases) {
    // ElementsAre with a single matcher also demands that the fault is reported once and brings no
    // further problems with it.
    EXPECT_THAT(Merge(files).Problems(), testing::ElementsAre(testing::HasSubstr(problem)));
  }
  // A number of 0 names no asset, as an empty name does.
  EXPECT_THAT(Merge({{"tables/Purchase/a.csv", "id,icon,banner\n1,0,0"},
                     {"tables/Mission/a.csv", "id,icon\n1,"}})
                  .Problems(),
              testing::IsEmpty());
  // Music is an intro and a loop, each named by a pattern of the column.
  EXPECT_THAT(Merge({{"tables/Sound_Bgm/a.csv", "id,bgm_file\n1,bgm_x"}}).Problems(),
              testing::ElementsAre(testing::HasSubstr("a.csv:2: bgm_file bgm_x needs the asset "
                                                      "BGM/bgm_x_intro"),
                                   testing::HasSubstr("needs the asset BGM/bgm_x_loop")));
}

// The season-point table is the one place of the rank ladder: the packer writes the rank tunables
// from it, and refuses a content that writes them too.
// The lines of a story are written in the script's order, and packed as one list for each kind of
// command, each with the columns that its kind reads.
TEST(PackTablesTest, SortsAStorysLinesIntoTheListsOfTheirKinds) {
  const pack::Content content =
      Merge({{"tables/LoveVarnex05/a.csv",
              "index,command,target,fadeType,label\n"
              "0,CMD_SETBG,,2\n3,CMD_MSG,TARGET_LEFT\n2,CMD_LABEL,,,4\n1,CMD_MSG,TARGET_RIGHT"}});
  EXPECT_THAT(content.Problems(), testing::IsEmpty());
  const std::string& bytes = content.Find("MasterData/vnx_Param_LoveVarnex05", "table")->bytes;
  const auto script = AcMasterDataLoveVarnexScript::FromAsset(bytes);
  // Within a list the lines keep the order of the file, not that of their index: 3 comes before 1.
  // TARGET_LEFT is packed as 1 and TARGET_RIGHT as 2, and numbers left out of the file become 0.
  EXPECT_EQ(script.message.Dump(), "3 : 1001 : 1 : 0 : 0 : 0\n1 : 1001 : 2 : 0 : 0 : 0\n");
  EXPECT_EQ(script.setBG.Dump(), "0 : 1004 :  : 2 : 0\n");
  EXPECT_EQ(script.label.Dump(), "2 : 1010 : 4\n");
  EXPECT_TRUE(script.setHero.recordList.empty());
  // Reading the asset and writing it again must give the same bytes, so the packer and the game
  // agree on the format.
  EXPECT_EQ(script.ToAsset(), bytes);
}

TEST(PackTablesTest, WritesTheRankTunablesFromTheSeasonLadder) {
  std::string ladder = "id,rank_up\n";
  // Rank 0 gets 100, rank 1 gets 200, and so on up to 1500 for rank 14.
  for (int rank = 0; rank <= 14; ++rank) ladder += fmt::format("{},{}\n", rank, 100 * (rank + 1));
  const pack::Content content = Merge({{"tables/Season_Point/a.csv", ladder}});
  EXPECT_THAT(content.Problems(), testing::IsEmpty());
  std::map<std::string, std::vector<float>> tunables;
  for (const TunableRow& row :
       RowsFromListAsset<TunableRow>(content.Find("MasterData/vnx_Param_All", "table")->bytes)) {
    tunables[row.name] = {row.param1, row.param2, row.param3, row.param4, row.param5, row.param6};
  }
  using testing::ElementsAre;
  // Twelve values are spread over two rows of six parameters, the same for both ways. The first
  // row holds ranks 0 to 5 and the second ranks 6 to 10, followed by 1500, the value of rank 14;
  // ranks 11 to 13 appear in neither.
  for (const char* way : {"UP", "DOWN"}) {
    EXPECT_THAT(tunables[fmt::format("BATTLE_POINT_to_RANK{}00", way)],
                ElementsAre(100, 200, 300, 400, 500, 600));
    EXPECT_THAT(tunables[fmt::format("BATTLE_POINT_to_RANK{}01", way)],
                ElementsAre(700, 800, 900, 1000, 1100, 1500));
  }
  // One tunable written by hand is enough to clash with the derived row of the same name, and it
  // is reported as any repeated key is.
  EXPECT_THAT(Merge({{"tables/Season_Point/a.csv", ladder},
                     {"tables/All/a.csv", "name,param1\nBATTLE_POINT_to_RANKUP00,100"}})
                  .Problems(),
              ElementsAre(testing::HasSubstr("name BATTLE_POINT_to_RANKUP00 repeats the key")));
  // The ladder stops after rank 1, and only the first rank that is lacking is named, not each one
  // after it.
  EXPECT_THAT(
      Merge({{"tables/Season_Point/a.csv", "id,rank_up\n0,100\n1,200"}}).Problems(),
      ElementsAre(testing::HasSubstr("a.csv: the battle-rank tunables need a row of rank 2")));
}

}  // namespace
}  // namespace varnex
