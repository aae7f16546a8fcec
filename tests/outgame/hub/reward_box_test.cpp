#include <set>

#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/device/location.h"
#include "engine/device/save_store.h"
#include "engine/io/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/reward/reward_gps_table.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/widgets/reward_ui_setter.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/gps_event_reward_panel.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/receive_gps_reward_dialog.h"
#include "outgame/hub/reward_box_view.h"
#include "protocol/message/highlight.h"
#include "protocol/message/reward.h"
#include "protocol/structure/card.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/reward.h"
#include "protocol/structure/time_reward.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Sns::RewardBox {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using Network::WebSocket::ServerDateTime;
using testing::HasSubstr;

// A new account's box holds a welcome present and the gift of the harbour spot.
class RewardBoxTest : public HomeTest {
 protected:
  RewardBoxTest() {
    Do({"home Ann"});
    // As the home leaves it.
    ObservableUserData::SetHighlight(MakePtr<message::ResGetHighlight>());
    m_counted = Global<HubCounts>().rewardBoxChanged.Subscribe(
        [this](int count) { counts.push_back(count); });
  }

  static RewardBoxView& View() { return *FindComponent<RewardBoxView>(Inactive::Include); }
  static std::string Dialog() { return drive::Execute("tree Dialogs"); }
  static std::vector<GpsEventRewardPanel*> Panels() {
    return View().Object().GetComponentsInChildren<GpsEventRewardPanel>();
  }
  static int Money() { return ObservableUserData::User()->moneyFree; }

  // The box open with nine rows, more than its list shows at once; the list.
  UiScrollView& OpenNineRows() {
    Do({"standin box 1", "standin box 2", "standin box 3", "standin box 4", "standin box 5",
        "standin box 32", "view RewardBoxView", "seconds 1"});
    return View().Object().GetComponentInChildren<RewardBoxList>()->ScrollView();
  }

  // How much of it shows, by its group and its graphic.
  static float AlphaOf(const SceneObject& object) {
    const auto* group = object.GetComponent<UiGroup>();
    const auto* graphic = object.GetComponent<UiGraphic>();
    return (group ? group->Alpha() : 1) * (graphic ? graphic->Alpha() : 1);
  }

  std::vector<int> counts;

 private:
  Subscription m_counted;
};

TEST_F(RewardBoxTest, TakingAllEmptiesTheBoxAndPaysIntoTheHeader) {
  Do({"standin box 32", "standin box 2", "view RewardBoxView"});
  ASSERT_EQ(HomeTest::View(), "RewardBoxView");
  EXPECT_EQ(View().RewardBoxs().size(), 3);
  EXPECT_THAT(counts, testing::ElementsAre(3));

  const int money = Money();
  Do({"tap RewardBoxView/TakeAll/Button"});
  EXPECT_THAT(Dialog(), HasSubstr("130 gems"));
  EXPECT_THAT(Dialog(), HasSubstr("Data chips: 1"));
  EXPECT_EQ(Money(), money + 130);
  EXPECT_THAT(drive::Execute("tree Header"), HasSubstr(std::to_string(money + 130)));
  EXPECT_TRUE(View().RewardBoxs().empty());
  EXPECT_EQ(counts.back(), 0);
  EXPECT_FALSE(SceneObject::Find("RewardBoxView/TakeAll"));
}

// The welcome present pays as many gems as the welcome week's first day, which the arrival's
// window showed paid: its row says that it is a present of its own, not that day left untaken.
TEST_F(RewardBoxTest, TheWelcomePresentSaysItIsNotTheWelcomeWeeksFirstDay) {
  Do({"view RewardBoxView", "seconds 1"});
  ASSERT_EQ(View().RewardBoxs().size(), 1);
  const int rewardId = View().RewardBoxs()[0]->rewardId;
  EXPECT_EQ(AcMasterDataReward::GetRecordById(rewardId)->value, 100);
  const std::string rows = drive::Execute("tree RewardBoxView");
  EXPECT_THAT(rows, HasSubstr("100 gems"));
  EXPECT_THAT(rows, HasSubstr("A present for joining Varnex"));
  EXPECT_THAT(rows, testing::Not(HasSubstr("Spend them on draws")));
}

