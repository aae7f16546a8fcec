/*
 * Puts a prepared user into the shared user data, refreshes the home header and reads back its
 * texts and rank bar. One test covers both the top rank, which has no next threshold, and the rank
 * below it, where the bar shows progress through a span.
 */
#include "outgame/home/player_info.h"

#include "data/observable_user_data.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_ranking_tables.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main {
namespace {

class PlayerInfoTest : public HomeTest {
 protected:
  PlayerInfoTest() { Do({"home"}); }

  // The money, energy and rank texts and the rank bar's fill, once the header shows the user.
  static std::tuple<std::string, std::string, std::string, float> Shown(structure::User user) {
    // The user is copied, so later changes to the test's own record do not reach the header until
    // the next call.
    const auto shown = MakePtr<structure::User>(user);
    CacheData::ObservableUserData::SetUser(shown);
    PlayerInfo& info = *FindComponent<PlayerInfo>(Inactive::Include);
    info.UpdateView();
    SceneObject& header = info.Object();
    const auto text = [&](const char* path) {
      return header.FindDescendant(path)->GetComponentInChildren<UiText>()->Text();
    };
    // The last image under RankPoints is read as the fill, so an image added after it would be
    // measured instead.
    const float fill = header.FindDescendant("RankPoints")
                           ->GetComponentsInChildren<UiImage>()
                           .back()
                           ->FillAmount();
    return {text("Money"), text("Energy"), text("RankPoints"), fill};
  }
};

TEST_F(PlayerInfoTest, TheHeaderCapsMoneyAndEnergyAndTheTopRankHasNoSpan) {
  using enum structure::BattleRank;
  structure::User user = *CacheData::ObservableUserData::User();
  // A rank's rank_up is where the next rank starts, so S9 counts its points from S8's value.
  const int below = AcMasterDataSeasonPoint::GetByRank(BATTLE_RANK_S8)->rank_up;
  user.battleRank = BATTLE_RANK_S9;
  user.battlePoint = below + 350;
  user.moneyCharge = 12345670;
  user.moneyFree = 8;
  user.battleExp = 12345678;
  // Money is the sum 12345670 + 8, over the cap like the energy. The 350 points past the threshold
  // have no span to fill, so the bar is full.
  EXPECT_EQ(Shown(user), std::tuple("9999999", "9999999", "350/-", 1.0f));

  // 9999990 + 9 lands exactly on the cap.
  user.moneyCharge = 9999990;
  user.moneyFree = 9;
  user.battleExp = 42;
  user.battleRank = BATTLE_RANK_S8;
  const int start = AcMasterDataSeasonPoint::GetByRank(BATTLE_RANK_S7)->rank_up;
  const int span = below - start;
  // The half is an integer division, so an odd span of 301 would give 150/301; the expected fill
  // therefore divides the same numbers instead of assuming 0.5.
  user.battlePoint = start + span / 2;
  const auto [money, energy, rank, fill] = Shown(user);
  EXPECT_EQ(money, "9999999");
  EXPECT_EQ(energy, "42");
  EXPECT_EQ(rank, fmt::format("{}/{}", span / 2, span));
  EXPECT_FLOAT_EQ(fill, static_cast<float>(span / 2) / static_cast<float>(span));
}

}  // namespace
}  // namespace varnex::Main
