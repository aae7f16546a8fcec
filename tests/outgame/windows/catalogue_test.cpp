#include <algorithm>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/web_addresses.h"
#include "outgame/battlemenu/custom_rule_view.h"
#include "outgame/collection/deckedit/card_filter.h"
#include "outgame/collection/deckedit/change_deck_card.h"
#include "outgame/collection/hero/medal_change_dialog.h"
#include "outgame/collection/profile/profile_view.h"
#include "outgame/community/guild/guild_confirmations.h"
#include "outgame/community/guild/guild_dialogs.h"
#include "outgame/community/timeline/tweet_input.h"
#include "outgame/draw/shop/purchase_age.h"
#include "outgame/home/config_menu_transfer_wait.h"
#include "outgame/home/startup/account_notices.h"
#include "outgame/home/web/html_window.h"
#include "outgame/hub/receive_gps_reward_dialog.h"
#include "outgame/hub/time_reward_card_get.h"
#include "outgame/hub/time_reward_open.h"
#include "outgame/tournaments/create/compe_select_prize.h"
#include "outgame/tournaments/list/compe_search.h"
#include "outgame/tournaments/room/compe_watch_select_player.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "outgame/windows/follow_notices.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/input_password.h"
#include "outgame/windows/invite_battle_room.h"
#include "outgame/windows/mini_game_window.h"
#include "outgame/windows/notices/battle_rank_up.h"
#include "outgame/windows/notices/config_menu_transfer_notice.h"
#include "outgame/windows/notices/follow_limit_up.h"
#include "outgame/windows/notices/login_banner_popup.h"
#include "outgame/windows/notices/no_data_slot.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "outgame/windows/notices/recommend_prime.h"
#include "outgame/windows/notices/review_reminder.h"
#include "outgame/windows/notices/start_season_rank_reset.h"
#include "outgame/windows/rewards/login_reward_get.h"
#include "outgame/windows/rewards/login_reward_serial.h"
#include "outgame/windows/rewards/lv_up_reward_get.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "windows_fixture.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableUserData;
using message::ResGetHighlight;
using structure::RewardLoginStraight;
using testing::HasSubstr;
using testing::Not;
using enum structure::BattleRank;

template <class W, class... Item>
std::function<void()> Showing(Item... item) {
  return [=] { WindowsManager::Instance()->Show<W>(item...); };
}

Ptr<RewardLoginStraight> Streak(int id, int rewardId, bool isToday) {
  return MakePtr<RewardLoginStraight>(RewardLoginStraight{
      .rewardLoginStraightId = id, .reserveRewardId = rewardId, .isToday = isToday});
}

Ptr<structure::Guild> SampleGuild() {
  auto master = MakePtr<structure::Profile>(structure::Profile{.userId = 1, .name = "Ann"});
  auto member = MakePtr<structure::Profile>(structure::Profile{.userId = 2, .name = "Bob"});
  return MakePtr<structure::Guild>(structure::Guild{
      .guildId = 3,
      .name = "Night Owls",
      .guildMaster = master,
      .members = {master, member},
      .iconId = 2,
      .memberCapacity = 30,
      .guildUserMessage = {MakePtr<structure::GuildUserMessage>(2, "Up for a match at nine")}});
}

// The player's own profile, with the first cards of the sample deck.
Ptr<FollowWindow::OpenContext> FollowWindowContext() {
  const auto& user = ObservableUserData::User();
  auto profile = MakePtr<structure::Profile>(
      structure::Profile{.userId = user->userId, .name = user->name, .mainHeroId = 40});
  std::vector<Ptr<structure::CardInfo>> cards;
  for (int id : {100001, 100002, 120001, 120002}) cards.push_back(MakePtr<structure::CardInfo>(id));
  return MakePtr<FollowWindow::OpenContext>(
      FollowWindow::OpenContext{.type = FollowWindow::OpenContext::Type::RemoveFollow,
                                .user2 = profile,
                                .cardInfoList = cards,
                                .isShowBadReputationMenu = true});
}

void ShowDailyBonus() {
  const ResGetHighlight highlight{.rewardLoginStraightList = {Streak(1, 11, true)}};
  WindowsManager::Instance()->Show<LoginRewardGet>(MakePtr<ResGetHighlight>(highlight));
}

void ShowRankReset() {
  WindowsManager::Instance()->Get<StartSeasonRankReset>()->SetData("", BATTLE_RANK_S2, 2000, 4500);
  WindowsManager::Instance()->Show<StartSeasonRankReset>();
}

