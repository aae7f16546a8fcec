#include <algorithm>
#include <iterator>
#include <set>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/config_param.h"
#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/hero_latches.h"
#include "battle/hud/battle_gui_footer.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/controls/battle_gui_skill_info_window.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/controls/battle_varnex.h"
#include "battle/hud/controls/deck_control.h"
#include "battle/hud/finish_report.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/markers/battle_gui_damage_direction_manager.h"
#include "battle/hud/markers/battle_gui_player_damage.h"
#include "battle/hud/markers/battle_gui_player_damage_manager.h"
#include "battle/hud/markers/battle_gui_skill_range.h"
#include "battle/hud/markers/battle_hero_target_ui.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/hud/markers/minimap_icons.h"
#include "battle/hud/notices/battle_gui_cut_in_death_manager.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/hud/panels/battle_gui_base_destruction.h"
#include "battle/hud/panels/battle_gui_kill_player_info_manager.h"
#include "battle/hud/panels/death_cause.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/hud/plates/battle_gui_stage_land_name.h"
#include "battle/hud/plates/battle_gui_stage_land_name_manager.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/cards/battle_card_system.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/camera/camera_effect_manager.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/minimap_info.h"
#include "battle/stage/stage_manager.h"
#include "common/game_define.h"
#include "core/app.h"
#include "core/math/math_ex.h"
#include "core/time/game_timer.h"
#include "drive/driver.h"
#include "engine/anim/tween/tweens.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/records/text_id.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "protocol/message/battle_finish.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"
#include "support/layout_checks.h"
#include "support/master_data.h"

namespace varnex {
namespace {

class HudTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartBattle(Battle());
    FindComponent<AcBattleStickInput>()->SetEnabled(true);
    StepSeconds(1);
  }

  virtual OfflineBattle Battle() const { return {.allies = {{}}, .enemies = {{}}}; }

  static bool Shows(std::string_view path) { return SceneObject::Find(path) != nullptr; }

  static SceneObject& At(std::string_view path) { return *Ref(SceneObject::Find(path)); }

  // How opaque the object is drawn, through its groups' alphas; 0 while it is inactive.
  static float DrawnAlpha(const SceneObject* object) {
    float alpha = object->IsActive() ? 1.0f : 0.0f;
    for (; object; object = object->Parent()) {
      if (const UiGroup* group = object->GetComponent<UiGroup>()) alpha *= group->Alpha();
    }
    return alpha;
  }

  // How many of the players play a clip whose path ends so.
  static int Playing(const AcAudioManager::Players& players, std::string_view clip) {
    return static_cast<int>(std::ranges::count_if(players, [&](const AcAudioPlayer* p) {
      return p->IsPlaying() && p->Source->Clip() && p->Source->Clip()->Path().ends_with(clip);
    }));
  }

  // The game call on the screen whose name starts so, or null.
  static SceneObject* GameCall(std::string_view name) {
    for (SceneObject* call : FindComponent<AcBattleGuiGameCallManager>()->Object().Children()) {
      if (call->Name().starts_with(name)) return call;
    }
    return nullptr;
  }

  // Presses the widget, moves to each offset in turn, and leaves the finger down.
  static void Drag(std::string_view path, std::initializer_list<Vec2> offsets) {
    const Vec2 start = UiRect::Of(At(path)).ScreenRect().Center();
    InputFeed::Press(0, start);
    StepFrames();
    for (const Vec2& offset : offsets) {
      InputFeed::Move(0, start + offset);
      StepFrames();
    }
  }

  static void Release() {
    InputFeed::Release(0);
    StepFrames(2);
  }

  static int Uses(int slotNo) {
    return PlayerOf(Own()).GetCardReal(slotNo)->BattleCardSystem()->GetUseCount();
  }

  static void Afflict(int effectId, float seconds) {
    const auto debuff = MakePtr<AcBattleObjectBuffDebuff>();
    debuff->BuffOrDebuff = EBuffOrDebuff::Debuff;
    debuff->ParamLink = PlayerOf(Own()).GetSkillParamGrowth(0);
    debuff->SkillParam.skillType = effectId;
    debuff->TimerType = EBuffDebuffTimerType::Time;
    debuff->Duration = seconds;
    Own().Hero()->AddBuffDebuff(debuff);
  }
};

TEST_F(HudTest, TheStickSnapsDragsAndTurnsAHoldIntoADash) {
  auto& stick = *FindComponent<AcBattleStickInput>();
  const auto last = std::make_shared<std::pair<bool, int>>();
  stick.SetPivotTransform(SceneObject::Create("Unturned"));
  stick.SetInputCallback([last](const Vec3&, bool isDash, int step) { *last = {isDash, step}; });

  const std::pair<Vec2, int> cases[] = {
      {{0, 50}, 0}, {{-50, 0}, 32}, {{0, -50}, 64}, {{50, 0}, 96}, {{0, 10}, -1}};
  for (const auto& [drag, step] : cases) {
    Drag("DragArea", {drag});
    EXPECT_EQ(*last, std::pair(false, step));
    Release();
  }
  Drag("DragArea", {});
  StepSeconds(0.4f);
  EXPECT_EQ(*last, std::pair(true, 0));
  Release();
  EXPECT_EQ(*last, std::pair(false, -1));
}

// A long drag steers as a short one, and the stick's head stops at the full pull's reach from its
// base, the line with it, so that it stays by the thumb and off the hero that walks above it.
TEST_F(HudTest, TheStickHeadStopsAtTheFullPullsReach) {
  auto& stick = *FindComponent<AcBattleStickInput>();
  const auto last = std::make_shared<int>();
  stick.SetPivotTransform(SceneObject::Create("Unturned"));
  stick.SetInputCallback([last](const Vec3&, bool, int step) { *last = step; });
  const UiRect& head = UiRect::Of(At("StickRoot/Head"));
  const UiRect& line = UiRect::Of(At("StickRoot/Line"));
  // Screen pixels up, three units of the canvas to four pixels: within the full pull, at it and
  // well past it (the full pull is 96 units).
  const std::pair<float, float> cases[] = {{30, 40}, {72, 96}, {200, 96}};
  for (const auto& [drag, reach] : cases) {
    Drag("DragArea", {{0, drag}});
    StepFrames(2);
    EXPECT_EQ(*last, 0) << drag;
    EXPECT_NEAR(Length(head.AnchoredPosition()), reach, 0.5f) << drag;
    EXPECT_NEAR(line.Height(), reach, 0.5f) << drag;
    Release();
  }
}

class SprinterHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override {
    return {.own = {.heroId = MASTER_HERO_ID::RB00}, .enemies = {{}}};
  }

  // Holds the gesture for a second of dashing and lets go; returns how far the hero went, ahead
  // and to the right of where it faced.
  static Vec2 DashBy(const std::function<void()>& hold, const std::function<void()>& letGo) {
    const Vec3 start = Own().Position();
    const Vec3 ahead = Own().Object().Forward();
    const Vec3 right = Cross(kUp, ahead);
    hold();
    EXPECT_TRUE(StepUntil([] { return Own().Hero()->IsDashing(); }, 1));
    StepSeconds(1);
    const Vec3 moved = Own().Position() - start;
    letGo();
    StepSeconds(1);
    return {Dot(moved, ahead), Dot(moved, right)};
  }
};

// A hero whose hold is a dash runs off by the stick held still and then steered sideways, and by
// Space with D, faster than a walk and off to that side.
TEST_F(SprinterHudTest, AHeldThenSteeredStickAndSpaceWithASideKeyDashTheHero) {
  const Vec2 byStick = DashBy(
      [] {
        Drag("DragArea", {});
        StepSeconds(0.4f);
        InputFeed::Move(0, Input::PointerPosition() + Vec2(120, 0));
      },
      [] { Release(); });
  EXPECT_GT(Length(byStick), 6);
  EXPECT_GT(byStick.y, 2);
  const Vec2 byKeys = DashBy(
      [] {
        InputFeed::KeyDown(Key::Space);
        StepSeconds(0.5f);
        InputFeed::KeyDown(Key::D);
      },
      [] {
        InputFeed::KeyUp(Key::D);
        InputFeed::KeyUp(Key::Space);
      });
  EXPECT_GT(Length(byKeys), 6);
  EXPECT_GT(byKeys.y, 2);
}

// The hint under the stick says what the hero's own hold does: a sprinter's dashes, and every
// other hero's is its action, such as a warden's stand.
TEST_F(SprinterHudTest, TheStickHintSaysThatAHoldDashes) {
  EXPECT_EQ(At("Operation/DASH").GetComponent<UiText>()->Text(), "Drag to move, hold to dash");
}

class WardenHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override {
    return {.own = {.heroId = MASTER_HERO_ID::TK_JT00}, .enemies = {{}}};
  }
};

TEST_F(WardenHudTest, TheStickHintNamesTheHerosAction) {
  EXPECT_EQ(At("Operation/DASH").GetComponent<UiText>()->Text(),
            "Drag to move, hold for Stand Firm");
}

TEST_F(HudTest, ACardIsAimedPutAwayUsedAndEquipped) {
  Drag("Deck/Card1", {{0, 20}});
  EXPECT_FALSE(AcBattleGuiSkillInfoWindow::IsOpen());
  Release();
  Drag("Deck/Card1", {{0, 100}, {0, 85}});
  EXPECT_TRUE(AcBattleGuiSkillInfoWindow::IsOpen());
  EXPECT_TRUE(Shows("Area/Canvas/ImageCircle"));
  InputFeed::Move(0, Input::PointerPosition() - Vec2(0, 10));
  StepFrames();
  EXPECT_FALSE(Shows("Area/Canvas/ImageCircle"));
  Release();
  StepSeconds(1);
  EXPECT_EQ(Uses(0), 0);

  Drag("Deck/Card1", {{0, 21}});
  Release();
  EXPECT_TRUE(StepUntil([] { return Uses(0) == 1; }, 3));

  Drag("Deck/Card3", {{0, -21}});
  Release();
  EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), 2);
}

// A release after a swipe down equips the card and leaves the slot in its equip setup until the
// next press or cancel: a cancel then takes the picture back once more, unless a tap came between.
TEST_F(HudTest, AnEquippedSlotStaysSetUpUntilTheNextPressOrCancel) {
  for (const auto& [card, slotNo, tapsFirst] :
       {std::tuple("Deck/Card3", 2, false), std::tuple("Deck/Card4", 3, true)}) {
    SCOPED_TRACE(card);
    const UiRect& picture = UiRect::Of(At(fmt::format("{}/CardImage", card)));
    Drag(card, {{0, -21}});
    Release();
    EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), slotNo);
    EXPECT_FALSE(AcBattleGuiSkillInfoWindow::IsOpen());
    StepSeconds(1);
    ASSERT_EQ(picture.AnchoredPosition(), Vec2(0));
    if (tapsFirst) {
      Drag(card, {});
      Release();
    }

    AcBattleDeckCardManager::CancelCard(slotNo);
    float lowest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      StepFrames();
      lowest = std::min(lowest, picture.AnchoredPosition().y);
    }
    if (tapsFirst) {
      EXPECT_EQ(lowest, 0) << "the tap ended the equip setup";
    } else {
      EXPECT_LT(lowest, -16) << "the way back of the equip's picture plays at the cancel";
    }
    EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), slotNo);
  }
}

// While a card cools down its slot counts the tenths down over a filling underlay, and takes no
// gestures; its face comes back once the skill has played and the time is up.
TEST_F(HudTest, ACoolingCardCountsDownAndComesBack) {
  const auto card = PlayerOf(Own()).GetCardReal(0)->BattleCardSystem();
  const auto& seconds = At("Deck/Card1/Seconds").RequireComponent<UiText>();
  const auto& underlay = At("Deck/Card1/CoolDown").RequireComponent<UiImage>();
  Drag("Deck/Card1", {{0, 21}});
  Release();
  ASSERT_TRUE(StepUntil([&] { return card->IsCoolDown() && seconds.IsEnabled(); }, 5));
  StepFrames();
  const int tenths = ToInt(card->GetCoolDownTime() * 10);
  EXPECT_EQ(seconds.Text(), fmt::format("{}.{}", tenths / 10, tenths % 10));
  EXPECT_NEAR(underlay.FillAmount(), card->GetCoolDownTimeRatio(), 0.01f);
  EXPECT_FALSE(At("Deck/Card1/Up").RequireComponent<UiImage>().IsEnabled());

  Drag("Deck/Card1", {{0, 100}});
  EXPECT_FALSE(AcBattleGuiSkillInfoWindow::IsOpen()) << "a cooling card is not aimed";
  Release();

  ASSERT_TRUE(StepUntil([&] { return !card->IsCoolDown(); }, 30));
  StepFrames(2);
  EXPECT_FALSE(seconds.IsEnabled());
  EXPECT_FALSE(underlay.IsEnabled());
  EXPECT_TRUE(At("Deck/Card1/Up").RequireComponent<UiImage>().IsEnabled());
}

