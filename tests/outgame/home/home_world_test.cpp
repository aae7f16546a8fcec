#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "data/observable_user_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "outgame/home/world/card_image.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/home/world/home_hero_parts.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::World {
namespace {

class HomeWorldTest : public testing::Test, public Owner {
 protected:
  HomeWorldTest() { EntryPoint::StartOffline(); }

  static Ptr<Hero> MakeHero(int heroId) {
    const Ptr<Hero> hero = MakePtr<Hero>();
    Await(hero->Create(heroId, 0, nullptr, false, false));
    EXPECT_TRUE(hero->GetHeroObject());
    return hero;
  }

  // Taps the hero once a frame, as often as asked.
  static void Tap(const Hero& hero, int times = 1) {
    auto& handler = hero.GetHeroObject()->RequireComponent<HeroEventHandler>();
    PointerEvent tap;
    for (int i = 0; i < times; ++i) {
      handler.OnPointerClick(tap);
      StepFrames();
    }
  }

  // Waits for a reaction that began to end, and for the taps to be heard again.
  static void AwaitIdle(const Hero& hero) {
    StepFrames(10);
    ASSERT_TRUE(StepUntil([&] { return hero.IsAnimatorStateName(0, "Idle00"); }, 5));
    StepFrames(10);
  }

  static int Pattern(const Hero& hero) { return hero.GetAnimator()->GetInt("IntTouchvVriation"); }

  static int FirstCard(int rarity) {
    for (const int id : AcMasterDataCard::GetCardIdList()) {
      if (AcMasterDataCard::GetRecordById(id)->star_max == rarity) return id;
    }
    ADD_FAILURE() << "no card of rarity " << rarity;
    return 0;
  }
};

TEST_F(HomeWorldTest, TapsWithinTenFramesGiveOneReactionAndOnlyWhileIdle) {
  const Ptr<Hero> hero = MakeHero(MASTER_HERO_ID::GD00);
  int reactions = 0;
  hero->GetHeroObject()->RequireComponent<HeroEventHandler>().onClick.Subscribe(
      this, [&] { ++reactions; });
  Tap(*hero, 10);
  EXPECT_EQ(reactions, 1);
  EXPECT_FALSE(hero->IsAnimatorStateName(0, "Idle00"));
  const int pattern = Pattern(*hero);
  EXPECT_GE(pattern, Hero::TOUCH_PATTERN_MIN);
  EXPECT_LE(pattern, Hero::TOUCH_PATTERN_MAX);
  // Heard, but the hero is busy with the first.
  hero->SetAnimatorParameter("IntTouchvVriation", 0);
  Tap(*hero);
  EXPECT_EQ(reactions, 2);
  EXPECT_EQ(Pattern(*hero), 0);
}

// The hero who counts taps: every hundredth tap sets the next reaction.
TEST_F(HomeWorldTest, TheHundredthTapOfTheCountingHeroGivesItsOwnReaction) {
  const Ptr<Hero> hero = MakeHero(MASTER_HERO_ID::DN00);
  Tap(*hero, 100);
  AwaitIdle(*hero);
  Tap(*hero);
  EXPECT_EQ(Pattern(*hero), Hero::TOUCH_PATTERN_100_TOUCH);
  AwaitIdle(*hero);
  Tap(*hero);
  EXPECT_LE(Pattern(*hero), Hero::TOUCH_PATTERN_MAX);
}

TEST_F(HomeWorldTest, AtARateOfOneTheMoodyHeroAlwaysReactsItsOwnWay) {
  SetTunable("ORLICK_REACTION_RATE", {1});
  const Ptr<Hero> hero = MakeHero(MASTER_HERO_ID::TM00);
  for (int round = 0; round < 3; ++round) {
    AwaitIdle(*hero);
    Tap(*hero);
    EXPECT_EQ(Pattern(*hero), 6);
  }
}

TEST_F(HomeWorldTest, TheCustomViewMovesTheHeroOnceAndANewModelStartsAsAsked) {
  const Ptr<Hero> hero = MakeHero(MASTER_HERO_ID::GD00);
  const Vec3 home = hero->GetHeroObject()->Position();
  hero->SetAdjustPositionInCustomView(true);
  const Vec3 shifted = hero->GetHeroObject()->Position();
  EXPECT_NE(shifted, home);
  hero->SetAdjustPositionInCustomView(true);
  EXPECT_EQ(hero->GetHeroObject()->Position(), shifted);
  Await(hero->Create(MASTER_HERO_ID::GD00, 0, nullptr, false, true));
  EXPECT_EQ(hero->GetHeroObject()->Position(), shifted);
  Await(hero->Create(MASTER_HERO_ID::GD00, 0, nullptr, false, false));
  EXPECT_EQ(hero->GetHeroObject()->Position(), home);
  hero->SetAdjustPositionInCustomView(false);
  EXPECT_EQ(hero->GetHeroObject()->Position(), home);
  EXPECT_EQ(hero->GetAnimatorLayerIndex("Base", 9), -1);
  EXPECT_TRUE(hero->IsAnimatorEnd(0, "NoSuchState"));
}

TEST_F(HomeWorldTest, ACardsPicturesAreNamedByItsFileRarityAndAttribute) {
  EXPECT_EQ(AcMasterDataCardRecord::ImageRarity(4), "CardUI/Star/ui_game_deck_star04");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardHighResoFileById(-5),
            "Card/1024/ui_game_skill_card9999_1024");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardBackHighResoFileById(20, 4),
            "Card/1024/ui_game_skill_card_blue03_1024");
}

