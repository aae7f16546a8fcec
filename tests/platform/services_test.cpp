/*
 * Checks the services between the game and its device: launch addresses, reminders, location,
 * other applications, web pages, the device score and the cache of banner pictures. Most tests
 * start the app, prepare tables, texts, settings or files, then ask a service and step frames
 * until it answers. Much of this state outlives a single call, such as pending reminders,
 * remembered answers and files in the profile folder, so several tests clear it before they rely
 * on it. The banner tests share a fixture that loads a picture and looks into the cache's folder
 * and the server's request log.
 */
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/local_notification.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/observable_resources.h"
#include "assets/web/observable_web_request.h"
#include "data/store/user_store.h"
#include "drive/driver.h"
#include "engine/base/global.h"
#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "engine/io/http_request.h"
#include "engine/io/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/rect.h"
#include "masterdata/device/device_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/web_addresses.h"
#include "platform/platform_screens.h"
#include "platform/services/common_plugin.h"
#include "platform/services/device_score.h"
#include "platform/services/local_notification_schedule.h"
#include "platform/services/location_utility.h"
#include "platform/services/permission_helper.h"
#include "platform/services/url_scheme_receiver.h"
#include "platform/web/html_blocks.h"
#include "platform/web/web_texture_cache.h"
#include "platform/web/web_view_base.h"
#include "protocol/common/competition.h"
#include "protocol/structure/time_reward.h"
#include "support/engine/frames.h"
#include "support/engine/scripted_http_server.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using UrlScheme::UrlSchemeReceiver;

TEST(LaunchUrl, QueriesAreDecodedAndRepeatedKeysJoined) {
  using Query = std::map<std::string, std::string>;
  // Keys that differ only in case are one key under its first spelling, and their values are
  // joined, so RoomId=1 and roomid=2 give 1,2. Values are decoded, with + read as a space, and end
  // at a second equals sign, so c=d=e gives d. A part without a value or without a key is dropped,
  // and %G, which is no valid escape, stays as it is.
  const std::pair<const char*, Query> cases[] = {
      {"?RoomId=1&roomid=2", {{"RoomId", "1,2"}}},
      {"?a=x%2Cy&b=1+2&c=d=e", {{"a", "x,y"}, {"b", "1 2"}, {"c", "d"}}},
      {"?flag&=1&z=%G", {{"z", "%G"}}},
      {"", {}}};
  for (const auto& [query, expected] : cases) {
    EXPECT_EQ(UrlSchemeReceiver::ParsedData::Parse(std::string("varnex://go") + query).Data,
              expected);
  }
}

TEST(PermissionSettings, ADesktopSaysThatItHasNoPageForThem) {
  PermissionHelper::OpenSettings();
  EXPECT_EQ(Device::CurrentToast(), "This computer keeps no permission settings for the game");
}

TEST(LocalNotifications, AReminderNeedsATitleABodyAndADelayOfASecond) {
  // This reminder and the two after it lack one requirement each: a delay of at least a second, a
  // title, a body.
  LocalNotification::SetLocalNotification(1, "Title", "Body", 0);
  LocalNotification::SetLocalNotification(2, "", "Body", 5);
  LocalNotification::SetLocalNotification(3, "Title", "", 5);
  EXPECT_TRUE(Notifications::Pending().empty());
  // One second is the shortest delay that is accepted.
  LocalNotification::SetLocalNotification(4, "Title", "Body", 1);
  EXPECT_EQ(Notifications::Pending().at(4).body, "Body");
  LocalNotification::CancelLocalNotification(4);
  EXPECT_TRUE(Notifications::Pending().empty());
}

TEST(LocalNotifications, AllComebackRemindersAreCancelledOnReturn) {
  EntryPoint::StartOffline();
  StepFrames();
  AcLocalNotification::SetEnable(AcLocalNotification::Type::Comeback, true);
  AcLocalNotification::RegisterSystemLocalNotification();
  // The comeback kind schedules several reminders in one pass, so the cancelling below has to find
  // them all and not just one.
  EXPECT_EQ(Notifications::Pending().size(), 3u);
  AcLocalNotification::UnregisterSystemLocalNotification();
  EXPECT_TRUE(Notifications::Pending().empty());
}

