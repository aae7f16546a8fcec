/*
 * Fills single master tables with a few CSV rows and checks what their static lookups return for
 * duplicate ids, empty cells, range edges and tables that are still loading. The tables are shared
 * instances, so a test first sets the rows it relies on. Two tests also start a reload from JSON,
 * which hides a table's rows until frames have been stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reactive/observable.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/season/season_ranking_tables.h"
#include "support/engine/frames.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SmallTablesTest : public testing::Test {
 protected:
  // The test framework builds a fresh fixture for each test, so the data is loaded and the clock
  // set before every body. The banner windows below depend on this exact noon.
  SmallTablesTest() {
    LoadMasterData();
    SetServerNow(DateTime(2024, 6, 10, 12));
  }

  // Starts a reload from JSON and leaves the table loading.
  template <class Table>
  static void BeginReload(std::string json) {
    // The subscription is dropped at once, yet the table stays in its loading state and can still
    // finish later as frames are stepped. A failed assertion here leaves only this helper, not the
    // test that called it.
    Table::Instance()->ParseFromJson(std::move(json)).Subscribe().Dispose();
    ASSERT_EQ(Table::Instance()->LoadState(), MasterTable::EMasterDataLoadState::LOADING);
  }
};

TEST_F(SmallTablesTest, TicketsKeepTheFirstOfOneIdAndAnEmptyIconIsTheFolder) {
  // The first row with id 5 has no image and the second has one, so the bare folder path proves
  // which of them was kept.
  SetRows<AcMasterDataTicket>("ticket_id,image\n5,\n5,second\n6,tk_hero");
  const auto first = AcMasterDataTicket::GetRecordById(5);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Image(), "Icon/");
  EXPECT_EQ(AcMasterDataTicket::GetRecordById(6)->Image(), "Icon/tk_hero");
  EXPECT_EQ(first->ticket_type, 0);
  EXPECT_EQ(first->txt_info, 0);
  EXPECT_EQ(first->display, 0);
  EXPECT_FALSE(AcMasterDataTicket::GetRecordById(7));
  BeginReload<AcMasterDataTicket>(R"([{"ticketId": 8}])");
  EXPECT_THAT(AcMasterDataTicket::GetAllRecords(), IsEmpty());
}

// A rank whose rank_up is not above the one before covers nothing, but the walk goes on from it.
TEST_F(SmallTablesTest, ARankWithAnEmptyRangeIsNeverFoundButMovesTheLowerBound) {
  // `rank_up` is the first total that no longer belongs to the rank. RANK_F covers 0 to 99. RANK_E
  // ends at 50 and covers nothing, so 100 to 299 fall to RANK_D. RANK_C ends where RANK_D does,
  // which leaves 300 without a rank.
  SetRows<AcMasterDataSeasonPoint>("id,rank_up\nRANK_F,100\nRANK_E,50\nRANK_D,300\nRANK_C,300");
  const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 2}, {299, 2}};
  for (const auto& [points, rank] : cases) {
    const auto record = AcMasterDataSeasonPoint::GetByTotalBattlePoint(points);
    ASSERT_TRUE(record) << points;
    EXPECT_EQ(record->id, rank) << points;
  }
  EXPECT_FALSE(AcMasterDataSeasonPoint::GetByTotalBattlePoint(300));
  EXPECT_FALSE(AcMasterDataSeasonPoint::GetByRank(5));
  // A rank that is added again replaces the earlier row, so 70 takes the place of 50.
  AddRows<AcMasterDataSeasonPoint>("id,rank_up\nRANK_E,70");
  EXPECT_EQ(AcMasterDataSeasonPoint::GetByRank(1)->rank_up, 70);
}

// The clock stands at 2024-06-10 12:00: a window that ends then is over, one that starts then is
// open, and equal priorities keep their order.
TEST_F(SmallTablesTest, LoungeBannersShowInTheirWindowByPriority) {
  // Banners 4 and 6 have the lowest priority value and would lead the list if their windows were
  // misjudged. The others sort upwards: 0.5, then the two with 1.0 in row order, then 2.0.
  SetRows<AcMasterDataLoungeBanner>(
      "start,end,image,priority\n2024-06-01,2024-07-01,1,1.0\n2024-06-01,2024-07-01,2,0.5\n"
      "2024-06-01,2024-07-01,3,1.0\n2024-06-01,2024-06-10 12:00,4,0\n"
      "2024-06-10 12:00,2024-07-01,5,2.0\n2024-06-11,2024-07-01,6,0");
  std::vector<TextId> images;
  for (const auto& banner : AcMasterDataLoungeBanner::GetVisibleRecords())
    images.push_back(banner->image);
  EXPECT_THAT(images, ElementsAre(2, 1, 3, 5));
  EXPECT_EQ(AcMasterDataLoungeBannerRecord().WebImagePath(), "");
}

TEST_F(SmallTablesTest, LoungeLookupsAndPaths) {
  // Only the value 1 marks an attribute as a filter; 2 does not, although it is not zero.
  SetRows<AcMasterDataLoungeAttr>("id,filter_only\n1,1\n2,2");
  EXPECT_TRUE(AcMasterDataLoungeAttr::GetById(1)->IsFilterOnly());
  EXPECT_FALSE(AcMasterDataLoungeAttr::GetById(2)->IsFilterOnly());
  EXPECT_FALSE(AcMasterDataLoungeAttr::GetById(3));
  SetRows<AcMasterDataLoungeStamp>("id,file_name\n1,\n2,wave");
  EXPECT_EQ(AcMasterDataLoungeStamp::GetRecordById(1)->Path(), "Lounge/Stamp/");
  EXPECT_EQ(AcMasterDataLoungeStamp::GetRecordById(2)->Path(), "Lounge/Stamp/wave");
}

// The rows in hand do not count while new ones are read.
TEST_F(SmallTablesTest, PhrasesAndStampsAreNoneWhileTheirTableLoads) {
  SetRows<AcMasterDataLoungeStamp>("id,file_name\n1,a");
  SetRows<AcMasterDataLoungeFixPhrase>("id,fix_phrase\n1,9");
  BeginReload<AcMasterDataLoungeStamp>(R"([{"id": 2}])");
  BeginReload<AcMasterDataLoungeFixPhrase>(R"([{"id": 2}])");
  EXPECT_THAT(AcMasterDataLoungeStamp::GetAllRecord(), IsEmpty());
  EXPECT_FALSE(AcMasterDataLoungeStamp::GetRecordById(1));
  EXPECT_THAT(AcMasterDataLoungeFixPhrase::GetAllRecord(), IsEmpty());
  // The reload finishes only as frames are stepped; after that the new row with id 2 can be found.
  ASSERT_TRUE(StepUntil(AcMasterDataLoungeStamp::IsLoaded));
  EXPECT_TRUE(AcMasterDataLoungeStamp::GetRecordById(2));
}

}  // namespace
}  // namespace varnex
