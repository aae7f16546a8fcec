#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/hero/hero_list_view.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Account::Hero {
namespace {

using CacheData::ObservableUserData;

class HeroListTest : public HomeTest {
 protected:
  // The order matters: the grant reaches the server, the fetch brings it into the cache, and only
  // then can the loop ask the cache who is owned.
  HeroListTest() {
    Do({"home", "standin grant 202"});
    Await(ObservableUserData::GetHero(false));
    kaze = ObservableUserData::User()->mainHeroId;
    for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay()) {
      // The loop runs on after a match, so the last owned hero in display order other than the
      // main one is taken. With no such hero jotun stays 0.
      if (hero->Id() != kaze && ObservableUserData::Hero().Get(hero->Id())) jotun = hero->Id();
    }
  }
  static HeroListView& List() {
    return drive::RequireObject("MenuHero").RequireComponent<HeroListView>();
  }
  // A tile is named by its hero's place in the display list, counted from 0: the third hero listed
  // has "MenuHero/HeroList/Content/Tile2". The place is looked up on each call because tests
  // replace the hero records. An id that is not displayed gives an empty path.
  std::string Tile(int heroId) {
    const auto heroes = AcMasterDataHero::GetRecordListForDisplay();
    for (size_t i = 0; i < heroes.size(); ++i) {
      if (heroes[i]->Id() == heroId) return "MenuHero/HeroList/Content/Tile" + std::to_string(i);
    }
    return "";
  }
  // The first reading is thrown away to drop the commands logged so far, so the returned text
  // holds only what leaving the list has sent.
  std::string Leave() {
    drive::Execute("standin commands");
    Do({"tap ButtonHome"});
    return drive::Execute("standin commands");
  }
  // Requests the user from the server instead of reading the cached one, so a choice that was
  // changed only in the client does not pass for a saved one.
  int ServerMainHero() {
    const int me = ObservableUserData::User()->userId;
    return Await(Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = me}))
        ->user->mainHeroId;
  }

  // The costume is padded to two digits: the shortcut "kz00" with costume 5 gives "kz00_05_home".
  // The hero must be owned, since its cached entry is read without a check.
  static std::string HomeModel(int heroId) {
    return fmt::format("{}_{:02}_home", AcMasterDataHero::GetById(heroId)->NameShortcut(),
                       ObservableUserData::Hero().Get(heroId)->costumeNo);
  }

  int kaze = 0;
  int jotun = 0;
};

// The chosen hero's three buttons share the row, and each word keeps its full size.
TEST_F(HeroListTest, TheChosenHerosButtonsKeepTheirWordsWhole) {
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "seconds 1"});
  for (const char* button : {"Custom", "Movie", "Illust"}) {
    UiText& label = *drive::RequireObject(std::string("MenuHero/Chosen/Info/Buttons/") + button)
                         .FindDescendant("Label")
                         ->GetComponent<UiText>();
    // The preferred width is what the words need at their full size, so a label whose rect is
    // narrower would have to shrink or cut them.
    EXPECT_LE(label.PreferredWidth(), label.OwnRect().Width()) << button;
  }
}