// A hero taken by the row's button is the player's at once: the hero list, seen before the take,
// shows its tile unlocked when it is opened again, with no new sign-in.
TEST_F(RewardBoxTest, AHeroTakenFromTheBoxIsUnlockedInTheHeroList) {
  const int jotun = AcMasterDataReward::GetRecordById(202)->hero_id;
  const auto tileLock = [&] {
    const std::string tile = fmt::format("MenuHero/HeroList/Content/{{hero {}}}", jotun);
    return drive::RequireObject(tile).FindDescendant("Lock")->IsActiveSelf();
  };
  Do({"standin box 202", "tap ButtonHero", "wait MenuHero/HeroList 20"});
  ASSERT_TRUE(tileLock());
  Do({"tap ButtonHome", "tap Present/Face", "seconds 1"});
  Do({"tap Entry1/Reward/Take"});
  EXPECT_THAT(Dialog(), HasSubstr(AcMasterDataHero::GetById(jotun)->Name()));
  Do({"tap Dialogs/Ok", "tap ButtonHero", "wait MenuHero/HeroList 20"});
  EXPECT_FALSE(tileLock());
  EXPECT_TRUE(ObservableUserData::Hero().Get(jotun));
}

// Cards, icons and chips taken from the box are in the loaded caches that their screens read.
TEST_F(RewardBoxTest, CardsIconsAndChipsTakenFromTheBoxReachTheLoadedCaches) {
  Await(Observe::WhenAllDone(ObservableUserData::GetCard(true), ObservableUserData::GetIcon(true),
                             ObservableUserData::GetTimeReward(true)));
  const auto copies = [](int cardId) {
    const Ptr<structure::CardInfo> card = ObservableUserData::Card().Get(cardId);
    return card ? card->count : 0;
  };
  const auto waitingChips = [] {
    return std::ranges::count_if(ObservableUserData::TimeReward().List(), [](const auto& chip) {
      return chip->state != structure::TimeReward::State::NONE;
    });
  };
  const int cardId = AcMasterDataReward::GetRecordById(103)->card_id;
  const int iconId = AcMasterDataReward::GetRecordById(61)->value;
  const int cardsBefore = copies(cardId);
  const auto chipsBefore = waitingChips();
  ASSERT_FALSE(ObservableUserData::Icon().Get(iconId));
  Do({"standin box 103", "standin box 61", "standin box 32", "view RewardBoxView"});
  Do({"tap RewardBoxView/TakeAll/Button"});
  EXPECT_EQ(copies(cardId), cardsBefore + 1);
  EXPECT_TRUE(ObservableUserData::Icon().Get(iconId));
  EXPECT_EQ(waitingChips(), chipsBefore + 1);
}

// Taking all of a box of the kinds of reward that the other tests leave out: the summary gives
// their lines in the order of the kinds' numbers, each with the sum of the reward table's values or
// the count of the rewards, and one line for each hero's medals.
TEST_F(RewardBoxTest, TheSummaryOfManyKindsSumsEachKindInTheOrderOfTheKinds) {
  const auto value = [](int rewardId) {
    return AcMasterDataReward::GetRecordById(rewardId)->value;
  };
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  const auto medals = [](int rewardId) {
    return AcMasterDataUtility::GetUserMedalName(
        AcMasterDataReward::GetRecordById(rewardId)->hero_id);
  };
  // Each kind's rewards, by the kinds' order, and the lines that they make.
  const std::vector<std::pair<std::vector<int>, std::string>> kinds = {
      {{11, 12}, Format(text(TEXT_ID_MAIN("TX_MAIN_REWARD_CARD_ENERGY")), value(11) + value(12))},
      {{41, 42},
       text(TEXT_ID_MAIN("TX_MAIN_REWARD_PRIME")) + std::to_string(value(41) + value(42)) +
           text(TEXT_ID_COMMON("TX_COMMON_DAY"))},
      {{71},
       text(TEXT_ID_MAIN("TX_MAIN_REWARD_MESSAGE")) + "1" + text(TEXT_ID_COMMON("TX_COMMON_UNIT"))},
      {{1040, 1050, 1040},
       fmt::format("{} x {}\n{} x {}", medals(1040), 2 * value(1040), medals(1050), value(1050))},
      {{51, 52},
       fmt::format("{} x {}", AcMasterDataUtility::GetUserMedalName(0), value(51) + value(52))},
      {{81}, text(TEXT_ID_MAIN("TX_MAIN_REWARD_PROFILE_LABEL")) + "1"},
  };
  // The box gets them in another order than the kinds'.
  for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
    for (const int rewardId : kind->first) Do({fmt::format("standin box {}", rewardId)});
  }
  Do({"view RewardBoxView", "tap RewardBoxView/TakeAll/Button"});
  const std::string summary =
      drive::RequireObject("Dialogs/InformationDialog/Frame/Body/MessageScroll/Content/Message")
          .GetComponent<UiText>()
          ->Text();
  size_t after = 0;
  for (auto [rewards, line] : kinds) {
    if (line.ends_with('\n')) line.pop_back();
    const size_t at = summary.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line << " in " << summary;
    if (at == std::string::npos) continue;
    EXPECT_GT(at, after) << line << " after the kind before it";
    after = at;
  }
}

