#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/rows/news_rows.h"
#include "masterdata/records/table_io.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_table.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/locked_entry.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/jubblive_dialog.h"
#include "outgame/hub/sns_view_control.h"
#include "outgame/windows/notices/battle_rank_up.h"
#include "outgame/windows/notices/follow_limit_up.h"
#include "outgame/windows/notices/login_banner_popup.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "outgame/windows/notices/review_reminder.h"
#include "outgame/windows/rewards/login_reward_get.h"
#include "outgame/windows/rewards/login_reward_serial.h"
#include "protocol/message/account.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/time_reward.h"
#include "protocol/structure/timeline.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_end.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/shared_server_profiles.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Sns {
namespace {

using Network::WebSocket::ServerDateTime;
using testing::HasSubstr;
using testing::Not;
using Windows::WindowsManager;

constexpr int kDay = 24 * 60 * 60;
// The lounge list shows once its first page has come.
constexpr float kLoungeListSeconds = 20;

class HomeHubTest : public HomeTest {
 protected:
  template <class W>
  static bool IsOpen() {
    return WindowsManager::Instance()->Get<W>()->IsOpen();
  }
  static SNSHomeView& Hub() { return *FindComponent<SNSHomeView>(Inactive::Include); }

  // Through today's login bonus and the seven-day campaign.
  void TakeTodaysBonuses() {
    ASSERT_TRUE(IsOpen<Windows::LoginRewardGet>());
    EXPECT_FALSE(IsOpen<Windows::LoginRewardSerial>());
    Do({"tap ButtonNext", "tap ButtonSubmit"});
    ASSERT_TRUE(IsOpen<Windows::LoginRewardSerial>());
    // The campaign's days are the servers' days, and the period says so.
    EXPECT_THAT(Do({"tree LoginRewardSerial"}),
                testing::ContainsRegex(
                    R"([0-9]{4}/[0-9]{2}/[0-9]{2} to [0-9]{4}/[0-9]{2}/[0-9]{2} \(UTC\+8\))"));
    Do({"tap LoginRewardSerial/Frame/Body/Button"});
    EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  }

  // As the footer does when the hub is asked for while it is shown.
  void BackToTheHub() { Do({"view SNSMenu"}); }

  void NextServerDay() { ServerDaysOn(1); }

  void ServerDaysOn(int days) {
    const int now = std::stoi(Do({"standin clock"}));
    Do({fmt::format("standin clock hold {}", now + days * kDay)});
  }

  // The signed-in player's own comeback code.
  static std::string IssueCampaignCode() {
    return Await(Network::WebSocket::ObservableSocket::Request(
                     message::ReqIssueInviteCharacterCode{}))
        ->characterCode;
  }

  // Bob's code, from a run on the folder's stand-in that has ended.
  std::string BobsCampaignCode(const TemporaryFolder& folder) {
    Launch({{.profile = ProfileSharingServer(folder.Location(), "bob")}});
    Do({"home Bob"});
    std::string code = IssueCampaignCode();
    Quit();
    return code;
  }
};

// A chip that the day's bonuses bring, the campaign's second day's, is in the chip slots and their
// count on the hub as the bonuses close, where the hub knew of it only after a restart.
TEST_F(HomeHubTest, AChipAmongTheDaysBonusesIsCountedAtOnce) {
  Do({"home"});
  const auto chips = [] {
    return std::ranges::count_if(CacheData::ObservableUserData::TimeReward().List(),
                                 [](const auto& chip) {
                                   return chip->state == structure::TimeReward::State::WAITING ||
                                          chip->state == structure::TimeReward::State::OPENED;
                                 });
  };
  const auto before = chips();
  NextServerDay();
  BackToTheHub();
  TakeTodaysBonuses();
  Do({"seconds 1"});
  EXPECT_EQ(chips(), before + 1);
  EXPECT_EQ(drive::RequireObject("SNSMenu/LoungeLayout/TimeReward/Slots/Used")
                .RequireComponent<UiText>()
                .Text(),
            std::to_string(before + 1));
}

// The driver's player has had today's bonuses already.
// A machine that reports no battery, as one without any, shows no figure and no charging mark.
TEST_F(HomeHubTest, AMachineWithoutABatteryShowsNoLevel) {
  Do({"home Ann"});
  const SceneObject& battery = *Hub().Object().FindDescendant("Battery");
  EXPECT_EQ(battery.FindChild("Percent")->GetComponent<UiText>()->Text(), "---");
  EXPECT_FALSE(battery.FindChild("Charging")->IsActiveSelf());
  EXPECT_FALSE(battery.FindChild("Warning")->IsActiveSelf());
}

TEST_F(HomeHubTest, ANewServerDayShowsItsPopupsInOrderOnce) {
  Do({"home"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());

  const auto money = [] { return UserEx::Money(CacheData::ObservableUserData::User()); };
  const int before = money();
  NextServerDay();
  BackToTheHub();
  TakeTodaysBonuses();
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_GT(money(), before);
  EXPECT_EQ(Blocks(), 0);

  BackToTheHub();
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
}

// The day's bonuses are paid as the summary is asked for, and the windows tell of them after: the
// header counts them once they have been told, where it counted them beside the first window's
// "10 gems" already.
TEST_F(HomeHubTest, TheHeaderCountsTheDaysBonusesOnceTheirWindowsHaveToldThem) {
  Do({"home"});
  const auto money = [] { return UserEx::Money(CacheData::ObservableUserData::User()); };
  const auto shown = [] { return drive::Execute("tree Wallet/Money/Label"); };
  const int before = money();
  NextServerDay();
  BackToTheHub();
  ASSERT_TRUE(IsOpen<Windows::LoginRewardGet>());
  EXPECT_THAT(shown(), testing::HasSubstr(fmt::format("\"{}\"", before)));
  Do({"tap ButtonNext", "tap ButtonSubmit"});
  ASSERT_TRUE(IsOpen<Windows::LoginRewardSerial>());
  EXPECT_THAT(shown(), testing::HasSubstr(fmt::format("\"{}\"", before)));
  Do({"tap LoginRewardSerial/Frame/Body/Button"});
  EXPECT_GT(money(), before);
  EXPECT_THAT(shown(), testing::HasSubstr(fmt::format("\"{}\"", money())));
}

TEST_F(HomeHubTest, NewsBalloonsPopOncePerItem) {
  Do({"home"});
  const SNSHomeView::Highlight news = Hub().ButtonManager()->Highlight();
  ASSERT_TRUE(news.m_Balloons[0].m_Bg->Object().IsActiveSelf());
  EXPECT_THAT(news.m_Balloons[0].m_Text->Text(), HasSubstr("..."));

  BackToTheHub();
  EXPECT_FALSE(news.m_Balloons[0].m_Bg->Object().IsActiveSelf());
  EXPECT_FALSE(news.m_Balloons[1].m_Bg->Object().IsActiveSelf());
}

TEST_F(HomeHubTest, TheStripCountsFilledSlotsAndCountsDownTheFirst) {
  Do({"home"});
  const SNSHomeView::TimeReward strip = Hub().ButtonManager()->TimeReward();
  EXPECT_EQ(strip.m_SlotNumUse->Text(), "0");
  EXPECT_EQ(strip.m_SlotNumMax->Text(), "4");
  EXPECT_FALSE(strip.m_CoundDownText->Object().IsActiveSelf());
  EXPECT_FALSE(strip.m_Badge->Object().IsActiveSelf());
}

TEST_F(HomeHubTest, NewTimeRewardsAreGreetedByAtMostSixEffects) {
  Do({"home"});
  AcSave::SaveHomeValue(ESaveId::HomeNewTimeRewardNum, 8);
  drive::Execute("view SNSMenu");
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomeNewTimeRewardNum, -1), 0);
  const SceneObject& effects = *SceneObject::Find("TimeRewardStart");
  EXPECT_EQ(effects.ChildCount(), 1 + 6);
  // Half a second apart, each for as long as its animation lasts.
  Do({"seconds 3.5"});
  EXPECT_EQ(effects.ChildCount(), 1);
}