// A hammer's head is heavy and wide: through the whole idle loop of every hero who holds one it
// stays clear of the face, seen from the home's camera in front of the hero, where it stood across
// the face of Jotun Vale. The face is the head's breadth about its bone; the head of the hammer
// stands at the top of its handle.
TEST_F(HomeWorldTest, AHammersHeadStaysOffTheFaceWhileItsHeroStandsIdle) {
  constexpr float kFaceRadius = 0.3f;
  constexpr float kHammerHeadRadius = 0.28f;
  const Vec3 hammerHead(0, 0.9f, 0);
  for (const int heroId : {MASTER_HERO_ID::TK_JT00, MASTER_HERO_ID::GS00, MASTER_HERO_ID::RR00,
                           MASTER_HERO_ID::DK00, MASTER_HERO_ID::TM00}) {
    SCOPED_TRACE(heroId);
    const Ptr<Hero> hero = MakeHero(heroId);
    AwaitIdle(*hero);
    const SceneObject& model = *hero->GetHeroObject();
    const SceneObject& head = *Ref(model.FindDescendant("Character1_Head"));
    const SceneObject& hammer = *Ref(model.FindDescendant("weapon1"));
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 60; ++frame) {
      StepFrames();
      // Across the line of sight, which runs along the hero's forward direction.
      const Vec3 apart = hammer.TransformPoint(hammerHead) - head.Position();
      const Vec3 forward = glm::normalize(model.Forward());
      nearest = std::min(nearest, glm::length(apart - forward * glm::dot(apart, forward)));
    }
    EXPECT_GT(nearest, kFaceRadius + kHammerHeadRadius);
    hero->Destroy(true);
  }
}

// A rebuild of the same hero keeps its voices; another hero's build lets them go first.
TEST_F(HomeWorldTest, AHeroKeepsItsVoicesUntilAnotherTakesItsPlace) {
  const std::string first = AcMasterDataHero::GetVoiceFile(MASTER_HERO_ID::GD00);
  const std::string second = AcMasterDataHero::GetVoiceFile(MASTER_HERO_ID::DN00);
  const Ptr<Hero> hero = MakeHero(MASTER_HERO_ID::GD00);
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(first));
  Await(hero->Create(MASTER_HERO_ID::GD00, 0, nullptr, false, false));
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(first));
  Await(hero->Create(MASTER_HERO_ID::DN00, 0, nullptr, false, false));
  EXPECT_FALSE(AcAudioManager::IsLoadVoiceComplete(first));
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(second));
  hero->Destroy(true);
  EXPECT_FALSE(AcAudioManager::IsLoadVoiceComplete(second));
  EXPECT_FALSE(hero->GetHeroObject());
}