// It takes a full gauge and a swipe up of more than 30 pixels.
TEST_F(HudTest, TheHeroSkillNeedsAFullGauge) {
  const auto& gauge = PlayerOf(Own()).BattlePlayerSkillGauge();
  const auto fires = [](float swipe) {
    StepFrames();
    Drag("HeroButton", {{0, swipe}});
    Release();
    return StepUntil([] { return Own().Hero()->IsSpecialAttaking(); }, 0.5f);
  };
  gauge->SetCurrentValue(gauge->GaugeMax() * 0.9f);
  EXPECT_FALSE(fires(31));
  gauge->SetCurrentValue(gauge->GaugeMax());
  EXPECT_FALSE(fires(29));
  EXPECT_FALSE(AcBattleGuiSkillInfoWindow::IsOpen()) << "a short swipe lets the window go";
  EXPECT_TRUE(fires(31));
}

// The player whose camera follows the own hero sees its hero skill in the camera's own shot, and
// no banner of it; an enemy's hero skill comes as a banner on the other side.
TEST_F(HudTest, TheOwnHeroSkillShowsNoBannerAndAnEnemysDoes) {
  const auto shows = [](const char* banner) { return At(banner).FindChild("Banner")->IsActive(); };
  const auto& gauge = PlayerOf(Own()).BattlePlayerSkillGauge();
  gauge->SetCurrentValue(gauge->GaugeMax());
  StepFrames();
  Drag("HeroButton", {{0, 40}});
  Release();
  ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsSpecialAttaking(); }, 0.5f));
  StepSeconds(0.3f);
  EXPECT_FALSE(shows("Skill1"));
  EXPECT_FALSE(shows("Skill2"));
  AcBattleController::BeginSpecialAttack(&Enemy());
  StepSeconds(0.3f);
  EXPECT_FALSE(shows("Skill1"));
  EXPECT_TRUE(shows("Skill2"));
}

// A negative slot blocks all four cards, a slot past the deck none, and one slot only itself.
TEST_F(HudTest, TheDeckSwitchesBlockAllOrOneSlot) {
  EXPECT_TRUE(AcBattleDeckCardManager::IsReady());
  EXPECT_TRUE(AcBattleDeckHeroManager::IsReady());
  const auto swipeUp = [](const char* card) {
    Drag(card, {{0, 21}});
    Release();
  };
  AcBattleDeckCardManager::BlockCardSkill(true, -1);
  for (const char* card : {"Deck/Card1", "Deck/Card2", "Deck/Card3", "Deck/Card4"}) swipeUp(card);
  StepSeconds(2);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Uses(slot), 0) << slot;

  AcBattleDeckCardManager::BlockCardSkill(false, 7);
  AcBattleDeckCardManager::BlockCardSkill(false, 1);
  swipeUp("Deck/Card1");
  StepSeconds(1);
  EXPECT_EQ(Uses(0), 0);
  swipeUp("Deck/Card2");
  EXPECT_TRUE(StepUntil([] { return Uses(1) == 1; }, 3));
  EXPECT_FALSE(AcBattleDeckCardManager::SetDeck(nullptr));
}

// Slots outside the four are ignored, and a blocked equip or skill gesture leaves the card as it
// is.
TEST_F(HudTest, TheDeckIgnoresSlotsOutsideItAndABlockedEquip) {
  ASSERT_TRUE(AcBattleDeckCardManager::IsReady());
  const int equipped = PlayerOf(Own()).GetCurrentEquipCardSlotNo();
  ASSERT_NE(equipped, 2);
  AcBattleDeckCardManager::EquipCard(4);
  AcBattleDeckCardManager::ExecCard(-1);
  AcBattleDeckCardManager::ExecCard(4);
  AcBattleDeckCardManager::CancelCard(7);
  StepFrames();
  EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), equipped);

  AcBattleDeckCardManager::BlockCardEquip(true);
  Drag("Deck/Card3", {{0, -40}});
  Release();
  StepFrames();
  EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), equipped);
  AcBattleDeckCardManager::BlockCardEquip(false);
  AcBattleDeckCardManager::BlockCardSkill(true, 2);
  Drag("Deck/Card3", {{0, -40}});
  Release();
  StepFrames();
  EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), equipped)
      << "a blocked skill gesture stops the equip gesture too";
  AcBattleDeckCardManager::BlockCardSkill(false, 2);
  AcBattleDeckCardManager::EquipCard(2);
  EXPECT_EQ(PlayerOf(Own()).GetCurrentEquipCardSlotNo(), 2);
}

TEST_F(HudTest, KeysMoveAndUseCardsAtOnce) {
  const Vec3 start = Own().Position();
  InputFeed::KeyDown(Key::W);
  StepSeconds(1);
  InputFeed::KeyDown(Key::Digit1);
  InputFeed::KeyUp(Key::Digit1);
  EXPECT_TRUE(StepUntil([] { return Uses(0) == 1; }, 3));
  EXPECT_TRUE(AcBattleHudParts::IsInputStick());
  EXPECT_GT(Distance(Own().Position(), start), 1);

  InputFeed::KeyDown(Key::Shift);
  InputFeed::KeyDown(Key::Digit4);
  InputFeed::KeyUp(Key::Digit4);
  EXPECT_TRUE(StepUntil([] { return PlayerOf(Own()).GetCurrentEquipCardSlotNo() == 3; }, 1));
}

// Equipping a card by its key opens the just-hit window for the tunables' seconds; a card of
// another attribute than the one before counts a change, a card of the same one does not.
TEST_F(HudTest, AnEquippedCardOpensTheJustHitWindowAndCountsOnlyAChangeOfAttribute) {
  const int windowFrames =
      CeilToInt(TunableOf({"HR_JUSTHIT", 1}) / AcGameTimer::Game().deltaTime());
  ASSERT_GT(windowFrames, 2);
  const auto attributeOf = [](int slotNo) {
    return PlayerOf(Own()).GetCardReal(slotNo)->MdCardRecordLink()->attr_type;
  };
  const int first = PlayerOf(Own()).GetCurrentEquipCardSlotNo();
  int same = -1;
  int other = -1;
  for (int slotNo = 0; slotNo < 4; ++slotNo) {
    if (slotNo != first) (attributeOf(slotNo) == attributeOf(first) ? same : other) = slotNo;
  }
  ASSERT_GE(same, 0);
  ASSERT_GE(other, 0);
  const Key keys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
  const int changes = PlayerOf(Own()).BattlePlayerScore()->ChangeAttrCount();
  for (const auto& [slotNo, counted] : {std::pair{other, 1}, {same, 2}, {first, 2}}) {
    SCOPED_TRACE(slotNo);
    const auto& card = *PlayerOf(Own()).GetCardReal(slotNo)->BattleCardSystem();
    ASSERT_TRUE(StepUntil([&] { return !card.IsCoolDown(); }, 10));
    InputFeed::KeyDown(Key::Shift);
    InputFeed::KeyDown(keys[slotNo]);
    InputFeed::KeyUp(keys[slotNo]);
    ASSERT_TRUE(
        StepUntil([&] { return PlayerOf(Own()).GetCurrentEquipCardSlotNo() == slotNo; }, 1));
    InputFeed::KeyUp(Key::Shift);
    int open = 0;
    while (Own().Attack().IsInUnleash() && open <= windowFrames) {
      StepFrames();
      ++open;
    }
    EXPECT_EQ(open, windowFrames);
    EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->ChangeAttrCount(), changes + counted);
  }
}

// A normal hit within the just-hit window, which a card's equip opens, hits harder by the tunables'
// factor, and only such a hit. The sample swings hit at 1 and at 1.4 times the hero's attack. The
// enemy equips and swings here: the own hero's frame comes first, so the hits that it is sent wait
// for the test on its list until the next frame.
TEST_F(HudTest, ANormalHitWithinTheJustHitWindowIsAmplifiedByItsFactor) {
  const float factor = TunableOf({"HR_JUSTHIT", 2});
  const float attack = Enemy().HeroReal().TotalAttack();
  const auto amplified = [&](float by) {
    return std::set{ToInt(attack * 1 * by), ToInt(attack * 1.4f * by)};
  };
  ASSERT_NE(amplified(1), amplified(factor));
  Own().Latches().m_isAttackEnable = false;
  PlaceFacing(Own(), Enemy(), 1.5f);
  std::map<bool, std::set<int>> powers;
  for (int equip = 1; equip <= 6; ++equip) {
    AcBattleController::NotifyChangeEquipCardPlayer(&Enemy(), equip % 2);
    for (int frame = 0; frame < 45; ++frame) {
      StepFrames();
      for (const AttackParam& hit : std::exchange(Own().Hero()->GetDamageList(), {})) {
        if (hit.HasAttr(battle::ATK_ATTR::NORMAL))
          powers[hit.HasAttr(battle::ATK_ATTR::UNLEASH)].insert(hit.power);
      }
    }
  }
  ASSERT_FALSE(powers[true].empty());
  ASSERT_FALSE(powers[false].empty());
  for (const auto& [within, seen] : powers) {
    SCOPED_TRACE(within ? "within the window" : "outside it");
    const std::set<int> expected = amplified(within ? factor : 1);
    for (const int power : seen) EXPECT_TRUE(expected.contains(power)) << power;
  }
}

TEST_F(HudTest, SilenceLocksTheDeckAndAStunTakesTheFooterAway) {
  Drag("Deck/Card1", {{0, 50}});
  Afflict(MASTER_CARD_ID::SKILL_SILENT, 2);
  StepSeconds(1);
  EXPECT_NEAR(At("Lock/Time/Fill").RequireComponent<UiImage>().FillAmount(), 0.5f, 0.1f);
  EXPECT_FALSE(AcBattleGuiSkillInfoWindow::IsOpen());
  Release();
  StepSeconds(1.5f);
  EXPECT_FALSE(Shows("DeckLock/Lock"));
  EXPECT_EQ(Uses(0), 0);

  Afflict(MASTER_CARD_ID::SKILL_STAN, 1);
  StepFrames(3);
  EXPECT_TRUE(AcBattleGuiFooter::IsSlideOut());
  AcBattleGuiFooter::SlideOut(true, AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE);
  StepSeconds(2);
  EXPECT_TRUE(AcBattleGuiFooter::IsSlideOut()) << "one reason is left";
  EXPECT_TRUE(AcBattleGuiFooter::SlideIn(AcBattleGuiFooter::SLIDE_OUT_TYPE_SCENE));
}

// A stun that lands as the hero-skill drag is let go takes the bar away only while it lasts, or
// while the skill's close shot plays: the bar is back on the frame after the later of the two ends.
// A stun before the release refuses the skill and leaves the gauge full.
TEST_F(HudTest, AStunAtTheHeroSkillsReleaseHidesTheBarOnlyWhileItOrTheCloseShotLasts) {
  const auto& gauge = PlayerOf(Own()).BattlePlayerSkillGauge();
  const auto isInCloseShot = [] {
    const AcPlayerCamera* camera = AcBattleController::CameraManager()->PlayerCamera().Get();
    return camera && camera->GetCameraParam() &&
           AcPlayerCameraBase::ConvertCameraResetToMode(camera->GetCameraParam()->reset) ==
               AcPlayerCameraBase::Mode::Animation;
  };
  // Frames of the stun after the release; a negative one comes before it.
  for (const int offset : {-2, 0, 1, 20}) {
    SCOPED_TRACE(offset);
    gauge->SetCurrentValue(gauge->GaugeMax());
    StepFrames();
    Drag("HeroButton", {{0, 40}});
    if (offset < 0) {
      Afflict(MASTER_CARD_ID::SKILL_STAN, 1);
      StepFrames(-offset);
    }
    InputFeed::Release(0);
    StepFrames(std::max(offset, 0));
    if (offset >= 0) Afflict(MASTER_CARD_ID::SKILL_STAN, 1);
    bool hasBegun = false;
    int stunnedFrames = 0;
    int shotFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
      StepFrames();
      const bool isStunned = Own().Hero()->IsStanDebuff();
      const bool isInShot = isInCloseShot();
      hasBegun |= Own().Hero()->IsSpecialAttaking();
      stunnedFrames += isStunned;
      shotFrames += isInShot;
      ASSERT_EQ(AcBattleGuiFooter::IsSlideOut(), isStunned || isInShot) << "frame " << frame;
    }
    EXPECT_FALSE(AcBattleGuiFooter::IsSlideOut()) << "neither the stun nor the shot ended";
    EXPECT_GT(stunnedFrames, 0);
    EXPECT_EQ(hasBegun, offset > 0);
    EXPECT_EQ(shotFrames > 0, offset > 0);
    EXPECT_EQ(gauge->GetFillRatio(), offset > 0 ? 0.0f : 1.0f);
    StepSeconds(3);
  }
}

