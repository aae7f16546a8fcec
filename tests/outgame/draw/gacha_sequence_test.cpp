#include "app/entry_point.h"
#include "engine/base/data_node.h"
#include "engine/base/paths.h"
#include "engine/base/time.h"
#include "engine/scene/asset.h"
#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/draw/sequences/card_gacha_sequence.h"
#include "outgame/home/home_transition_effect.h"
#include "protocol/message/gacha.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex {
namespace {

struct StagedDraw {
  const char* name;
  std::vector<std::string> grant;  // Before a restart, so that the client knows of it.
  std::vector<std::string> draw;   // From the home to the sequence's first frame.
  std::string environment;
  std::string result;  // The view that comes after the stage, and a path to wait for on it.
  std::string resultPath;
};

const StagedDraw kDraws[] = {
    {"Card",
     {},
     {"tap ButtonGacha",
      "wait MenuGacha/CardGachaList/Content/GachaList/{gacha 1}/Buttons/Button1 10",
      "tap MenuGacha/CardGachaList/Content/GachaList/{gacha 1}/Buttons/Button1"},
     "Fx/fx_gacha_pack/environment_gacha_card",
     "GachaCardViewRoot",
     "GachaCardViewRoot/NextButton"},
    {"Hero",
     {"standin grant 21"},
     {"tap ButtonGacha", "wait MenuGacha/Buttons/HeroButton 10", "tap MenuGacha/Buttons/HeroButton",
      "wait MenuGacha/HeroGachaList/Content/GachaList/{Hero ticket draw}/Play 10",
      "tap MenuGacha/HeroGachaList/Content/GachaList/{Hero ticket draw}/Play",
      "wait ConfirmDialog 5", "tap ConfirmDialog/Ok"},
     "Fx/fx_gacha_pack/environment_gacha_hero",
     "HeroGachaResultRoot",
     "HeroGachaResultRoot/ButtonReturn"},
};

class GachaSequenceTest : public HomeTest, public testing::WithParamInterface<StagedDraw> {
 protected:
  TemporaryFolder m_profile;
};

// A draw is paid as soon as it is asked for, so a stage that cannot be set up must still lead on
// to what was drawn, and give the home back.
TEST_P(GachaSequenceTest, AStageWhoseEnvironmentNeverArrivesGivesUpAndShowsTheResult) {
  const StagedDraw& draw = GetParam();
  Launch({{.profile = m_profile.Location()}});
  Do({"home"});
  if (!draw.grant.empty()) {
    for (const std::string& command : draw.grant) Do({command});
    Quit();
    Launch({{.profile = m_profile.Location()}});
    Do({"home"});
  }
  // The environment's template turns out to be a text, of which the loader makes nothing. The
  // bundle is opened by the load itself, so the text goes in as the template is asked for.
  AssetLibrary::Requested().Subscribe(this, [&draw](std::string_view path) {
    if (path == draw.environment) AddTextAsset(draw.environment + ".text", "not a template");
  });
  for (const std::string& command : draw.draw) Do({command});
  Do({"wait GachaSequenceEffectRoot 10"});
  EXPECT_TRUE(HomeTransitionEffect::Instance()->IsShown());
  Do({"wait " + draw.resultPath + " 30", "wait-gone GachaSequenceEffectRoot 1"});
  EXPECT_EQ(View(), draw.result);
  EXPECT_FALSE(HomeTransitionEffect::Instance()->IsShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Blocks(), 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, GachaSequenceTest, testing::ValuesIn(kDraws),
                         [](const auto& info) { return std::string(info.param.name); });

// The layout picks which length the card pack waits for before its ending flash, by name.
TEST(CardGachaSequenceLayout, TheEndingFadeTimingIsWrittenByName) {
  EntryPoint::StartOffline();
  for (const char* timing : {"Camera", "Model", "Fast", "Slow"}) {
    EXPECT_NO_THROW(Spawn(
        fmt::format("components: [{{CardGachaSequence: {{EndingFadeTimingType: {}}}}}]", timing)))
        << timing;
  }
  EXPECT_THROW(Spawn("components: [{CardGachaSequence: {EndingFadeTimingType: Longest}}]"),
               ContentError);
}

// A result fixed by the server decides the rare effect once the best card reaches the tier's
// rarity, whose threshold drops its fraction; below both thresholds there is none.
class RareEffectTest : public HomeTest {};

TEST_F(RareEffectTest, TheRareEffectFollowsTheBestCardAndTheFixedResult) {
  Do({"home"});
  using Fixed = message::ResPlayCardGacha::FixedResult;
  const auto cardOf = [](int rarity) {
    for (const auto& card : AcMasterDataCard::GetList()) {
      if (card->star_max == rarity) return card->id;
    }
    return 0;
  };
  const auto draw = [&](std::vector<int> rarities, Fixed fixed) {
    message::ResPlayCardGacha drawn{.fixedResult = fixed};
    for (const int rarity : rarities) {
      drawn.forEffect.push_back(
          MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardOf(rarity)}));
    }
    return drawn;
  };
  // The thresholds are 3 and 4.
  EXPECT_EQ(CardGachaSequence::RareEffectTierOf(nullptr), 0);
  for (const Fixed fixed : {Fixed::UR, Fixed::SR_OVER, Fixed::SR}) {
    const message::ResPlayCardGacha low = draw({1, 2, 2}, fixed);
    EXPECT_EQ(CardGachaSequence::RareEffectTierOf(&low), 0);
    const message::ResPlayCardGacha empty = draw({}, fixed);
    EXPECT_EQ(CardGachaSequence::RareEffectTierOf(&empty), 0);
  }
  const message::ResPlayCardGacha ur = draw({1, 4}, Fixed::UR);
  EXPECT_EQ(CardGachaSequence::RareEffectTierOf(&ur), 3);
  const message::ResPlayCardGacha sr = draw({3, 1}, Fixed::SR);
  EXPECT_EQ(CardGachaSequence::RareEffectTierOf(&sr), 2);
  const message::ResPlayCardGacha srOver = draw({4}, Fixed::SR_OVER);
  EXPECT_GE(CardGachaSequence::RareEffectTierOf(&srOver), 2);