// What is due soonest of each kind, in whole seconds; comeback reminders each at their own delay.
TEST(LocalNotifications, RemindersComeAtTheirDelaysAndNeverForThePast) {
  using AcLocalNotification::Type;
  using Network::WebSocket::DateTimeExt;
  EntryPoint::StartOffline();
  StepFrames();
  const auto now = [] { return Network::WebSocket::ServerDateTime::Now(); };
  // Each pass is made in a frame of its own, after the frame in which its data was set.
  const auto scheduleAfresh = [] {
    // Removes ids 0 to 9 first, so the result holds only what this pass scheduled.
    for (int id = 0; id < 10; ++id) Notifications::Cancel(id);
    AcLocalNotification::RegisterSystemLocalNotification();
    std::map<int, int> delays;
    // A little time passes between scheduling and this reading of the clock, so the remaining
    // delay is rounded to whole seconds.
    for (const auto& [id, reminder] : Notifications::Pending())
      delays[id] = ToInt(std::round((reminder.dueUtc - DateTime::UtcNow()).TotalSeconds()));
    return delays;
  };
  using Delays = std::map<int, int>;
  EXPECT_EQ(scheduleAfresh(), Delays{});

  StepFrames();
  // Only 600 and 900 lead to reminders: the zeros, the -1 and the 0.9, which is less than a
  // second, give none. The id follows from the position, so the first value becomes id 4 and the
  // third id 6.
  SetTunable("COMEBACK_LOCAL_NOTIFICATION_TIME", {600, 0, 900, -1, 0.9f, 0});
  AcLocalNotification::SetEnable(Type::Comeback, true);
  EXPECT_EQ(scheduleAfresh(), (Delays{{4, 600}, {6, 900}}));
  // Switched off again so that the next pass shows chips alone.
  AcLocalNotification::SetEnable(Type::Comeback, false);

  using Chip = structure::TimeReward;
  // Makes a waiting chip that completes this many seconds from the server's present time; a
  // negative number puts that in the past.
  const auto waitingUntil = [&](int seconds) {
    return MakePtr<Chip>(Chip{.state = Chip::State::WAITING,
                              .completedDate = DateTimeExt::Format07(now().AddSeconds(seconds))});
  };
  StepFrames();
  // The chip at -5 is already due. It would be the soonest, but it must not be chosen, so 90 s
  // remains under id 1.
  Main::CacheData::Store().timeReward.AddAll({waitingUntil(90), waitingUntil(-5)});
  AcLocalNotification::SetEnable(Type::TimeReward, true);
  EXPECT_EQ(scheduleAfresh(), (Delays{{1, 90}}));
  // A second pass in the same frame schedules nothing.
  Notifications::Cancel(1);
  AcLocalNotification::RegisterSystemLocalNotification();
  EXPECT_TRUE(Notifications::Pending().empty());
  AcLocalNotification::SetEnable(Type::TimeReward, false);

  StepFrames();
  const auto room = MakePtr<common::CompetitionRoom>();
  room->isJoined = true;
  room->competitionStartTime = DateTimeExt::ToUnixTime(now()) + 600;
  Main::CacheData::Store().joinCompeList = {
      MakePtr<Main::CacheData::CompeJoinInfo>(Main::CacheData::CompeJoinInfo{room})};
  AcLocalNotification::SetEnable(Type::Competition, true);
  // The value counts minutes before the start. Fifteen minutes are 900 s, more than the 600 s that
  // are left, so the reminder would lie in the past and is dropped.
  SetTunable("COMPE_NOTIFICATION_BEFORE_TIME", {15, 0, 0, 0, 0, 0});
  EXPECT_EQ(scheduleAfresh(), Delays{});
  StepFrames();
  // Moves the start to 600 s from now again, so the time spent above doesn't shorten the delay.
  // Five minutes before it leaves 600 - 300 = 300 s.
  room->competitionStartTime = DateTimeExt::ToUnixTime(now()) + 600;
  SetTunable("COMPE_NOTIFICATION_BEFORE_TIME", {5, 0, 0, 0, 0, 0});
  EXPECT_EQ(scheduleAfresh(), (Delays{{3, 300}}));
}

