/*
 * Checks how the tournament form's settings and its chosen prizes are stored and read back.
 * Settings go out as JSON text through AcSave with the password blanked, while the password itself
 * goes to the protected store and is joined to the rest again on loading. Prizes take a separate
 * path, as a binary list of id and reward index. The tests share the saved state through static
 * calls, so what one step saves is what the next one loads.
 */
#include "outgame/tournaments/create/compe_create_settings.h"

#include <gtest/gtest.h>

#include "app/save/save.h"
#include "engine/base/json.h"
#include "engine/device/protected_store.h"
#include "protocol/common/competition.h"
#include "protocol/serializer.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionReward;
using CompeCreateStore::RewardList;

Ptr<CompetitionReward> Reward(int id, int index) {
  return MakePtr<CompetitionReward>(CompetitionReward{.id = id, .rewardIndex = index});
}

// Each field is set to something other than empty, zero or false, so a member lost on the way
// through the store makes Equals fail.
CompeCreateSettings Filled() {
  return {.Name = "Spring cup",
          .Comment = "Two\nlines",
          .IsJoinOwner = true,
          .Pass = "1234",
          .CompeTime = 30,
          .EntryTime = 10,
          .TeamDivision = 2,
          .RankMin = 3,
          .RankMax = 9,
          .Capacity = 12};
}

TEST(CompeCreateSettings, WritesTenMembersInOrderWithoutThePassword) {
  CompeCreateStore::SaveSettings(Filled());
  EXPECT_EQ(AcSave::LoadHomeCompeCreateSettings(),
            R"({"Name":"Spring cup","Comment":"Two\nlines","IsJoinOwner":true,"Pass":"",)"
            R"("CompeTime":30,"EntryTime":10,"TeamDivision":2,"RankMin":3,"RankMax":9,)"
            R"("Capacity":12})");
  const std::optional<CompeCreateSettings> loaded = CompeCreateStore::LoadSettings();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->Equals(Filled()));

  CompeCreateSettings open = Filled();
  open.Pass = "";
  CompeCreateStore::SaveSettings(open);
  // Saving an empty password must also clear the entry that the save before it left, or the old
  // "1234" would come back on loading.
  EXPECT_EQ(Device::ProtectedStore::Read("compe-create-password"), std::nullopt);
  EXPECT_EQ(CompeCreateStore::LoadSettings()->Pass, "");
}

TEST(CompeCreateSettings, ReadsAPasswordLeftInAnOlderText) {
  // Holds only while no settings are saved yet, so it has to come before the save below.
  EXPECT_EQ(CompeCreateStore::LoadSettings(), std::nullopt);
  AcSave::SaveHomeCompeCreateSettings(Filled().ToJson());
  EXPECT_EQ(CompeCreateStore::LoadSettings()->Pass, "1234");
  // Reading it moved the password out of the saved text.
  EXPECT_EQ(AcSave::LoadHomeCompeCreateSettings().find("1234"), std::string::npos);
  // The text no longer holds the password, so this second load has to find it where the first one
  // put it.
  EXPECT_EQ(CompeCreateStore::LoadSettings()->Pass, "1234");
  AcSave::SaveHomeCompeCreateSettings("{not json");
  EXPECT_THROW(CompeCreateStore::LoadSettings(), JsonError);
}

TEST(CompeCreateSettings, AbsentTextsDifferFromEmptyOnes) {
  CompeCreateSettings held;
  CompeCreateSettings typed = held;
  typed.Name = "";
  typed.Comment = "";
  typed.Pass = "";
  EXPECT_FALSE(held.Equals(typed));
  EXPECT_TRUE(CompeCreateSettings::FromJson(typed.ToJson()).Equals(typed));
  EXPECT_TRUE(CompeCreateSettings::FromJson(held.ToJson()).Equals(held));
}

TEST(CompeCreateSettings, PrizesAreARepeatedFieldOne) {
  // The id 300 is above 127 and so takes two varint bytes, which checks more than the single-byte
  // ids do.
  const RewardList rewards{Reward(3, 2), Reward(1, 0), Reward(300, 9)};
  const Bytes bytes = CompeCreateStore::EncodeRewardList(rewards);
  // 0x0a, length, then the reward: an index of 0 is left out.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0x0a, 0x04, 0x08, 0x03, 0x10, 0x02}));
  EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 10), (Bytes{0x0a, 0x02, 0x08, 0x01}));
  const RewardList read = CompeCreateStore::DecodeRewardList(bytes);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[2]->id, 300);
  EXPECT_EQ(read[2]->rewardIndex, 9);
  EXPECT_TRUE(CompeCreateStore::EncodeRewardList({}).empty());
  // The length byte promises nine bytes and none follow.
  EXPECT_THROW(CompeCreateStore::DecodeRewardList(Bytes{0x0a, 0x09}), WireError);

  CompeCreateStore::SaveRewardList(rewards);
  EXPECT_EQ(CompeCreateStore::LoadRewardList().size(), 3u);
  CompeCreateStore::SaveRewardList({});
  EXPECT_TRUE(CompeCreateStore::LoadRewardList().empty());
}

TEST(CompeCreateSettings, PrizeListsCompareWithoutOrder) {
  const RewardList held{Reward(1, 0), Reward(3, 2)};
  EXPECT_TRUE(CompeCreateStore::IsSameRewardList({Reward(3, 2), Reward(1, 0)}, held));
  // The ids match but prize 3 has index 1 instead of 2, so the index counts too.
  EXPECT_FALSE(CompeCreateStore::IsSameRewardList({Reward(3, 1), Reward(1, 0)}, held));
  EXPECT_FALSE(CompeCreateStore::IsSameRewardList({Reward(1, 0)}, held));
}

}  // namespace
}  // namespace varnex::Main::Competition
