#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_table.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/collection/decklist/deck_view.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Account::DeckList {
namespace {

using CacheData::ObservableUserData;

const std::string kRows = "DeckView/Body/Decks/Content/";

class DeckListTest : public HomeTest {
 protected:
  DeckListTest() { Do({"home", "view DeckView", "wait " + kRows + "Deck0", "frames 2"}); }
  static DeckView& View() { return drive::RequireObject("DeckView").RequireComponent<DeckView>(); }
  static std::string Text(const std::string& path) {
    return drive::RequireObject(kRows + path).RequireComponent<UiText>().Text();
  }
  static Rect Box(const std::string& path) {
    return UiRect::Of(drive::RequireObject(kRows + path)).ScreenRect();
  }
};

// The Cards tab opens the list; the deck chosen there is the server's main deck from then on, in a
// new run and back in the Cards tab, with the one request that the Cards tab saves with.
class DeckListChoiceTest : public HomeTest {
 protected:
  DeckListChoiceTest() { Launch({{.profile = m_profile.Location()}}); }
  TemporaryFolder m_profile;
};

TEST_F(DeckListChoiceTest, TheCardsTabOpensTheListAndItsChoiceOutlastsANewRun) {
  Do({"home", "tap ButtonCard", "wait MenuCard 20"});
  EXPECT_EQ(ObservableUserData::User()->mainDeckNo, 0);
  drive::Execute("standin commands");
  Do({"tap MenuCard/SceneObject/TitleBar/DeckList", "wait " + kRows + "Deck1 10"});
  EXPECT_EQ(View(), "DeckView");
  Do({"tap " + kRows + "Deck1/Head/Friend"});
  ASSERT_EQ(ObservableUserData::User()->mainDeckNo, 1);
  Do({"key escape"});
  EXPECT_EQ(View(), "MenuCard");
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetDeckList"), 1);
  // The Cards tab shows the deck chosen in the list and keeps it on leaving.
  EXPECT_EQ(drive::RequireObject("MenuCard")
                .RequireComponent<DeckEdit::EditDeckView2>()
                .CurrentDeckIndex(),
            1);
  Do({"tap ButtonHome"});
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetDeckList"), 0);

  Quit();
  Launch({{.profile = m_profile.Location()}});
  Do({"home"});
  EXPECT_EQ(ObservableUserData::User()->mainDeckNo, 1);
  EXPECT_EQ(ObservableUserData::User()->friendDeckNo, 1);
  Do({"tap ButtonCard", "wait MenuCard 20"});
  EXPECT_EQ(drive::RequireObject("MenuCard")
                .RequireComponent<DeckEdit::EditDeckView2>()
                .CurrentDeckIndex(),
            1);
}

TEST_F(DeckListTest, RowsNameTheDecksAndLockThoseBeyondTheSlots) {
  const auto& items = View().List().DataSource();
  const int slots = AcMasterDataAccount::DeckSlot(*ObservableUserData::User());
  ASSERT_EQ(items.Count(), std::ssize(ObservableUserData::Deck().List()));
  for (int i = 0; i < items.Count(); ++i) {
    EXPECT_EQ(items.At(i).locked, i >= slots) << i;
    EXPECT_EQ(items.At(i).isFriend,
              items.At(i).deckIndex == ObservableUserData::User()->friendDeckNo);
  }
  EXPECT_EQ(Text("Deck0/Head/Name"), "DECK 1");
  EXPECT_EQ(Text("Deck1/Head/Name"), "DECK 2");
  // One copy, no experience: the level and its cap each take two characters.
  EXPECT_THAT(Text("Deck0/Cards/Card0/Plate/Level"), testing::MatchesRegex("Lv  1/[ 0-9][0-9]"));
}

// Each skill's name stands under its own card, no wider than it, and each level bar lies under
// its card clear of the figures below.
TEST_F(DeckListTest, EachSkillNameAndLevelBarStandsUnderItsCard) {
  const Rect params = Box("Deck0/Params");
  for (int slot = 0; slot < 4; ++slot) {
    const Rect card = Box(Format("Deck0/Cards/Card{0}", slot));
    const Rect skill = Box(Format("Deck0/Skills/Skill{0}", slot));
    const Rect bar = Box(Format("Deck0/Cards/Card{0}/Bar", slot));
    EXPECT_NEAR(skill.Center().x, card.Center().x, 1) << slot;
    EXPECT_LE(skill.width, card.width + 1) << slot;
    EXPECT_NEAR(bar.Center().x, card.Center().x, 1) << slot;
    EXPECT_FALSE(bar.Overlaps(params)) << slot;
    EXPECT_FALSE(bar.Overlaps(card)) << slot;
  }
}

TEST_F(DeckListTest, TheFriendToggleMakesThatDeckMainAndFriendInTheCacheOnly) {
  ASSERT_GE(View().List().DataSource().Count(), 2);
  const int chosen = View().List().DataSource().At(1).deckIndex;
  drive::RequireObject(kRows + "Deck1/Head/Friend").RequireComponent<UiToggle>().SetIsOn(true);
  StepFrames(2);
  EXPECT_EQ(ObservableUserData::User()->mainDeckNo, chosen);
  EXPECT_EQ(ObservableUserData::User()->friendDeckNo, chosen);
  for (const DeckListItem& item : View().List().DataSource().Items()) {
    EXPECT_EQ(item.isFriend, item.deckIndex == chosen);
    EXPECT_EQ(item.isMain, item.deckIndex == chosen);
  }
  EXPECT_TRUE(drive::RequireObject(kRows + "Deck1/Head/Selected").IsActive());
  EXPECT_EQ(drive::FindObject(kRows + "Deck0/Head/Selected"), nullptr);
  EXPECT_FALSE(drive::RequireObject(kRows + "Deck1/Head/Friend")
                   .RequireComponent<UiToggle>()
                   .IsInteractable());
}

// The friend deck's switch, on and not to be switched off, is drawn as fully as the others; a
// locked deck's is faded, as a control that cannot be used.
TEST_F(DeckListTest, TheFriendDecksSwitchIsDrawnOnAndALockedDecksFaded) {
  const auto drawnAlpha = [](const std::string& row) {
    const SceneObject& toggle = drive::RequireObject(kRows + row + "/Head/Friend");
    const Ref<UiGroup> group = toggle.GetComponent<UiGroup>();
    return toggle.RequireComponent<UiToggle>().Tint().a * (group ? group->Alpha() : 1.0f);
  };
  const auto& items = View().List().DataSource();
  ASSERT_TRUE(items.At(0).isFriend);
  EXPECT_TRUE(
      drive::RequireObject(kRows + "Deck0/Head/Friend").RequireComponent<UiToggle>().IsOn());
  EXPECT_EQ(drawnAlpha("Deck0"), 1.0f);
  EXPECT_EQ(drawnAlpha("Deck1"), 1.0f);
  // The second row as a deck beyond the slots, and back.
  DeckListItem locked = items.At(1);
  locked.locked = true;
  auto& row = drive::RequireObject(kRows + "Deck1").RequireComponent<DeckListComponent>();
  row.SetData(locked);
  EXPECT_LT(drawnAlpha("Deck1"), 0.5f);
  row.SetData(items.At(1));
  EXPECT_EQ(drawnAlpha("Deck1"), 1.0f);
}

// The cards' rows at level 1: attack and the other whole stats added, speed multiplied and shown a
// hundredfold; no hero, no card levels. The sample's starting deck adds to the Cards tab's 490.
TEST_F(DeckListTest, TheFiguresAddTheCardsAtLevelOne) {
  const structure::DeckInfo& deck =
      *ObservableUserData::Deck().Get(View().List().DataSource().At(0).deckIndex);
  float attack = 0;
  float life = 0;
  float speed = 1;
  for (const int cardId : {deck.card1, deck.card2, deck.card3, deck.card4}) {
    if (!AcMasterDataCard::GetRecordById(cardId)) continue;
    const AcMasterDataCard::CardParam row = AcMasterDataCard::GetParamById(cardId).at(1);
    attack += row.Attack;
    life += row.Life;
    speed *= row.MoveSpeed;
  }
  EXPECT_EQ(Text("Deck0/Params/Attack/Value"), Format("{0:0}", attack));
  EXPECT_EQ(Text("Deck0/Params/Life/Value"), Format("{0:0}", life));
  EXPECT_EQ(Text("Deck0/Params/Speed/Value"), Format("{0:0}", speed * 100));
  EXPECT_EQ(Text("Deck0/Params/Attack/Value"), "490");
}

// Cards at level 10 keep the list's figures at those of level 1, which its note says, where the
// Cards tab's panel counts the levels.
TEST_F(DeckListTest, LevelledCardsKeepTheFiguresOfLevelOneAndTheListSaysSo) {
  EXPECT_THAT(drive::Execute("tree DeckView/Body/Note"), testing::HasSubstr("at level 1"));
  Do({"standin card-level 10"});
  Await(ObservableUserData::GetCard(false));
  Do({"key Escape", "view DeckView", "wait " + kRows + "Deck0", "frames 2"});
  EXPECT_THAT(Text("Deck0/Cards/Card0/Plate/Level"), testing::MatchesRegex("Lv 10/[ 0-9][0-9]"));
  EXPECT_EQ(Text("Deck0/Params/Attack/Value"), "490");
  Do({"key Escape", "tap ButtonCard", "wait MenuCard/Params/Attack/Value 20", "frames 2"});
  const std::string counted =
      drive::RequireObject("MenuCard/Params/Attack/Value").RequireComponent<UiText>().Text();
  EXPECT_GT(std::stoi(counted), 490);
}

// The figures are the deck's: a strip under all four cards and their skills, as wide as the cards
// together and named as the deck's total, so that none stands under one card as if it were its.
TEST_F(DeckListTest, TheFiguresStandAsTheDecksTotalUnderAllItsCards) {
  const Rect cards = Box("Deck0/Cards");
  const Rect first = Box("Deck0/Cards/Card0");
  const Rect last = Box("Deck0/Cards/Card3");
  const Rect skills = Box("Deck0/Skills");
  const Rect figures = Box("Deck0/Params");
  // The screen's y goes up.
  EXPECT_LE(figures.Max().y, skills.y) << "under the skills";
  EXPECT_LE(figures.Max().y, cards.y);
  EXPECT_LE(figures.x, first.x);
  EXPECT_GE(figures.Max().x, last.Max().x);
  EXPECT_EQ(Text("Deck0/Params/Total"), "Deck total");
}

TEST_F(DeckListTest, AnUnknownCardShowsTheDefaultFaceAndLeavesTheStatsAlone) {
  const int deck = View().List().DataSource().At(0).deckIndex;
  const int known = ObservableUserData::Deck().Get(deck)->card1;
  // The cache itself replaces unknown cards, so the cells are given one directly.
  drive::RequireObject(kRows + "Deck0/Cards/Card3").RequireComponent<DeckCard>().SetData(999999);
  drive::RequireObject(kRows + "Deck0/Skills/Skill3")
      .RequireComponent<DeckListSkillComponent>()
      .SetData({999999});
  EXPECT_EQ(drive::FindObject(kRows + "Deck0/Cards/Card3/Stars"), nullptr);
  EXPECT_EQ(drive::FindObject(kRows + "Deck0/Cards/Card3/Plate/Level"), nullptr);
  EXPECT_EQ(drive::RequireObject(kRows + "Deck0/Cards/Card3/Bar/Fill")
                .RequireComponent<UiImage>()
                .FillAmount(),
            0);
  EXPECT_EQ(Text("Deck0/Skills/Skill3/Text"), "");
  auto& params = drive::RequireObject(kRows + "Deck0/Params").RequireComponent<DeckParamPanel>();
  params.SetData(std::array<int, 4>{known, 0, 0, 0});
  const std::string alone = Text("Deck0/Params/Attack/Value");
  params.SetData(std::array<int, 4>{known, 999999, 0, 0});
  EXPECT_EQ(Text("Deck0/Params/Attack/Value"), alone);

  View().UpdateDeck(deck, 7, known);  // any slot past the third is the fourth
  EXPECT_EQ(ObservableUserData::Deck().Get(deck)->card4, known);
}

}  // namespace
}  // namespace varnex::Main::Account::DeckList
