#include "app/entry_point.h"
#include "drive/driver.h"
#include "engine/anim/tween/tweens.h"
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

// A card draw's flash rises over the draw's page while the pack's stage loads, and stands full only
// while the stage is placed, and again only while the home is handed back before the first card:
// the one-card, the ten-card and the ticket draws alike.
struct CardDraw {
  const char* gacha;
  const char* button;
  bool isConfirmed;  // Paid for, and so asked about first.
};

class CardDrawFlashTest : public HomeTest, public testing::WithParamInterface<CardDraw> {
 protected:
  TemporaryFolder m_profile;
};

TEST_P(CardDrawFlashTest, TheFlashStandsFullOnlyWhileTheStageIsSetAndTheHomeHandedBack) {
  const auto [gacha, button, isConfirmed] = GetParam();
  Launch({{.profile = m_profile.Location()}});
  Do({"home", "standin charge 3000", "standin grant 24"});
  Quit();
  Launch({{.profile = m_profile.Location()}});
  Do({"home", "tap ButtonGacha"});
  const std::string path =
      fmt::format("MenuGacha/CardGachaList/Content/GachaList/{{{}}}/Buttons/{}", gacha, button);
  Do({"wait " + path + " 10", "seconds 1"});
  drive::Execute("tap " + path);
  if (isConfirmed) {
    drive::Execute("wait ConfirmDialog/Ok 5");
    drive::Execute("tap ConfirmDialog/Ok");
  }
  const SceneObject& cover = *HomeTransitionEffect::Instance()->Object().FindChild("Cover");
  const auto& flash = cover.RequireComponent<AlphaTween>();
  int fullFrames = 0;
  bool wasUp = false;
  for (int frame = 0; frame < 300 && !(wasUp && !cover.IsActive()); ++frame) {
    wasUp = wasUp || cover.IsActive();
    drive::Execute("frames 1");
    if (cover.IsActive() && flash.Value() >= 1) ++fullFrames;
  }
  ASSERT_TRUE(wasUp);
  ASSERT_FALSE(cover.IsActive()) << "the flash stayed";
  ASSERT_TRUE(drive::FindObject("GachaSequenceEffectRoot"));
  // Frames of 1/30 s: the frame that the flash comes full, the one in which the sequence hears of
  // it and sets the stage, and the stage's first. Loading the pack under the full flash held it 4.
  EXPECT_LE(fullFrames, 3) << gacha << " " << button;

  Do({"seconds 1"});
  const std::string start = View();
  drive::Execute("swipe 0 600 " + start + "/CardButtonRoot/CardButton00");
  const auto isRevealed = [] {
    const SceneObject* caption = drive::FindObject("GachaCardViewRoot/Top/Caption/Picture");
    return caption && caption->IsActive();
  };
  int fullBeforeTheCard = 0;
  for (int frame = 0; frame < 600 && !isRevealed(); ++frame) {
    drive::Execute("frames 1");
    if (cover.IsActive() && flash.Value() >= 1) ++fullBeforeTheCard;
  }
  ASSERT_TRUE(isRevealed()) << start;
  // The home comes back and the first card's screen takes over under the flash, which waits on
  // nothing more.
  EXPECT_LE(fullBeforeTheCard, 3) << start;
}

// The free one-card draw, the ten-card draw for gems and the ticket draw.
INSTANTIATE_TEST_SUITE_P(Draws, CardDrawFlashTest,
                         testing::Values(CardDraw{"gacha 1", "Button1", false},
                                         CardDraw{"gacha 2", "Button2", true},
                                         CardDraw{"gacha 5", "Button1", true}),
                         [](const auto& info) { return std::to_string(info.index); });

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