// The gallery opens the chosen hero's illustration page, and lies dim for a hero that has none, as
// the video does.
TEST_F(HeroListTest, TheGalleryOpensTheIllustrationPageOrLiesDimWithoutOne) {
  const std::string gallery = "MenuHero/Chosen/Info/Buttons/Illust";
  const auto interactable = [&] {
    return drive::RequireObject(gallery).RequireComponent<UiButton>().IsInteractable();
  };
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20"});
  // The second hero must start without an illustration, or the enabled button further down would
  // prove nothing about the record added here.
  ASSERT_EQ(AcMasterDataHero::GetById(jotun)->illust_url, 0u);
  EXPECT_FALSE(interactable());

  // The record is copied before it is changed, so the one that the table shares out keeps its 0.
  auto illustrated = MakePtr<AcMasterDataHeroRecord>(*AcMasterDataHero::GetById(jotun));
  illustrated->illust_url = 9001;
  AcMasterDataHero::List heroes = AcMasterDataHero::GetList();
  // The copy has the same id as the original, which stays in the list. Standing at the front, it
  // is the first that a search by id from the start meets.
  heroes.insert(heroes.begin(), illustrated);
  AcMasterDataHero::Instance()->SetRecords(heroes);
  // The record's illust_url is a number that leads to a text, not an address, so 9001 needs a text
  // of its own before the button can open a page.
  AddText(TEXT_ID_HERO(9001), "about.html");
  Do({"tap " + Tile(jotun)});
  EXPECT_TRUE(interactable());
  Do({"tap " + gallery, "seconds 1"});
  EXPECT_TRUE(drive::RequireObject("SimpleHtmlWindow").IsActive());
  // The window is closed before the next tap, which has to reach the tile in the list beneath it.
  // The main hero has no illustration, so the button must go dim again.
  Do({"key Escape", "seconds 1", "tap " + Tile(kaze)});
  EXPECT_FALSE(interactable());
}

// What counts is the choice at the moment of leaving, compared with the main hero, not the number
// of taps. Going to the other hero and back sends nothing, while ending on the other one sends a
// single request.
TEST_F(HeroListTest, TheChoiceIsSavedOnceOnLeavingAndOnlyWhenItChanged) {
  ASSERT_NE(jotun, 0);
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20"});
  Do({"tap " + Tile(jotun), "tap " + Tile(kaze)});
  EXPECT_EQ(List().ChosenHeroId(), kaze);
  EXPECT_EQ(CountOf(Leave(), "reqSetHeroList"), 0);

  Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap " + Tile(jotun)});
  EXPECT_EQ(List().ChosenHeroId(), jotun);
  // The main mark follows the tap at once, while the request goes out only on leaving, as the
  // count below shows.
  EXPECT_TRUE(drive::RequireObject(Tile(jotun) + "/Overlay/Main").IsActiveSelf());
  EXPECT_EQ(CountOf(Leave(), "reqSetHeroList"), 1);
  // The cache and the server are checked apart: a client that updated only itself would pass this
  // line and fail the next.
  EXPECT_EQ(ObservableUserData::User()->mainHeroId, jotun);
  EXPECT_EQ(ServerMainHero(), jotun);
  EXPECT_EQ(View(), "SNSMenu");
  // He stands at home now, in the costume that he wears.
  Do({"seconds 2"});
  EXPECT_THAT(drive::Execute("tree"), testing::HasSubstr(HomeModel(jotun)));
  // The former hero must also be gone, since a new model set beside the old one would satisfy the
  // check above.
  EXPECT_THAT(drive::Execute("tree"), testing::Not(testing::HasSubstr(HomeModel(kaze))));
}