struct Case {
  std::string window;
  std::function<void()> show;
  // Tapped in turn, they close it.
  std::vector<std::string> buttons;
};

Vavuze::MedalChangeContext MedalContext() {
  return {.heroId = 40,
          .heroMedalIndex = 1,
          .heroMedalInfos = {MakePtr<structure::HeroMedalInfo>(structure::HeroMedalInfo{
              .heroId = 40,
              .medalIndex = 1,
              .medalColor = structure::HeroMedalInfo::Color::BLUE,
              .medalId = AcMasterDataHeroMedal::GetRecordList().front()->id})},
          .userMedalInfos = {MakePtr<structure::UserMedalInfo>(40, 4)},
          .heroRecord = AcMasterDataHero::GetById(40)};
}

std::vector<Case> EveryWindow() {
  const auto campaign = MakePtr<ResGetHighlight::RewardLoginSerial>(1, 1'700'000'000, 2);
  const auto popup = MakePtr<ResGetHighlight::LoginPopupInfo>();
  const auto chip =
      MakePtr<message::ResOpenTimeReward>(MakePtr<structure::CardInfo>(100001), 0, 50);
  const Sns::TimeRewardItem waiting{
      .openDate = Network::WebSocket::ServerDateTime::Now().AddDays(1),
      .imagePath = "Icon/ui_menu_datacard00"};
  return {
      {"AcConfigMenuTransferNotice",
       Showing<AcConfigMenuTransferNotice>(TransferContext()),
       {"Close"}},
      {"AcConfigMenuTransferWait", Showing<AcConfigMenuTransferWait>(), {"Close"}},
      {"AgeCheckDialog", Showing<AgeCheckDialog>(), {"Close"}},
      {"BattleRankUp", Showing<BattleRankUp>(RankUp(BATTLE_RANK_C, true, true)), {"ButtonClose"}},
      {"BattleRegulationConfirm",
       Showing<BattleRegulationConfirm>(BattleRegulationConfirm::OpenContext{
           .ngTypes = {common::BattleRegulation::RegulationType::BATTLE_TIME}, .stageId = 1}),
       {"Close"}},
      {"CardFilter", Showing<CardFilter>(), {"Close"}},
      {"ChangeDeckCard", Showing<ChangeDeckCard>(std::pair{0, 110001}), {"Close"}},
      {"ChargeCheckDialog",
       Showing<ChargeCheckDialog>(AgeCheckResult{true, Common::PurchaseAgeType::Age20Under}),
       {"Buttons/Cancel"}},
      {"ConfirmChangeProfile", Showing<ConfirmChangeProfile>(int64_t{1'700'000'000}), {"Close"}},
      {"MedalChangeDialog", Showing<Vavuze::MedalChangeDialog>(MedalContext()), {"Close"}},
      {"CustomRuleView",
       Showing<CustomRuleView>(std::vector<Ptr<Battle::Custom::RuleItem>>{}),
       {"Close"}},
      {"DataRescueAgreementDialog", Showing<DataRescueAgreementDialog>(), {"Close"}},
      {"FollowLimitUp", Showing<FollowLimitUp>(50), {"Ok"}},
      {"FollowWindow", Showing<FollowWindow>(FollowWindowContext()), {"Buttons/Close"}},
      {"GuildCommentInput",
       Showing<GuildCommentInput>(GuildAndComment(SampleGuild(), "Up for a match")),
       {"Close"}},
      {"GuildDescriptionAll",
       Showing<GuildDescriptionAll>(std::string("We play every evening.\nAll welcome.")),
       {"Close"}},
      {"GuildSelectIcon", Showing<GuildSelectIcon>(2), {"Ok"}},
      {"CompeSearch", Showing<CompeSearch>(), {"Submit"}},
      {"CompeSelectPrize", Showing<CompeSelectPrize>(false), {"Submit"}},
      {"CompeWatchSelectPlayer",
       Showing<CompeWatchSelectPlayer>(CompeWatchSelectPlayerItem{}),
       {"Close"}},
      {"GuildConfirmDissolve", Showing<GuildConfirmDissolve>(SampleGuild()), {"Buttons/Cancel"}},
      {"GuildConfirmForceLeave",
       Showing<GuildConfirmForceLeave>(GuildAndMember(SampleGuild(), SampleGuild()->members[1])),
       {"Buttons/Cancel"}},
      {"GuildConfirmLeave", Showing<GuildConfirmLeave>(SampleGuild()), {"Buttons/Cancel"}},
      {"GuildConfirmMigration",
       Showing<GuildConfirmMigration>(GuildAndMember(SampleGuild(), SampleGuild()->members[1])),
       {"Buttons/Cancel"}},
      {"InviteBattleRoom",
       Showing<InviteBattleRoom>(InviteBattleRoomItem{
           .TweetType = Sns::ETweetType::InviteCustom, .RoomId = "12", .Message = "Join my room"}),
       {"Close"}},
      {"InputComment",
       Showing<InputComment>(std::pair<std::string, int>{"A line\nand another", 40}),
       {"Submit"}},
      {"LimitFollower", Showing<LimitFollower>(LimitFollowerCounts{30, 5}), {"Ok"}},
      {"ReportUser", Showing<ReportUser>(), {"Close"}},
      {"InputPassword",
       Showing<InputPassword>(InputPassword::Info{"42", "Four digits"}),
       {"Close"}},
      {"LoginBannerPopup",
       Showing<LoginBannerPopup>(LoginPopups{popup, popup}),
       {"ButtonNext", "ButtonClose"}},
      {"LoginRewardChange", Showing<LoginRewardChange>(Streak(2, 51, false)), {"ButtonSubmit"}},
      {"LoginRewardGet", ShowDailyBonus, {"ButtonSubmit"}},
      {"LoginRewardSerial", Showing<LoginRewardSerial>(LoginCampaigns{campaign}), {"ButtonClose"}},
      {"LvUpRewardGet", Showing<LvUpRewardGet>(std::vector{2, 3}), {"ButtonNext", "ButtonClose"}},
      {"MiniGameWindow", Showing<MiniGameWindow>(), {"Close"}},
      {"NoDataSlot", Showing<NoDataSlot>(), {"Close"}},
      {"NoDataSlot2", Showing<NoDataSlot2>(true), {"ButtonPrime"}},
      {"PrimeReminder", Showing<PrimeReminder>(PrimeReminder::EType::Extendable), {"Close"}},
      {"PurchaseBonusWindow", Showing<PurchaseBonusWindow>(PurchaseBonusContent{}), {"Close"}},
      {"RecommendPrime", Showing<RecommendPrime>(), {"Close"}},
      {"ReceiveGpsRewardDialog",
       Showing<ReceiveGpsRewardDialog>(ReceiveGpsRewardData()),
       {"Close"}},
      {"Restricting", Showing<Restricting>(), {"Close"}},
      {"ReviewReminder", Showing<ReviewReminder>(), {"IsFun/Ok", "ToReview/Cancel"}},
      {"SimpleRewardGet",
       Showing<SimpleRewardGet>(SimpleRewardGetItem{false, {4, 101}}),
       {"ButtonNext", "ButtonClose"}},
      {"StartSeasonRankReset", ShowRankReset, {"ButtonNext", "ButtonClose"}},
      {"TimeRewardCardGet", Showing<TimeRewardCardGet>(chip), {"Info00/ButtonRoot/Button/Image"}},
      {"TimeRewardOpen", Showing<TimeRewardOpen>(waiting), {"Close"}},
      {"TimeRewardWindow", Showing<TimeRewardWindow>(), {"Close"}},
      {"TrackingNumber", Showing<TrackingNumber>(), {"Close"}},
      {"TweetInput", Showing<TweetInput>(Sns::Follow::ETimeLineType::General), {"Close"}}};
}

// S1 spans 1400 to 1900 and S2 ends at 2500 in the sample ladder, so S1's arrow needs 1600 points
// for half of S2's span. The old rank is read from the points before the reset.
TEST_F(WindowsTest, TheRankResetArrowGoesByTheNewRankAndHalfTheNextRanksSpan) {
  auto& window = *WindowsManager::Instance()->Get<StartSeasonRankReset>();
  const std::tuple<structure::BattleRank, int, int> cases[] = {
      {BATTLE_RANK_A, 1000, 0},  {BATTLE_RANK_S1, 1599, 0}, {BATTLE_RANK_S1, 1600, 1},
      {BATTLE_RANK_S2, 2000, 2}, {BATTLE_RANK_S3, 2600, 3}, {BATTLE_RANK_S9, 9300, 4}};
  for (const auto& [rank, points, arrow] : cases) {
    window.SetData("", rank, points, 4500);
    EXPECT_EQ(window.GetEffectIndex(), arrow) << static_cast<int>(rank) << " " << points;
  }
  ShowRankReset();
  StepSeconds(5);
  Do({"tap StartSeasonRankReset/ButtonNext"});
  StepSeconds(5);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("StartSeasonRankReset")),
              testing::HasSubstr("from S5 to S2"));
}

// A rung's label: one rank, or a range "X - Y", with a part of its last rank in brackets.
struct Rung {
  int low = 0;
  int high = 0;
  std::string part;
};

Rung ReadRung(std::string label) {
  const std::vector<std::string> letters = {"F",  "E",  "D",  "C",  "B",  "A",  "S1", "S2",
                                            "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
  const auto rankOf = [&](const std::string& text) {
    const auto found = std::find(letters.begin(), letters.end(), text);
    EXPECT_NE(found, letters.end()) << text;
    return static_cast<int>(found - letters.begin());
  };
  Rung rung;
  if (const size_t open = label.find(" ("); open != std::string::npos) {
    rung.part = label.substr(open + 2, label.size() - open - 3);
    label.resize(open);
  }
  const size_t dash = label.find(" - ");
  rung.low = rankOf(label.substr(0, dash));
  rung.high = dash == std::string::npos ? rung.low : rankOf(label.substr(dash + 3));
  return rung;
}

// The arrow stops on the rung of the new rank, and no other rung names that rank, but S1, whose
// points the effects split in two: its two rungs each say which part they take.
TEST_F(WindowsTest, TheRankResetArrowStopsOnTheOneRungThatNamesTheNewRank) {
  const std::tuple<structure::BattleRank, int, std::string> cases[] = {
      {BATTLE_RANK_A, 1000, ""},  {BATTLE_RANK_S1, 1599, "low"}, {BATTLE_RANK_S1, 1600, "high"},
      {BATTLE_RANK_S2, 2000, ""}, {BATTLE_RANK_S3, 2600, ""},    {BATTLE_RANK_S5, 4000, ""}};
  for (const auto& [rank, points, part] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(rank), points));
    auto& window = *WindowsManager::Instance()->Get<StartSeasonRankReset>();
    window.SetData("", rank, points, 4500);
    WindowsManager::Instance()->Show<StartSeasonRankReset>();
    StepSeconds(5);
    Do({"tap StartSeasonRankReset/ButtonNext"});
    StepSeconds(5);
    const SceneObject& ladder = drive::RequireObject("StartSeasonRankReset/Ladder");
    const Rect arrow =
        UiRect::Of(drive::RequireObject("StartSeasonRankReset/Ladder/Arrow")).ScreenRect();
    const float arrowY = arrow.y + arrow.height / 2;
    int naming = 0;
    int stopped = 0;
    for (SceneObject* child : ladder.Children()) {
      if (child->Name() == "Arrow") continue;
      const Rung rung = ReadRung(child->GetComponentInChildren<UiText>()->Text());
      const Rect place = UiRect::Of(*child).ScreenRect();
      const bool under = place.y <= arrowY && arrowY <= place.y + place.height;
      const int r = static_cast<int>(rank);
      if (rung.low <= r && r <= rung.high) {
        // The part is of the range's last rank.
        const std::string taken = r == rung.high ? rung.part : "";
        naming += taken.empty() || taken == part ? 1 : 0;
        if (under) {
          ++stopped;
          EXPECT_EQ(taken, part);
        }
      }
    }
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(stopped, 1);
    Do({"tap StartSeasonRankReset/ButtonClose"});
    StepSeconds(1);
  }
}

// A picture that never comes still lets Next be used 5 s after the open, and Close waits for the
// fade (0.3 s), the arrow's slide (1 s) and its own delay (0.5 s) after Next.
TEST_F(WindowsTest, TheRankResetOffersNextAfterFiveSecondsAndCloseOnceTheArrowHasStopped) {
  const auto interactable = [](const std::string& button) {
    return drive::RequireObject("StartSeasonRankReset/" + button)
        .RequireComponent<UiButton>()
        .IsInteractable();
  };
  ShowRankReset();
  StepSeconds(4.8f);
  EXPECT_FALSE(interactable("ButtonNext"));
  StepSeconds(0.4f);
  EXPECT_TRUE(interactable("ButtonNext"));
  drive::Execute("tap StartSeasonRankReset/ButtonNext");
  StepSeconds(1.6f);
  EXPECT_FALSE(interactable("ButtonClose"));
  StepSeconds(0.4f);
  EXPECT_TRUE(interactable("ButtonClose"));
}

TEST_F(WindowsTest, EveryWindowFitsAndClosesByButtonAndByBackKey) {
  for (const auto& [window, show, buttons] : EveryWindow()) {
    SCOPED_TRACE(window);
    show();
    for (const std::string& button : buttons) {
      // The rank reset waits that long for its picture.
      StepSeconds(5);
      const std::string tree = drive::DescribeTree(drive::RequireObject(window));
      EXPECT_THAT(tree, Not(testing::ContainsRegex("cut off|TX_")));
      Do({fmt::format("tap {}/{}", window, button)});
    }
    StepSeconds(0.5f);
    ASSERT_FALSE(Windows().IsActiveWindow());

    show();
    StepSeconds(1);
    Windows().CloseWindow();
    StepSeconds(1);
    ASSERT_FALSE(Windows().IsActiveWindow());
    ASSERT_EQ(Blocks(), 0);
  }
}

TEST_F(WindowsTest, GroupedRewardsShareAPage) {
  std::vector<int> rewards{2, 11, 2};
  Windows().Show<SimpleRewardGet>(SimpleRewardGet::Item::Create(rewards, true));
  EXPECT_TRUE(rewards.empty());
  EXPECT_THAT(drive::Execute("tree SimpleRewardGet"), HasSubstr("Received in all: 60"));
  Do({"tap ButtonNext", "expect SimpleRewardGet 100 EXP", "tap ButtonClose"});
}

TEST_F(WindowsTest, LoginBonusesAreShownOnceAndEndWithAReservation) {
  const auto tomorrow = Streak(2, 0, false);
  const auto highlight = MakePtr<ResGetHighlight>(
      ResGetHighlight{.rewardLoginIdList = {1},
                      .rewardLoginStraightList = {Streak(1, 11, true), tomorrow},
                      .loginRewardId = 5});
  ObservableUserData::SetHighlight(highlight);
  int reserved = 0;
  Windows().Show<LoginRewardGet>(highlight, [&](int rewardId) { reserved = rewardId; });
  // Each page names its reward under the amount: the prime bonus and today's consecutive one too.
  const auto expectNamed = [](const std::string& name) {
    const std::string reward = "LoginRewardGet/Frame/Body/Reward";
    Do({"expect " + reward + "/Name " + name});
    LayoutChecks::ExpectApart({reward + "/Object/reward_icon/Amount", reward + "/Name"});
    LayoutChecks::ExpectWhole(reward);
  };
  expectNamed("300 gems");
  Do({"tap ButtonNext"});
  expectNamed("10 gems");
  Do({"tap ButtonNext"});
  expectNamed("100 EXP");
  Do({"tap Choice1", "tap ButtonSubmit"});

  EXPECT_EQ(reserved, 51);
  EXPECT_EQ(tomorrow->reserveRewardId, 51);
  EXPECT_EQ(highlight->loginRewardId, 0);
  EXPECT_TRUE(highlight->rewardLoginIdList.empty());
  EXPECT_THAT(highlight->rewardLoginStraightList, testing::ElementsAre(tomorrow));
}

// The server has made the rescue account once it gives the code, whether or not a browser opens.
TEST_F(WindowsTest, AnIssuedRescueCodeMarksTheRescueEvenWithoutABrowser) {
  // A member with no account here yet, who authenticates again before asking, with the developer
  // sign-in's number, as this client has signed in to no platform.
  AcGameStatus::Instance()->UseQlm = false;
  client.Authenticate("Bob");
  // A form's address that no browser takes.
  AddText(TEXT_ID_MAIN("TX_HOME_DATARESCUE_URL"), "");
  std::vector<std::string> opened;
  Device::UrlOpened().Subscribe(&client, [&](const std::string& url) { opened.push_back(url); });
  AcGameStatus::Instance()->IsSalvageAccount = false;
  Windows().Show<DataRescueAgreementDialog>();
  Do({"tap DataRescueAgreementDialog/Agree"});
  ASSERT_TRUE(StepUntil([&] { return !Windows().IsActiveWindow(); }, 2));
  EXPECT_THAT(opened, testing::IsEmpty());
  EXPECT_TRUE(AcGameStatus::Instance()->IsSalvageAccount);
}

TEST_F(WindowsTest, AChipOpensEarlyForMoneyButOnlyOnce) {
  client.Command("grant 32");
  Await(ObservableUserData::GetTimeReward(false));
  const auto slots = Sns::TimeRewardItem::OfCachedSlots();
  const Sns::TimeRewardItem chip =
      *std::ranges::find(slots, structure::TimeReward::Type::R, &Sns::TimeRewardItem::type);
  const message::ReqOpenTimeReward forFree{.index = chip.index};
  EXPECT_EQ(client.RefusalOf(forFree), packet::Result::ERROR_BAD_PARAMERTER);

  structure::User& user = *ObservableUserData::User();
  Ptr<message::ResOpenTimeReward> opened;
  Windows().Show<TimeRewardOpen>(chip, [&](const auto& answer) { opened = answer; });
  Do({"tap TimeRewardOpen/Open", "tap ConfirmDialog/Cancel"});
  client.Command("grant 4");
  user.moneyFree = 100;
  Do({"tap TimeRewardOpen/Open"});

  ASSERT_TRUE(opened);
  EXPECT_EQ(user.moneyFree, 88);
  EXPECT_TRUE(ObservableUserData::Card().Get(opened->cardInfo->cardId));
  EXPECT_EQ(client.RefusalOf(forFree), packet::Result::ERROR_BAD_PARAMERTER);
}

TEST(TimeRewardOpenTest, ShowsTheTwoLargestUnits) {
  const std::pair<int, const char*> cases[] = {
      {25 * 3600 + 309, "25h  5m"}, {243, " 4m  3s"}, {42, "    42s"}, {0, "     0s"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(TimeRewardOpen::FormatRemaining(TimeSpan::FromSeconds(seconds)), text);
  }
}

TEST_F(WindowsTest, TheBackKeyEndsTheReviewReminder) {
  int answers = 0;
  Windows().Show<ReviewReminder>([&](bool) { ++answers; });
  Do({"wait IsFun"});
  Windows().CloseWindow();
  StepSeconds(1);
  EXPECT_EQ(answers, 1);
  EXPECT_GT(ObservableUserData::User()->reviewFlg, 0);
  EXPECT_EQ(Blocks(), 0);
}

// The bonus window empties its own label before it opens, and keeps the frame's title.
TEST_F(WindowsTest, TheBonusWindowKeepsItsTitle) {
  Windows().Show<PurchaseBonusWindow>(PurchaseBonusContent{});
  StepSeconds(1);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("PurchaseBonusWindow")),
              testing::HasSubstr("Purchase bonus"));
}