// The lock fades out over its last 0.3 s: still whole on the frame on which its end comes that
// near, a frame's share fainter on each frame after; a longer lock that comes during the fade makes
// it whole again.
TEST_F(HudTest, TheDeckLockFadesOutOverItsLastMoments) {
  constexpr float kFadeSeconds = 0.3f;
  const float frame = AcGameTimer::Game().deltaTime();
  // A silence of 1 s, so that the bar's fill is the time that is left.
  Afflict(MASTER_CARD_ID::SKILL_SILENT, 1);
  StepFrames();
  const auto& bar = At("Lock/Time/Fill").RequireComponent<UiImage>();
  const auto alpha = [] { return At("DeckLock/Lock").RequireComponent<UiGroup>().Alpha(); };
  ASSERT_TRUE(StepUntil([&] { return bar.FillAmount() < kFadeSeconds; }));
  EXPECT_FLOAT_EQ(alpha(), 1) << "with " << bar.FillAmount() << " s left";
  for (int faded = 1; faded <= 3; ++faded) {
    StepFrames();
    EXPECT_NEAR(alpha(), 1 - faded * frame / kFadeSeconds, 1e-4f) << "frame " << faded;
  }

  Afflict(MASTER_CARD_ID::SKILL_SILENT, 2);
  StepFrames();
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_GT(bar.FillAmount(), 0.9f) << "the longer silence";
  ASSERT_TRUE(StepUntil([] { return !Shows("DeckLock/Lock"); }, 3));
  EXPECT_FALSE(DeckControl::IsInputLocked());
}

// Each status that takes the cards away covers the deck, its bar the share of it that is left.
class DeckLockOf : public HudTest, public testing::WithParamInterface<int> {};

TEST_P(DeckLockOf, CoversTheDeckWithItsShareLeft) {
  Afflict(GetParam(), 2);
  StepSeconds(1);
  ASSERT_TRUE(Shows("DeckLock/Lock"));
  EXPECT_TRUE(DeckControl::IsInputLocked());
  EXPECT_NEAR(At("Lock/Time/Fill").RequireComponent<UiImage>().FillAmount(), 0.5f, 0.05f);
  ASSERT_TRUE(StepUntil([] { return !Shows("DeckLock/Lock"); }, 2));
  EXPECT_FALSE(DeckControl::IsInputLocked());
}

INSTANTIATE_TEST_SUITE_P(Statuses, DeckLockOf,
                         testing::Values(MASTER_CARD_ID::SKILL_SILENT,
                                         MASTER_CARD_ID::SKILL_SILENT_SUICIDE,
                                         MASTER_CARD_ID::SKILL_FREEZE,
                                         MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_ONI,
                                         MASTER_CARD_ID::SKILL_HERO_TURRET_MOVE_MYSELF,
                                         MASTER_CARD_ID::SKILL_DISABLE_ATTACK));

// Of two silences the bar follows the one with more time left, though the shorter came last, and
// the deck stays covered when the shorter is over.
TEST_F(HudTest, OfTwoSilencesTheBarFollowsTheOneWithMoreTimeLeft) {
  const auto fill = [] { return At("Lock/Time/Fill").RequireComponent<UiImage>().FillAmount(); };
  Afflict(MASTER_CARD_ID::SKILL_SILENT, 3);
  StepSeconds(0.5f);
  Afflict(MASTER_CARD_ID::SKILL_SILENT, 1);
  StepFrames();
  EXPECT_NEAR(fill(), 2.5f / 3, 0.03f);
  StepSeconds(1.2f);
  ASSERT_TRUE(Shows("DeckLock/Lock"));
  EXPECT_NEAR(fill(), 1.3f / 3, 0.03f);
}

// A lock shorter than the fade opens whole and fades from its next frame until it ends.
TEST_F(HudTest, ALockShorterThanTheFadeOpensWholeAndFadesAtOnce) {
  constexpr float kFadeSeconds = 0.3f;
  const float frame = AcGameTimer::Game().deltaTime();
  const auto alpha = [] { return At("DeckLock/Lock").RequireComponent<UiGroup>().Alpha(); };
  Afflict(MASTER_CARD_ID::SKILL_SILENT, 0.2f);
  StepFrames();
  ASSERT_TRUE(Shows("DeckLock/Lock"));
  EXPECT_FLOAT_EQ(alpha(), 1);
  StepFrames();
  EXPECT_NEAR(alpha(), 1 - frame / kFadeSeconds, 1e-4f);
  ASSERT_TRUE(StepUntil([] { return !Shows("DeckLock/Lock"); }, 1));
  // Opened again whole by the next lock.
  Afflict(MASTER_CARD_ID::SKILL_SILENT, 1);
  StepFrames();
  EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(HudTest, ACaptureReachesCounterBannerAndReport) {
  AcBattleController::GetAllLandPoint().at(0)->CaptureLand(&Ally());
  ASSERT_TRUE(StepUntil([] { return Shows("Capture1/Banner"); }, 10));
  StepFrames(5);
  EXPECT_EQ(At("Counters/Blue/Digit").RequireComponent<UiImage>().Sprite()->Name(),
            "ui_num_scoretable_01");

  const auto report = BattleFinishReport::BuildPlayerRequest();
  EXPECT_EQ(report->blueTeamLandCount, 1);
  EXPECT_EQ(report->redTeamLandCount, 0);
  EXPECT_EQ(report->card4->cardId, PlayerOf(Own()).GetCardReal(3)->Id());
  EXPECT_TRUE(report->winMember.empty());
}

class ShortBattleHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override { return {.seconds = 3, .allies = {{}}, .enemies = {{}}}; }
};

// The time-up plays the finishing sound twice over.
TEST_F(ShortBattleHudTest, TimeUpPlaysTheFinishingSoundTwice) {
  ASSERT_TRUE(StepUntil([] { return Flow().GameTimer() <= 0; }, 5));
  StepFrames();
  EXPECT_EQ(At("TimeLimit/Time").RequireComponent<UiText>().Text(), "00:00");
  EXPECT_EQ(Playing(AcAudioManager::Instance()->AudioSePlayers(), "se_game_cutin_gamefinish00"), 2);
}

class HalfMinuteHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override { return {.seconds = 32, .allies = {{}}, .enemies = {{}}}; }
};

class MinuteHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override { return {.seconds = 62, .allies = {{}}, .enemies = {{}}}; }
};

class TwoMinutesHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override {
    return {.seconds = 125, .allies = {{}}, .enemies = {{}}};
  }
};

// With more than two minutes left, the clock gives the two minutes' warning when two minutes are
// left, without a call, and shows the minutes and seconds rounded up.
TEST_F(TwoMinutesHudTest, TheTwoMinutesWarningComesAtTwoMinutesWithoutACall) {
  const auto spoken = [](std::string_view line) {
    return Playing(AcAudioManager::Instance()->AudioJinglePlayers(), line) > 0;
  };
  const auto& clock = At("TimeLimit/Time").RequireComponent<UiText>();
  ASSERT_TRUE(StepUntil([] { return Flow().GameTimer() <= 120.5f; }, 10));
  EXPECT_EQ(clock.Text(), "02:01");
  EXPECT_FALSE(spoken("battle_time_2min"));
  ASSERT_TRUE(StepUntil([&] { return spoken("battle_time_2min"); }, 1));
  EXPECT_NEAR(Flow().GameTimer(), 120, 0.1f);
  EXPECT_EQ(clock.Text(), "02:00");
  EXPECT_EQ(GameCall("GameCall1min"), nullptr);
  EXPECT_FALSE(spoken("battle_time_1min"));
}

// With a minute and a little left, the clock warns of the last minute when a minute is left, with
// its voice and its call.
TEST_F(MinuteHudTest, TheClockWarnsOfTheLastMinuteAtAMinute) {
  ASSERT_TRUE(StepUntil(
      [] {
        return Playing(AcAudioManager::Instance()->AudioJinglePlayers(), "battle_time_1min") > 0;
      },
      5));
  EXPECT_NEAR(Flow().GameTimer(), 60, 0.1f);
  EXPECT_TRUE(StepUntil([] { return GameCall("GameCall1min") != nullptr; }, 0.5f));
}

// Joined with half a minute and a little left, the clock skips the minute's warning, warns at
// thirty and at ten seconds with their calls, and then counts the last seconds down in digits.
TEST_F(HalfMinuteHudTest, TheClockWarnsOnlyOfWhatIsStillAhead) {
  const auto spoken = [](std::string_view line) {
    return Playing(AcAudioManager::Instance()->AudioJinglePlayers(), line) > 0;
  };
  const auto shows = [](std::string_view call) { return GameCall(call) != nullptr; };
  ASSERT_TRUE(StepUntil([&] { return spoken("battle_time_30sec"); }, 5));
  EXPECT_NEAR(Flow().GameTimer(), 30, 0.1f);
  EXPECT_FALSE(spoken("battle_time_1min"));
  EXPECT_TRUE(StepUntil([&] { return shows("GameCall30Sec"); }, 0.5f));
  EXPECT_FALSE(shows("GameCall1min"));

  ASSERT_TRUE(StepUntil([&] { return spoken("battle_time_10sec"); }, 25));
  EXPECT_NEAR(Flow().GameTimer(), 10, 0.1f);
  ASSERT_TRUE(StepUntil([&] { return shows("GameCallCountDdown"); }, 0.5f));
  const auto& digit =
      GameCall("GameCallCountDdown")->FindDescendant("Digit")->RequireComponent<UiText>();
  EXPECT_TRUE(StepUntil([&] { return digit.Text() == "9"; }, 1.1f));
  EXPECT_TRUE(StepUntil([&] { return digit.Text() == "1"; }, 9));
  EXPECT_GT(Flow().GameTimer(), 0);
}

class LastSecondsHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override {
    return {.seconds = 14, .allies = {{}}, .enemies = {{}, {}}};
  }
};

// A land's warning gives way to the big digits of the last seconds, which its words would be read
// through, while a land's beside them says that it is under attack. The own hero stands before
// land C, whose plate comes under the digits, and E stands aside; an enemy takes each as the digits
// count.
TEST_F(LastSecondsHudTest, ALandsWarningGivesWayToTheLastSecondsDigits) {
  const auto& lands = AcBattleController::GetAllLandPoint();
  AcStageLand& under = *lands.at(2);
  AcStageLand& aside = *lands.at(4);
  for (AcStageLand* land : {&under, &aside}) {
    land->CaptureLand(&Own());
    ASSERT_TRUE(StepUntil([&] { return land->CompleteGroupId() == 1; }, 3));
  }
  const SceneObject& eye = AcBattleController::GetPlayerCamera()->Object();
  Place(Own(), under.Position() - glm::normalize(eye.Forward() * Vec3(1, 0, 1)) * 10.0f);
  ASSERT_TRUE(StepUntil([] { return Flow().GameTimer() < 9.6f; }, 5));
  ASSERT_NE(GameCall("GameCallCountDdown"), nullptr);
  Place(Enemy(0), under.Position());
  Place(Enemy(1), aside.Position());
  ASSERT_TRUE(StepUntil([&] { return under.IsCapturingArea() && aside.IsCapturingArea(); }, 2));
  const auto warning = [](const AcStageLand& land) -> SceneObject& {
    return *Ref(At(fmt::format("BaseName(Clone){}", land.Id())).FindDescendant("Warning"));
  };
  const Rect digits =
      UiRect::Of(*Ref(GameCall("GameCallCountDdown")->FindDescendant("Ring"))).ScreenRect();
  int underTheDigits = 0;
  int readThrough = 0;
  int besideThem = 0;
  for (int frame = 0; frame < 15 && under.IsCapturingArea(); ++frame) {
    const bool isUnder = UiRect::Of(warning(under)).ScreenRect().Overlaps(digits);
    underTheDigits += isUnder;
    readThrough += isUnder && warning(under).IsActive();
    besideThem +=
        warning(aside).IsActive() && !UiRect::Of(warning(aside)).ScreenRect().Overlaps(digits);
    StepFrames();
  }
  EXPECT_GT(underTheDigits, 5) << "C's warning never came under the digits";
  EXPECT_EQ(readThrough, 0);
  EXPECT_GT(besideThem, 5);
}

// The digits show the battle's clock of the same frame, not of the one before.
TEST_F(HalfMinuteHudTest, TheClockShowsTheTimeOfItsOwnFrame) {
  const auto& clock = At("TimeLimit/Time").RequireComponent<UiText>();
  for (int frame = 0; frame < 90; ++frame) {
    StepFrames();
    const int seconds = CeilToInt(Flow().GameTimer());
    ASSERT_EQ(clock.Text(), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60))
        << "at " << Flow().GameTimer() << " s";
  }
}