TEST_F(RewardBoxTest, OneEntryIsTakenByItsOwnButtonAndTheOthersStay) {
  Do({"standin box 2", "view RewardBoxView", "tap Entry0/Reward/Take", "tap Dialogs/Ok"});
  EXPECT_EQ(View().RewardBoxs().size(), 1);
  EXPECT_EQ(counts.back(), 1);
}

// A spot's panel, and the cell that holds it, are as tall as the banner, the description and the
// button with the panel's padding and two gaps; the reward sits at 45 % of the rest.
TEST_F(RewardBoxTest, ASpotsPanelIsAsTallAsItsPartsAndPlacesItsReward) {
  Do({"view RewardBoxView", "seconds 1"});
  ASSERT_EQ(Panels().size(), 1U);
  const GpsEventRewardPanel& panel = *Panels().front();
  const auto height = [&](const char* part) {
    return UiRect::Of(*panel.Object().FindChild(part)).Height();
  };
  const float banner = height("Banner");
  const float parts = banner + height("Body/Words/Description") + height("Body/Words/Receive");
  constexpr float kPadding = 24;
  constexpr float kGap = 16;
  EXPECT_FLOAT_EQ(panel.GetHeight(), parts + 2 * kPadding + 2 * kGap);
  EXPECT_NEAR(UiRect::Of(panel.Object()).Height(), panel.GetHeight(), 0.5f);
  EXPECT_NEAR(UiRect::Of(*panel.Object().Parent()).Height(), panel.GetHeight(), 0.5f);
  const float free = panel.GetHeight() - banner - 2 * kPadding;
  EXPECT_NEAR(UiRect::Of(*panel.Object().FindChild("Reward")).AnchoredPosition().y,
              -(free * 0.45f + banner + kPadding), 0.5f);
}

TEST_F(RewardBoxTest, ASpotsGiftIsTakenOnlyNearTheSpotAndThenLeavesTheList) {
  Do({"view RewardBoxView"});
  ASSERT_EQ(Panels().size(), 1);
  EXPECT_TRUE(View().GetBannerImage(1));
  const auto entries = Await(ObservableSocket::Request(message::ReqGetRewardBox{}));
  ASSERT_EQ(entries->rewardBoxGpsList.size(), 1);
  const int64_t id = entries->rewardBoxGpsList[0]->id;

  std::optional<packet::Result> refusal;
  const Subscription far = View()
                               .ObservableOpenGpsReward(id, {.Latitude = 48.85, .Longitude = 2.35})
                               .Subscribe({}, [&](const StreamError& error) {
                                 if (const auto* refused = error.As<ResultException>())
                                   refusal = refused->Result();
                               });
  StepSeconds(1);
  EXPECT_EQ(refusal, packet::Result::ERROR_GPS_RANGE);

  const auto opened =
      Await(View().ObservableOpenGpsReward(id, {.Latitude = 25.034, .Longitude = 121.5645}));
  EXPECT_THAT(opened->rewardBoxIdList, testing::ElementsAre(id));
  View().UpdateGpsRewardList(id);
  StepSeconds(0.5f);
  EXPECT_TRUE(Panels().empty());
}

// Far from the spot the server refuses, and its message leads back to the dialog; near it the gift
// is shown and leaves the list.
TEST_F(RewardBoxTest, ASpotsDialogTriesAgainFarAwayAndShowsTheGiftNearby) {
  Do({"view RewardBoxView", "seconds 1"});
  ASSERT_EQ(Panels().size(), 1);
  ASSERT_TRUE(LocationService::GivePosition("48.85, 2.35"));
  Do({"tap Body/Words/Receive", "tap ReceiveGpsRewardDialog/Receive", "seconds 1"});
  EXPECT_THAT(Dialog(), HasSubstr("too far"));
  Do({"tap Dialogs/Ok", "seconds 1"});
  EXPECT_TRUE(drive::FindObject("ReceiveGpsRewardDialog/Receive"));
  ASSERT_TRUE(LocationService::GivePosition("25.034, 121.5645"));
  Do({"tap ReceiveGpsRewardDialog/Receive", "seconds 1"});
  EXPECT_TRUE(drive::FindObject("SimpleRewardGet"));
  EXPECT_TRUE(Panels().empty());
}