// A build asks for its hero's voices as it begins, beside the model; one that a newer build
// overtakes gives them back, and the hero holds only the newer one's.
TEST_F(HomeWorldTest, ABuildThatIsOvertakenGivesBackTheVoicesThatItAskedForAhead) {
  const std::string overtaken = AcMasterDataHero::GetVoiceFile(MASTER_HERO_ID::DN00);
  const std::string kept = AcMasterDataHero::GetVoiceFile(MASTER_HERO_ID::GD00);
  const Ptr<Hero> hero = MakePtr<Hero>();
  hero->Create(MASTER_HERO_ID::DN00, 0, nullptr, false, false).Subscribe(this, [](auto&) {});
  Await(hero->Create(MASTER_HERO_ID::GD00, 0, nullptr, false, false));
  StepFrames(3);
  EXPECT_FALSE(AcAudioManager::IsLoadVoiceComplete(overtaken));
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(kept));
  hero->Destroy(true);
  StepFrames(3);
  EXPECT_FALSE(AcAudioManager::IsLoadVoiceComplete(kept));
}

// Voices asked for ahead are the ones that the next build of their hero takes, so that it holds
// them once; a build of another hero gives them back.
TEST_F(HomeWorldTest, VoicesAskedForAheadAreTakenByTheirHerosBuildAndGivenBackByAnother) {
  const std::string ahead = AcMasterDataHero::GetVoiceFile(MASTER_HERO_ID::DN00);
  const std::string other = AcMasterDataHero::GetVoiceFile(MASTER_HERO_ID::GD00);
  const Ptr<Hero> hero = MakePtr<Hero>();
  hero->PrefetchVoices(MASTER_HERO_ID::DN00);
  StepFrames(3);
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(ahead));
  Await(hero->Create(MASTER_HERO_ID::DN00, 0, nullptr, false, false));
  hero->Destroy(true);
  StepFrames(3);
  EXPECT_FALSE(AcAudioManager::IsLoadVoiceComplete(ahead)) << "held twice";

  hero->PrefetchVoices(MASTER_HERO_ID::DN00);
  Await(hero->Create(MASTER_HERO_ID::GD00, 0, nullptr, false, false));
  StepFrames(3);
  EXPECT_FALSE(AcAudioManager::IsLoadVoiceComplete(ahead));
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(other));
  hero->Destroy(true);
}

// A main hero that the tables do not know is replaced, here only, by the fail-safe hero.
TEST(HomeHeroManagerTest, AnUnknownMainHeroFallsBackToTheFailSafeHero) {
  using CacheData::ObservableUserData;
  const SignedInClient client;
  auto& manager = Spawn("components: [HeroManager]").RequireComponent<HeroManager>();
  StepFrames();
  ObservableUserData::User()->mainHeroId = 987654;
  const Ptr<Hero> hero = Await(manager.LoadInitAsObservable(987654));
  EXPECT_EQ(ObservableUserData::User()->mainHeroId, AcMasterDataHero::FAIL_SAFE_HERO_ID);
  ASSERT_TRUE(hero && hero->GetHeroObject());
  EXPECT_TRUE(AcAudioManager::IsLoadVoiceComplete(
      AcMasterDataHero::GetVoiceFile(AcMasterDataHero::FAIL_SAFE_HERO_ID)));
}