// A newer call on a channel drops the older one's load; the finish call replaces what each channel
// shows, the win/lose call both channels' calls, and a reward call nothing, so that a rematch
// clears only the reward.
TEST_F(HudTest, TheCallsReplaceOnlyWhatTheirChannelsSay) {
  using Calls = AcBattleGuiGameCallManager;
  const auto names = [] {
    std::vector<std::string> all;
    for (SceneObject* child : FindComponent<Calls>()->Object().Children()) {
      all.push_back(child->Name());
    }
    return fmt::format("{}", fmt::join(all, ","));
  };
  EXPECT_TRUE(Calls::CallLast1min());
  EXPECT_TRUE(Calls::CallLast30sec());
  StepFrames(5);
  EXPECT_EQ(names(), "GameCall30Sec(Clone)");
  Calls::CallFinish();
  StepFrames(5);
  EXPECT_EQ(names(), "GameCallFinish(Clone),GameCallBattleTransitionL(Clone)");
  Calls::CallWinLose();
  StepFrames(5);
  EXPECT_EQ(names(), "GameCallWinLose(Clone)");
  Calls::CallRewardLose();
  StepFrames(5);
  EXPECT_EQ(names(), "GameCallWinLose(Clone),GameCallBattleRewardLose(Clone)");
  EXPECT_TRUE(Calls::Rematch());
  StepFrames(2);
  EXPECT_EQ(names(), "GameCallWinLose(Clone)");
}

// The win or lose banner holds its land counts on every frame that draws it, where its first
// frames showed the two boxes empty while their numbers loaded.
TEST_F(HudTest, TheWinLoseBannerShowsItsCountsFromItsFirstFrame) {
  AcBattleGuiGameCallManager::CallWinLose();
  int drawn = 0;
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames(1);
    for (const char* side : {"Blue", "Red"}) {
      const SceneObject* box = drive::FindObject(fmt::format("GameCallWinLose(Clone)/{}", side));
      if (!box || DrawnAlpha(box) == 0) continue;
      ++drawn;
      const SceneObject& number = *box->FindChild("Number");
      EXPECT_TRUE(number.GetComponent<UiImage>()->Sprite()) << side << " on frame " << frame;
    }
  }
  EXPECT_GT(drawn, 0);
}

TEST_F(HudTest, ADeathNamesKillerAndCause) {
  using battle::ATK_ATTR;
  AttackParam attack{.owner = Enemy().Hero(), .card_id = 100001};
  const std::tuple<ATK_ATTR, bool, std::string_view> cases[] = {
      {ATK_ATTR::NONE, false, "Normal attack"},
      {ATK_ATTR::NONE, true, "A hit on your weak"},
      {ATK_ATTR::DASH, true, "Dash attack"},
      {ATK_ATTR::SPECIAL | ATK_ATTR::SKILL, false, "Hero skill: "},
      {ATK_ATTR::FALL, false, "You fell"},
      {ATK_ATTR::SKILL, false, "Card: "}};
  for (const auto& [attr, isWeak, words] : cases) {
    attack.attr = attr;
    const DeathCause cause = DeathCause::Of(attack, isWeak);
    EXPECT_TRUE(cause.text.starts_with(words)) << cause.text;
    EXPECT_EQ(cause.killerId, attr == ATK_ATTR::FALL ? 0 : Enemy().UserId());
  }

  AcBattleGuiKillPlayerInfoManager::Open(attack, false);
  AcBattleGuiKillPlayerInfoManager::Open({}, false);
  // Once the killer's pictures are in.
  ASSERT_TRUE(StepUntil([] { return Shows("DeathInfo/Window"); }, 1));
  EXPECT_EQ(At("Killer/NamePlate/Name").RequireComponent<UiText>().Text(),
            PlayerOf(Enemy()).GetName());
  EXPECT_TRUE(StepUntil([] { return !Shows("DeathInfo/Window"); }, 6));
}

// The death window shows the killer's face and cards on every frame that draws it, where its first
// frame showed the tiles blank while their pictures loaded.
TEST_F(HudTest, TheDeathWindowShowsTheKillersPicturesFromItsFirstFrame) {
  AcBattleGuiKillPlayerInfoManager::Open({.owner = Enemy().Hero(), .card_id = 100001}, false);
  int drawn = 0;
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames(1);
    const SceneObject* window = SceneObject::Find("DeathInfo/Window");
    if (!window || DrawnAlpha(window) == 0) continue;
    ++drawn;
    EXPECT_TRUE(Ref(drive::FindObject("Killer/Face"))->RequireComponent<UiImage>().Sprite())
        << frame;
    for (int slot = 0; slot < 4; ++slot) {
      if (!PlayerOf(Enemy()).GetCardReal(slot)) continue;
      const SceneObject& card =
          *Ref(drive::FindObject(fmt::format("Killer/Card{}/Picture", slot + 1)));
      EXPECT_TRUE(card.RequireComponent<UiImage>().Sprite()) << "card " << slot << ", " << frame;
    }
  }
  EXPECT_GT(drawn, 20);
}

// The end of the battle closes an open window at once and leaves a closed one closed.
TEST_F(HudTest, TheDeathWindowClosesAtTheEndOfTheBattleOnlyIfOpen) {
  constexpr std::string_view kWindow = "DeathInfo/Window";
  AcBattleGuiKillPlayerInfoManager::EndBattle();
  StepFrames();
  EXPECT_FALSE(Shows(kWindow));
  AcBattleGuiKillPlayerInfoManager::Open({.owner = Enemy().Hero()}, false);
  StepSeconds(1);
  ASSERT_TRUE(Shows(kWindow));
  AcBattleGuiKillPlayerInfoManager::EndBattle();
  EXPECT_TRUE(StepUntil([&] { return !Shows(kWindow); }, 0.5f));
}

// The texts of the causes are named by the keys whose hashes the server's tables use.
TEST(DeathCauseTexts, KeysHashToTheirIds) {
  const std::pair<std::string_view, uint32_t> texts[] = {
      {"TX_BATTLE_UI_DEATH_UNKNOWN", 155096768},
      {"TX_BATTLE_UI_DEATH_SUSPEND_PENALTY", 2431329244},
      {"TX_BATTLE_UI_DEATH_HERO_SPECIAL", 2685923454},
      {"TX_BATTLE_UI_DEATH_HERO_PASSIVE_TEMPLATE", 1740822637},
      {"TX_BATTLE_UI_DEATH_DASH_ATTACK", 2547766059},
      {"TX_BATTLE_UI_DEATH_WEAK_ATTACK", 1087280261},
      {"TX_BATTLE_UI_DEATH_NORMAL_ATTACK", 986137270},
      {"TX_BATTLE_UI_DEATH_HERO_ACTION_TEMPLATE", 3741910856},
      {"TX_BATTLE_UI_DEATH_JNCARD_JN", 2546218021},
      {"TX_BATTLE_UI_DEATH_JNCARD_13", 2546217219},
      {"TX_BATTLE_UI_DEATH_CARD_SKILL", 4146343404},
      {"TX_BATTLE_UI_DEATH_FALL_HELL", 4023989911},
      {"TX_BATTLE_UI_DEATH_TITAN_BODY", 3873081023},
      {"TX_BATTLE_UI_DEATH_TITAN_STAMP", 4117240358},
      {"TX_HERO_ACTION0001", 2815588577},
      {"TX_HERO_P_SKILL0001", 3223643161}};
  for (const auto& [key, id] : texts) EXPECT_EQ(TextHash(key), static_cast<TextId>(id)) << key;
}

// The fallen hero's banner carries the suspension mark only for a death by that penalty.
class CrowdHudTest : public HudTest {
 protected:
  OfflineBattle Battle() const override { return {.allies = {{}}, .enemies = {{}, {}, {}}}; }
};

// The own hero among three enemies, with the stars of its rises.
class LevelStarsTest : public CrowdHudTest {
 protected:
  static bool StarsShow() { return Shows("LevelUp/Stars"); }

  // Once the stars of the last rise have gone, the own hero kills this enemy.
  static void Kill(int enemy) {
    ASSERT_TRUE(StepUntil([] { return !StarsShow(); }, 5));
    PlaceFacing(Own(), Enemy(enemy), 8);
    Enemy(enemy).Hero()->SendAttack({.owner = Own().Hero(),
                                     .sender = Own().Hero(),
                                     .power = 1'000'000,
                                     .attr = battle::ATK_ATTR::NORMAL});
    const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
    const int kills = score.KillCount();
    ASSERT_TRUE(StepUntil([&] { return score.KillCount() > kills; }, 3));
  }

  // The numbers of the stars lit, from 1.
  static std::set<int> LitStars() {
    std::set<int> lit;
    for (int star = 1; star <= 10; ++star) {
      const SceneObject* light = At("LevelUp").FindDescendant(fmt::format("Lit{}", star));
      if (light && light->LocalScale().x > 0.5f) lit.insert(star);
    }
    return lit;
  }
};

// A kill raises the level of every hero of the killer's team, and the stars show each rise of the
// own hero's: to the top level, and past it once, as a hero at the top may still rise; after that
// the level stays and no star shows.
TEST_F(LevelStarsTest, TheStarsShowTheRiseToTheTopAndTheOnePastIt) {
  const int top = ToInt(TunableOf({"BT_LV_MAX", 1}));
  AcBattlePlayer& own = PlayerOf(Own());
  own.AddLevel(top - 1 - own.GetHeroLevel());
  ASSERT_EQ(own.GetHeroLevel(), top - 1);
  for (const auto& [enemy, level, shown] :
       {std::tuple{0, top, true}, {1, top + 1, true}, {2, top + 1, false}}) {
    SCOPED_TRACE(enemy);
    ASSERT_NO_FATAL_FAILURE(Kill(enemy));
    EXPECT_EQ(own.GetHeroLevel(), level);
    EXPECT_EQ(StepUntil(StarsShow, 1), shown);
  }
}

// The rise to level L lights star L - 1: the first star is level 2's, as a hero starts at 1.
TEST_F(LevelStarsTest, TheRiseToALevelLightsTheStarBeforeIt) {
  AcBattlePlayer& own = PlayerOf(Own());
  ASSERT_EQ(own.GetHeroLevel(), 1);
  for (const int level : {2, 3, 4}) {
    SCOPED_TRACE(level);
    const std::set<int> before = LitStars();
    ASSERT_NO_FATAL_FAILURE(Kill(level - 2));
    ASSERT_EQ(own.GetHeroLevel(), level);
    ASSERT_TRUE(StepUntil(StarsShow, 1));
    StepSeconds(1);
    std::set<int> lit;
    std::ranges::set_difference(LitStars(), before, std::inserter(lit, lit.end()));
    EXPECT_EQ(lit, std::set{level - 1});
  }
}

// Deaths on one side queue on that side's banner, each shown for at least a second; the other
// side's banner shows its own at once.
TEST_F(CrowdHudTest, DeathsOnOneSideFollowEachOtherASecondApart) {
  const auto& theirs = At("Death2").FindDescendant("Name")->RequireComponent<UiText>();
  const auto& ours = At("Death1").FindDescendant("Name")->RequireComponent<UiText>();
  std::vector<std::string> fallen;
  for (int i = 0; i < 3; ++i) {
    fallen.push_back(PlayerOf(Enemy(i)).GetName());
    AcBattleGuiCutInDeathManager::Play(
        AcBattlePlayerManager::GetBattlePlayerByUserId(Enemy(i).UserId()));
  }
  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  AcBattleGuiCutInDeathManager::Play(own);
  StepFrames();
  EXPECT_EQ(ours.Text(), own->GetName());

  std::vector<std::string> shown{theirs.Text()};
  std::vector<int> startFrames{0};
  for (int frame = 1; frame < 100; ++frame) {
    StepFrames();
    if (theirs.Text() == shown.back()) continue;
    shown.push_back(theirs.Text());
    startFrames.push_back(frame);
  }
  EXPECT_EQ(shown, fallen);
  for (size_t i = 1; i < startFrames.size(); ++i) {
    EXPECT_GE(startFrames[i] - startFrames[i - 1], 30) << i;
    EXPECT_LE(startFrames[i] - startFrames[i - 1], 32) << i;
  }
}

