/*
 * Drives the news view of the home through scripted commands and checks its tabs, list, banners,
 * web page and saved unread state. The fixture signs in, puts an empty summary into the shared
 * user data and keeps a pointer to it. A test first sets up its tunables, master rows, texts,
 * saved values or friends' news, then opens the view, since the lists are built from these as it
 * is shown. After that it taps tabs or calls a cell directly, and reads the result from the
 * components, the save or the opened addresses. The last two cases stand apart: one spawns an
 * older tab strip, the other calls the device pattern matcher.
 */
#include "protocol/message/highlight.h"

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "engine/device/device.h"
#include "engine/render/bitmap.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "outgame/home/main_control.h"
#include "outgame/home/web/html_window.h"
#include "outgame/hub/highlight/highlight_view.h"
#include "outgame/hub/highlight/information_panel.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Sns::Highlight {
namespace {

using CacheData::ObservableUserData;
using FriendType = structure::FriendInformation::Type;
using testing::HasSubstr;
using testing::Not;

// The defaults describe a card that the master data knows, so an entry shows its card unless the
// test puts another cardId in. Tests vary the type, which decides the message.
Ptr<structure::FriendInformation> FriendNews(FriendType type) {
  return MakePtr<structure::FriendInformation>(
      structure::FriendInformation{.type = type,
                                   .user = MakePtr<structure::User>(structure::User{.name = "Bob"}),
                                   .cardId = 100001,
                                   .cardLevel = 7});
}

class HighlightTest : public HomeTest {
 protected:
  // Signing in comes first, because the home fills in a summary of its own; the empty one then
  // takes its place, so friends' news is there only when a test adds it.
  HighlightTest() {
    Do({"home Ann"});
    // As the home leaves it.
    highlight = MakePtr<message::ResGetHighlight>();
    ObservableUserData::SetHighlight(highlight);
  }

  // Inactive objects are included because the view exists while closed, and the news panel is
  // switched off while the web tab is open.
  static HighlightView& View() { return *FindComponent<HighlightView>(Inactive::Include); }
  static HighlightTabList& Tabs() { return *FindComponent<HighlightTabList>(Inactive::Include); }
  static InfomationPanel& News() { return *FindComponent<InfomationPanel>(Inactive::Include); }
  static std::vector<SNSInfoItem> Items() { return News().DataSource(); }
  static std::vector<int> Unread() {
    return AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight);
  }

  // Shared with the user data, not a copy: what a test changes through it is what the view reads
  // when next shown.
  Ptr<message::ResGetHighlight> highlight;
};

TEST_F(HighlightTest, TheTunableNamesTheTabsAndAnUnknownCategorySelectsTheFirst) {
  // A zero slot gives no tab and leaves no gap: 40 stands in the fourth slot but becomes the third
  // tab.
  SetTunable("HOME_HIGHLIGHT_CATEGORY", {10, 20, 0, 40, 0, 0});
  Do({"view HighlightView"});
  // Qualified because the fixture's own View(), which returns the component, hides the base
  // class's one, which returns the name of the current view.
  ASSERT_EQ(HomeTest::View(), "HighlightView");
  std::vector<std::pair<int, std::string>> tabs;
  for (const HighlightTabItem& tab : Tabs().DataSource()) tabs.emplace_back(tab.Category, tab.Name);
  EXPECT_THAT(tabs, testing::ElementsAre(std::pair(10, "Game"), std::pair(20, "Events"),
                                         std::pair(40, "Arena")));
  EXPECT_EQ(View().SelectedCategory(), 10);
  EXPECT_TRUE(Tabs().DataSource().front().IsSelected);
}

TEST_F(HighlightTest, UnreadNewsIsMarkedUntilSeenAndThenLeavesTheSavedList) {
  AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, std::vector{1, 2});
  Do({"view HighlightView"});
  // The entry of the first tab is in sight at once; that of the second is not looked at.
  EXPECT_THAT(Unread(), testing::ElementsAre(2));
  EXPECT_FALSE(Tabs().DataSource().at(0).IsNew);
  EXPECT_TRUE(Tabs().DataSource().at(1).IsNew);
  // Selecting the second tab brings entry 2 into sight, which takes it off the saved list and
  // clears the tab's mark in the same step.
  Do({"tap Tabs/Tab1"});
  EXPECT_EQ(View().SelectedCategory(), 20);
  EXPECT_TRUE(Unread().empty());
  EXPECT_FALSE(Tabs().DataSource().at(1).IsNew);
}