TEST(Location, FailuresAreExplainedBeforeTheyAreDelivered) {
  using enum Main::LocationUtility::ELocationState;
  EntryPoint::StartOffline();
  // A missing location is an error of the device's settings, and 0, 0 counts as a failure of its
  // own although it is well formed.
  for (const auto& [setting, expected] :
       {std::pair{"", ErrorDeviceSetting}, {"0, 0", Zero}, {"25.03, 121.56", Success}}) {
    Settings::Override("location", setting);
    bool explained = false;
    // Takes the place of the information dialog and answers in the next frame, as if the player
    // had closed it, so the failing cases can go on.
    PlatformScreens::Get().showInformation = [&](auto&&...) {
      explained = true;
      return Observe::NextFrame();
    };
    std::optional<Main::LocationUtility::LocationInfo> info;
    const Subscription wait = Main::LocationUtility::GetLocationAsObservable(false).Subscribe(
        [&](const Main::LocationUtility::LocationInfo& found) { info = found; });
    ASSERT_TRUE(StepUntil([&] { return info.has_value(); }));
    EXPECT_EQ(info->Result, expected);
    EXPECT_EQ(explained, expected != Success);
  }
}

// An empty pattern, the whole text or a piece of it, names every model.
TEST(Location, OnlyAModelThatAPatternNamesSkipsTheCheck) {
  // Semicolons separate the patterns, and two in a row enclose an empty one. Parts with an
  // unclosed bracket, such as (Desktop or Desk(, match nothing, but they don't end the search, so
  // a Desktop after them still counts. The rows expect a model that Desktop names and neither
  // Emulator nor Phone does.
  for (const auto& [patterns, exempt] : {std::pair{"Emulator;;", true},
                                         {"", true},
                                         {"Emulator;;Phone", true},
                                         {"Emulator;Phone", false},
                                         {"Emulator;Desktop", true},
                                         {"(Desktop;[;Desktop", true},
                                         {"Desk(;Emulator", false}}) {
    SCOPED_TRACE(patterns);
    // The service remembers its answer, so each row begins with fresh globals. The app has to be
    // started again before the row's text is added.
    ResetGlobals();
    EntryPoint::StartOffline();
    AddText(TEXT_ID_MAIN("TX_MAIN_LOCATION_INVALID_MODEL"), patterns);
    // The answer is kept, so the second asking gets the same one.
    for (int asking = 0; asking < 2; ++asking) {
      std::optional<bool> isExempt;
      const Subscription check = Main::LocationUtility::IsDisableLocationCheck().Subscribe(
          [&](bool answer) { isExempt = answer; });
      ASSERT_TRUE(StepUntil([&] { return isExempt.has_value(); }));
      EXPECT_EQ(*isExempt, exempt) << Device::GetFacts().model;
    }
  }
}

TEST(CommonPlugin, OnlyTheMapApplicationOpensAndItsPageTakesTheLocation) {
  EntryPoint::StartOffline();
  AddText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID"), "browser");
  // The latitude takes the place of {0} and the longitude that of {1}.
  AddText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID_PARAM"),
          "https://maps.example/?lat={0}&lon={1}");
  std::vector<std::string> opened;
  const Subscription listening =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });

  EXPECT_FALSE(AcCommonPlugin::CanOpenApplication("com.example.other"));
  EXPECT_FALSE(AcCommonPlugin::OpenApplication("com.example.other"));
  // Refused although a location is given, since the name isn't the one in the map text.
  EXPECT_FALSE(AcCommonPlugin::OpenMapApplication("com.example.other", 1, 2));
  EXPECT_TRUE(AcCommonPlugin::CanOpenApplication("browser"));
  EXPECT_TRUE(AcCommonPlugin::OpenMapApplication("browser", 35.5, 139.25));
  EXPECT_TRUE(AcCommonPlugin::OpenApplication("browser"));
  // Two addresses for the two accepted calls; the refused ones opened nothing. Opening without a
  // location uses the same page with its query cut off.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://maps.example/?lat=35.5&lon=139.25",
                                              "https://maps.example/"}));
}