// A position that cannot be read, from a damaged profile, brings the dialog back as any answer of
// the lookup does.
TEST_F(RewardBoxTest, TheMapButtonBringsTheDialogBackWhenThePositionCannotBeRead) {
  Do({"view RewardBoxView", "seconds 1", "tap Body/Words/Receive"});
  // The position that the player gave is kept as text; a number there is damage.
  SaveStore::Save<int>("Device?tag=Location", 4);
  Do({"tap ReceiveGpsRewardDialog/Map", "seconds 1"});
  EXPECT_TRUE(drive::FindObject("ReceiveGpsRewardDialog/Map"));
}

// A spot that the client's tables no longer hold is still taken: the entry leaves the list and no
// error is told, for the server has given the gift.
TEST_F(RewardBoxTest, AGiftOfASpotThatTheTablesLackStillLeavesTheList) {
  Do({"view RewardBoxView", "seconds 1"});
  ASSERT_EQ(Panels().size(), 1);
  ASSERT_TRUE(LocationService::GivePosition("25.034, 121.5645"));
  Do({"tap Body/Words/Receive"});
  AcMasterDataRewardGps::Instance()->SetRecords({});
  Do({"tap ReceiveGpsRewardDialog/Receive", "seconds 1"});
  EXPECT_FALSE(OutgameDialogManager::Instance()->IsOpenedModalDialog()) << Dialog();
  EXPECT_TRUE(Panels().empty());
}