// Rewards won away from the hub, as a battle's report or the reward box counts them, are greeted
// when the player comes back: the hub is still hidden while it refreshes, and the effects play
// from when it shows, half a second apart. Leaving while they play takes them away with the hub.
TEST_F(HomeHubTest, TimeRewardsWonAwayAreGreetedOnceTheHubShowsAndLeaveNoCopies) {
  constexpr float kGap = 0.5f;
  const auto comeBack = [this](int won) {
    Do({"tap ButtonCard"});
    ASSERT_FALSE(Hub().Object().IsActive());
    AcSave::SaveHomeValue(ESaveId::HomeNewTimeRewardNum, won);
    drive::Execute("tap ButtonHome");
    ASSERT_TRUE(StepUntil([] { return Hub().Object().IsActive(); }));
  };
  Do({"home"});
  const SceneObject& effects = *Hub().Object().FindDescendant("TimeRewardStart");
  const std::vector<SceneObject*> templates = effects.Children();
  ASSERT_NO_FATAL_FAILURE(comeBack(8));
  const float shownAt = Time::Now();
  ASSERT_EQ(effects.ChildCount(), 1 + 6);
  std::vector<Ref<SceneObject>> copies;
  for (SceneObject* child : effects.Children()) {
    if (std::ranges::find(templates, child) == templates.end()) copies.emplace_back(*child);
  }
  ASSERT_EQ(copies.size(), 6U);
  std::vector<float> playedAt(copies.size(), -1);
  while (effects.ChildCount() > 1 && Time::Now() - shownAt < 6) {
    StepFrames(1);
    for (size_t i = 0; i < copies.size(); ++i) {
      if (playedAt[i] < 0 && copies[i] && copies[i]->IsActive())
        playedAt[i] = Time::Now() - shownAt;
    }
  }
  EXPECT_EQ(effects.ChildCount(), 1);
  for (size_t i = 0; i < copies.size(); ++i) {
    const float due = static_cast<float>(i) * kGap;
    // Within the rounding of the clock's sums of frames, on either side.
    EXPECT_GE(playedAt[i], due - 1e-4f) << "effect " << i;
    EXPECT_LE(playedAt[i], due + Time::kFrameSeconds + 1e-4f) << "effect " << i;
  }

  ASSERT_NO_FATAL_FAILURE(comeBack(3));
  Do({"seconds 0.6", "tap ButtonCard"});
  EXPECT_EQ(effects.ChildCount(), 1);
  Do({"tap ButtonHome", "seconds 2"});
  EXPECT_EQ(effects.ChildCount(), 1);
}

TEST_F(HomeHubTest, UnreadNewsForgetsWhatLeftAndAddsWhatIsNewOnce) {
  Do({"home"});
  AcSave::DeleteHomeValue(ESaveId::HomeLastCheckDateHighlight);
  AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, std::vector{999, 1});
  Hub().UpdateHighlight();
  const std::vector<int> unread = AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight);
  EXPECT_THAT(unread, testing::ElementsAre(1, 2, 3));
  Hub().UpdateHighlight();
  EXPECT_EQ(AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight), unread);

  AcSave::SaveHomeValue<int64_t>(ESaveId::HomeLastCheckDateHighlight,
                                 HubRules::EncodeSavedDate(DateTime::Max()));
  AcSave::SaveHomeValues(ESaveId::HomeUnreadHighlight, std::vector<int>{});
  Hub().UpdateHighlight();
  EXPECT_FALSE(Hub().ButtonManager()->Highlight().m_Badge->Object().IsActiveSelf());
}

TEST_F(HomeHubTest, TournamentRoomsCountForTheBattleBadgeOnlyFromTheirRank) {
  Do({"home"});
  const Ptr<message::ResGetHighlight>& summary = Hub().ResGetHighlight();
  summary->arenaRoom = {MakePtr<structure::RoomInfo>(structure::RoomInfo{.roomType = 2})};
  const SNSHomeView::TimeLine timeline = Hub().ButtonManager()->TimeLine();
  Hub().UpdateTimeLine();
  EXPECT_FALSE(timeline.m_BadgeBattle->Object().IsActiveSelf());
  summary->customRoom = {MakePtr<structure::RoomInfo>()};
  Hub().UpdateTimeLine();
  EXPECT_TRUE(timeline.m_BadgeBattle->Object().IsActiveSelf());
  EXPECT_FALSE(timeline.m_Badge->Object().IsActiveSelf());
}