TEST(WebView, KeepsTextImagesAndLinks) {
  using enum HtmlBlock::Kind;
  // The title and the script's text are left out, while the text within the bold tag stays in its
  // paragraph. The entity becomes &, the line break and the space beside it shrink to one space,
  // and attributes are read in either kind of quotes. The tag cut off at the end adds no block.
  EXPECT_EQ(
      ReadHtmlBlocks(
          "<head><title>x</title></head><H1>News</H1>a <b>&amp;</b>\n b<script>no()</script>"
          "<img src='p.png'><a href=\"game:go\">Go</a><p"),
      (std::vector<HtmlBlock>{
          {Heading, "News"}, {Paragraph, "a & b"}, {Image, "", "p.png"}, {Link, "Go", "game:go"}}));
}

TEST(WebView, ShowsPackedPagesButNothingOutsideTheirFolder) {
  EntryPoint::StartOffline();
  auto& view = *Spawn("{canvas: 0, children: [{anchor: fill, components: [AcWebViewBase]}]}")
                    .GetComponentInChildren<AcWebViewBase>();
  int errors = 0;
  view.OnError().Subscribe(&view, [&] { ++errors; });
  // The first two lead out of the pages' folder, one by its parent and one by an absolute path,
  // and the third doesn't exist. That makes three errors, and about.html adds none.
  for (const char* page : {"../Platform/Services", "/etc/passwd", "missing.html", "about.html"}) {
    view.Open(page, false);
    StepFrames(3);
  }
  EXPECT_EQ(errors, 3);
  // Shows that the page which opened last is really on the screen after the failures.
  drive::Execute("expect Page Three against three");
}

// The page keeps the part of a taller canvas that the device's screen would show.
TEST(WebView, MarginsAreKeptFromTheDevicesPartOfALargerCanvas) {
  EntryPoint::StartOffline();
  auto& view = *Spawn("{canvas: 0, children: [{anchor: fill, components: [AcWebViewBase]}]}")
                    .GetComponentInChildren<AcWebViewBase>();
  const auto offsets = [&](int width, int height) {
    Screen::SetResolution(width, height);
    StepFrames();
    // The arguments are left, right, top and bottom. The lower corner's offsets become left and
    // bottom, 10 and 40, and the upper corner's become right and top with their signs turned, -20
    // and -30.
    view.SetMargine(10, 20, 30, 40);
    const UiRect& rect = UiRect::Of(view.Object());
    return std::pair{rect.OffsetMin(), rect.OffsetMax()};
  };
  using Offsets = std::pair<Vec2, Vec2>;
  EXPECT_EQ(offsets(1080, 1920), (Offsets{{10, 40}, {-20, -30}}));
  // Half the resolution in the same shape gives the same offsets, so margins are in canvas units
  // and not in screen pixels.
  EXPECT_EQ(offsets(540, 960), (Offsets{{10, 40}, {-20, -30}}));
  // This canvas is 2400 - 1920 = 480 units taller than the device's part, 240 above and 240 below.
  // The bottom offset becomes 40 + 240 = 280 and the top one -(30 + 240) = -270.
  EXPECT_EQ(offsets(1080, 2400), (Offsets{{10, 280}, {-20, -270}}));
  // A wider screen shows the canvas's whole width, and less than the device's height.
  EXPECT_EQ(offsets(1440, 1920), (Offsets{{10, 40}, {-20, -30}}));
  // The resolution is global, so it is put back for the tests that run later.
  Screen::SetResolution(Screen::kDeviceWidth, Screen::kDeviceHeight);
}

