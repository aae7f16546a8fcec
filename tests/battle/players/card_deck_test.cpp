/*
 * Checks a deck of card slots from its battle start through equipping, cooling down and rematch,
 * and the hero's stats that are worked out from the cards. The fixture adds its own card and skill
 * rows to the loaded master data, fills the deck, starts the battle and then equips the first
 * card, so its tests begin with a running deck. Cooldowns belong to the slots and are read through
 * the battle system, while the stats take the same shared deck. Two tests stand outside the
 * fixture: the plain timer and the HUD's card manager.
 */
#include "battle/players/cards/card_deck.h"

#include <gtest/gtest.h>

#include "battle/actions/hero_real.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/players/cards/card_utility.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/players/stats/hero_medal_param.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "protocol/structure/hero.h"
#include "support/engine/frames.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using Medal = structure::HeroMedalInfo;

// Slot 0: a fire counter. Slots 1 and 2: water attacks that reach 5. Slot 3 is empty.
class CardDeckTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    SetTunable("HR_CARD_PARAM", {2});
    // The columns that later tests lean on are the shape (30 or 10), the reach (1 or 5) and the
    // counter's param3 of 2, which names the skill that its counter card carries.
    AddRows<AcMasterDataCardSkill>(
        "id,area_shape,area_length_min,skill_type1,skill_type1_param3\n"
        "1,30,1,SKILL_COUNTER_ATTACK,2\n2,10,5,SKILL_DAMAGE,0");
    AddRows<AcMasterDataCard>(
        "id,star_max,attr_type,skill_id,timer_skill_min,life_min,at_min\n"
        "1,1,10,1,8,500,10\n2,1,20,2,4,350,20");
    int slotNo = 0;
    for (const int id : {1, 2, 2}) {
      deck->SetCardReal(slotNo++, MakePtr<AcCardReal>(AcCardUtility::CreateCardInfo(id, 0, 1),
                                                      AcMasterDataCard::GetRecordById(id)));
    }
    deck->StartBattle();
    System().EquipCardFirst();
  }

  AcBattleCardDeckSystem& System() { return *deck->BattleCardDeckSystem(); }

  // Hero 7 has a life of 1 to 2 and an attack of 1 at both ends, so at its first level the totals
  // are the plain sums of the cards.
  AcBattleHeroReal Stats(std::vector<Medal> medals = {}) {
    AddRows<AcMasterDataHero>("id,life_min,life_max,at_min,at_max\n7,1,2,1,1");
    const auto info = MakePtr<structure::HeroInfo>();
    for (const Medal& medal : medals) info->medalList.push_back(MakePtr<Medal>(medal));
    return {MakePtr<AcHeroReal>(1, info, AcHeroReal::MasterLinks{AcMasterDataHero::GetById(7)}),
            deck};
  }

  Ptr<AcCardDeck> deck = MakePtr<AcCardDeck>();
};

TEST(CoolDownTest, MeasuresTheShareLeftAgainstItsLongestLength) {
  AcBattleCoolDown timer;
  EXPECT_FALSE(timer.SetCoolDownTime(0));
  timer.SetCoolDownTime(4);
  timer.Update(1);
  // A longest length below the present one changes nothing: 3 of 4 are left, hence 0.75.
  timer.SetCoolDownTimeMax(1);
  EXPECT_FLOAT_EQ(timer.GetCoolDownTimeRatio(), 0.75f);
  // Now 5 are left, more than the 4 it began with, yet the share stays at 1 and not 1.25.
  timer.AddCoolDownTime(2);
  EXPECT_FLOAT_EQ(timer.GetCoolDownTimeRatio(), 1);
  timer.Update(9);
  EXPECT_FALSE(timer.IsCoolDown());
  EXPECT_EQ(timer.TimerCd(), 0);
}

TEST_F(CardDeckTest, EquippingCoolsTheWholeDeckButShortensNothing) {
  System().SetCardSkillCoolDown(0, 3);
  System().SetCardSkillCoolDown(1, 0.5f);
  EXPECT_FALSE(System().EquipCard(3, 1));
  EXPECT_FALSE(System().EquipCard(100, 1));
  ASSERT_TRUE(System().EquipCard(2, 1));
  EXPECT_EQ(System().GetEquipCardSlotNo(), 2);
  // Slot 0 keeps its longer 3, slot 1 rises from 0.5 to 2, the number that SetUp puts in
  // HR_CARD_PARAM, and the empty slot 3 reads -1.
  const std::array expected = {3.0f, 2.0f, 2.0f, -1.0f};
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_EQ(System().GetCardSkillCoolDown(slot), expected[slot]);
}