// Hero actions and abilities are named by their skill id: every tenth id from 7000 and 6000 has
// its own name, and the later forms of an action share the name of its first. The killer's card
// ratios show one decimal, and the rival mark needs a lead beyond the tunable.
TEST_F(HudTest, ADeathByAnActionOrAbilityNamesIt) {
  using battle::ATK_ATTR;
  const std::tuple<ATK_ATTR, int, std::string_view> cases[] = {
      {ATK_ATTR::HERO_ACTION, 7000, "Hero action: Wide Swing"},
      {ATK_ATTR::HERO_ACTION, 7410, "Hero action: Cable Dive"},
      {ATK_ATTR::HERO_ACTION, 7411, "Hero action: Cable Dive"},
      {ATK_ATTR::HERO_ACTION, 7412, "Hero action: Cable Dive"},
      {ATK_ATTR::HERO_ACTION, 7005, "You were defeated."},
      {ATK_ATTR::HERO_ACTION, 7500, "You were defeated."},
      {ATK_ATTR::NONE, 6000, "Ability: Road Sense"},
      {ATK_ATTR::DASH, 6000, "Ability: Road Sense"},
      {ATK_ATTR::NONE, 7000, "Normal attack"},
      {ATK_ATTR::SUSPEND_PENALTY, 0, "You were away for too long."}};
  for (const auto& [attr, skillId, words] : cases) {
    AttackParam attack{.owner = Enemy().Hero()};
    attack.attr = attr;
    if (skillId) attack.SetSkillRecordId(skillId);
    EXPECT_TRUE(DeathCause::Of(attack, false).text.starts_with(words))
        << skillId << ": " << DeathCause::Of(attack, false).text;
  }
  AttackParam giant{.owner = Enemy().Hero()};
  giant.attr2 = battle::ATK_ATTR_2::TITANBODY;
  EXPECT_EQ(DeathCause::Of(giant, false).killerId, 0);
  EXPECT_EQ(DeathCause::Of(giant, false).text, "The giant ran you over.");

  AcMasterDataCardRecord card;
  for (const auto& [ratio, text] : {std::pair{2.0f, "x 2.0"}, {0.5f, "x 0.5"}, {1.25f, "x 1.3"}}) {
    card.at_attr_min = ratio;
    EXPECT_EQ(HudHelpers::AttributeRatioText(card), text);
  }
  SetTunable("BATTLE_RIVAL_CARD_LV", {10});
  EXPECT_FALSE(HudHelpers::IsRivalLead(10));
  EXPECT_TRUE(HudHelpers::IsRivalLead(11));
}

TEST_F(HudTest, ADeathBannerMarksOnlyASuspensionPenalty) {
  constexpr std::array kBanners{"Death1/Banner", "Death2/Banner"};
  // Says whether the banner that the death brings is marked.
  const auto isMarked = [&](const std::function<void()>& kill) {
    for (const char* cutIn : {"Death1", "Death2"}) At(cutIn).FindChild("Banner")->SetActive(false);
    kill();
    EXPECT_TRUE(StepUntil([] { return Own().IsDead(); }, 2));
    StepFrames(2);
    bool hasPlayed = false;
    bool hasMark = false;
    for (const std::string_view banner : kBanners) {
      if (!Shows(banner)) continue;
      hasPlayed = true;
      hasMark = hasMark || Shows(fmt::format("{}/More/Suspended", banner));
    }
    EXPECT_TRUE(hasPlayed);
    EXPECT_TRUE(StepUntil([] { return !Own().IsDead(); }, 20));
    StepSeconds(4);
    return hasMark;
  };
  const auto penalty = [] {
    AttackParam attack{.owner = Own().Hero(), .sender = Own().Hero()};
    attack.power = Own().Hero()->MaxHp() * 10;
    attack.attr = battle::ATK_ATTR::SUSPEND_PENALTY;
    AcBattleController::NotifyAttack(Own(), Own().Hero(), attack);
  };
  const auto fall = [] {
    Own().Warp(kUp * (AcBattleParam::Instance()->RESTRICTED_PARAM.y - 1), true);
  };
  EXPECT_TRUE(isMarked(penalty));
  EXPECT_FALSE(isMarked(fall)) << "the mark is the last death's";
}

TEST_F(HudTest, TheTutorialFindsItsTargets) {
  EXPECT_TRUE(Shows("UIRoot/CanvasVarnex/Stick/DragArea/ImageRange"));
  EXPECT_TRUE(At("UIRoot/PlayerNameRoot").FindChild("BaseName(Clone)11/BaseNameRoot"));
  EXPECT_TRUE(Shows(fmt::format(
      "UIRoot/PlayerNameRoot/PlayerName(Clone){}/PlayerNameRoot00/imgHpWindow/TextLevel01",
      Own().UserId())));
  PlaceFacing(Own(), Enemy(), 8);
  StepSeconds(1);
  EXPECT_TRUE(Shows("3dRoot/ShadowRoot/Canvas/ImageAttack"));
}

// Blue starts at -x, so its overhead view has the red base at the top of the screen.
TEST_F(HudTest, HoldingTheEyeButtonLooksDownOnTheStage) {
  const AcCameraManager& director = *AcBattleController::CameraManager();
  Drag("Buttons/Overhead", {});
  StepSeconds(1.5f);
  EXPECT_FALSE(director.PlayerOwner());
  EXPECT_GT(Dot(director.CameraUpVector(), Vec3(1, 0, 0)), 0.9f);
  EXPECT_GT(director.CameraPosition().y, 20);
  Release();
  StepSeconds(4);
  EXPECT_EQ(director.PlayerOwner(), &Own().Object());
}

// The eye button looks down once held for more than half a second, and a shorter hold changes no
// camera.
TEST_F(HudTest, TheEyeButtonLooksDownOnlyOnceHeldPastHalfASecond) {
  const AcCameraManager& director = *AcBattleController::CameraManager();
  Drag("Buttons/Overhead", {});
  StepSeconds(0.5f - 2 * Time::kFrameSeconds);
  EXPECT_EQ(director.PlayerOwner(), &Own().Object()) << "looked down before half a second";
  StepFrames(3);
  EXPECT_FALSE(director.PlayerOwner()) << "still the player camera past half a second";
  Release();
  StepSeconds(4);
  EXPECT_EQ(director.PlayerOwner(), &Own().Object());

  Drag("Buttons/Overhead", {});
  StepSeconds(0.4f);
  Release();
  StepSeconds(1);
  EXPECT_EQ(director.PlayerOwner(), &Own().Object());
}

// The hint animates in when it changes, not when the same hint is asked for again.
TEST_F(HudTest, TheStickHintAnimatesInOnlyWhenItChanges) {
  FindComponent<AcBattleStickInput>()->SetEnabled(false);
  auto& hint = At("Operation").RequireComponent<AcBattleVarnexOperation>();
  const Tween& appear = *At("Operation").GetComponent<Tween>();
  hint.HideText();
  EXPECT_FALSE(Shows("Operation"));
  hint.ShowInputDashText();
  StepSeconds(0.5f);
  EXPECT_EQ(appear.Factor(), 1);
  hint.ShowInputDashText();
  EXPECT_EQ(appear.Factor(), 1);
  EXPECT_TRUE(Shows("Operation/DASH"));
  EXPECT_FALSE(Shows("Operation/CAPTURE"));
  hint.ShowInputCaptureText();
  EXPECT_EQ(appear.Factor(), 0);
  EXPECT_TRUE(Shows("Operation/CAPTURE"));
  EXPECT_FALSE(Shows("Operation/DASH"));
  StepSeconds(0.5f);
  hint.HideText();
  hint.ShowInputCaptureText();
  EXPECT_EQ(appear.Factor(), 0) << "a hidden hint animates in again";
}

// Each press turns the heading by the battle's step; the hero no longer steers it afterwards.
TEST_F(HudTest, TheTurnButtonsTurnTheCameraByTheirStep) {
  const AcPlayerCamera& camera = *AcBattleController::CameraManager()->PlayerCamera();
  const Vec3 before = camera.GetTargetRotation() * kForward;
  const auto turnedBy = [&] {
    return SignedAngle(before, camera.GetTargetRotation() * kForward, kUp);
  };
  const float step = AcBattleParam::Instance()->VARNEX_BUTTON_ROTATE;
  Drag("Buttons/Turn/Right", {});
  Release();
  StepSeconds(1);
  EXPECT_NEAR(turnedBy(), step, 0.1f);
  for (int i = 0; i < 2; ++i) {
    Drag("Buttons/Turn/Left", {});
    Release();
  }
  StepSeconds(1);
  EXPECT_NEAR(turnedBy(), -step, 0.1f);
}

// The ring of the hero's reach lies where its attack reaches, ahead of the hero by the reach's
// offset, whichever way the turn buttons have turned the camera, also once the hero walks on.
TEST_F(HudTest, TheReachRingStaysAheadOfTheHeroWhenTheCameraTurns) {
  const auto* found = dynamic_cast<const AcBattleHeroTargetUI*>(Own().TargetUI().Get());
  ASSERT_TRUE(found);
  const AcBattleHeroTargetUI& marker = *found;
  const SceneObject& ring = *Ref(marker.Object().FindDescendant("ImageAttack"));
  const auto expectAhead = [&](std::string_view when) {
    const SceneObject& hero = Own().Object();
    const Vec3 ahead = hero.Position() + hero.Forward() * marker.SearchRangeAreaUIOffset();
    EXPECT_LT(Length(WithY(ring.Position() - ahead, 0)), 0.05f) << when;
  };
  ASSERT_GT(marker.SearchRangeAreaUIOffset(), 0.5f);
  expectAhead("at the start");
  for (const char* button : {"Buttons/Turn/Right", "Buttons/Turn/Right", "Buttons/Turn/Left"}) {
    Drag(button, {});
    Release();
    StepSeconds(1);
    expectAhead(button);
  }
  Drag("DragArea", {Vec2(0, 60), Vec2(60, 120)});
  StepSeconds(1);
  Release();
  StepSeconds(1);
  expectAhead("after a walk");
}

// The open screen between the HUD's controls turns the camera; the stick keeps its own drags.
TEST_F(HudTest, ADragBesideTheControlsTurnsTheCameraAndAFlickTurnsItRound) {
  const AcPlayerCamera& camera = *AcBattleController::CameraManager()->PlayerCamera();
  const auto heading = [&] { return camera.GetTargetRotation() * kForward; };
  const Vec2 open = Screen::Size() * Vec2(0.5f, 0.7f);
  const auto swipe = [&](Vec2 from, Vec2 by, int frames) {
    InputFeed::Press(0, from);
    StepFrames();
    for (int i = 1; i <= frames; ++i) {
      InputFeed::Move(0, from + by * (float(i) / float(frames)));
      StepFrames();
    }
    Release();
    StepSeconds(1);
  };

  Vec3 before = heading();
  swipe(open, Vec2(Screen::Size().x * 0.4f, 0), 20);
  EXPECT_GT(std::abs(SignedAngle(before, heading(), kUp)), 10) << "a slow drag turns";

  before = heading();
  swipe(open, Vec2(0, -Screen::Size().y * 0.15f), 3);
  EXPECT_NEAR(std::abs(SignedAngle(before, heading(), kUp)), 180, 20) << "a flick down turns round";

  // A quick flick reaches the game within one frame: press, moves and lift together.
  before = heading();
  InputFeed::Press(0, open);
  InputFeed::Move(0, open + Vec2(0, -Screen::Size().y * 0.05f));
  InputFeed::Move(0, open + Vec2(0, -Screen::Size().y * 0.1f));
  InputFeed::Release(0);
  StepSeconds(1);
  EXPECT_NEAR(std::abs(SignedAngle(before, heading(), kUp)), 180, 20) << "a flick in one frame";

  const Vec3 place = Own().Object().Position();
  swipe(UiRect::Of(At("DragArea")).ScreenRect().Center(), Vec2(Screen::Size().x * 0.2f, 0), 20);
  EXPECT_GT(Length(Own().Object().Position() - place), 1) << "the stick still moves the hero";
}

// Escape is the back key: it opens the gear's menu and closes it again, but not while the
// gear is out of reach.
TEST_F(HudTest, TheBackKeyOpensAndClosesTheGearsMenu) {
  const auto escape = [] {
    InputFeed::KeyDown(Key::Escape);
    StepFrames();
    InputFeed::KeyUp(Key::Escape);
    StepSeconds(0.5f);
  };
  escape();
  EXPECT_TRUE(AcConfigMenueWindow::IsOpen());
  escape();
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
  At("Buttons/Menu").SetActive(false);
  escape();
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen()) << "a hidden gear is not pressed";
}

// The phrase buttons leave with the rest of the HUD when the battle ends, off the calls and
// results.
TEST_F(HudTest, ThePhraseButtonsLeaveWhenTheBattleEnds) {
  EXPECT_TRUE(Shows("Right/Tabs/Tab1/Window/Button"));
  for (const auto& land : AcBattleController::GetAllLandPoint()) {
    land->SetGroupId(AcBattleController::GetLocalPlayerGroupId());
  }
  ASSERT_TRUE(StepUntil([] { return Flow().IsGameEnded(); }));
  StepSeconds(1);
  EXPECT_FALSE(Shows("Right/Tabs/Tab1/Window/Button"));
}