// The profile saves on leaving only a change: a costume, or a hero that is not yet the main one.
// A refused save keeps the profile, which can be left again.
TEST_F(HeroListTest, AProfileSavesOnLeavingOnlyAnotherHeroOrCostume) {
  const std::string profile = "wait HeroProfile/Bottom/Medals/Slots/Slot0 20";
  const std::string close =
      "tap StaticSystem/ServerConnection/ConnectionCanvas/NetworkError/Frame/Body/Object/Close";
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
      profile});
  // Drops what was logged while the profile was opened, so the count below covers only the way
  // back.
  drive::Execute("standin commands");
  Do({"tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetHeroList"), 0);

  // The refusal is set up before Return is tapped, because that tap is what sends the save.
  // Closing the error message must then leave the player in the profile.
  Do({"tap " + Tile(jotun), "tap MenuHero/Chosen/Info/Buttons/Custom", profile,
      "standin fault refuse reqSetHeroList", "tap HeroProfile/Head/Return", close});
  EXPECT_EQ(View(), "HeroProfile");
  Do({"standin fault refuse off"});
  // Reading the log here drops the refused attempt, so the second try is counted alone.
  drive::Execute("standin commands");
  Do({"tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
  // The result is part of the text searched for, so only a request that the server accepted
  // counts.
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetHeroList SUCCESS"), 1);
  EXPECT_EQ(ObservableUserData::User()->mainHeroId, jotun);
  EXPECT_EQ(ServerMainHero(), jotun);
}

// The chosen hero's picture and its tile are the player's hero in the costume it wears, as the
// home shows it; a hero not owned keeps its own picture.
TEST_F(HeroListTest, TheChosenHeroShowsTheCostumeThatItWears) {
  // An image without a sprite gives an empty path, so the comparison fails with a readable message
  // instead of a null access.
  const auto path = [](const std::string& image) {
    const Ptr<Texture>& sprite = drive::RequireObject(image).RequireComponent<UiImage>().Sprite();
    return sprite ? sprite->Path() : "";
  };
  // Costume 1 has to be granted and fetched into the cache before the profile opens, since its
  // icon is tapped there.
  Do({"standin grant 201"});
  Await(ObservableUserData::GetHero(false));
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
      "wait HeroProfile/Bottom/Costumes/Scroll/Content/Costume1 20",
      "tap HeroProfile/Bottom/Costumes/Scroll/Content/Costume1", "tap HeroProfile/Head/Return",
      "wait MenuHero/HeroList 20", "seconds 1"});
  // The pictures are compared with costume 1 from here on, so the switch must have reached the
  // cache first.
  ASSERT_EQ(ObservableUserData::Hero().Get(kaze)->costumeNo, 1);
  EXPECT_EQ(path("MenuHero/Chosen/Picture/Image"), AcMasterDataHero::GetDeckIconFileById(kaze, 1));
  EXPECT_EQ(path(Tile(kaze) + "/Portrait/Picture"), AcMasterDataHero::GetDeckIconFileById(kaze, 1));
  EXPECT_EQ(path(Tile(jotun) + "/Portrait/Picture"),
            AcMasterDataHero::GetDeckIconFileById(jotun, 0));
  for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay()) {
    if (ObservableUserData::Hero().Get(hero->Id())) continue;
    // The first hero found that is not owned stands for the others. It has no cached costume to
    // follow, so its record's own picture is expected.
    EXPECT_EQ(path(Tile(hero->Id()) + "/Portrait/Picture"), hero->UiManMenu()) << hero->Id();
    break;
  }
  Do({"tap " + Tile(jotun)});
  EXPECT_EQ(path("MenuHero/Chosen/Picture/Image"), AcMasterDataHero::GetDeckIconFileById(jotun, 0));
}

// The tab holds one tile per hero: the forms a hero takes for a while, which report their hero's
// id, have none of their own.
TEST_F(HeroListTest, EachHeroHasOneTile) {
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20"});
  std::map<int, int> tilesOf;
  for (const auto* tile : drive::RequireObject("MenuHero/HeroList/Content")
                              .GetComponentsInChildren<HeroListPanelComponent>()) {
    ++tilesOf[tile->Item.hero->Id()];
  }
  // The two checks complete each other: a temporary form with its own tile would raise its hero's
  // count to 2, and a hero left out would make the number of ids too small.
  for (const auto& [heroId, tiles] : tilesOf) EXPECT_EQ(tiles, 1) << heroId;
  EXPECT_EQ(tilesOf.size(), AcMasterDataHero::GetRecordListForDisplay().size());
}

// Owned heroes passed on the way must show no lock. The first one not owned must show it, and a
// tap on its tile must leave the main hero chosen; the loop ends there.
TEST_F(HeroListTest, AHeroNotOwnedIsLockedAndLeavesTheChoiceAlone) {
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20"});
  for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay()) {
    const bool owned = ObservableUserData::Hero().Get(hero->Id()) != nullptr;
    const SceneObject& overlay = drive::RequireObject(Tile(hero->Id()) + "/Overlay");
    EXPECT_EQ(overlay.FindChild("Lock")->IsActiveSelf(), !owned);
    if (owned) continue;
    Do({"tap " + Tile(hero->Id())});
    EXPECT_EQ(List().ChosenHeroId(), kaze);
    break;
  }
}