TEST_F(WindowsTest, AWebPageOpensOnlyWebAddressesInTheBrowser) {
  std::vector<std::string> opened;
  const Subscription watch =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  WebPageWindow().Open(SimpleHtmlWindow::TERM_OF_SERVICE_INDEX);
  Do({"expect SimpleHtmlWindow Your data"});
  EXPECT_TRUE(HtmlWindow::IsAnyVisible());
  for (const char* message : {"httpd://x", "file:///etc", "https://example.org/"}) {
    WebPageWindow().FromJavaScript(message);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/"));
  Do({"tap SimpleHtmlWindow/Close"});
  EXPECT_FALSE(HtmlWindow::IsAnyVisible());
  EXPECT_EQ(Blocks(), 0);
}

// An entry without a title is a notice and the terms are titled as such; a page's message that
// begins with the web view's address opens under it; a closing page counts as gone while its fade
// still runs.
TEST_F(WindowsTest, AWebPageIsTitledByItsEntryAndGoneAsSoonAsItCloses) {
  std::vector<std::string> opened;
  const Subscription watch =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  WebAddresses::SetWebViewBase("http://pages.test");
  const auto title = [] {
    return drive::DescribeTree(drive::RequireObject("SimpleHtmlWindow/TitleBar"));
  };
  WebPageWindow().Open(1);
  EXPECT_THAT(title(), testing::HasSubstr("Notice"));
  WebPageWindow().Open(SimpleHtmlWindow::TERM_OF_SERVICE_INDEX);
  EXPECT_THAT(title(), testing::HasSubstr("Terms of use"));
  WebPageWindow().FromJavaScript("{WEBVIEW_URL}/news.html");
  WebAddresses::SetWebViewBase("");
  WebPageWindow().FromJavaScript("{WEBVIEW_URL}/news.html");
  EXPECT_THAT(opened, testing::ElementsAre("http://pages.test/news.html"));

  Do({"seconds 1"});
  WebPageWindow().Close();
  EXPECT_FALSE(HtmlWindow::IsAnyVisible());
  EXPECT_TRUE(WebPageWindow().Object().IsActiveSelf());
  Do({"seconds 1"});
  EXPECT_FALSE(WebPageWindow().Object().IsActiveSelf());
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace varnex::Main::Windows