// A gain flies out as a popup of the points, and then the counter counts up to the new score in
// yellow over half a second, ending white; the counter shows the last six digits.
TEST_F(HudTest, TheScoreCounterShowsTheGainThenCountsUpInYellow) {
  SetTunable("BT_SCORE_PARAM", {100, 0, 0, 0, 0, 0});
  const auto& counter = At("Score/Points").RequireComponent<UiText>();
  AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  score.AddCaptureCount(12 - score.CaptureCount());
  ASSERT_TRUE(StepUntil([&] { return counter.Text() == "001200"; }, 5));
  StepFrames(2);
  score.AddCaptureCount(3);
  StepFrames(2);
  const auto popups = FindComponents<UiText>(Inactive::Include);
  const bool popupSaysGain = std::ranges::any_of(popups, [](const UiText* text) {
    return text->Object().IsActive() && text->Text() == "300";
  });
  EXPECT_TRUE(popupSaysGain);
  ASSERT_TRUE(StepUntil([&] { return counter.GetColor() == kYellow; }, 5));
  int frames = 0;
  for (; counter.Text() != "001500" && frames < 60; ++frames) {
    EXPECT_EQ(counter.GetColor(), kYellow);
    StepFrames();
  }
  EXPECT_NEAR(frames, 15, 1) << "half a second";
  EXPECT_EQ(counter.GetColor(), kWhite);

  SetTunable("BT_SCORE_PARAM", {1, 0, 0, 0, 0, 0});
  score.AddCaptureCount(1234567 - score.CaptureCount());
  EXPECT_TRUE(StepUntil([&] { return counter.Text() == "234567"; }, 5));
}

// The marker of the enemy that hit the own hero flashes, turned towards it on the screen.
TEST_F(HudTest, AHitFlashesTheMarkerThatPointsAtItsEnemy) {
  const Camera& camera = *App::MainCamera();
  const auto markers = FindComponents<AcBattleGuiDamageDirection>(Inactive::Include);
  const auto found = std::ranges::find_if(
      markers, [](const AcBattleGuiDamageDirection* m) { return m->IsTarget(Enemy().UserId()); });
  ASSERT_NE(found, markers.end());
  SceneObject& marker = (*found)->Object();
  const auto heading = [&] { return marker.LocalEulerAngles().z; };
  const auto flashes = [&] { return marker.FindChild("Mark")->IsActive(); };
  EXPECT_FALSE(flashes());
  for (const auto& [side, angle] : {std::pair{1.0f, -90.0f}, {-1.0f, 90.0f}}) {
    Place(Enemy(), Own().Position() + camera.Object().Right() * (6 * side));
    StepFrames();
    AcBattleGuiDamageDirectionManager::EmitDamage(Enemy().UserId());
    EXPECT_TRUE(flashes());
    EXPECT_NEAR(MathEx::ClampAngleDelta(heading() - angle), 0, 8) << side;
  }
  AcBattleGuiDamageDirectionManager::EmitDamage(Own().UserId());
  EXPECT_TRUE(StepUntil([&] { return !flashes(); }, 2));
  AcBattleGuiDamageDirectionManager::EmitDamage(Own().UserId());
  StepFrames();
  EXPECT_FALSE(flashes()) << "the own hero has no marker";
}

// A number shows at most 99999, and a heal says it is one even on a weak hit; six at once grow the
// pool of five.
TEST_F(HudTest, ADamageNumberIsCappedAndAHealIsLabelledSo) {
  const auto shown = [] {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      const auto words = number->Object().GetComponentsInChildren<UiText>();
      texts.emplace_back(words.at(0)->Text(), words.size() > 1 ? words.at(1)->Text() : "");
    }
    return texts;
  };
  ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&Enemy().Object(), 123456, 10, 0, true,
                                                         false, true, true, false, kZero));
  StepFrames();
  EXPECT_EQ(shown(), (std::vector<std::pair<std::string, std::string>>{{"99999", "HEAL"}}));
  for (int i = 0; i < 5; ++i) {
    AcBattleGuiPlayerDamageManager::EmitDamage(&Enemy().Object(), 7, 1, 1, false, false, true,
                                               false, false, kZero);
  }
  StepFrames();
  EXPECT_EQ(shown().size(), 6u);
  EXPECT_EQ(FindComponents<AcBattleGuiPlayerDamage>(Inactive::Include).size(), 6u);
}

// A number's size is that of the highest step of the hit-stop ratios that the hit's power over the
// hero's attack reaches; the first step holds whatever falls short of the second. The sample's
// steps are 0, 0.5, 1, 1.5, 2 and 3 of the attack.
TEST_F(HudTest, ADamageNumbersSizeFollowsTheHitsShareOfTheAttack) {
  ASSERT_FLOAT_EQ(TunableOf({"HR_HITSTOP_RATIO", 2}), 0.5f);
  ASSERT_FLOAT_EQ(TunableOf({"HR_HITSTOP_RATIO", 4}), 1.5f);
  ASSERT_FLOAT_EQ(TunableOf({"HR_HITSTOP_RATIO", 6}), 3);
  const struct {
    float power;
    float attack;
    int step;
  } hits[] = {{20, 100, 1}, {50, 100, 2}, {100, 100, 3}, {149, 100, 3}, {300, 100, 6}, {100, 0, 3}};
  for (const auto& [power, attack, step] : hits) {
    SCOPED_TRACE(testing::Message() << power << " of " << attack);
    ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(
        &Enemy().Object(), 10, power, attack, false, false, true, false, false, kZero));
    StepSeconds(0.3f);
    const auto numbers = FindComponents<AcBattleGuiPlayerDamage>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_FLOAT_EQ(numbers[0]->Object().FindChild("Contents")->LocalScale().x,
                    TunableOf({"HR_HITUI_SCALE", step}));
    StepSeconds(1);
  }
}

// A number with no plate on its way leaves from up to 30 canvas units either way of its place, and
// up to 10 units from the camera the whole of that; farther off the start comes nearer in
// 10 / distance, down to half, while the drift itself keeps its length.
TEST_F(HudTest, ADamageNumberStartsWithinItsRangeShrunkWithDistance) {
  AcBattleGuiPlayerNameManager::Hide();
  StepFrames();
  // Seen to the left of the own hero, whose body the numbers keep off.
  const Ray ahead =
      App::MainCamera()->ScreenPointToRay(Vec2(Screen::Size().x * 0.25f, Screen::Size().y * 0.55f));
  SceneObject& target = SceneObject::Create("Target");
  for (const auto& [distance, reach] : {std::pair{9.9f, 30.0f}, {15.0f, 20.0f}, {40.0f, 15.0f}}) {
    SCOPED_TRACE(testing::Message() << distance << " units off");
    target.SetPosition(ahead.PointAt(distance) + kDown * 0.8f);
    Vec2 farthest(0);
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&target, 10, 1, 1, false, false, true,
                                                             false, false, kZero));
      StepFrames();
      for (const auto* number : FindComponents<AcBattleGuiPlayerDamage>()) {
        const auto* drift =
            number->Object().FindChild("Contents")->GetComponent<AnchoredPositionTween>();
        EXPECT_LE(std::abs(drift->from.x), reach + 0.01f);
        EXPECT_LE(std::abs(drift->from.y), reach + 0.01f);
        EXPECT_LT(glm::distance(drift->to - drift->from, Vec2(40, 120)), 1e-3f);
        farthest = glm::max(farthest, glm::abs(drift->from));
      }
      StepSeconds(1);
    }
    EXPECT_GT(farthest.x, reach * 0.8f);
    EXPECT_GT(farthest.y, reach * 0.8f);
  }
}

// Numbers that come close together on one hero, as a hit and a heal do, each stay readable: none
// of their digits or labels lies on another's, from the first frame to the last, whether they come
// in one frame or a moment apart.
TEST_F(HudTest, NumbersThatComeTogetherOnAHeroLieApart) {
  const auto meetings = [] {
    std::vector<std::vector<Rect>> drawn;
    for (const auto* number : FindComponents<AcBattleGuiPlayerDamage>()) {
      std::vector<Rect> parts;
      for (const UiText* words : number->Object().GetComponentsInChildren<UiText>()) {
        if (!words->Text().empty() && words->Text() != " ")
          parts.push_back(UiRect::Of(words->Object()).ScreenRect());
      }
      drawn.push_back(parts);
    }
    int count = 0;
    for (size_t a = 0; a < drawn.size(); ++a) {
      for (size_t b = a + 1; b < drawn.size(); ++b) {
        for (const Rect& one : drawn[a]) {
          for (const Rect& other : drawn[b]) count += LayoutChecks::Meet(one, other);
        }
      }
    }
    return count;
  };
  const auto emit = [](int amount, bool isHeal) {
    ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&Own().Object(), amount, 1, 1, false,
                                                           true, true, isHeal, false, kZero));
  };
  for (const float apart : {0.0f, 0.15f, 0.4f}) {
    SCOPED_TRACE(testing::Message() << apart << " s apart");
    emit(317, false);
    StepSeconds(apart);
    emit(2479, true);
    emit(58, false);
    int frames = 0;
    int met = 0;
    while (!FindComponents<AcBattleGuiPlayerDamage>().empty()) {
      StepFrames();
      met += meetings();
      ++frames;
      if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && frames == 12 && apart == 0)
        drive::Execute(fmt::format("shot {}/numbers_together.png", folder));
    }
    EXPECT_GT(frames, 20);
    EXPECT_EQ(met, 0);
  }
}

// A buff that raises the own attack shows the raised value with the up arrow; when it ends, the
// hero's own value shows again with neither arrow.
TEST_F(HudTest, TheStatusShowsABuffedAttackWithItsArrowUntilTheBuffEnds) {
  const auto& attack = At("Status/Attack/Value").RequireComponent<UiText>();
  const int own = ToInt(PlayerOf(Own()).BattleHeroReal()->TotalAttack());
  ASSERT_TRUE(StepUntil([&] { return attack.Text() == std::to_string(own); }, 2));
  const BuffDebuffPtr buff = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
      0, PlayerOf(Own()).GetSkillParamGrowth(0), {MASTER_CARD_ID::SKILL_UP_ATTACK, 2, 1.2f},
      Own().UserId(), EBuffDebuffArea::Personal, 0, nullptr, 0, ESkillSourceType::Special, Own());
  ASSERT_TRUE(buff);
  Own().Hero()->AddBuffDebuff(buff);
  StepFrames(2);
  EXPECT_GT(std::stoi(attack.Text()), own);
  EXPECT_TRUE(Shows("Status/Attack/Up"));
  EXPECT_FALSE(Shows("Status/Attack/Down"));
  ASSERT_TRUE(StepUntil([&] { return attack.Text() == std::to_string(own); }, 5));
  EXPECT_FALSE(Shows("Status/Attack/Up"));
  EXPECT_FALSE(Shows("Status/Attack/Down"));
}

// Each popup leaves from near the counter, however many came before it.
TEST_F(HudTest, ScorePopupsStartNearTheCounterEveryTime) {
  constexpr float kRange = 30;
  std::vector<Vec2> starts;
  for (int i = 0; i < 16; ++i) {
    PlayerOf(Own()).BattlePlayerScore()->AddKillCount(1);
    StepSeconds(3);
    for (const AnchoredPositionTween* flight :
         FindComponents<AnchoredPositionTween>(Inactive::Include)) {
      if (flight->Object().Name() == "Points") starts.push_back(flight->from);
    }
  }
  ASSERT_GE(starts.size(), 16u);
  const auto [left, right] = std::ranges::minmax(starts, {}, [](Vec2 v) { return v.x; });
  const auto [low, high] = std::ranges::minmax(starts, {}, [](Vec2 v) { return v.y; });
  EXPECT_LE(right.x - left.x, 2 * kRange);
  EXPECT_LE(high.y - low.y, 2 * kRange);
  EXPECT_GT(right.x - left.x, 0) << "the offsets are random";
}

// A hit on the own hero jitters the picture for a moment of real time, also when a lesson holds
// the battle right after it.
TEST_F(HudTest, TheHitJitterFadesWhileTheGameStandsStill) {
  const GlitchEffect* glitch = AcCameraEffectManager::Glitch();
  ASSERT_NE(glitch, nullptr);
  ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&Own().Object(), 120, 1, 1, false, true,
                                                         true, false, false, Vec3(0)));
  StepFrames();
  ASSERT_TRUE(glitch->IsEnabled());
  AcGameTimer::StopTime();
  StepFrames();
  EXPECT_TRUE(glitch->IsEnabled());
  StepSeconds(1);
  const bool isStillJittering = glitch->IsEnabled();
  AcGameTimer::ResumeTime();
  EXPECT_FALSE(isStillJittering) << "jitter left at " << glitch->scanLineJitter;
}