TEST_F(RewardBoxTest, RowsComeBySoonestExpiryThenTheOpenSpotsThenTheLoginRows) {
  Do({"view RewardBoxView"});
  const int now = DateTimeExt::ToUnixTime(ServerDateTime::Now());
  const auto entry = [](int64_t id, int limitDate, int gpsId = 0) {
    return MakePtr<structure::RewardBox>(
        structure::RewardBox{.id = id, .rewardId = 2, .limitDate = limitDate, .gpsId = gpsId});
  };
  RewardBoxList& list = *View().Object().GetComponentInChildren<RewardBoxList>();
  const auto rows = [&] {
    // Spot 1 is open; spot 77 is none.
    list.SetData({entry(1, now + 3 * 86'400), entry(2, now + 2 * 3'600), entry(3, now + 1'800)},
                 {entry(4, 0, 77), entry(5, 0, 1)}, ObservableUserData::Highlight());
    std::vector<std::pair<RewardBoxItem::Type, int64_t>> made;
    for (const RewardBoxItem& row : list.DataSource()) {
      made.emplace_back(row.m_Type, row.rewardBox ? row.rewardBox->id : 0);
    }
    return made;
  };
  using enum RewardBoxItem::Type;
  EXPECT_THAT(rows(),
              testing::ElementsAre(std::pair(Reward, 3), std::pair(Reward, 2), std::pair(Reward, 1),
                                   std::pair(GpsEventReword, 5), std::pair(LoginReward, 0)));
  // A prime member has the prime row after the login row.
  ObservableUserData::User()->primeEndDate = now + 86'400;
  EXPECT_THAT(rows(), testing::ElementsAre(std::pair(Reward, 3), std::pair(Reward, 2),
                                           std::pair(Reward, 1), std::pair(GpsEventReword, 5),
                                           std::pair(LoginReward, 0), std::pair(PrimeReward, 0)));
}

// Nine rows do not fit: the hint shows from the start, over the list's foot, and a fling that
// springs back at the top leaves it shown again in full a quarter of a second after the list
// slowed.
TEST_F(RewardBoxTest, TheScrollHintShowsWhileMoreLiesBelowAndComesBackAfterAFling) {
  UiScrollView& scroll = OpenNineRows();
  const SceneObject& hint = *View().Object().FindDescendant("Hint");
  const auto seen = [&] { return AlphaOf(hint); };
  ASSERT_GT(scroll.MaxOffset(), 0);
  EXPECT_TRUE(hint.IsActiveSelf());
  // In sight: at the list's foot, just below the rows' window and above the row of the button
  // that takes all.
  const Rect shown = UiRect::Of(*View().Object().FindDescendant("Hint")).ScreenRect();
  EXPECT_LE(shown.Max().y, scroll.Viewport().ScreenRect().Min().y);
  EXPECT_GT(shown.Min().y,
            UiRect::Of(*View().Object().FindDescendant("TakeAll")).ScreenRect().Max().y);
  scroll.SetOffset(300);
  StepFrames(2);
  scroll.SetVelocity({0, -4000});
  StepSeconds(1);
  EXPECT_EQ(scroll.Offset(), 0);
  EXPECT_TRUE(hint.IsActiveSelf());
  EXPECT_FLOAT_EQ(seen(), 1);
  scroll.SetOffset(scroll.MaxOffset());
  StepFrames(2);
  EXPECT_FALSE(hint.IsActiveSelf());
}

// A drag that stops under the finger leaves the list at rest: the hint, faded while the rows ran,
// comes back while the finger holds still and stays once it lifts.
TEST_F(RewardBoxTest, TheScrollHintComesBackWhenADragStopsBeforeTheFingerLifts) {
  UiScrollView& scroll = OpenNineRows();
  const SceneObject& hint = *View().Object().FindDescendant("Hint");
  const auto seen = [&] { return AlphaOf(hint); };
  ASSERT_FLOAT_EQ(seen(), 1);
  const Vec2 start = scroll.Viewport().ScreenRect().Center();
  InputFeed::Press(Input::kMouseTouchId, start);
  StepFrames(1);
  for (int step = 1; step <= 8; ++step) {
    InputFeed::Move(Input::kMouseTouchId, start + Vec2(0, 40 * step));
    StepFrames(1);
  }
  EXPECT_LT(seen(), 1) << "faded while the rows ran";
  StepSeconds(1);
  EXPECT_GT(scroll.Offset(), 0);
  EXPECT_TRUE(hint.IsActiveSelf());
  EXPECT_FLOAT_EQ(seen(), 1) << "back while the finger holds still";
  InputFeed::Release(Input::kMouseTouchId);
  StepSeconds(1);
  EXPECT_TRUE(hint.IsActiveSelf());
  EXPECT_FLOAT_EQ(seen(), 1) << "and once it lifts";
}

// Wherever the list stands, in the first window and at the device's own size, the hint lies on
// none of the words that the rows show: in a box of three gem gifts and the harbour's, and in a
// longer one.
TEST_F(RewardBoxTest, TheScrollHintLiesOnNoWordsOfTheRows) {
  std::set<std::string> covered;
  int shownAt = 0;
  const auto sweep = [&] {
    UiScrollView& scroll = View().Object().GetComponentInChildren<RewardBoxList>()->ScrollView();
    covered.merge(
        LayoutChecks::WordsUnderHint(scroll, *View().Object().FindDescendant("Hint"), shownAt));
  };
  Do({"standin box 1", "standin box 4", "view RewardBoxView", "seconds 1"});
  sweep();
  Do({"standin box 2", "standin box 3", "standin box 5", "standin box 32", "view RewardBoxView",
      "seconds 1"});
  sweep();
  EXPECT_GT(shownAt, 0);
  EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(RewardBoxTest, TheSummaryGroupsRewardsByType) {
  struct Case {
    std::vector<int> rewardIds;
    std::string text;
  };
  const auto hero = AcMasterDataHero::GetById(40);
  const std::string costume = Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_REWARD_HERO")),
                                     hero->Name(), hero->VariationName(1));
  // Rewards 1 and 2 are 10 and 30 Gems, 101 and 102 cards, 201 a costume, 21 a hero ticket, 22 and
  // 23 one and five card tickets; 999 is none.
  const Case cases[] = {
      {{1, 2, 999}, R"(You received:\n40 gems\n")"},
      {{102, 101, 201, 201}, fmt::format(R"(Cards: 2\n{}\n")", costume)},
      {{23, 21, 22},
       fmt::format(R"({} x 1\n{} x 6\n")", AcMasterDataUtility::GetTicketName(1),
                   AcMasterDataUtility::GetTicketName(2))},
      {{}, AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_REWARD_NOT_ACCEPTABLE"))},
      {{999}, R"(Message "You received:\n")"},
  };
  for (const Case& check : cases) {
    RewardBoxView::GetReward(MakePtr<structure::RewardOverwrite>(), check.rewardIds);
    StepSeconds(0.5f);
    EXPECT_THAT(Dialog(), HasSubstr(check.text));
    Do({"tap Dialogs/Ok"});
  }
}

// Membership taken from the box by a player without it sets the next login reward's count to the
// user's last prime login reward; taken again by a member, it leaves the count as it stands.
TEST_F(RewardBoxTest, MembershipTakenFromTheBoxSetsTheNextLoginRewardOnlyWhenItBegins) {
  // A count that no membership gives.
  constexpr int kCountBefore = 77;
  for (const bool member : {false, true}) {
    ASSERT_EQ(UserEx::IsPrime(ObservableUserData::User()), member);
    ObservableUserData::Highlight()->loginRewardNextCnt = kCountBefore;
    Do({"standin box 41", "view RewardBoxView", "tap RewardBoxView/TakeAll/Button"});
    EXPECT_TRUE(UserEx::IsPrime(ObservableUserData::User()));
    EXPECT_EQ(ObservableUserData::Highlight()->loginRewardNextCnt,
              member ? kCountBefore : ObservableUserData::User()->primeLastLoginReward)
        << (member ? "a member" : "a new member");
    Do({"tap Dialogs/Ok", "key Escape"});
  }
}

TEST_F(RewardBoxTest, ARewardIsShownWithOrWithoutItsUnit) {
  for (const auto& [withUnit, text] : {std::pair(true, "1x"), std::pair(false, "1")}) {
    SceneObject& face = Spawn(fmt::format(
        "canvas: 0\ncomponents: [{{RewardUiSetter: {{m_imgIcon: Icon, m_txtValue: Value, "
        "m_isDisplayUnit: {}}}}}]\nchildren: [{{name: Icon, use: widgets/picture}}, "
        "{{use: widgets/label, name: Value, text: \" \"}}]",
        withUnit));
    face.GetComponent<RewardUiSetter>()->SetDataNum(32);  // A silver chip.
    StepFrames(2);
    EXPECT_EQ(face.FindChild("Value")->GetComponent<UiText>()->Text(), text);
  }
}

TEST_F(RewardBoxTest, AChipRankIsNamedAndAnUnknownOneIsNot) {
  EXPECT_EQ(AcRewardUtility::GetTimeRewardTypeText(structure::TimeReward::Type::SR), "Gold");
  EXPECT_EQ(AcRewardUtility::GetTimeRewardTypeText(static_cast<structure::TimeReward::Type>(9)),
            "");
}

// A spot whose banner cannot be fetched still lets the box show, with no picture for it; a banner
// without a link takes no tap.
TEST_F(RewardBoxTest, ABannerThatFailsLeavesItsSpotWithoutAPicture) {
  AddRows<AcMasterDataRewardGps>(
      "id,group_id,start_date,end_date,description,banner_img,lat,lng,reward_id\n"
      "2,1,2020-01-01,2199-12-31,TX_REWARD_SPOT,TX_REWARD_SPOT_GONE,25.034,121.5645,3\n");
  AddText(TEXT_ID_REWARD("TX_REWARD_SPOT_GONE"), "{WEBVIEW_URL}/banners/none-such.png");
  Do({"view RewardBoxView", "seconds 1"});
  EXPECT_EQ(HomeTest::View(), "RewardBoxView");
  EXPECT_TRUE(View().GetBannerImage(1));
  EXPECT_FALSE(View().GetBannerImage(2));
  ASSERT_EQ(Panels().size(), 1u);
  EXPECT_FALSE(Panels()
                   .front()
                   ->Object()
                   .FindChild("Banner")
                   ->RequireComponent<UiButton>()
                   .IsInteractable());
}

// An answer that opened nothing says so, and the spot's entry stays.
TEST_F(RewardBoxTest, AnOpenThatTakesNothingSaysSoAndKeepsTheEntry) {
  Do({"view RewardBoxView", "seconds 1"});
  ASSERT_EQ(Panels().size(), 1u);
  Windows::WindowsManager::Instance()->Show<Windows::ReceiveGpsRewardDialog>(
      Windows::ReceiveGpsRewardData{.viewRewardBox = Ref(&View()),
                                    .rewardBoxItem = MakePtr<structure::RewardBox>(
                                        structure::RewardBox{.id = 987654, .gpsId = 1})});
  ASSERT_TRUE(LocationService::GivePosition("25.034, 121.5645"));
  Do({"tap ReceiveGpsRewardDialog/Receive", "seconds 1"});
  EXPECT_THAT(Dialog(),
              HasSubstr(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_REWARD_NOT_ACCEPTABLE"))));
  EXPECT_EQ(Panels().size(), 1u);
}

}  // namespace
}  // namespace varnex::Main::Sns::RewardBox