// Steps frames until a score arrives. When none does, the test fails here and the empty optional
// equals no expected score.
std::optional<float> AskDeviceScore() {
  std::optional<float> score;
  const Subscription ask =
      ObservableDeviceInfo::GetDeviceScore().Subscribe([&](float found) { score = found; });
  EXPECT_TRUE(StepUntil([&] { return score.has_value(); }));
  return score;
}

// The file holds the content version on its first line and the score on its second.
TEST(DeviceScore, IsKeptForTheContentVersionButNeverWhenBelowZero) {
  LoadMasterData();
  const Path file = Paths::Profile() / "device_score.txt";
  const std::string version = LcAssetBundleLoaderEx::Instance().MetadataHash();
  SetRows<AcMasterDataDevice>("score\n3\n9");
  // The score is also remembered in memory, and while it is, neither the file nor the table would
  // be asked.
  ObservableDeviceInfo::ClearCache();
  EXPECT_EQ(AskDeviceScore(), 3.0f);
  EXPECT_EQ(ReadFile(file), version + "\n3\n");

  // Once known, the score is given within the asking, without the file.
  RemovePath(file);
  std::optional<float> atOnce;
  (void)ObservableDeviceInfo::GetDeviceScore().Subscribe([&](float score) { atOnce = score; });
  // No frame was stepped since the asking, so the score came from memory during the subscription
  // itself.
  EXPECT_EQ(atOnce, 3.0f);

  // A file counts only when its first line is exactly the version and its second a number: 7.25 is
  // taken and the line after it ignored. Without a second line, with a version that merely ends
  // alike, or with abc for a score, the table's 3 is used.
  for (const auto& [stored, expected] : {std::pair{version + "\n7.25\nmore\n", 7.25f},
                                         {version + "\n", 3.0f},
                                         {"other" + version + "\n8\n", 3.0f},
                                         {version + "\nabc\n", 3.0f}}) {
    ObservableDeviceInfo::ClearCache();
    WriteFile(file, stored);
    EXPECT_EQ(AskDeviceScore(), expected) << stored;
  }

  SetRows<AcMasterDataDevice>("score\n-2");
  ObservableDeviceInfo::ClearCache();
  EXPECT_EQ(AskDeviceScore(), -2.0f);
  EXPECT_EQ(ReadFile(file), version + "\n-2\n");
  SetRows<AcMasterDataDevice>("score\n4");
  // Asked without clearing the cache. The -2 wasn't remembered, and the copy in the file isn't
  // taken either, so the changed table gives 4 at once.
  EXPECT_EQ(AskDeviceScore(), 4.0f);
}

class BannerCacheTest : public HomeTest {
 protected:
  // Brings the game to the home screen before each test of this fixture.
  BannerCacheTest() { Do({"home"}); }

  struct Loaded {
    Ptr<Texture> texture;
    std::optional<StreamError> error;
  };

  // Waits for a texture or an error. An answer may also be a null texture without an error, as for
  // an empty address, so the outer optional tells such an answer from none.
  static Loaded Load(const std::string& url, bool forceReload = false) {
    std::optional<Loaded> loaded;
    const Subscription load =
        WebTextureCache::Instance()
            ->LoadTextureAsObservable(url, forceReload)
            .Subscribe([&](const Ptr<Texture>& texture) { loaded = {texture}; },
                       [&](const StreamError& error) { loaded = {nullptr, error}; });
    EXPECT_TRUE(StepUntil([&] { return loaded.has_value(); }));
    return loaded.value_or(Loaded{});
  }

  // Reading the request log also empties it, so each call returns just the requests made since the
  // one before.
  static std::string Downloads() { return drive::Execute("standin requests"); }