  AcMasterDataAll::List rows = AcMasterDataAll::GetList();
  for (auto& row : rows) {
    if (row->name != "HOME_CARD_GACHA_EFFECT_THRESHOLD") continue;
    auto changed = MakePtr<AcMasterDataAllRecord>(*row);
    changed->param2 = 4.9f;
    row = changed;
  }
  AcMasterDataAll::Instance()->SetRecords(rows);
  EXPECT_EQ(CardGachaSequence::RareEffectTierOf(&ur), 3);

  // Without a fixed result the tier's chance decides, a number drawn from [0, 1] at most it.
  SetTunable("HOME_CARD_GACHA_EFFECT_THRESHOLD", {3, 4});
  const message::ResPlayCardGacha best = draw({4}, Fixed::NONE);
  for (const auto [chances, tier] : {std::pair(std::array{0.0f, 0.0f}, 0),
                                     {std::array{0.0f, 1.0f}, 3},
                                     {std::array{1.0f, 0.0f}, 2}}) {
    SetTunable("HOME_CARD_GACHA_EFFECT_RATIO", {chances[0], chances[1]});
    EXPECT_EQ(CardGachaSequence::RareEffectTierOf(&best), tier) << chances[0] << chances[1];
  }
}

TEST(CardGachaSequenceLayout, TheRareEffectsStandAheadOfTheOverlayCamerasNearPlane) {
  for (const auto [nearClip, distance] : {std::pair(5.5f, 0.1f), {0.3f, 4.7f}, {5.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(CardGachaSequence::RareEffectDistance(nearClip), distance) << nearClip;
  }
}

}  // namespace
}  // namespace varnex