// The panel shows the chosen hero's level-1 figures with two decimals, each bar a share of its most
// in HOME_HERO_PARAM_MAX (attack param1, guard param2, life param3), and the customise badge only
// while the player holds a medal for that hero.
TEST_F(HeroListTest, ThePanelShowsTheChosenHerosFiguresAndMedalBadge) {
  // The numbers all differ, so a bar that divided by the wrong param would show another share:
  // attack is measured against 3, guard against 5 and life against 7.
  SetTunable("HOME_HERO_PARAM_MAX", {3, 5, 7, 11, 13, 17});
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20"});
  const std::string stats = "MenuHero/Chosen/Info/Stats/";
  const std::string badge = "MenuHero/Chosen/Info/Buttons/Custom/Badge";
  const auto text = [&](const char* stat) {
    return drive::RequireObject(stats + stat + "/Value").RequireComponent<UiText>().Text();
  };
  const auto fill = [&](const char* stat) {
    return drive::RequireObject(stats + stat + "/Bar/Fill")
        .RequireComponent<UiImage>()
        .FillAmount();
  };
  // The medals go straight into the cache and belong to the second hero while the main one is
  // still chosen, so the badge must stay away until the choice moves.
  ObservableUserData::UserMedalInfos().Add(
      MakePtr<structure::UserMedalInfo>(structure::UserMedalInfo{.medalType = jotun, .count = 2}));
  // Refreshes the open list as on a return from another view, since the change to the cache was
  // made behind its back.
  List().BeforeDisplayOnBack(nullptr);
  EXPECT_EQ(drive::FindObject(badge), nullptr);

  Do({"tap " + Tile(jotun)});
  const auto figures = AcMasterDataUtility::GetHeroParam(jotun);
  EXPECT_EQ(text("Attack"), Format("{0:F2}", figures.Attack));
  EXPECT_EQ(text("Life"), Format("{0:F2}", figures.Life));
  EXPECT_FLOAT_EQ(fill("Attack"), figures.Attack / 3);
  EXPECT_FLOAT_EQ(fill("Guard"), figures.Defence / 5);
  EXPECT_FLOAT_EQ(fill("Life"), figures.Life / 7);
  EXPECT_NE(drive::FindObject(badge), nullptr);
  // The entry stays in the cache with a count of 0, so the badge must depend on the count and not
  // on the entry being there.
  ObservableUserData::UserMedalInfos().Get(jotun)->count = 0;
  List().BeforeDisplayOnBack(nullptr);
  EXPECT_EQ(drive::FindObject(badge), nullptr);
}

// The figures round their halves away from zero, as the game's two-decimal style does.
TEST_F(HeroListTest, ThePanelsFiguresRoundTheirHalvesUp) {
  AcMasterDataHero::List heroes = AcMasterDataHero::GetList();
  for (auto& hero : heroes) {
    if (hero->Id() != jotun) continue;
    auto halves = MakePtr<AcMasterDataHeroRecord>(*hero);
    // These three halves are exact in binary, so they are true ties. Rounding halves to the even
    // digit would give 1.12, 0.62 and 2.12, which tells the two styles apart.
    halves->at_min = 1.125f;
    halves->def_min = 0.625f;
    halves->life_min = 2.125f;
    hero = halves;
  }
  AcMasterDataHero::Instance()->SetRecords(heroes);
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap " + Tile(jotun)});
  const auto text = [](const char* stat) {
    return drive::RequireObject(fmt::format("MenuHero/Chosen/Info/Stats/{}/Value", stat))
        .RequireComponent<UiText>()
        .Text();
  };
  EXPECT_EQ(text("Attack"), "1.13");
  EXPECT_EQ(text("Guard"), "0.63");
  EXPECT_EQ(text("Life"), "2.13");
}

}  // namespace
}  // namespace varnex::Main::Account::Hero