// The greeting names the first of: a best rank up, a rank down, the mission, reward-box and news
// badges; without any it is the greeting itself. Another voice plays as it is, each once.
TEST_F(HomeHubTest, TheGreetingSpeaksOfTheFirstOfItsReasonsOnce) {
  Do({"home"});
  const int hero = CacheData::ObservableUserData::User()->mainHeroId;
  const AcMasterDataSoundVoice::List kept = AcMasterDataSoundVoice::GetList();
  std::string greeting;
  for (const auto& voice : kept) {
    if (voice->hero_id == hero && voice->group_id % 10000 == 80) greeting = voice->file;
  }
  ASSERT_TRUE(greeting.ends_with("greeting00"));
  const std::string stem = greeting.substr(0, greeting.size() - std::string("greeting00").size());
  // The sample heroes say nothing for the groups 86 to 90, and have three lines loaded at home:
  // the group that ought to speak borrows the joy line, the others the touch line.
  const auto speakOnly = [&](int chosen) {
    AcMasterDataSoundVoice::List voices = kept;
    for (int group = 86; group <= 90; ++group) {
      voices.push_back(MakePtr<SoundVoiceRow>(
          SoundVoiceRow{.hero_id = hero,
                        .group_id = hero * 10000 + group,
                        .play_target = 10,
                        .file = stem + (group == chosen ? "joy00" : "touch00"),
                        .weight = 1}));
    }
    AcMasterDataSoundVoice::Instance()->SetRecords(voices);
  };
  const auto spoken = [] {
    std::vector<std::string> names;
    for (const AcAudioPlayer* player : AcAudioManager::Instance()->AudioVoicePlayers()) {
      if (player->IsPlaying()) names.push_back(player->Source->Clip()->Name());
    }
    return names;
  };
  struct Reasons {
    AcGameStatus::RankBattleResult rank;
    bool mission, rewardBox, news;
    int pending, group;
    std::string line;
  };
  const SNSButtonManager& buttons = *Hub().ButtonManager();
  for (const Reasons& reasons : {
           Reasons{{.isMostRankUp = true, .isRankDown = true}, true, true, true, 80, 86, "joy00"},
           Reasons{{.isMostSeasonRankUp = true}, true, true, true, 80, 86, "joy00"},
           Reasons{{.isRankUp = true, .isRankDown = true}, true, true, true, 80, 87, "joy00"},
           Reasons{{}, true, true, true, 80, 88, "joy00"},
           Reasons{{}, false, true, true, 80, 89, "joy00"},
           Reasons{{}, false, false, true, 80, 90, "joy00"},
           Reasons{{}, false, false, false, 80, 0, "greeting00"},
           Reasons{{.isMostRankUp = true}, true, true, true, 81, 86, "touch00"},
       }) {
    Do({"seconds 6"});
    ASSERT_TRUE(spoken().empty());
    speakOnly(reasons.group);
    AcGameStatus::Instance()->rankBattleResult =
        MakePtr<AcGameStatus::RankBattleResult>(reasons.rank);
    buttons.Mission().m_Badge->Object().SetActive(reasons.mission);
    buttons.RewardBox().m_Badge->Object().SetActive(reasons.rewardBox);
    buttons.Highlight().m_Badge->Object().SetActive(reasons.news);
    Hub().PlayVoiceGroupId = reasons.pending;
    Hub().SelectAndPlayVoice();
    Hub().SelectAndPlayVoice();
    StepFrames(2);
    EXPECT_THAT(spoken(), testing::ElementsAre(stem + reasons.line)) << reasons.group;
    EXPECT_EQ(Hub().PlayVoiceGroupId, 0);
  }
  AcGameStatus::Instance()->rankBattleResult = nullptr;
}

// The video badge waits for the home tutorial; a guild's posts count only once its timeline has
// been viewed here; the read missions keep the badge while one is achieved.
TEST_F(HomeHubTest, TheVideoGuildAndMissionBadgesKeepTheirConditions) {
  Do({"home"});
  const SNSButtonManager& buttons = *Hub().ButtonManager();
  AcSave::DeleteHomeValue(ESaveId::HomeLastCheckDateJubbo);
  Hub().UpdateJubbo();
  EXPECT_TRUE(buttons.Jubbo().m_Badge->Object().IsActiveSelf());
  std::vector<int>& tutorials = AcGameStatus::Instance()->tutorials;
  const std::vector<int> done = tutorials;
  std::erase(tutorials, 3000);
  Hub().UpdateJubbo();
  EXPECT_FALSE(buttons.Jubbo().m_Badge->Object().IsActiveSelf());
  tutorials = done;

  const Ptr<message::ResGetHighlight>& summary = Hub().ResGetHighlight();
  summary->arenaRoom.clear();
  summary->customRoom.clear();
  summary->tweetInfo.clear();
  AcSave::SaveHomeValue(ESaveId::HomeLastCheckDateTimeLine, 2000000000);
  constexpr int kGuild = 77;
  const auto post = MakePtr<structure::GuildTweetInfo>(
      structure::GuildTweetInfo{.guildId = kGuild, .date = 1800000000});
  summary->guildTweetInfo = {post};
  const auto lit = [&buttons] {
    Hub().UpdateTimeLine();
    return buttons.TimeLine().m_Badge->Object().IsActiveSelf();
  };
  EXPECT_FALSE(lit());
  AcSave::SaveHomeLastCheckDateGuildTimeLine(kGuild, 1700000000);
  EXPECT_TRUE(lit());
  AcSave::SaveHomeLastCheckDateGuildTimeLine(kGuild, 1900000000);
  EXPECT_FALSE(lit());
  post->reply = {MakePtr<structure::GuildTweetInfo::GuildTweetReply>(
      structure::GuildTweetInfo::GuildTweetReply{.date = 1950000000})};
  EXPECT_TRUE(lit());

  Hub().UpdateMission(3, 2);
  Hub().AlreadyReadMission();
  EXPECT_TRUE(buttons.Mission().m_Badge->Object().IsActiveSelf());
  Hub().UpdateMission(3, 0);
  Hub().AlreadyReadMission();
  EXPECT_FALSE(buttons.Mission().m_Badge->Object().IsActiveSelf());
  Hub().UpdateRewardBox(2);
  EXPECT_EQ(summary->rewardCnt, 2);
  EXPECT_TRUE(buttons.RewardBox().m_Badge->Object().IsActiveSelf());
}