  static std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
      names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so sorting keeps comparisons and indexes
    // stable.
    std::ranges::sort(names);
    return names;
  }

  // Stamps a file so that it reads back as that old by the clock. Where the clock is shifted for
  // this process alone, times read back shifted while those set are kept as given, so the
  // difference that one setting shows is taken off. Whole seconds keep a file system's rounding
  // from making the file younger.
  static void Age(const Path& file, std::chrono::minutes age) {
    using std::filesystem::last_write_time;
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto stamp = std::chrono::floor<std::chrono::seconds>(now) - age;
    last_write_time(file, stamp);
    // If the file reads back 60 s later than the stamp, it is set 60 s earlier and then reads back
    // as the stamp. Without a shift the difference is 0 and the same time is set twice.
    last_write_time(file, stamp - (last_write_time(file) - stamp));
  }

  static Path Folder() { return Paths::Profile() / "banner"; }
  static std::string Banner(const std::string& name) {
    return WebAddresses::WebViewBase() + "/banners/" + name;
  }
};

TEST_F(BannerCacheTest, AnImageIsDownloadedOnceAndKeptInMemoryAndInAFile) {
  WebTextureCache& cache = *WebTextureCache::Instance();
  cache.ClearAllCache();
  (void)Downloads();
  EXPECT_FALSE(Load("").texture);
  EXPECT_EQ(Downloads(), "");

  const Ptr<Texture> shop = Load(Banner("shop.png")).texture;
  ASSERT_TRUE(shop);
  // The very same object comes back, so the second load was served from memory, and the log below
  // shows one request for both.
  EXPECT_EQ(Load(Banner("shop.png")).texture, shop);
  EXPECT_EQ(Downloads(), "200 /web/banners/shop.png\n");
  const std::vector<std::string> files = Files();
  ASSERT_EQ(files.size(), 1u);
  const std::string bytes = ReadFile(Folder() / files[0]);

  // A new run finds the file, and only a forced reload downloads again.
  cache.ClearAllCache();
  // Clearing the cache removes the file along with the memory. Putting the bytes back under the
  // same name leaves the file alone, as after a restart.
  WriteFile(Folder() / files[0], bytes);
  const Ptr<Texture> fromFile = Load(Banner("shop.png")).texture;
  // A new object means that memory didn't serve it, and the empty request log that the server
  // didn't either, so it was read from the file.
  EXPECT_TRUE(fromFile && fromFile != shop);
  EXPECT_EQ(Downloads(), "");
  EXPECT_NE(Load(Banner("shop.png"), true).texture, fromFile);
  EXPECT_EQ(Downloads(), "200 /web/banners/shop.png\n");

  // What is no picture fails the load, though its bytes are kept.
  std::string bundle = WebAddresses::WebViewBase();
  // Replaces the last part of the web address to reach an asset bundle, which the server can send
  // but which is no picture.
  bundle = bundle.substr(0, bundle.rfind('/')) + "/REAL/assetbundle/android/banner.bundle";
  const Loaded failed = Load(bundle);
  ASSERT_TRUE(failed.error);
  EXPECT_TRUE(failed.error->As<ResourceException>());
  EXPECT_EQ(failed.error->Message(), "LoadTextureAsObservable error LoadImage URL = " + bundle);
  EXPECT_EQ(Files().size(), 2u);
  // The bytes kept from the failed load don't pass for a cached picture: asking again fails again.
  EXPECT_TRUE(Load(bundle).error);
}