TEST_F(HighlightTest, FriendsNewsOfAKnownKindIsInEveryTab) {
  // The value 9 is no known kind. It stands between two known ones, so the exact match below shows
  // both that it is dropped and that its neighbours keep their order.
  highlight->friendInformation = {FriendNews(FriendType::CardGet),
                                  FriendNews(static_cast<FriendType>(9)),
                                  FriendNews(FriendType::BattleRankUp)};
  Do({"view HighlightView"});
  for (const char* tab : {"Tabs/Tab0", "Tabs/Tab1"}) {
    Do({fmt::format("tap {}", tab)});
    std::vector<std::string> messages;
    for (const SNSInfoItem& item : Items()) {
      // The list also holds rows from the news table, which carry no friend entry and are passed
      // over here.
      if (item.friendInformation) messages.push_back(item.message);
    }
    EXPECT_THAT(messages,
                testing::ElementsAre(testing::HasSubstr("Bob found"), "Bob rose to a new rank!"));
  }
}

// News of one priority keeps the table's order; a banner's button works only with a link, and an
// address link only with its address; a friend's card shows only when the card is known; a tab
// without news says so.
TEST_F(HighlightTest, EqualNewsKeepsItsOrderAndABannerNeedsItsLink) {
  // The ids 31, 30, 32 are neither rising nor falling, so a sort by id in either direction would
  // fail the order check. The rows also cover three banner cases: a web link without an address,
  // no picture at all, and a game link that needs no address.
  AddRows<AcMasterDataInfomation>(
      "id,category,start,end,auther,message,url_image,link_type,url_link,priority\n"
      "31,CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,TX_INFO_BANNER_WELCOME,"
      "LINK_URL,,5\n"
      "30,CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,,LINK_MISSION,,5\n"
      "32,CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,TX_INFO_BANNER_WELCOME,"
      "LINK_MISSION,,5");
  Ptr<structure::FriendInformation> unknownCard = FriendNews(FriendType::CardReinforce);
  unknownCard->cardId = 4242;
  highlight->friendInformation = {FriendNews(FriendType::CardGet), unknownCard};
  Do({"view HighlightView"});
  std::vector<int> order;
  for (const SNSInfoItem& item : Items()) {
    if (item.data->priority == 5) order.push_back(item.data->id);
  }
  EXPECT_THAT(order, testing::ElementsAre(31, 30, 32));
  // The type matters only for friends' entries; table news has none, so its id alone finds the
  // cell and the argument can be left out.
  const auto treeOf = [](int id, FriendType type = {}) {
    for (const Ref<SNSInfoComponent>& cell : News().Components()) {
      const SNSInfoItem& item = cell->Item;
      if (item.data && item.data->id == id &&
          (!item.friendInformation || item.friendInformation->type == type)) {
        return drive::Execute("tree " + cell->Object().Path());
      }
    }
    return std::string();
  };
  EXPECT_THAT(treeOf(31), HasSubstr("BannerWeb [locked]"));
  EXPECT_THAT(treeOf(30), Not(HasSubstr("BannerWeb")));
  EXPECT_THAT(treeOf(32), HasSubstr("BannerWeb [tap]"));
  EXPECT_THAT(treeOf(10001, FriendType::CardGet), HasSubstr("FriendCard"));
  EXPECT_THAT(treeOf(10002, FriendType::CardReinforce), Not(HasSubstr("FriendCard")));

  SetTunable("HOME_HIGHLIGHT_CATEGORY", {10, 20, 30, 0, 0, 0});
  // Friends' news appears in every tab, so it has to go before the third tab can be empty.
  highlight->friendInformation.clear();
  // The view is closed and opened again before the tap, so that it is built from the changed
  // categories and the emptied summary.
  Do({"key escape", "seconds 1", "view HighlightView", "tap Tabs/Tab2"});
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(drive::RequireObject("HighlightView/Body/NoNews").IsActive());
}