// The driver's player has read the news; unread news opens the news view once.
TEST_F(HomeHubTest, UnreadNewsOpensItsViewOnceAndClearsWhenSeen) {
  Do({"home"});
  const SNSHomeView::Highlight news = Hub().ButtonManager()->Highlight();
  EXPECT_FALSE(news.m_Badge->Object().IsActiveSelf());
  AcSave::DeleteHomeValue(ESaveId::HomeLastCheckDateHighlight);
  Do({"view SNSMenu"});
  EXPECT_EQ(View(), "HighlightView");
  EXPECT_THAT(AcSave::LoadHomeValues<int>(ESaveId::HomeAlreadyAutoOpenUnreadHighlight),
              testing::ElementsAre(1, 2, 3));

  Do({"tap ButtonClose"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_TRUE(news.m_Badge->Object().IsActiveSelf());
  Do({"view SNSMenu"});
  EXPECT_EQ(View(), "SNSMenu");

  Do({"tap LoungeLayout/Left/Highlight/Face", "tap Events", "tap Other", "tap ButtonClose"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_THAT(AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight), testing::IsEmpty());
  EXPECT_FALSE(news.m_Badge->Object().IsActiveSelf());
}

// An entry whose screen is missing, as the hub finds a view that the scene lacks, wears a lock and
// says so on a tap; a built entry wears none and says nothing.
TEST_F(HomeHubTest, AnEntryWithoutAScreenWearsALockAndSaysSo) {
  Do({"home"});
  const SNSButtonManager& buttons = *Hub().ButtonManager();
  const SceneObject* liveLock = buttons.Jubbo().m_Button->Object().FindChild("Lock");
  const SceneObject* missionLock = buttons.Mission().m_Button->Object().FindChild("Lock");
  ASSERT_TRUE(liveLock && missionLock);
  EXPECT_FALSE(liveLock->IsActiveSelf());
  EXPECT_FALSE(missionLock->IsActiveSelf());
  Common::LockedEntry::Lock(*buttons.Mission().m_Button);
  EXPECT_TRUE(missionLock->IsActiveSelf());
  EXPECT_FALSE(Device::CurrentToast());

  Do({"tap LoungeLayout/Right/Mission/Face", "frames 2"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Device::CurrentToast(), "This is not in the game yet.");

  Do({"seconds 5", "tap LoungeLayout/Left/Highlight/Face"});
  EXPECT_EQ(View(), "HighlightView");
  EXPECT_FALSE(Device::CurrentToast());
}

TEST_F(HomeHubTest, ComingBackFromAViewAboveAsksForNoSummary) {
  Do({"home", "tap LoungeLayout/Right/Mission/Face"});
  EXPECT_EQ(View(), "MissionView");
  Do({"standin commands", "tap ButtonClose"});
  EXPECT_EQ(View(), "SNSMenu");
  const std::string sent = Do({"standin commands"});
  EXPECT_THAT(sent, Not(HasSubstr("reqGetHighlight")));
  EXPECT_THAT(sent, Not(HasSubstr("reqCheckJoinedChatRoom"))) << "only the lounge list asks";
  Do({"view SNSMenu"});
  EXPECT_THAT(Do({"standin commands"}), HasSubstr("reqGetHighlight"));
}

// A maintenance that begins while the player is at home closes the hub at its next summary, and
// the sign-in that follows tells of it again until it ends.
TEST_F(HomeHubTest, AMaintenanceStopsTheHubAndTheSignInUntilItEnds) {
  Do({"home", "standin maintenance 3600", "standin commands"});
  BackToTheHub();
  Do({"wait MaintenanceDialog"});
  const std::string sent = Do({"standin commands"});
  EXPECT_THAT(sent, HasSubstr("reqGetHighlight"));
  EXPECT_THAT(sent, Not(HasSubstr("reqCheckJoinedChatRoom")));
  EXPECT_THAT(sent, Not(HasSubstr("reqCheckSecretMission")));
  Do({"tap MaintenanceDialog/Exit", "wait MaintenanceDialog"});
  EXPECT_EQ(AcGameStatus::Instance()->user, nullptr);
  EXPECT_EQ(View(), "");
  Do({"standin maintenance off", "tap MaintenanceDialog/Exit", "home"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Blocks(), 0);
}

// A disconnection penalty is told once, after the lounge check, with the server's battle rank and
// points, which take the place of both copies that the game held; each kind has its own words.
TEST_F(HomeHubTest, ADisconnectionPenaltyIsToldOnceAndBringsTheServersRankAndPoints) {
  Do({"home"});
  const Ptr<structure::User>& cached = CacheData::ObservableUserData::User();
  const Ptr<structure::User>& status = AcGameStatus::Instance()->user;
  ASSERT_TRUE(cached && status);
  const int points = cached->battlePoint;
  const structure::BattleRank rank = cached->battleRank;
  for (const auto& [kind, words] :
       {std::pair{"notice", "Your team played one short"}, {"penalty1", "more than once"}}) {
    cached->battlePoint = status->battlePoint = points + 500;
    cached->battleRank = status->battleRank = structure::BattleRank::BATTLE_RANK_S9;
    Do({fmt::format("standin penalty {}", kind), "standin commands"});
    // The hub waits on the dialog before it shows.
    Hub().Show();
    Do({"wait InformationDialog 10"});
    const std::string told = Do({"tree InformationDialog"});
    EXPECT_THAT(told, HasSubstr("Left a battle")) << kind;
    EXPECT_THAT(told, HasSubstr(words)) << kind;
    EXPECT_THAT(Do({"standin commands"}), HasSubstr("reqCheckJoinedChatRoom")) << "asked before";
    for (const Ptr<structure::User>& user : {cached, status}) {
      EXPECT_EQ(user->battlePoint, points) << kind;
      EXPECT_EQ(user->battleRank, rank) << kind;
    }
    Do({"tap InformationDialog/Frame/Body/Buttons/Ok"});
    EXPECT_EQ(View(), "SNSMenu");
  }
  BackToTheHub();
  EXPECT_FALSE(drive::FindObject("InformationDialog")) << "told once";
}

// An invitation that came while the lounge list was open lights the lounge badge as soon as the
// list closes, by its button or by the back key.
TEST_F(HomeHubTest, ClosingTheLoungeListAsksAfterTheLoungesAgain) {
  Do({"home"});
  const int user = drive::GatherStats()["user"].AsInt();
  const UiImage& badge = *Hub().ButtonManager()->Lounge().m_Badge;
  for (const char* close : {"tap ButtonClose", "key Escape"}) {
    Do({"seconds 5", "tap LoungeLayout/Right/Lounge/Face"});
    ASSERT_TRUE(StepUntil([] { return View() == "MenuLounge"; }, kLoungeListSeconds));
    if (!badge.Object().IsActiveSelf()) {
      Do({fmt::format("standin lounge-samples {}", user)});
    }
    Do({"standin commands", close, "seconds 1"});
    EXPECT_EQ(View(), "SNSMenu");
    EXPECT_THAT(Do({"standin commands"}), HasSubstr("reqCheckJoinedChatRoom")) << close;
    EXPECT_TRUE(badge.Object().IsActiveSelf()) << close;
  }
}

TEST_F(HomeHubTest, ABestRankUpShowsItsWindowOnceAndTellsTheBattleMenu) {
  Do({"home"});
  CacheData::ObservableUserData::User()->battleRank = structure::BattleRank::BATTLE_RANK_C;
  AcGameStatus::Instance()->rankBattleResult =
      MakePtr<AcGameStatus::RankBattleResult>(AcGameStatus::RankBattleResult{.isMostRankUp = true});
  Do({"view SNSMenu"});
  EXPECT_TRUE(IsOpen<Windows::BattleRankUp>());
  EXPECT_FALSE(AcGameStatus::Instance()->rankBattleResult);
  EXPECT_EQ(FooterMenu::Instance()->BattleMenuView()->JustNow,
            CacheData::ObservableUserData::User()->battleRank);
  // Rank C is the one from which the player is asked for a review.
  Do({"tap BattleRankUp/Frame/Body/ButtonClose"});
  EXPECT_TRUE(IsOpen<Windows::ReviewReminder>());
  Do({"key escape", "view SNSMenu"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
}

// The popups come in the order that they give, the lowest first, whatever the answer's order: the
// first page's banner is the one of order 2, which the server has, and the next the one of order 5,
// whose picture it lacks and which stays blank.
TEST_F(HomeHubTest, LoginPopupsShowInTheirOrderAndOnceWithoutACycle) {
  Do({"home"});
  using Popup = message::ResGetHighlight::LoginPopupInfo;
  const auto popup = [](int id, int order, const char* banner) {
    return MakePtr<Popup>(
        Popup{.id = id,
              .order = order,
              .start_date = 1'600'000'000,
              .cycle = 0,
              .bannerUrl = fmt::format("{{WEBVIEW_URL}}/banners/{}.png", banner)});
  };
  const Ptr<message::ResGetHighlight>& summary = Hub().ResGetHighlight();
  summary->loginPopup = {popup(11, 5, "none"), popup(12, 2, "shop")};
  Hub().OnViewComplateProc();
  Do({"frames 5"});
  ASSERT_TRUE(IsOpen<Windows::LoginBannerPopup>());
  const auto isBannerShown = [] {
    return drive::RequireObject("LoginBannerPopup/Banner/Picture")
        .RequireComponent<UiImage>()
        .IsEnabled();
  };
  EXPECT_TRUE(StepUntil(isBannerShown, 5)) << "the first page is not the popup of order 2";
  Do({"tap LoginBannerPopup/Frame/Body/ButtonNext", "frames 30"});
  EXPECT_FALSE(isBannerShown()) << "the second page is not the popup of order 5";
  Do({"tap LoginBannerPopup/Frame/Body/ButtonClose"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  using ReadMap = std::map<int, int64_t>;
  const ReadMap read = AcSave::LoadHomeMap<int, int64_t>(ESaveId::HomeLoginPopupRead);
  EXPECT_TRUE(read.contains(11) && read.contains(12));

  Hub().OnViewComplateProc();
  Do({"frames 5"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  summary->loginPopup = {popup(12, 2, "shop")};
  Hub().OnViewComplateProc();
  Do({"frames 5"});
  const ReadMap kept = AcSave::LoadHomeMap<int, int64_t>(ESaveId::HomeLoginPopupRead);
  EXPECT_FALSE(kept.contains(11));
}

// Addresses come from the server: only web ones open, and never through a shell.
TEST_F(HomeHubTest, BannersRebuildForNewIdsAndOpenOnlyWebAddresses) {
  Do({"home"});
  const auto banner = [](int id, const char* text) {
    return RotationBannerRow{.id = id,
                             .start = 0,
                             .end = DateTime::Max().Ticks(),
                             .link_type = 10,
                             .url_link = TextHash(text),
                             .priority = 1};
  };
  const Ptr<message::ResGetHighlight>& summary = CacheData::ObservableUserData::Highlight();
  summary->infomation->rotationBanner =
      RowsToJson(std::vector{banner(1, "TX_FILE"), banner(2, "TX_WEB")});
  summary->infomation->textInfomation =
      RowsToJson(std::vector{TextRow{TextHash("TX_FILE"), "file:///etc/passwd"},
                             TextRow{TextHash("TX_WEB"), "https://example.org/news"}});
  std::vector<std::string> opened;
  const Subscription watch =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  bool loaded = false;
  CacheData::ObservableMasterData::LoadInformation().Subscribe(this, [&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  Hub().UpdateBanner();
  Do({"standin commands", "frames 2"});
  const SceneObject& pages = *SceneObject::Find("Banner/Pager/Pages/Content");
  ASSERT_EQ(pages.ChildCount(), 2);
  const int firstPage = pages.Child(0).InstanceId();
  Hub().UpdateBanner();
  EXPECT_EQ(pages.Child(0).InstanceId(), firstPage);

  Do({"tap Banner/Pager", "tap Banner/ArrowRight", "tap Banner/Pager"});
  EXPECT_THAT(CountOf(Do({"standin commands"}), "reqMeasureRotationBanner"), 2);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/news"));
}

// The two newest unseen news items balloon, the newest above; a name or message longer than eight
// characters is cut to eight and marked. The newest start is kept, so an older third never shows.
TEST_F(HomeHubTest, TheTwoNewestNewsBalloonAndAnOlderThirdNever) {
  Do({"home"});
  constexpr int64_t kHour = TimeSpan::kTicksPerHour;
  const int64_t now = ServerDateTime::Now().Ticks() / kHour * kHour;
  const auto news = [](int id, int64_t start, const char* author, const char* message) {
    return InformationRow{.id = id,
                          .start = start,
                          .end = DateTime::Max().Ticks(),
                          .auther = TextHash(author),
                          .message = TextHash(message)};
  };
  const Ptr<message::ResGetHighlight>& summary = CacheData::ObservableUserData::Highlight();
  summary->infomation->infomation = RowsToJson(std::vector{
      news(901, now - 3 * kHour, "TX_A1", "TX_M1"), news(902, now - 2 * kHour, "TX_A2", "TX_M2"),
      news(903, now - kHour, "TX_A3", "TX_M3")});
  summary->infomation->textInfomation = RowsToJson(std::vector{
      TextRow{TextHash("TX_A1"), "Oldest"}, TextRow{TextHash("TX_M1"), "old"},
      TextRow{TextHash("TX_A2"), "ABCDEFGH"}, TextRow{TextHash("TX_M2"), "12345678"},
      TextRow{TextHash("TX_A3"), "ABCDEFGHI"}, TextRow{TextHash("TX_M3"), "123456789"}});
  bool loaded = false;
  CacheData::ObservableMasterData::LoadInformation().Subscribe(this, [&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  AcSave::SaveHomeValue<int64_t>(ESaveId::HomeLastDateBalloonHighlight, INT64_MIN);

  Hub().StartBalloonHighlight();
  const SNSHomeView::Highlight button = Hub().ButtonManager()->Highlight();
  EXPECT_EQ(button.m_Balloons[0].m_Text->Text(), "ABCDEFGH...\n12345678...");
  EXPECT_EQ(button.m_Balloons[1].m_Text->Text(), "ABCDEFGH\n12345678");
  EXPECT_EQ(AcSave::LoadHomeValue<int64_t>(ESaveId::HomeLastDateBalloonHighlight), now - kHour);
  Hub().StartBalloonHighlight();
  EXPECT_FALSE(button.m_Balloons[0].m_Bg->Object().IsActiveSelf());
  EXPECT_FALSE(button.m_Balloons[1].m_Bg->Object().IsActiveSelf());
}

// The timeline balloon leaves out the posts of a blocked player, but not others' replies to them.
TEST_F(HomeHubTest, AReplyToABlockedPlayersPostStillBalloons) {
  Do({"home"});
  const int now = Network::WebSocket::DateTimeExt::ToUnixTime(ServerDateTime::Now());
  const auto blocked = MakePtr<structure::TweetInfo>(
      structure::TweetInfo{.id = 1, .userId = 777, .date = now - 10, .message = "blocked post"});
  blocked->reply.push_back(MakePtr<structure::TweetInfo::Reply>(
      structure::TweetInfo::Reply{.userId = 778, .id = 2, .date = now - 5, .message = "reply"}));
  CacheData::ObservableUserData::Highlight()->tweetInfo = {
      blocked, MakePtr<structure::TweetInfo>(structure::TweetInfo{
                   .id = 3, .userId = 779, .date = now - 20, .message = "older post"})};
  CacheData::ObservableUserData::BlockId().List() = {777};
  AcSave::SaveHomeValue<int>(ESaveId::HomeLastDateBalloonTimeLine, INT_MIN);
  Hub().StartBalloonTimeLine();
  const SNSHomeView::TimeLine button = Hub().ButtonManager()->TimeLine();
  EXPECT_EQ(button.m_Balloons[0].m_Text->Text(), "reply");
  EXPECT_EQ(button.m_Balloons[1].m_Text->Text(), "older po...");
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomeLastDateBalloonTimeLine), now - 5);
}

// The season shows as many icons as it says; one whose picture is missing leaves no empty slot.
TEST_F(HomeHubTest, TheSeasonShowsItsIconsAndHidesThoseWithoutAPicture) {
  Do({"home"});
  SetTunable("HOME_BACKGROUND_SEASON", {1, 2, 0, 0, 0, 0});
  CacheData::ObservableUserData::Highlight()->infomation->rotationBanner =
      RowsToJson(std::vector{RotationBannerRow{
          .id = 1, .start = 0, .end = DateTime::Max().Ticks(), .link_type = 150, .priority = 1}});
  bool loaded = false;
  CacheData::ObservableMasterData::LoadInformation().Subscribe(this, [&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  Hub().UpdateBanner();
  Do({"frames 5"});
  EXPECT_NE(drive::FindObject("Seasonal"), nullptr);
  EXPECT_EQ(drive::FindObject("Seasonal/Icon3"), nullptr) << "past the season's count";
  // The sample content has no season pictures.
  EXPECT_EQ(drive::FindObject("Seasonal/Icon1"), nullptr);
  EXPECT_EQ(drive::FindObject("Seasonal/Icon2"), nullptr);
  EXPECT_EQ(drive::FindObject("Banner/ArrowRight"), nullptr) << "one banner has no arrows";
}

// However often the hub was shown, it watches for campaign links once.
TEST_F(HomeHubTest, ACampaignLinkIsSentOnceAndItsRefusalExplained) {
  Do({"home", "view SNSMenu", "view SNSMenu", "standin commands"});
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=OLD,NOSUCHCODE", "frames 10"});
  const std::string sent = Do({"standin commands"});
  EXPECT_EQ(CountOf(sent, "reqUrlSchemeStart"), 1) << sent;
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("not valid"));
}

// A refusal is told on any view that may be interrupted, a tab's top view or one above it such as
// the missions; on a protected view, the shop, it is dropped, and the link is still sent.
TEST_F(HomeHubTest, ACampaignRefusalIsToldOnEverySafeView) {
  Do({"home", "view MissionView", "standin commands"});
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=NOSUCHCODE", "frames 10"});
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("not valid"));
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok", "view SNSMenu", "tap ButtonGacha",
      "wait MenuGacha/Money/Shop 10", "tap MenuGacha/Money/Shop", "wait MenuShop 10"});
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=NOSUCHCODE", "frames 10"});
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqUrlSchemeStart"), 2);
  EXPECT_EQ(View(), "MenuShop");
  EXPECT_THAT(Do({"tree Dialogs"}), Not(HasSubstr("not valid")));
}

// A refusal is told only over a view that nothing covers: with the news' web page up, or while
// another refusal's text is up, the link is sent and its refusal dropped.
TEST_F(HomeHubTest, ACampaignRefusalIsDroppedUnderAWebPageOrADialog) {
  const std::string link = "launch-url varnex://x?Type=InviteComebackCampaign&Id=NOSUCHCODE";
  Do({"home", "view HighlightView", "tap Tabs/Tab3", "standin commands"});
  ASSERT_TRUE(Windows::HtmlWindow::IsAnyVisible());
  Do({link, "frames 10"});
  EXPECT_THAT(Do({"tree Dialogs"}), Not(HasSubstr("not valid")));
  Do({"tap Tabs/Tab0", link, "frames 10"});
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("not valid"));
  Do({link, "frames 10", "tap InformationDialog/Frame/Body/Buttons/Ok", "frames 10"});
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqUrlSchemeStart"), 3);
  EXPECT_THAT(Do({"tree Dialogs"}), Not(HasSubstr("not valid")));
}

// A link that counts is welcomed on the view that the player is on, a tab's own or one above it
// such as the missions, and the welcome's OK starts the home again.
TEST_F(HomeHubTest, AWelcomeBackComesOnAnyViewThatALinkMayInterrupt) {
  const TemporaryFolder folder;
  const std::string code = BobsCampaignCode(folder);
  Launch({{.profile = ProfileSharingServer(folder.Location(), "ann")}});
  Do({"home Ann", "view MissionView"});
  // Two weeks later, in the same run.
  ServerDaysOn(15);
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=" + code, "seconds 1"});
  EXPECT_EQ(View(), "MissionView");
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("invitation counts"));
  Do({"tap InformationDialog/Frame/Body/Buttons/Ok", "wait ButtonHome 60"});
  EXPECT_THAT(Do({"tree Dialogs"}), Not(HasSubstr("invitation counts")));
}

// A link that counts, sent while the shop is up, is welcomed only once the player has left it.
TEST_F(HomeHubTest, AWelcomeBackWaitsForThePlayerToLeaveTheShop) {
  const TemporaryFolder folder;
  const std::string code = BobsCampaignCode(folder);
  Launch({{.profile = ProfileSharingServer(folder.Location(), "ann")}});
  Do({"home Ann", "tap ButtonGacha", "wait MenuGacha/Money/Shop 10", "tap MenuGacha/Money/Shop",
      "wait MenuShop 10"});
  ServerDaysOn(15);
  Do({"standin commands"});
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=" + code, "seconds 1"});
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqUrlSchemeStart SUCCESS"), 1);
  EXPECT_EQ(View(), "MenuShop");
  EXPECT_THAT(Do({"tree Dialogs"}), Not(HasSubstr("invitation counts")));
  Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "seconds 1"});
  EXPECT_NE(View(), "MenuShop");
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("invitation counts"));
}

// The player's own code is refused without a word; the next link is still sent.
TEST_F(HomeHubTest, TheOwnCampaignCodeIsRefusedSilently) {
  Do({"home"});
  const std::string code = IssueCampaignCode();
  ASSERT_FALSE(code.empty());
  Do({"standin commands"});
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=" + code, "frames 10"});
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqUrlSchemeStart"), 1);
  EXPECT_THAT(Do({"tree Dialogs"}), Not(HasSubstr("Welcome back")));
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=NOSUCHCODE", "frames 10"});
  EXPECT_EQ(CountOf(Do({"standin commands"}), "reqUrlSchemeStart"), 1);
  EXPECT_THAT(Do({"tree Dialogs"}), HasSubstr("not valid"));
}

// A player who answered the review request is asked again only from the reset version on, up to
// the app's own version number; the answer stores that number.
TEST_F(HomeHubTest, AnAnsweredReviewRequestComesBackOnlyForALaterResetVersion) {
  Do({"home"});
  structure::User& user = *CacheData::ObservableUserData::User();
  user.battleRank = structure::BattleRank::BATTLE_RANK_C;
  user.reviewFlg = 3;
  const auto isAskedAfterARankUp = [&](int resetVersion) {
    SetTunable("HOME_REVIEW_REMINDER_ANDROID_RESET_VER",
               {static_cast<float>(resetVersion), 0, 0, 0, 0, 0});
    AcGameStatus::Instance()->rankBattleResult = MakePtr<AcGameStatus::RankBattleResult>(
        AcGameStatus::RankBattleResult{.isMostRankUp = true, .isMostSeasonRankUp = true});
    Do({"view SNSMenu", "tap BattleRankUp/Frame/Body/ButtonClose", "frames 3"});
    const bool asked = IsOpen<Windows::ReviewReminder>();
    if (asked) Do({"key escape", "frames 3"});
    return asked;
  };
  EXPECT_FALSE(isAskedAfterARankUp(0));
  EXPECT_FALSE(isAskedAfterARankUp(3));
  const int version = MainUtility::BundleVersionToNumber();
  EXPECT_FALSE(isAskedAfterARankUp(version + 1));
  EXPECT_TRUE(isAskedAfterARankUp(4));
  EXPECT_EQ(user.reviewFlg, version);
  EXPECT_FALSE(isAskedAfterARankUp(version));
}

// The follower count is kept at every arrival; the window comes only when the limit it gives rose.
TEST_F(HomeHubTest, TheFollowLimitWindowComesOnlyWhenTheLimitRose) {
  Do({"home"});
  const Ptr<message::ResGetHighlight>& summary = Hub().ResGetHighlight();
  AcSave::SaveHomeValue(ESaveId::HomePreFolowerNum, 5);
  summary->maxFollowerNum = 9;
  Hub().OnViewComplateProc();
  Do({"frames 5"});
  EXPECT_FALSE(WindowsManager::Instance()->IsActiveWindow());
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomePreFolowerNum, -1), 9);
  summary->maxFollowerNum = 10;
  Hub().OnViewComplateProc();
  Do({"frames 5"});
  EXPECT_TRUE(IsOpen<Windows::FollowLimitUp>());
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::HomePreFolowerNum, -1), 10);
}

// A season with a reset picture is handled once per device before the rank is looked at: rank A
// asks nothing, then or later; a refused question leaves the arrival to end as usual.
TEST_F(HomeHubTest, TheSeasonResetNoticeIsHandledOnceAndARefusalEndsTheArrival) {
  Do({"home"});
  AddRows<AcMasterDataSeason>(
      "id,title,start00,start01,end00,end01,end02,reward00,reward01,start_rank_reset_image_url\n"
      "3,TX_SEASON_TITLE03,2020-07-01,2199-12-01,2199-12-20,2199-12-21,2199-12-31,1,1,"
      "TX_SEASON_TITLE03\n");
  ASSERT_EQ(AcMasterDataSeason::GetCurrentSeason()->season->id, 3);
  structure::User& user = *CacheData::ObservableUserData::User();
  int ended = 0;
  const auto arrive = [&] {
    Hub().OnViewCompleteEnd = [&](bool) { ++ended; };
    Hub().OnViewComplateProc();
    Do({"seconds 1"});
    return CountOf(Do({"standin commands"}), "reqGetRankResetInfo");
  };
  Do({"standin commands"});
  user.battleRank = structure::BattleRank::BATTLE_RANK_A;
  EXPECT_EQ(arrive(), 0);
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0), 3);
  user.battleRank = structure::BattleRank::BATTLE_RANK_S1;
  EXPECT_EQ(arrive(), 0);

  AcSave::SaveHomeValue(ESaveId::StartSeasonRankResetId, 0);
  Do({"standin fault refuse reqGetRankResetInfo"});
  EXPECT_EQ(arrive(), 1);
  Do({"tap StaticSystem/ServerConnection/ConnectionCanvas/NetworkError/Frame/Body/Object/Close",
      "seconds 1"});
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0), 3);
}

}  // namespace
// A player who comes back by another's code after two weeks, having achieved a secret mission in
// the battles before and with a prime pass that ran out meanwhile, meets the arrival's windows in
// their order: the day's bonuses, the secret mission's reward, then, once that window has closed,
// the comeback's, and only after both the reminder that the pass has run out.
TEST_F(HomeHubTest, TheSecretMissionsAndTheComebacksRewardsComeInTheirPlaceOfTheArrival) {
  const TemporaryFolder folder;
  const std::string code = BobsCampaignCode(folder);
  const Path ann = ProfileSharingServer(folder.Location(), "ann");
  Launch({{.profile = ann}});
  Do({"home Ann"});
  // The sample's first secret mission: three battles with Kaze (40), the last played just before
  // the player went away.
  // A gift of three days of the pass.
  Do({fmt::format("standin grant 41 {}", AcGameStatus::Instance()->userId)});
  for (const char* room : {"a", "b", "c"}) {
    const int me = AcGameStatus::Instance()->userId;
    Do({fmt::format("standin room {} {} {}:40,b11:40,b12:40 b13:40,b14:40,b15:40", room, me, me)});
    EndRelayBattle(room, me);
    Await(Network::WebSocket::ObservableSocket::Request(
        message::ReqFinishBattle{.roomId = room,
                                 .result = common::BattleResult::BATTLE_RESULT_WIN,
                                 .score = MakePtr<common::BattleScore>(),
                                 .teamRank = 1}));
  }
  Quit();
  drive::Options away{{.profile = ann}};
  away.clock = drive::ServerClockSeconds("2026-06-26 12:00");
  Launch(away);
  Do({"launch-url varnex://x?Type=InviteComebackCampaign&Id=" + code, "wait ButtonHome 60",
      "wait ButtonNext 30", "tap ButtonNext", "tap ButtonSubmit"});
  if (IsOpen<Windows::LoginRewardSerial>()) Do({"tap LoginRewardSerial/Frame/Body/Button"});

  std::vector<std::vector<std::string>> shown;
  const auto shownText = [](const char* path) {
    return drive::ShownText(drive::RequireObject(path).RequireComponent<UiText>());
  };
  const auto shownName = [&] { return shownText("SimpleRewardGet/Reward/Name"); };
  std::vector<std::string> firstInfos;
  while (drive::FindObject("SimpleRewardGet") && shown.size() < 3) {
    EXPECT_FALSE(IsOpen<Windows::PrimeReminder>()) << "the reminder came before a reward";
    firstInfos.push_back(shownText("SimpleRewardGet/Reward/Info"));
    std::vector<std::string>& pages = shown.emplace_back(std::vector{shownName()});
    Do({"seconds 2"});
    EXPECT_EQ(shownName(), pages.front()) << "the next window came over this one";
    for (bool isLast = false; !isLast && pages.size() < 6;) {
      isLast = drive::FindObject("SimpleRewardGet/ButtonNext") == nullptr;
      Do({isLast ? "tap SimpleRewardGet/ButtonClose" : "tap SimpleRewardGet/ButtonNext"});
      if (!isLast) pages.push_back(shownName());
    }
  }
  const auto name = [](int rewardId) {
    return AcMasterDataReward::GetRecordById(rewardId)->Name();
  };
  const auto comeback = AcMasterDataAll::GetById("INVITE_COMEBACK_CAMPAIGN_REWARD");
  ASSERT_TRUE(comeback);
  // The sample's first secret mission pays reward 91.
  const int secretReward = 91;
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                       {name(secretReward)}, {name(ToInt(TunableParam(*comeback, 1)))}}));
  // The secret mission's reward says which mission brought it.
  ASSERT_FALSE(firstInfos.empty());
  EXPECT_EQ(firstInfos.front(), "A secret mission: three battles with Kaze.");
  Do({"frames 5"});
  EXPECT_TRUE(IsOpen<Windows::PrimeReminder>());
}