// Only a hit on the own hero, seen by its player at quality 3 or more, jitters the picture; it
// starts at 0.6 and loses that much each second of real time, so it is gone 0.6 s after the hit.
TEST_F(HudTest, TheHitJitterStartsAtItsStrengthAndFadesOverItsTime) {
  const GlitchEffect* glitch = AcCameraEffectManager::Glitch();
  ASSERT_NE(glitch, nullptr);
  AcGameStatus& status = *AcGameStatus::Instance();
  const AcGameStatus::EBattleMode mode = status.battleMode;
  const int quality = AcConfigParam::QualityLevel();
  struct Case {
    const char* hit;
    bool isOwner = true;
    bool isHeal = false;
    int quality = 3;
    bool isWatched = false;
    bool jitters = false;
  };
  for (const Case& each : {Case{.hit = "on the own hero", .jitters = true},
                           Case{.hit = "on another hero", .isOwner = false},
                           Case{.hit = "healing the own hero", .isHeal = true},
                           Case{.hit = "at quality 2", .quality = 2},
                           Case{.hit = "in a watched battle", .isWatched = true}}) {
    SCOPED_TRACE(each.hit);
    AcConfigParam::SetQualityLevel(each.quality);
    status.battleMode = each.isWatched ? AcGameStatus::EBattleMode::Spectate : mode;
    ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(
        &Own().Object(), 120, 1, 1, false, each.isOwner, true, each.isHeal, false, Vec3(0)));
    const bool jitters = glitch->IsEnabled();
    const float strength = glitch->scanLineJitter;
    StepFrames(9);  // 0.3 s
    const float halfWay = glitch->scanLineJitter;
    const bool isOnHalfWay = glitch->IsEnabled();
    StepFrames(8);  // 0.567 s
    const bool isOnNearTheEnd = glitch->IsEnabled();
    StepFrames(2);  // 0.633 s
    const bool isOnAfterTheEnd = glitch->IsEnabled();
    status.battleMode = mode;
    AcConfigParam::SetQualityLevel(quality);
    EXPECT_EQ(jitters, each.jitters);
    if (!each.jitters) continue;
    EXPECT_FLOAT_EQ(strength, 0.6f);
    EXPECT_TRUE(isOnHalfWay);
    EXPECT_NEAR(halfWay, 0.3f, 1e-4f);
    EXPECT_TRUE(isOnNearTheEnd);
    EXPECT_FALSE(isOnAfterTheEnd);
  }
}

// The jitter ends with the numbers' manager too: put away with its HUD, it fades nothing any more,
// and would leave the picture torn.
TEST_F(HudTest, TheHitJitterEndsWhenTheHudIsPutAway) {
  const GlitchEffect* glitch = AcCameraEffectManager::Glitch();
  ASSERT_NE(glitch, nullptr);
  ASSERT_TRUE(AcBattleGuiPlayerDamageManager::EmitDamage(&Own().Object(), 120, 1, 1, false, true,
                                                         true, false, false, Vec3(0)));
  StepFrames();
  ASSERT_TRUE(glitch->IsEnabled());
  AcBattleGuiPlayerDamageManager::Instance()->SetEnabled(false);
  StepSeconds(1);
  EXPECT_FALSE(glitch->IsEnabled()) << "jitter left at " << glitch->scanLineJitter;
  AcBattleGuiPlayerDamageManager::Instance()->SetEnabled(true);
}

// A target on the carrier's own spot has no direction, so the arrows keep the angles they had.
TEST_F(HudTest, AnArrowToATargetOnTheSameSpotKeepsItsAngle) {
  const auto angles = [] {
    std::vector<float> turns;
    for (const auto* marker : FindComponents<AcBattleHeroTargetUI>()) {
      for (const UiRect* rect : marker->GetComponentsInChildren<UiRect>()) {
        if (rect->Object().Name() == "Target") turns.push_back(rect->Object().LocalEulerAngles().z);
      }
    }
    return turns;
  };
  PlaceFacing(Own(), Enemy(), 3);
  StepSeconds(1);
  const std::vector<float> before = angles();
  ASSERT_FALSE(before.empty());
  Own().Hero()->Object().SetPosition(Enemy().Position());
  StepFrames();
  EXPECT_EQ(angles(), before);
}

// The counter flashes for a team that lacks one land of all, and only then; taking every land
// leaves the flash as it was, on or off.
TEST_F(HudTest, ALandCounterFlashesOneLandShortOfAll) {
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  ASSERT_GE(lands.size(), 3u);
  // The team's lands stay its own on the way, so that the count goes straight to the new one.
  const auto hold = [&](int group, size_t count) {
    for (size_t i = 0; i < lands.size(); ++i) {
      const bool isKept = i < count && lands[i]->CompleteGroupId() == group;
      if (!isKept) lands[i]->ResetCaptureLand();
      if (i < count && !isKept) lands[i]->CaptureLand(group);
    }
    // A land counts once its capture has played.
    ASSERT_TRUE(StepUntil(
        [&] {
          return std::ranges::count(lands, group, &AcStageLand::CompleteGroupId) == ToInt(count);
        },
        10));
    StepFrames(2);
  };
  const auto flashes = [](std::string_view team) {
    return At(team).FindDescendant("Flash")->IsActive();
  };
  const auto digit = [](std::string_view team) {
    return At(team).FindDescendant("Digit")->RequireComponent<UiImage>().Sprite()->Name();
  };

  hold(1, lands.size() - 1);
  EXPECT_TRUE(flashes("Counters/Blue"));
  EXPECT_FALSE(flashes("Counters/Red"));
  hold(1, lands.size());
  EXPECT_TRUE(flashes("Counters/Blue")) << "every land: the flash stays on";
  EXPECT_EQ(digit("Counters/Blue"), fmt::format("ui_num_scoretable_{:02}", lands.size()));
  hold(1, lands.size() - 2);
  EXPECT_FALSE(flashes("Counters/Blue"));
  hold(1, lands.size());
  EXPECT_FALSE(flashes("Counters/Blue")) << "every land at once: the flash stays off";
  hold(2, lands.size() - 1);
  EXPECT_TRUE(flashes("Counters/Red"));
  EXPECT_EQ(digit("Counters/Blue"), "ui_num_scoretable_00");

  AcBattleGuiBaseDestruction::SetIsFlashEnable(false);
  hold(1, lands.size() - 1);
  EXPECT_FALSE(flashes("Counters/Blue"));
  EXPECT_TRUE(flashes("Counters/Red")) << "a blocked flash is neither started nor stopped";
  EXPECT_EQ(digit("Counters/Blue"), fmt::format("ui_num_scoretable_{:02}", lands.size() - 1));
}

TEST_F(HudTest, AdviceShowsItsQueueOneLineAtATimeAndATipAfterARespawn) {
  const auto line = [] { return At("Advice/Battle/Line").RequireComponent<UiText>().Text(); };
  EXPECT_FALSE(AcBattleGuiAdvice::RequestAnnounce("", ETeamSide::None));
  for (const char* text : {"One", "Two", "Three"})
    ASSERT_TRUE(AcBattleGuiAdvice::RequestAnnounce(text, ETeamSide::Friend));
  StepFrames(2);
  for (const std::string_view text : {"One", "Two", "Three"}) {
    EXPECT_EQ(line(), text);
    StepSeconds(1.9f);
    EXPECT_EQ(line(), text) << "a line stays two seconds";
    StepSeconds(0.2f);
  }

  AcBattleGuiAdvice::StartBattleAdvice(PlayerOf(Own()).shared_from_this());
  Own().Hero()->SetHp(0);
  ASSERT_TRUE(StepUntil([] { return Own().IsDead(); }, 1));
  StepFrames(3);
  EXPECT_EQ(line(), "Three") << "no tip while the hero is down";
  ASSERT_TRUE(StepUntil([] { return !Own().IsDead(); }, 20));
  StepFrames(2);
  EXPECT_NE(line(), "Three");
  EXPECT_FALSE(line().empty());
}

// Loading tips lie over the cover of a scene change, one every five seconds, until they are
// stopped.
TEST_F(HudTest, LoadingTipsRiseOverTheCoverUntilStopped) {
  const UiCanvas& canvas = At("Advice").RequireComponent<UiCanvas>();
  const auto line = [] { return At("Advice/Loading/Line").RequireComponent<UiText>().Text(); };
  const int resting = canvas.SortingOrder();
  AcBattleGuiAdvice::StartLoadingTips();
  StepFrames(3);
  EXPECT_TRUE(AcBattleGuiAdvice::IsShowLoadingTips());
  EXPECT_GT(canvas.SortingOrder(), resting);
  EXPECT_FALSE(line().empty());

  std::set<std::string> tips{line()};
  for (int i = 0; i < 6; ++i) {
    StepSeconds(5);
    tips.insert(line());
  }
  EXPECT_GT(tips.size(), 1u) << "the tips are drawn at random";

  // The next tip comes 5 s after the one before; a mark on the line shows when it comes.
  const auto mark = [] { At("Advice/Loading/Line").RequireComponent<UiText>().SetText("mark"); };
  mark();
  ASSERT_TRUE(StepUntil([&] { return line() != "mark"; }, 6));
  mark();
  StepSeconds(5 - 0.15f);
  EXPECT_EQ(line(), "mark") << "a tip came before its 5 s";
  StepSeconds(0.3f);
  EXPECT_NE(line(), "mark") << "no tip 5 s after the one before";

  AcBattleGuiAdvice::StopLoadingTips();
  StepFrames(2);
  EXPECT_FALSE(AcBattleGuiAdvice::IsShowLoadingTips());
  EXPECT_EQ(canvas.SortingOrder(), resting);
}

// A land under attack shows a ring in the attacker's colour on the minimap; a free one never does.
TEST_F(HudTest, TheMinimapWarnsOfALandUnderAttack) {
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  const auto warning = [](size_t index) -> SceneObject& {
    return *Ref(At("Minimap/Map/Lands").Children().at(index)->FindChild("Warning"));
  };
  lands.at(0)->CaptureLand(2);
  ASSERT_TRUE(StepUntil([&] { return lands[0]->CompleteGroupId() == 2; }, 10));
  StepFrames();
  EXPECT_FALSE(warning(0).IsActive());

  Place(Own(), lands[0]->Position());
  ASSERT_TRUE(StepUntil([&] { return warning(0).IsActive(); }, 5));
  const Color ring = warning(0).RequireComponent<UiImage>().GetColor();
  const Color blue = AcBattleUtility::GetTeamColor(GroupArg(1));
  EXPECT_EQ(Vec3(ring.r, ring.g, ring.b), Vec3(blue.r, blue.g, blue.b));

  Place(Own(), lands.at(1)->Position());
  ASSERT_TRUE(StepUntil([&] { return lands[1]->IsCapturing(); }, 5));
  StepFrames();
  EXPECT_FALSE(warning(1).IsActive());
  EXPECT_TRUE(StepUntil([&] { return !warning(0).IsActive(); }, 10)) << "the attack has ended";
}

// A fallen hero leaves the minimap and comes back on it when it returns.
TEST_F(HudTest, TheMinimapDropsAFallenHeroUntilItReturns) {
  const auto enemyIcon = [] {
    for (SceneObject* child : At("Minimap/Map/Heroes").Children()) {
      auto* icon = child->GetComponent<AcBattleMinimapIconHero>();
      if (icon && icon->Target() == Enemy().Hero()) return child;
    }
    return static_cast<SceneObject*>(nullptr);
  };
  ASSERT_TRUE(enemyIcon());
  StepFrames();
  EXPECT_TRUE(enemyIcon()->IsActive());
  Enemy().Hero()->SubHp(Enemy().Hero()->Hp());
  StepFrames(2);
  EXPECT_FALSE(enemyIcon()->IsActive());
  EXPECT_TRUE(StepUntil([&] { return enemyIcon()->IsActive(); }, 20));
  EXPECT_GE(Enemy().Hero()->Hp(), 1);
}

// The minimap can be moved from where its layout put it, and goes on drawing the heroes there.
// The stage's map turns by its base angle for blue and by half a turn more for red.
TEST_F(HudTest, TheMinimapFacesEachTeamTheirWay) {
  auto& map = At("Minimap").RequireComponent<AcBattleMinimap>();
  const float blue = AcBattleController::StageManager()->GetMinimapInfo()->rot;
  ASSERT_EQ(blue, 90);
  map.SetupStageIcon(AcBattleController::StageManager(), 2);
  EXPECT_EQ(map.MapBaseRotY(), 270);
  map.SetupStageIcon(AcBattleController::StageManager(), 1);
  EXPECT_EQ(map.MapBaseRotY(), 90);
}