TEST_F(CardDeckTest, OnlyReadyCardsThatFitAreOffered) {
  using Slots = std::vector<int>;
  EXPECT_EQ(System().GetEnableSkillCardSlotNo(0, 0, true, {}), (Slots{0, 1, 2}));
  deck->GetCardReal(1)->BattleCardSystem()->ExecSkill(nullptr, 0.5f);
  // The card's timer of 4 times the factor 0.5 given to ExecSkill.
  EXPECT_EQ(System().GetCardSkillCoolDown(1), 2);
  // Slot 1 is cooling and slot 0 reaches only 1 of the 3 asked for, which leaves slot 2.
  EXPECT_EQ(System().GetEnableSkillCardSlotNo(0, 3, true, {}), Slots{2});
  // Shape 30 picks slot 0, and with the flag false its short reach does not rule it out.
  EXPECT_EQ(System().GetEnableSkillCardSlotNo(30, 3, false, {980}), Slots{0});
  // With true the cooling slot 1 is passed over; with false the first water slot is given, ready
  // or not.
  EXPECT_EQ(deck->GetAttributeSlotNo(EAttributeType::Water, true), 2);
  EXPECT_EQ(deck->GetAttributeSlotNo(EAttributeType::Water, false), 1);

  EXPECT_TRUE(deck->Rematch());
  EXPECT_FALSE(System().IsCoolDown(1));
  // The rematch clears the cooldown but keeps the count of uses.
  EXPECT_EQ(deck->GetCardReal(1)->BattleCardSystem()->GetUseCount(), 1);
}

TEST_F(CardDeckTest, ACounterSlotGivesASeparateCardWithTheCounterSkill) {
  // Slot 100 is the counter of slot 0. That card lies outside the ordinary slots, so GetSlotNo
  // does not find it, and 101 is empty because slot 1 holds no counter.
  const Ptr<AcCardReal> counter = deck->GetCardReal(100);
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->MdCardSkillRecordLink()->id, 2);
  EXPECT_EQ(deck->GetSlotNo(counter), -1);
  for (const int slot : {-1, 3, 4, 99, 101, 103, 104}) EXPECT_TRUE(deck->IsEmpty(slot)) << slot;
}

TEST_F(CardDeckTest, StatsAreTheCardsTimesTheHeroUpToOneLevelPastTheLimit) {
  SetTunable("BT_LV_MAX", {2});
  AcBattleHeroReal stats = Stats();
  // 500 + 350 + 350 from the cards, times the hero's life of 1; after the two levels the hero's
  // life is 2, which gives 2400.
  EXPECT_EQ(stats.TotalLife(), 1200);
  EXPECT_TRUE(stats.AddHeroLevel(1));
  EXPECT_TRUE(stats.AddHeroLevel(1));
  EXPECT_FALSE(stats.AddHeroLevel(1));
  EXPECT_EQ(stats.TotalLife(), 2400);
  EXPECT_FALSE(stats.EquipCard(deck->GetCardReal(1), 1));
  EXPECT_TRUE(stats.EquipCard(deck->GetCardReal(0), 0));
  EXPECT_EQ(stats.GetCurrentAttributeType(), EAttributeType::Fire);
}

TEST_F(CardDeckTest, MedalsOfTheWornCostumeCountWithTheirColourBonus) {
  SetRows<AcMasterDataHeroMedal>("id,param1,param2,param3\n150,0.25,0.125,9\n10,0.5,9,9");
  const AcBattleHeroReal stats = Stats({
      {.medalColor = Medal::Color::BLUE, .medalId = 150},
      {.medalColor = Medal::Color::BLUE, .medalId = 150},
      {.medalColor = Medal::Color::GREEN, .medalId = 10},
      {.costumeNo = 1, .medalColor = Medal::Color::BLUE, .medalId = 10},
  });
  // Life is 1200 * (1 + 2 * 0.25 + 2 * 0.125): the two blue medals each add param1 and param2.
  // Attack is 50 * 1.5, from the lone green medal's param1 alone. A 9 taken from an unused column,
  // or the medal of costume 1, would shift these totals.
  EXPECT_EQ(stats.TotalLife(), 2100);
  EXPECT_FLOAT_EQ(stats.TotalAttack(), 75);
  EXPECT_EQ(AcHeroMedalParam::GetMedalType(650), 130);
  EXPECT_EQ(AcHeroMedalParam::GetMedalType(660), 0);
}

// Out of battle no card is ready; an empty slot counts as level 0 and as a rematch done.
TEST_F(CardDeckTest, ADeckOutOfBattleHasNoReadyCard) {
  AcCardDeck fresh;
  EXPECT_FALSE(fresh.SetCardReal(4, deck->GetCardReal(0)));
  EXPECT_FALSE(fresh.SetCardReal(-1, deck->GetCardReal(0)));
  EXPECT_TRUE(fresh.SetCardReal(0, deck->GetCardReal(0)));
  EXPECT_FALSE(fresh.HasAttribute(EAttributeType::Fire, true));
  EXPECT_TRUE(fresh.HasAttribute(EAttributeType::Fire, false));
  EXPECT_EQ(fresh.GetCardLevelTotal(), deck->GetCardReal(0)->Level());
  EXPECT_TRUE(fresh.Rematch());
}

// The card slots wait for the hero-skill button's images too, so without its manager they never
// become ready; a deck of nothing is refused.
TEST(DeckCardManagerTest, WithoutTheHeroButtonsManagerTheCardsNeverBecomeReady) {
  LoadMasterData();
  SceneObject::Create("Deck").AddComponent<AcBattleDeckCardManager>();
  EXPECT_TRUE(AcBattleDeckCardManager::SetDeck(MakePtr<AcCardDeck>()));
  StepFrames(10);
  EXPECT_TRUE(AcBattleDeckCardManager::IsResourceLoadComplate());
  // The load is already complete here, so it is not unfinished loading that keeps the cards from
  // being ready.
  EXPECT_FALSE(AcBattleDeckCardManager::IsReady());
  EXPECT_FALSE(AcBattleDeckCardManager::SetDeck(nullptr));
}

}  // namespace
}  // namespace varnex