// Without the broadcast app each choice of the Live menu says so, and the menu closes; the watch
// choice wears the home button's badge.
TEST_F(HomeHubTest, TheLiveMenuSaysWhenTheBroadcastAppIsMissing) {
  Do({"home"});
  const bool isBadged = Hub().ButtonManager()->Jubbo().m_Badge->Object().IsActive();
  Do({"tap SNSMenu/Jubbo"});
  ASSERT_TRUE(IsOpen<Windows::JubbliveDialog>());
  EXPECT_EQ(drive::RequireObject("JubbliveDialog").FindDescendant("Badge")->IsActiveSelf(),
            isBadged);
  for (const auto& [choice, message] :
       {std::pair{"Publish", "The broadcast app could not be opened."},
        {"Watch", "The broadcasts could not be shown."}}) {
    Do({std::string("tap JubbliveDialog/") + choice});
    EXPECT_FALSE(IsOpen<Windows::JubbliveDialog>()) << choice;
    EXPECT_THAT(Do({"tree CommonDialogs"}), HasSubstr(message));
    const auto& icon = drive::RequireObject("CommonDialog/Frame/Body/Buttons/Button(Clone)/Icon")
                           .RequireComponent<UiImage>()
                           .Sprite();
    ASSERT_NE(icon, nullptr) << choice;
    EXPECT_THAT(icon->Path(), testing::EndsWith("icons/close")) << choice;
    Do({"tap CommonDialog/Frame/Body/Buttons/Button(Clone)", "tap SNSMenu/Jubbo"});
  }
}

}  // namespace varnex::Main::Sns