TEST_F(HighlightTest, TheWebTabOpensThePageAndANewsTabClosesIt) {
  Do({"view HighlightView", "tap Tabs/Tab3"});
  const auto& page = MainControl::Instance()->InMenuHtmlWindow();
  EXPECT_TRUE(page->Object().IsActive());
  EXPECT_FALSE(News().Object().IsActiveSelf());
  Do({"tap Tabs/Tab0"});
  EXPECT_FALSE(page->Object().IsActive());
  EXPECT_TRUE(News().Object().IsActiveSelf());
  // Leaving the view closes it too.
  Do({"tap Tabs/Tab3", "key escape"});
  EXPECT_FALSE(page->Object().IsActive());
}

// A banner four times as wide as it is high fills the width of its room of 320 by 120.
TEST_F(HighlightTest, TheWebTabsBannerTakesThePicturesShapeInsideItsRoom) {
  const std::string address = "https://example.org/wide.png";
  AddText(TEXT_ID_INFOMATION("TX_TEST_BANNER"), address);
  AddText(TEXT_ID_INFOMATION("TX_TEST_BANNER_INFO"), "Follow us");
  SetRows<AcMasterDataFixBanner>(
      "id,place,rank_max,end,priority,image,info_text\n"
      "1,40,999,2199-12-31,1,TX_TEST_BANNER,TX_TEST_BANNER_INFO");
  // The picture is placed in the profile beforehand, under the SHA-1 of its address in hex. The
  // name has to come from exactly the address that the banner's text gives, or the file is not
  // found.
  const Path kept = Paths::Profile() / "banner" / (ToHex(Sha1(address)) + ".banner");
  std::filesystem::create_directories(kept.parent_path());
  // The smaller of the two scales decides: 320/400 is 0.8 and 120/100 is 1.2, so the picture
  // becomes 320 by 80 and leaves 40 of the room's height free.
  Bitmap wide(400, 100);
  std::ranges::fill(wide.pixels, uint8_t{200});
  const std::vector<uint8_t> png = EncodePng(wide);
  WriteFile(kept, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));

  Do({"view HighlightView", "tap Tabs/Tab3", "frames 2"});
  const SceneObject& web = FindComponent<HighlightWebView>(Inactive::Include)->Object();
  EXPECT_EQ(web.FindChild("Banner/Info")->GetComponent<UiText>()->Text(), "Follow us");
  const UiRect& picture = UiRect::Of(*web.FindChild("Banner/Room/Picture"));
  EXPECT_TRUE(picture.Object().GetComponent<UiImage>()->IsEnabled());
  EXPECT_NEAR(picture.Width(), 320, 0.5f);
  EXPECT_NEAR(picture.Height(), 80, 0.5f);
}

// Only a web link or a web page leaves the web tab's banner; a tap on another kind disables it.
TEST_F(HighlightTest, TheWebTabsBannerOpensOnlyAnAddress) {
  AddText(TEXT_ID_INFOMATION("TX_TEST_LINK"), "https://example.org/shop");
  std::vector<std::string> opened;
  // The subscription writes into the vector above. Being declared after it, it is destroyed first
  // and cannot outlive what it refers to.
  const Subscription watch =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  // The loop variable is a std::string, not a character pointer, so that the row text can be
  // joined with + and the comparison below is one of contents.
  for (const std::string link : {"LINK_URL", "LINK_SHOP"}) {
    SCOPED_TRACE(link);
    opened.clear();
    SetRows<AcMasterDataFixBanner>(
        "id,place,rank_max,end,priority,link_type,url_link\n1,40,999,2199-12-31,1," + link +
        ",TX_TEST_LINK");
    Do({"view HighlightView", "tap Tabs/Tab3"});
    UiButton& banner =
        *FindComponent<HighlightWebView>()->Object().FindChild("Banner")->GetComponent<UiButton>();
    // The button starts enabled for both kinds; only the click tells them apart, which is why it
    // is checked before and after.
    ASSERT_TRUE(banner.IsInteractable());
    banner.Clicked().Emit();
    const bool isUrl = link == "LINK_URL";
    EXPECT_EQ(banner.IsInteractable(), isUrl);
    EXPECT_EQ(opened, isUrl ? std::vector<std::string>{"https://example.org/shop"}
                            : std::vector<std::string>{});
    // Leaving the view lets the next round open it anew with the other row.
    Do({"key escape", "seconds 1"});
  }
}