// A land's letter is given a quarter turn back on blue's map and a quarter turn forward on red's,
// which keeps it upright while the map lies in its team's way; from then on it turns with the map,
// also when the map follows the camera.
TEST_F(HudTest, TheMinimapsLandsStandUprightOnTheirTeamsMapAndTurnWithIt) {
  const size_t landCount = AcBattleController::GetAllLandPoint().size();
  ASSERT_GE(landCount, 1u);
  // The last lands' turns against the map, in whole degrees from 0 to 359.
  const auto lastTurns = [&] {
    const std::vector<SceneObject*> icons = At("Minimap/Map/Lands").Children();
    std::vector<int> turns;
    for (size_t i = icons.size() - landCount; i < icons.size(); ++i) {
      turns.push_back((static_cast<int>(std::lround(icons[i]->LocalEulerAngles().z)) + 360) % 360);
    }
    return turns;
  };
  auto& map = At("Minimap").RequireComponent<AcBattleMinimap>();
  SceneObject& camera = SceneObject::Create("TurnedCamera");
  camera.SetEulerAngles({0, 10, 0});
  map.SetPivotTransform(Own().Hero()->Object(), camera);
  AcConfigParam::SetIsMinimapRotate(true);
  StepSeconds(2);
  ASSERT_EQ(std::lround(At("Minimap/Map").LocalEulerAngles().z), 10) << "the map follows";
  EXPECT_EQ(lastTurns(), std::vector<int>(landCount, 270)) << "blue: -90";

  map.SetupStageIcon(AcBattleController::StageManager(), 2);
  StepSeconds(2);
  EXPECT_EQ(lastTurns(), std::vector<int>(landCount, 90)) << "red: +90";
  AcConfigParam::SetIsMinimapRotate(false);
}

// An icon stands upright against the map in every frame, whatever else has turned it meanwhile.
TEST_F(HudTest, TheMinimapsHeroIconsStayUprightAgainstTheMap) {
  StepFrames();
  const auto icons = At("Minimap/Map/Heroes").GetComponentsInChildren<AcBattleMinimapIconHero>();
  ASSERT_FALSE(icons.empty());
  SceneObject& icon = icons.front()->Object();
  const Quat upright = icon.LocalRotation();
  icon.SetLocalEulerAngles({0, 0, 33});
  StepFrames();
  EXPECT_EQ(icon.LocalRotation(), upright);
}

TEST_F(HudTest, TheMinimapCanBeMovedAndKeepsDrawing) {
  SceneObject& map = At("Minimap");
  const Vec2 before = UiRect::Of(map).ScreenRect().Center();
  const Vec2 placed = UiRect::Of(map).AnchoredPosition();
  map.RequireComponent<AcBattleMinimap>().SetInitialPos(placed.x + 40, placed.y - 60, 0);
  StepFrames();
  const Vec2 moved = UiRect::Of(map).ScreenRect().Center() - before;
  const float toPixels = UiRect::Of(map).ScreenRect().width / UiRect::Of(map).Width();
  EXPECT_NEAR(moved.x, 40 * toPixels, 0.01f);
  EXPECT_NEAR(moved.y, -60 * toPixels, 0.01f);
  EXPECT_FALSE(At("Minimap/Map/Heroes").Children().empty());
}

// A land's plate warns while it is being taken, and sounds the alarm only when the other team
// takes it.
// A land's plate keeps full size up to ten units from the own hero and then shrinks with the
// distance, down to the scene's floor of 0.5; a land gets one plate however often it is registered.
TEST_F(HudTest, ALandPlateShrinksWithTheHerosDistance) {
  const auto plates = FindComponents<AcBattleGuiStageLandName>(Inactive::Include);
  ASSERT_FALSE(plates.empty());
  AcBattleGuiStageLandName& plate = *plates.front();
  AcStageLand& land = *plate.StageLandLink();
  for (const auto& [distance, scale] :
       {std::pair{5.0f, 1.0f}, {15.0f, 10 / 15.0f}, {40.0f, 0.5f}}) {
    Place(Own(), land.Position() + kLeft * distance);
    StepFrames(2);
    EXPECT_NEAR(plate.ContentsRect().Object().LocalScale().x, scale, 0.01f) << distance;
  }
  AcBattleGuiStageLandNameManager::RegistStageLand(&land);
  EXPECT_EQ(FindComponents<AcBattleGuiStageLandName>(Inactive::Include).size(), plates.size());
}

TEST_F(HudTest, ALandPlateWarnsOfACaptureAndAlarmsAtTheOtherTeams) {
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  const auto part = [&](size_t index, std::string_view name) -> SceneObject& {
    const std::string plate = fmt::format("BaseName(Clone){}/BaseNameRoot", lands.at(index)->Id());
    return *Ref(At("UIRoot/PlayerNameRoot").FindChild(plate)->FindDescendant(name));
  };
  lands.at(0)->CaptureLand(2);
  lands.at(1)->CaptureLand(1);
  ASSERT_TRUE(StepUntil(
      [&] { return lands[0]->CompleteGroupId() == 2 && lands[1]->CompleteGroupId() == 1; }, 10));
  StepFrames();
  EXPECT_FALSE(part(0, "Warning").IsActiveSelf());

  Place(Own(), lands[0]->Position());
  ASSERT_TRUE(StepUntil([&] { return lands[0]->IsCapturingArea(); }, 5));
  StepFrames();
  EXPECT_TRUE(part(0, "Warning").IsActiveSelf());
  EXPECT_FALSE(part(0, "Alarm").IsActiveSelf()) << "the own team is taking it";

  // The own hero looks on from before it, which brings its letter into the view.
  const Vec3 ahead = AcBattleController::GetPlayerCamera()->Object().Forward() * Vec3(1, 0, 1);
  Place(Own(), lands[1]->Position() - glm::normalize(ahead) * 8.0f);
  Place(Enemy(), lands[1]->Position());
  ASSERT_TRUE(StepUntil([&] { return lands[1]->IsCapturingArea(); }, 5));
  StepFrames();
  EXPECT_TRUE(part(1, "Warning").IsActiveSelf());
  EXPECT_TRUE(part(1, "Alarm").IsActiveSelf());
}

using NamePlateTest = BattleTest;

// An opponent whose cards are far stronger than the own bears the rival mark; a strong ally does
// not.
TEST_F(NamePlateTest, OnlyAFarStrongerOpponentIsMarkedAsARival) {
  StartBattle({.allies = {{.cardLevel = 20}}, .enemies = {{.cardLevel = 20}, {}}});
  StepSeconds(1);
  const auto isRival = [](const AcBattleHeroControl& hero) {
    const SceneObject* plate =
        SceneObject::Find(fmt::format("UIRoot/PlayerNameRoot/PlayerName(Clone){}", hero.UserId()));
    return plate && Ref(plate->FindChild("PlayerNameRoot00/Rival"))->IsActiveSelf();
  };
  EXPECT_TRUE(isRival(Enemy(0)));
  EXPECT_FALSE(isRival(Enemy(1)));
  EXPECT_FALSE(isRival(Ally()));
  EXPECT_FALSE(isRival(Own()));
}

// The death window marks a killer whose cards are far stronger than the own: a team mate with the
// leader's mark, an opponent with the demon's; a killer no stronger bears none.
class RivalKillerTest : public HudTest {
 protected:
  OfflineBattle Battle() const override {
    return {.allies = {{.cardLevel = 20}}, .enemies = {{.cardLevel = 20}, {}}};
  }
};

TEST_F(RivalKillerTest, TheDeathWindowMarksAFarStrongerKillerBySide) {
  struct Case {
    const AcBattleHeroControl* killer;
    const char* mark;
  };
  for (const auto& [killer, mark] :
       {Case{&Ally(), "ui_icon_LeadeMark"}, Case{&Enemy(0), "ui_icon_DemonMark"},
        Case{&Enemy(1), nullptr}}) {
    AcBattleGuiKillPlayerInfoManager::Open({.owner = killer->Hero()}, false);
    ASSERT_TRUE(StepUntil([] { return Shows("DeathInfo/Window"); }, 1));
    const SceneObject& shown = *Ref(At("Killer").FindDescendant("Mark"));
    EXPECT_EQ(shown.IsActiveSelf(), mark != nullptr) << killer->UserId();
    if (mark) {
      const auto sprite = shown.RequireComponent<UiImage>().Sprite();
      EXPECT_EQ(sprite ? sprite->Name() : "", mark);
    }
    ASSERT_TRUE(StepUntil([] { return !Shows("DeathInfo/Window"); }, 6));
  }
}

class SkillRangeTest : public HudTest {
 protected:
  static AcBattleGuiSkillRange& Range() { return *PlayerOf(Own()).GuiSkillRange(); }
  static SceneObject& Part(std::string_view name) {
    return *Ref(Range().Object().FindDescendant(name));
  }
  static bool Draws(std::string_view name) {
    return Part(name).IsActive() && Part(name).RequireComponent<UiImage>().IsEnabled();
  }
  // The angle about the vertical between the drawing's forward and the way to the enemy.
  static float AngleOffTarget() {
    const Vec3 ahead = WithY(Part("Area").Rotation() * kForward, 0);
    const Vec3 toEnemy = WithY(Enemy().Position() - Part("Area").Position(), 0);
    return Angle(ahead, toEnemy);
  }
};

TEST_F(SkillRangeTest, ShapesStackAndTheNewestIsDrawn) {
  Range().Open(1, AcGameDefine::AREA_FAN, 5, 90, 0);
  StepFrames();
  ASSERT_TRUE(Draws("ImageCircle"));
  EXPECT_FALSE(Draws("ImageBox"));
  EXPECT_EQ(Part("ImageCircle").LocalScale(), Vec3(10));
  EXPECT_FLOAT_EQ(Part("ImageCircle").RequireComponent<UiImage>().FillAmount(), 0.25f);
  EXPECT_NEAR(Part("ImageCircle").LocalEulerAngles().z, 45, 0.01f);

  Range().Open(2, AcGameDefine::AREA_SQUARE_OFFSET, 6, 2, 1);
  EXPECT_TRUE(Draws("ImageBox"));
  EXPECT_EQ(Part("ImageBox").LocalScale(), Vec3(2, 6, 1));
  EXPECT_EQ(Part("ImageBox").LocalPosition(), kUp * 4.0f);
  for (const int free : {5130, 5300}) Range().Open(free, AcGameDefine::AREA_FAN, 5, 90, 0);
  EXPECT_TRUE(Draws("ImageBox")) << "those skills draw nothing";

  Range().Open(1, AcGameDefine::AREA_CIRCLE, 3, 0, 2);
  EXPECT_TRUE(Draws("ImageCircle"));
  EXPECT_EQ(Part("ImageCircle").LocalPosition(), kUp * 2.0f);
  Range().Close(1);
  EXPECT_TRUE(Draws("ImageBox")) << "one item of an id, so the one below shows again";
  Range().Close(-1);
  EXPECT_FALSE(Part("Area").IsActive());
}

TEST_F(SkillRangeTest, ACardTurnsToItsTargetAndAHeroSkillLooksAhead) {
  const auto aimAtEnemy = [] {
    PlayerOf(Own()).SetTargetBattleObject(Enemy().Position(), Enemy().Hero(), false);
    Own().Latches().m_isTargetObjLock = true;
  };
  PlaceFacing(Own(), Enemy(), 4);
  Own().Hero()->Object().SetRotation(LookRotation(kRight));
  aimAtEnemy();
  Range().Open(5230, AcGameDefine::AREA_SQUARE, 6, 2, 0);
  StepFrames();
  ASSERT_TRUE(PlayerOf(Own()).GetTargetBattleObject());
  EXPECT_EQ(Part("Area").LocalRotation(), kNoRotation);
  EXPECT_GT(AngleOffTarget(), 45);
  Range().Close(-1);

  Range().Open(100001, AcGameDefine::AREA_SQUARE, 6, 2, 0);
  StepFrames();
  EXPECT_LT(AngleOffTarget(), 1) << "it snaps on its first frame";
  Place(Enemy(), Own().Position() + Part("Area").Rotation() * (kRight * 4.0f));
  aimAtEnemy();
  // A standing hero turns to its target in the same frame and carries the drawing with it, so
  // the drawing eases over what is left of the quarter turn once the hero has turned.
  const auto facing = [] { return WithY(Own().Hero()->Object().Forward(), 0); };
  const Vec3 facingBefore = facing();
  StepFrames();
  const float heroTurn = Angle(facingBefore, facing());
  ASSERT_LT(heroTurn, 45) << "the hero turns at its own pace";
  const float share = 8 * AcGameTimer::System().deltaTime();
  EXPECT_NEAR(AngleOffTarget(), (90 - heroTurn) * (1 - share), 0.1f) << "then it eases at 8";
  StepSeconds(1);
  EXPECT_LT(AngleOffTarget(), 1);
}

}  // namespace
}  // namespace varnex