TEST_F(BannerCacheTest, FilesGoWhenTheyReachTheirLifetimeAndAfterAFileErrorNoneAreWritten) {
  WebTextureCache& cache = *WebTextureCache::Instance();
  cache.ClearAllCache();
  ASSERT_TRUE(Load(Banner("shop.png")).texture && Load(Banner("prime.png")).texture);
  // A file that the cache didn't write. It outlasts both kinds of clearing, even when it is 600
  // minutes old.
  WriteFile(Folder() / "other.txt", "");
  // The lifetime is in hours, so 2 puts the limit at 120 minutes.
  SetTunable("HOME_BANNER_CACHE_LIFETIME", {2, 0, 0, 0, 0, 0});
  const std::vector<std::string> files = Files();
  using std::chrono::minutes;
  // Exactly at the limit, which already counts as too old, while the file of 110 minutes stays.
  Age(Folder() / files[0], minutes(120));
  Age(Folder() / files[1], minutes(110));
  Age(Folder() / "other.txt", minutes(600));
  cache.ClearOldCache();
  EXPECT_EQ(Files(), (std::vector{files[1], std::string("other.txt")}));
  cache.ClearAllCache();
  EXPECT_EQ(Files(), std::vector<std::string>{"other.txt"});

  std::filesystem::remove_all(Folder());
  // A plain file where the folder should be makes the cache's writing fail, yet the picture must
  // still load.
  WriteFile(Folder(), "no folder");
  EXPECT_TRUE(Load(Banner("spot.png")).texture);
  RemovePath(Folder());
  EXPECT_TRUE(Load(Banner("welcome.png")).texture);
  // The obstacle is gone and writing would work again, but after the earlier error the cache
  // doesn't try, so no folder appears.
  EXPECT_FALSE(FileExists(Folder()));
}

// A banner's address may lead to any server: one that sends more than a picture can be is refused
// at the bound, asked once, and nothing of it is kept. Every picture that the content server has is
// well within it.
TEST_F(BannerCacheTest, APicturePastItsBoundIsRefusedAndNotKept) {
  using Reply = ScriptedHttpServer::Reply;
  constexpr uint64_t kBound = ObservableWebRequest::kLargestWebPicture;
  const Path served =
      Paths::PackedContent() / PackedContent::kServerFolder / PackedContent::kWebFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(served)) {
    // Asks for tenfold room, so the content can grow a good deal before a real picture comes near
    // the bound.
    if (entry.is_regular_file()) EXPECT_LT(entry.file_size(), kBound / 10) << entry.path();
  }

  WebTextureCache& cache = *WebTextureCache::Instance();
  cache.ClearAllCache();
  const std::string past(kBound + 1, 'x');
  // The first body has no end, the second announces 2^40 bytes but holds one more than the bound,
  // and the third holds as many without a length being set.
  const Reply replies[] = {
      {.isEndless = true}, {.body = past, .length = uint64_t{1} << 40}, {.body = past}};
  for (const Reply& reply : replies) {
    SCOPED_TRACE(reply.isEndless ? "endless" : reply.length ? "long" : "more");
    ScriptedHttpServer server([&](const std::string&) { return reply; });
    // The counter runs on over all requests, so the amount for this load is a difference.
    const uint64_t received = HttpBytesReceived();
    const Loaded failed = Load(server.Url() + "/banners/huge.png");
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.error->Message().starts_with(HttpResult::kTooLarge))
        << failed.error->Message();
    // Allows 1 MiB beyond the bound for data already on its way when the load stops. For the
    // endless body this shows that reading ends near the bound.
    EXPECT_LT(HttpBytesReceived() - received, kBound + (1 << 20));
    EXPECT_EQ(server.TakeRequests().size(), 1U);
    EXPECT_TRUE(Files().empty());
  }

  // A picture wider than a picture may be is none, however small its file, as one of 8,192 by
  // 8,192 would take 256 MiB once drawn; one of the longest side is.
  for (const int side : {ObservableWebRequest::kLargestWebPictureSide + 1,
                         ObservableWebRequest::kLargestWebPictureSide}) {
    // Only 16 pixels high and blank, so the file stays below the bound in bytes and the width
    // alone decides.
    const std::vector<uint8_t> png = EncodePng(Bitmap(side, 16));
    ASSERT_LT(png.size(), kBound);
    ScriptedHttpServer server([&](const std::string&) {
      return Reply{.body = std::string(png.begin(), png.end()), .length = png.size()};
    });
    const Loaded loaded = Load(server.Url() + "/banners/wide.png");
    EXPECT_EQ(loaded.texture != nullptr, side == ObservableWebRequest::kLargestWebPictureSide)
        << side;
  }
}

}  // namespace
}  // namespace varnex