TEST_F(HighlightTest, PullingTheListDownShowsTheNewsAgainFromTheTop) {
  Do({"view HighlightView"});
  // Zeroed only after the view has opened, so a value other than 0 afterwards shows that the news
  // was shown a second time.
  AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateHighlight, int64_t{0});
  UiRect& content = *News().Scroll().Content();
  content.SetAnchoredY(-250);
  // The list springs back by itself, and the news is shown anew once it is up.
  Do({"frames 2"});
  EXPECT_NE(AcSave::LoadHomeValue<int64_t>(ESaveId::HomeLastCheckDateHighlight), 0);
  EXPECT_EQ(HomeTest::View(), "HighlightView");
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(HighlightTest, ABannerLeadsToItsLinkAndOnlyAWebAddressLeavesTheGame) {
  // This text is no web address, so the first tap on banner 9 must open nothing.
  AddText(TEXT_ID_INFOMATION("TX_TEST_LINK"), "javascript:alert(1)");
  AddRows<AcMasterDataInfomation>(
      "id,category,start,end,auther,message,url_image,link_type,url_link,priority\n"
      "9,CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,TX_INFO_BANNER_WELCOME,"
      "LINK_URL,TX_TEST_LINK,0\n"
      "8,CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_MISSIONS,TX_INFO_BANNER_WELCOME,"
      "LINK_MISSION,,0\n"
      "7,CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,TX_INFO_BANNER_WELCOME,"
      "LINK_FRIEND,,0");
  std::vector<std::string> opened;
  const Subscription watch =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  Do({"view HighlightView"});
  // Searches the current cells at each call, so it also works after the view has been reopened. An
  // id without a cell gives an empty reference.
  const auto cellOf = [](int id) {
    for (const Ref<SNSInfoComponent>& cell : News().Components()) {
      if (cell->Item.data && cell->Item.data->id == id) return cell;
    }
    return Ref<SNSInfoComponent>();
  };
  cellOf(9)->OnTapBanner();
  EXPECT_TRUE(opened.empty());
  // The text changes while the list stays up, and the same cell then opens the new address: the
  // link is looked up at the tap, not when the cell is filled.
  AddText(TEXT_ID_INFOMATION("TX_TEST_LINK"), "https://example.org/news");
  cellOf(9)->OnTapBanner();
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/news"));

  cellOf(8)->OnTapBanner();
  StepSeconds(1);
  EXPECT_EQ(HomeTest::View(), "MissionView");

  // The friend link is the community's friend-invite button.
  Do({"view HighlightView"});
  ASSERT_TRUE(cellOf(7));
  cellOf(7)->OnTapBanner();
  StepSeconds(1);
  EXPECT_EQ(HomeTest::View(), "FriendInviteView");
}

TEST_F(HighlightTest, EachTabKeepsItsPlaceInTheListAlsoWhenShownAgain) {
  std::string rows = "id,category,start,end,auther,message,priority\n";
  // Ten extra rows make the list longer than its window, so that a position of 0.5 means
  // something.
  for (int id = 20; id < 30; ++id) {
    rows +=
        fmt::format("{},CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,5\n", id);
  }
  AddRows<AcMasterDataInfomation>(rows);
  Do({"view HighlightView"});
  News().Scroll().SetVerticalPosition(0.5f);
  // The way through the other tab makes the list change its content, so the position must be
  // remembered per tab and put back.
  Do({"tap Tabs/Tab1", "tap Tabs/Tab0"});
  EXPECT_NEAR(News().Scroll().VerticalPosition(), 0.5f, 0.01f);
  Do({"key escape", "seconds 1", "view HighlightView"});
  EXPECT_NEAR(News().Scroll().VerticalPosition(), 0.5f, 0.01f);
}