// Quality 2 grades the colours without bloom and lets the camera use HDR; 3 adds bloom; 1 has
// neither. The lens aberrations stay off.
TEST_F(HomeWorldTest, TheHomeCameraEffectsFollowTheQuality) {
  AcConfigParam::SetQualityLevel(2);
  SceneObject& camera = Spawn(
      "components: [Camera, BloomEffect, ColorGradingEffect, LensAberrationEffect, "
      "HomeCameraEffectManager]");
  StepFrames();
  const auto& grading = camera.RequireComponent<ColorGradingEffect>();
  const auto state = [&] {
    return std::array{camera.RequireComponent<BloomEffect>().IsEnabled(), grading.IsEnabled(),
                      camera.RequireComponent<Camera>().AllowsHdr(),
                      camera.RequireComponent<LensAberrationEffect>().IsEnabled()};
  };
  EXPECT_EQ(state(), (std::array{false, true, true, false}));
  EXPECT_EQ(grading.quality, ColorGradingEffect::Quality::Mobile);
  AcConfigParam::SetQualityLevel(3);
  EXPECT_EQ(state(), (std::array{true, true, true, false}));
  AcConfigParam::SetQualityLevel(1);
  EXPECT_EQ(state(), (std::array{false, false, false, false}));
}

class CardDisplayTest : public HomeWorldTest {
 protected:
  CardDisplayTest()
      : display(*Spawn("canvas: 0\nchildren: [{use: Main/card_display}]")
                     .GetComponentInChildren<CardImageControl>()) {
    StepFrames(2);
  }

  SceneObject& Face(std::string_view name) const { return *display.Object().FindChild(name); }
  std::vector<float> Durations(std::string_view face) const {
    std::vector<float> durations;
    for (const Tween* tween : Face(face).GetComponents<Tween>())
      durations.push_back(tween->duration);
    return durations;
  }
  // The groups of the tweens on that face that play.
  std::vector<int> Playing(std::string_view face) const {
    std::vector<int> groups;
    for (const Tween* tween : Face(face).GetComponents<Tween>()) {
      if (tween->IsEnabled()) groups.push_back(tween->group);
    }
    return groups;
  }
  std::vector<std::string> Decorations(std::string_view face) const {
    std::vector<std::string> shown;
    for (const char* name : {"Halo", "Rays1", "Rays2", "Rays3", "Rays4"}) {
      if (Face(face).FindChild(name)->IsActiveSelf()) shown.emplace_back(name);
    }
    return shown;
  }

  CardImageControl& display;
};

TEST_F(CardDisplayTest, AnUltraRareCardPlaysItsOwnTweensAndShowsTheSecondTier) {
  Await(display.ShowCardFrontAsObservable(FirstCard(AcMasterDataCard::RARITY_UR), 0, true));
  EXPECT_THAT(Decorations("Front"), testing::ElementsAre("Halo", "Rays2"));
  EXPECT_THAT(Playing("Front"), testing::ElementsAre(0, 2));
  EXPECT_FALSE(Face("Front").FindChild("LimitBreak")->IsActiveSelf());
  display.Hide(1);
  StepSeconds(1);
  Await(display.ShowCardFrontAsObservable(FirstCard(AcMasterDataCard::RARITY_N), 2, true));
  EXPECT_THAT(Decorations("Front"), testing::ElementsAre("Halo", "Rays1"));
  EXPECT_THAT(Playing("Front"), testing::Contains(1));
  EXPECT_TRUE(Face("Front").FindChild("LimitBreak")->IsActiveSelf());
  display.SetLimitBreak(3);
  EXPECT_NE(Face("Back").FindChild("LimitBreak")->GetComponentInChildren<UiText>()->Text(), "3");
}

// Shown without the effect, a card has no decorations; put away from the front, it goes ten times
// as fast as it came, and its tweens keep their own durations.
TEST_F(CardDisplayTest, APlayScalesTheDurationsOnlyForItsOwnRun) {
  const std::vector<float> own = Durations("Front");
  Await(display.ShowCardFrontAsObservable(FirstCard(AcMasterDataCard::RARITY_R), 0, false));
  EXPECT_THAT(Decorations("Front"), testing::IsEmpty());
  StepSeconds(1);
  display.Hide(5);
  std::vector<float> tenth;
  for (const float duration : own) tenth.push_back(duration * 0.1f);
  EXPECT_EQ(Durations("Front"), tenth);
  StepSeconds(0.1f);
  EXPECT_FALSE(Face("Front").IsActiveSelf());
  EXPECT_EQ(Durations("Front"), own);
}

}  // namespace
}  // namespace varnex::Main::World