TEST_F(HighlightTest, TheListOpensAtTheFirstUnreadItem) {
  std::string rows = "id,category,start,end,auther,message,priority\n";
  for (int id = 20; id < 50; ++id) {
    // The priority equals the id, which gives each added row its own place: 25 comes before 27 and
    // is therefore the first unread one.
    rows += fmt::format("{},CATEGORY_GAME,2020-01-01,2199-12-31,TX_INFO_TEAM,TX_INFO_WELCOME,{}\n",
                        id, id);
  }
  AddRows<AcMasterDataInfomation>(rows);
  AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, std::vector{25, 27});
  Do({"view HighlightView"});
  // Held in a variable because Items() returns a new vector each time; iterators from two calls
  // could not be compared.
  const auto items = Items();
  const auto first =
      std::ranges::find(items, 25, [](const SNSInfoItem& item) { return item.data->id; });
  ASSERT_NE(first, items.end());
  const std::vector<Ref<SNSInfoComponent>> cells = News().Components();
  // Cells stand in the same order as the items, so the item's index also finds its cell.
  const UiRect& cell = cells.at(first - items.begin())->OwnRect();
  const UiRect& viewport = News().Scroll().Viewport();
  EXPECT_GT(News().Scroll().Offset(), 0);
  // Its top is at the top of the list.
  EXPECT_NEAR(cell.ScreenRect().Max().y, viewport.ScreenRect().Max().y, 2);
}

TEST_F(HighlightTest, TheOlderStripSelectsOneTabAtATime) {
  // The second tab names no contents of its own, so selecting it only has to hide the first tab's
  // page.
  SceneObject& strip = Spawn(R"(
canvas: 0
components:
  - HighlightTab:
      m_tabs:
        - {BtnTab: Info, SelectMark: Info/Mark, LockMark: Info/Lock, Contents: InfoPage}
        - {BtnTab: Strategy, SelectMark: Strategy/Mark, LockMark: Strategy/Lock}
row:
  - {name: Info, use: widgets/plain_button, text: Info, children: [{name: Mark}, {name: Lock}]}
  - {name: Strategy, use: widgets/plain_button, text: Strategy, children: [{name: Mark}, {name: Lock}]}
  - {name: InfoPage}
)");
  HighlightTab& tabs = *strip.GetComponent<HighlightTab>();
  // Init selects the first tab by itself; the marks are checked before anything is tapped.
  tabs.Init();
  StepFrames(2);
  const auto isOn = [&](const char* path) { return strip.FindChild(path)->IsActiveSelf(); };
  EXPECT_TRUE(isOn("Info/Mark"));
  EXPECT_TRUE(isOn("InfoPage"));
  EXPECT_FALSE(isOn("Strategy/Mark"));
  Do({"tap Strategy"});
  EXPECT_TRUE(isOn("Strategy/Mark"));
  EXPECT_FALSE(isOn("Info/Mark"));
  EXPECT_FALSE(isOn("InfoPage"));
}

TEST_F(HighlightTest, ABadDevicePatternMatchesNothing) {
  // Patterns are separated by semicolons and one match is enough. "([" is no valid expression and
  // is skipped, so "([;^DEMO" still matches DEMO-12 by its second part. Empty parts are skipped
  // too: an empty expression would match any model, yet ";;" matches nothing, not even an empty
  // name.
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"^KIOSK-;^DEMO", "DEMO-12", true},
      {"([;^DEMO", "DEMO-12", true},
      {"([", "([", false},
      {";;", "", false},
      {"^KIOSK-", "DEMO-12", false},
  };
  for (const auto& [patterns, model, matches] : cases) {
    EXPECT_EQ(HighlightTabList::MatchesAny(patterns, model), matches) << patterns;
  }
}

}  // namespace
}  // namespace varnex::Main::Sns::Highlight
