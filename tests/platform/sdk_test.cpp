/*
 * Exercises the SDK layer against a desktop library that plays the native side. Most tests start
 * the app offline and create the SDK core, then either hand a payload straight to the callback
 * manager or call a module and step frames until its answer arrives. Payloads are texts of fields
 * that end in a dollar sign; one that answers a call begins with the handle of the registered
 * callback, which ties the answer to its caller. The remaining tests need no running app and cover
 * the message format, result codes, text helpers and the rule for disposal.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "platform/desktop/desktop_library.h"
#include "platform/qlm/bridge/callback_manager.h"
#include "platform/qlm/bridge/native_bridge.h"
#include "platform/qlm/configuration.h"
#include "platform/qlm/core.h"
#include "platform/qlm/event_listener.h"
#include "platform/qlm/log.h"
#include "platform/qlm/modules/profile.h"
#include "platform/qlm/modules/ranking.h"
#include "platform/qlm/modules/ui_pages.h"
#include "platform/qlm/modules/util.h"
#include "platform/qlm/social_sign_in.h"
#include "platform/qlm/web_adapter.h"
#include "support/base/logged_errors.h"
#include "support/engine/frames.h"

namespace varnex::VL::Qlm {
namespace {

using namespace NativePluginUtil;
using QLMCallbackHandler::FindAny;
using QLMCallbackHandler::RegisterCallback;

// The app has to run before the core is created, and the callback manager is looked up only after
// both. Tests deliver payloads to it as the native side would.
QLMCallbackManager& StartSdk() {
  EntryPoint::StartOffline();
  EXPECT_TRUE(QLMCore::CreateInstance());
  return *FindComponent<QLMCallbackManager>();
}

// The text carries no names or types, so a reader must ask for the fields in the order and with
// the types they were written.
TEST(NativeMessage, WritesAndReadsEveryKind) {
  using Texts = std::vector<std::string>;
  using TextMap = std::map<std::string, std::string>;
  const std::string message =
      MakeMessage(3, int64_t{-7}, 2.5, true, "a$b", Texts{"x", "😀"}, TextMap{{"k", "v"}});
  // A string follows its length, so 3$a$b$ is the text a$b with a delimiter inside it. The emoji
  // has length 2, its UTF-16 units, though it takes four bytes in UTF-8. A list or map begins with
  // its number of entries: 2$ before the two texts, 1$ before the one pair.
  EXPECT_EQ(message, "3$-7$2.5$true$3$a$b$2$1$x$2$😀$1$1$k$1$v$");

  MessageReader reader(message);
  EXPECT_EQ(reader.GetIntValue(), 3);
  EXPECT_EQ(reader.GetIntValue(), -7);
  EXPECT_EQ(reader.GetDoubleValue(), 2.5);
  EXPECT_TRUE(reader.GetBoolValue());
  EXPECT_EQ(reader.GetStringValue(), "a$b");
  EXPECT_EQ(reader.Get<Texts>(), (Texts{"x", "😀"}));
  EXPECT_EQ(reader.Get<TextMap>().at("k"), "v");
  // Past the end of the message an integer reads as -1 instead of throwing.
  EXPECT_EQ(reader.GetIntValue(), -1);
}

TEST(NativeMessage, RefusesMalformedFields) {
  // In turn: a length that is no number, a length greater than what follows, a text of the right
  // length without its closing dollar sign, and a negative length.
  for (const char* text : {"abc$", "5$ab$", "2$ab", "-1$"}) {
    EXPECT_THROW(MessageReader(text).GetStringValue(), FormatError) << text;
  }
  // Integers past the end read as -1, so a reader that took this count at its word would fill a
  // huge list instead of failing.
  EXPECT_THROW(MessageReader("999999999$").Get<std::vector<int>>(), FormatError);
}

TEST(QlmAnswers, ReachOnlyACallbackOfTheirTypeAndOnlyOnce) {
  QLMCallbackManager& receiver = StartSdk();
  std::vector<int> codes;
  const int handle = RegisterCallback(
      QLMCallback<>([&](const QLMResult& result) { codes.push_back(result.code); }));

  // This answer brings a key besides its result, which the registered type doesn't take. Nothing
  // is called, and the handle stays registered for the deliveries below.
  receiver.Deliver("onTransferKey", MakeMessage(handle, "key", QLMResult()));
  // The fields stop before the result is complete, so decoding throws. The callback isn't used up
  // by that either.
  EXPECT_THROW(receiver.Deliver("onNicknameReport", MakeMessage(handle, "domain", true)),
               FormatError);
  // An event call reaches the callback but leaves it registered, unlike the answers further down.
  receiver.Deliver("OnEventCall", MakeMessage(handle, QLMResult{.code = 5}));
  EXPECT_TRUE(FindAny(handle));
  // Nothing follows the handle, so the code reads as -1. This still counts as the one answer, and
  // the delivery after it finds no callback.
  receiver.Deliver("onNicknameReport", MakeMessage(handle));
  receiver.Deliver("onNicknameReport", MakeMessage(handle, QLMResult()));
  EXPECT_EQ(codes, (std::vector{5, -1}));
}

TEST(QlmAnswers, WriteEachSuccessLineApartAndOnlyTheLinesOfTheirOwnAnswer) {
  QLMCallbackManager& receiver = StartSdk();
  QLMLog::SetLogLevel(LogLevelType::DEBUG);
  std::vector<std::string> lines;
  const Subscription listening =
      ListenToLog([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  // Clears the list first, so the result holds only the lines written during this one delivery.
  const auto linesOf = [&](std::string_view method, const std::string& payload) {
    lines.clear();
    receiver.Deliver(method, payload);
    return lines;
  };
  using Lines = std::vector<std::string>;

  const int profiles = RegisterCallback(QLMCallback<std::vector<QLMProfile>>(
      [](const QLMResult&, const std::vector<QLMProfile>&) {}));
  // The list comes as a count of 0, and its size gets a log line apart from the success line.
  EXPECT_EQ(linesOf("onProfilesLoad", MakeMessage(profiles, 0, QLMResult())),
            (Lines{"[QLM]Load profile success", "[QLM]Profile count : 0"}));
  const int terms = RegisterCallback(QLMUtil::Reply<bool>([](bool) {}));
  // This answer writes no success line, yet it uses up its callback, as the lookup after it shows.
  EXPECT_EQ(linesOf("onShowTermsView", MakeMessage(terms, true)), Lines());
  EXPECT_FALSE(FindAny(terms));

  // No callback has this handle. The method's name is still logged, but the line about a callback
  // is missing and nothing throws.
  EXPECT_EQ(linesOf("onCheckUnderGDPRPolicy", MakeMessage(99999, true, QLMResult())),
            Lines{"onCheckUnderGDPRPolicy"});
  bool under = false;
  const int policy =
      RegisterCallback(QLMCallback<bool>([&](const QLMResult&, bool isUnder) { under = isUnder; }));
  EXPECT_EQ(linesOf("onCheckUnderGDPRPolicy", MakeMessage(policy, true, QLMResult())),
            (Lines{"onCheckUnderGDPRPolicy", "callback is not null"}));
  EXPECT_TRUE(under);
}

TEST(QlmAnswers, EventsAreDecodedOnlyForListeners) {
  QLMCallbackManager& receiver = StartSdk();
  // This text is no valid packet, but nobody listens yet, so it isn't decoded and doesn't throw.
  receiver.Deliver("onPacketReceive", "junk$");
  std::string data;
  const Subscription listening = QLMEventListener::Get().onPacketReceive.Subscribe(
      [&](const QLMPacket& packet) { data = packet.data; });
  // The last field is base64: aGk= reaches the listener as hi.
  receiver.Deliver("onPacketReceive", MakeMessage(1, 2, 3, "aGk="));
  EXPECT_EQ(data, "hi");
}

TEST(QlmCore, AccountListenersAreToldInTheirOrderAsOftenAsTheyWereAdded) {
  QLMCallbackManager& receiver = StartSdk();
  // Writes its id into a list shared by all listeners, so both the order and the number of calls
  // can be read from it.
  struct Counting : QLMCore::QLMAfterLoginListener {
    explicit Counting(std::vector<int>& told, int id) : told(told), id(id) {}
    void OnAfterLogin() override { told.push_back(id); }
    std::vector<int>& told;
    int id;
  };
  std::vector<int> told;
  const auto first = MakePtr<Counting>(told, 1);
  const auto second = MakePtr<Counting>(told, 2);
  QLMCore::AddAfterLoginListener(first);
  QLMCore::AddAfterLoginListener(second);
  QLMCore::AddAfterLoginListener(first);
  // A listener that was never added is no error to remove, and the others stay.
  QLMCore::RemoveAfterLoginListener(MakePtr<Counting>(told, 3));
  // The event carries no data: neither this text nor the empty one further down is read as a
  // message.
  receiver.Deliver("onAfterLogin", "not a payload");
  EXPECT_EQ(told, (std::vector{1, 2, 1}));
  // Takes out one entry, the earliest of the two, so 1, 2, 1 becomes 2, 1.
  QLMCore::RemoveAfterLoginListener(first);
  told.clear();
  receiver.Deliver("onAfterLogin", "");
  EXPECT_EQ(told, (std::vector{2, 1}));

  EXPECT_EQ(WebAdapterImplementation().GetExplorerState(), QLMCore::ExplorerState::NOT_SUPPORTED);
  // Collects the single error that asking for the explorer state has just logged.
  EXPECT_EQ(TakeLoggedErrors("PibbetMix SDK required."), 1);
}

// A Google code is fetched 3 s after the sign-in answers and handed to the login 1 s later; a
// Facebook token waits 2.3 s after its sign-in.
TEST(QlmSocial, ACredentialReachesTheLoginOnlyAfterItsNetworksPauses) {
  StartSdk();
  for (const auto [network, pause] :
       {std::pair(QLMCore::QLMLoginType::GOOGLE, 4.0f), {QLMCore::QLMLoginType::FACEBOOK, 2.3f}}) {
    SCOPED_TRACE(pause);
    std::optional<QLMResult> answer;
    ASSERT_TRUE(SocialSignIn::Login(network, [&](const QLMResult& result) { answer = result; }));
    // Stops 0.1 s before the pause ends, when no answer may exist yet; the step after it then
    // allows one more second.
    StepSeconds(pause - 0.1f);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 1));
    EXPECT_TRUE(answer && answer->IsSuccess());
  }
  // A guest has no social network to sign in to, so the request is refused at once, here with an
  // empty callback.
  EXPECT_FALSE(SocialSignIn::Login(QLMCore::QLMLoginType::GUEST, {}));
}

// A Google sign-in that hands out no code is tried three times in all, 3 s for each and 1 s
// between them, and the login is told once that the code stayed empty.
TEST(QlmSocial, AnEmptyGoogleCodeIsAskedForThreeTimesInAll) {
  StartSdk();
  // With three codes withheld the tries take 3 + 1 + 3 + 1 + 3 = 11 s. With one withheld the
  // second try brings a code after 3 + 1 + 3 = 7 s, and the login gets it 1 s later, at 8 s.
  for (const auto [withheld, seconds] : {std::pair(3, 11.0f), {1, 8.0f}}) {
    SCOPED_TRACE(withheld);
    // One call withholds one credential, so the loop sets how many tries in a row come back empty.
    for (int i = 0; i < withheld; ++i) DesktopLibrary::Get().WithholdNextCredential();
    int answers = 0;
    std::optional<QLMResult> answer;
    ASSERT_TRUE(SocialSignIn::Login(QLMCore::QLMLoginType::GOOGLE, [&](const QLMResult& result) {
      ++answers;
      answer = result;
    }));
    StepSeconds(seconds - 0.1f);
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(StepUntil([&] { return answers > 0; }, 1));
    // Longer than the 4 s that a pause and a further try would take, so a second answer would
    // show.
    StepSeconds(5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer->code == QLMResult::QLM_RESULT_CODE_GPGS_AUTHCODE_EMPTY, withheld == 3);
    EXPECT_EQ(answer->IsSuccess(), withheld < 3);
  }
}

// Without the add-on every operation says so and none calls back.
TEST(QlmSocial, TheWebAdapterSaysItIsMissingAndNeverCallsBack) {
  WebAdapterImplementation adapter;
  bool isCalled = false;
  EXPECT_FALSE(adapter.HasWebAdapter());
  adapter.Initialize();
  EXPECT_FALSE(adapter.IsOpenWebview());
  adapter.OpenWebview("https://example.invalid/", true, [&] { isCalled = true; });
  adapter.OpenLoginWebview("google", [&](const QLMResult&) { isCalled = true; });
  // Pins the number behind NOT_SUPPORTED, which another test compares by name.
  EXPECT_EQ(static_cast<int>(adapter.GetExplorerState()), 2);
  adapter.SetWebviewDebugEnable(true);
  StepFrames();
  EXPECT_FALSE(isCalled);
  // Seven operations were called above, HasWebAdapter and the two other queries included, and each
  // logs the error once.
  EXPECT_EQ(TakeLoggedErrors("PibbetMix SDK required."), 7);
}

// AMD64 is the name Windows gives a 64-bit x86 processor, so it answers true, while x86_64 is
// treated like plain x86. An empty name and a variable that isn't set both answer false.
TEST(QlmCore, OnlyANamedProcessorOtherThanX86Is64Bit) {
  for (const auto& [name, is64] : {std::pair{"x86", false},
                                   {"x86_64", false},
                                   {"AMD64", true},
                                   {"ARM64", true},
                                   {"", false}}) {
    setenv("PROCESSOR_ARCHITECTURE", name, 1);
    EXPECT_EQ(QLMCore::Is64Bit(), is64) << name;
  }
  // Covers the unset case and also takes the variable out of the environment that later tests
  // share.
  unsetenv("PROCESSOR_ARCHITECTURE");
  EXPECT_FALSE(QLMCore::Is64Bit());
}

TEST(QlmCore, ConfiguresTheNativeSideAndALogoutLeadsToANewMember) {
  StartSdk();
  EXPECT_EQ(QLMConfiguration::MarketCode.Get(), "CK");
  EXPECT_EQ(QLMConfiguration::GetConfigurationInfo(QLMConfiguration::KEY_STORE_ID), "AH");
  EXPECT_EQ(QLMConfiguration::LaunchingZone(), QLMLaunchingZoneType::REAL_BRISEL);

  // The login is answered while frames are stepped, so the member number is read only after that.
  const auto memberAfterLogin = [] {
    QLMCore::LoginByGuest([](const QLMResult&) {});
    StepFrames();
    return QLMCore::GetMemberNo();
  };
  const int64_t first = memberAfterLogin();
  // Logging in again without a logout keeps the same guest.
  EXPECT_EQ(memberAfterLogin(), first);
  QLMCore::Logout([](const QLMResult&) {});
  StepFrames();
  // While nobody is logged in, the member number reads as -1.
  EXPECT_EQ(QLMCore::GetMemberNo(), -1);
  EXPECT_NE(memberAfterLogin(), first);
}

TEST(QlmRanking, AReportedScoreComesBackAndIsReleasedOnce) {
  StartSdk();
  std::vector<QLMScore> found;
  // A null callback is allowed when the caller doesn't want to know how the report went.
  QLMRanking::ReportRankingScore(12.5, 3, "", nullptr);
  QLMRanking::QueryScores(0, {{3}},
                          [&](const QLMResult&, std::vector<QLMScore> scores) { found = scores; });
  StepFrames();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].GetScore(), 12.5);
  found[0].Dispose();
  // The score held the last native object, so a count other than 0 here would be a leak.
  EXPECT_EQ(DesktopLibrary::Get().ObjectCount(), 0u);
}

// Scores come back ordered by factor and not by the time of their report: factor 1 gives 7, then
// factor 3 gives 12.5. Nothing was reported for factor 2 and it gets no entry, hence two scores
// for three factors.
TEST(QlmRanking, ScoresKeepTheirExtraDataAndFactorsNeedNoPeriods) {
  StartSdk();
  QLMRanking::ReportRankingScore(12.5, 3, "ab", nullptr);
  QLMRanking::ReportRankingScore(7, 1, "", nullptr);
  std::vector<QLMScore> found;
  QLMRanking::QueryScores(QLMCore::GetMemberNo(), {1, 2, 3}, {},
                          [&](const QLMResult&, std::vector<QLMScore> scores) { found = scores; });
  StepFrames();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].GetScore(), 7);
  EXPECT_EQ(found[0].GetExtraData(), "");
  EXPECT_EQ(found[1].GetScore(), 12.5);
  EXPECT_EQ(found[1].GetExtraData(), "ab");
}

// A board's periods come as a count and then their numbers; its dates as fourteen digits, where an
// empty text is the least date and any other form an error for the caller.
TEST(QlmRanking, PeriodsAndDatesReadAsTheNativeSideWritesThem) {
  using enum QLMRanking::QLMRankingPeriod;
  // The 2 is the count, and the 0 and 3 after it read as the daily and the total period.
  EXPECT_EQ(MessageReader(MakeMessage(2, 0, 3)).Get<std::vector<QLMRanking::QLMRankingPeriod>>(),
            (std::vector{QLM_RANKINGPERIOD_DAILY, QLM_RANKINGPERIOD_TOTAL}));
  EXPECT_EQ(QlmNativeBridge::ConvertValue<DateTime>(""), DateTime::Min());
  EXPECT_EQ(QlmNativeBridge::ConvertValue<DateTime>("20260102030405"),
            DateTime(2026, 1, 2, 3, 4, 5));
  EXPECT_THROW(QlmNativeBridge::ConvertValue<DateTime>("2026-01-02"), FormatError);
  // Thirteen digits, one short of a full date and time.
  EXPECT_THROW(QlmNativeBridge::ConvertValue<DateTime>("2026010203040"), FormatError);
}

// Without keys the platform is asked with two empty lists, and answers with no scores.
TEST(QlmRanking, NoKeysAskForNoScores) {
  StartSdk();
  QLMRanking::ReportRankingScore(12.5, 3, "", nullptr);
  // An optional tells an answer with 0 scores from no answer at all, which would leave it empty
  // and fail the last check.
  std::optional<size_t> found;
  QLMRanking::QueryScores(QLMCore::GetMemberNo(), std::vector<QLMRanking::QLMRankingKey>{},
                          [&](const QLMResult& result, const std::vector<QLMScore>& scores) {
                            EXPECT_TRUE(result.IsSuccess());
                            found = scores.size();
                          });
  StepFrames();
  EXPECT_EQ(found, 0u);
}

TEST(QlmRanking, TheRunningPeriodHoldsTheReportedScoreAndTheOneBeforeItNone) {
  StartSdk();
  QLMRanking::ReportRankingScore(40, 2, "", nullptr);
  std::optional<QLMRanking> board;
  // The board is copied out of the callback, as the queries below need it after the loading has
  // finished.
  QLMRanking::LoadRanking(2, [&](const QLMResult&, const QLMRanking& loaded) { board = loaded; });
  StepFrames();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->GetFactor(), 2);
  EXPECT_EQ(board->GetReserved(), nullptr);
  using enum QLMRanking::QLMRankingPeriod;
  std::vector<size_t> counts;
  const auto count = [&](const QLMResult& result, const std::vector<QLMScore>& scores) {
    EXPECT_TRUE(result.IsSuccess());
    counts.push_back(scores.size());
  };
  // Fits the callbacks that bring a single score before the list; just the list is counted.
  const auto countWithOwn = [&](const QLMResult& result, const QLMScore&,
                                const std::vector<QLMScore>& scores) { count(result, scores); };
  const auto scope = QLMRanking::QLMRankingScope::QLM_RANKINGSCOPE_ALL;
  board->QueryScoresByScope(scope, QLM_RANKINGPERIOD_TOTAL, 1, 10, countWithOwn);
  board->QueryPreviousScoresByScope(scope, QLM_RANKINGPERIOD_TOTAL, 1, 10, countWithOwn);
  board->QueryScoresAroundMemberNo(QLMCore::GetMemberNo(), QLM_RANKINGPERIOD_TOTAL, 1, 1, count);
  board->QueryPreviousScoresAroundMemberNo(QLMCore::GetMemberNo(), QLM_RANKINGPERIOD_TOTAL, 1, 1,
                                           count);
  board->QueryPreviousScoresByScopeInMembers({QLMCore::GetMemberNo()}, QLM_RANKINGPERIOD_TOTAL, 1,
                                             10, countWithOwn);
  StepFrames();
  // The answers arrive in the order of the five calls. Both queries of the running period find the
  // score, and the three of the previous period find nothing, since it was reported just now.
  EXPECT_EQ(counts, (std::vector<size_t>{1, 0, 1, 0, 0}));
}

TEST(QlmUi, APageWithAWebAddressOpensInTheBrowserAndIsFreedOnce) {
  StartSdk();
  std::vector<std::string> opened;
  const Subscription listening =
      Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
  // No page means nothing to launch, and the answer is false instead of a crash.
  EXPECT_FALSE(QLMUiLauncher::Launch(std::nullopt));
  std::optional<QLMUiUri> page = QLMUiFactory::GetUiUri(QLMUiUri::QLMUiUriAction::WEBVIEW);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetAction(), QLMUiUri::QLMUiUriAction::WEBVIEW);
  page->SetParameter(QLMUiUri::QLMUiUriParameterKey::WEB_URL, "https://example.org/help");
  EXPECT_TRUE(page->ContainsParameter(QLMUiUri::QLMUiUriParameterKey::WEB_URL));
  EXPECT_TRUE(QLMUiLauncher::Launch(page));
  // The address is already there without a frame being stepped, so it is opened within Launch.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/help"});
  // Counted while the page still holds its native object, so the check below shows that two
  // disposals free exactly one.
  const size_t objects = DesktopLibrary::Get().ObjectCount();
  page->Dispose();
  page->Dispose();
  EXPECT_EQ(DesktopLibrary::Get().ObjectCount(), objects - 1);
}

TEST(QlmUtility, TheObjectAfterAKeyEndsAtItsOwnClosingBrace) {
  using QLMUtility::RetrieveJsonString;
  const std::string launching =
      R"({"a":1,"idpInfo":{"facebook":{"memo":"{x}"},"google":{}},"b":{"c":2}})";
  // The braces in the memo are part of a string. They are balanced, so the closing brace that is
  // found is the same whether or not they are counted.
  EXPECT_EQ(RetrieveJsonString(launching, "idpInfo"), R"({"facebook":{"memo":"{x}"},"google":{}})");
  // Two braces are never closed here. The result then runs to the end of the text and is itself
  // unbalanced, instead of the call failing.
  EXPECT_EQ(RetrieveJsonString(R"({"k":{"open":{"deeper":1})", "k"), R"({"open":{"deeper":1})");
  EXPECT_EQ(QLMUtility::DecodeFromBase64(QLMUtility::EncodeToBase64("頂上 ★")), "頂上 ★");
}

TEST(QlmUtil, ACountryCodeCannotBeSetHere) {
  StartSdk();
  QLMLog::SetLogLevel(LogLevelType::WARN);
  // Read before the attempt, so the last check can show that the refused call left the value
  // alone.
  const std::string country = QLMUtil::GetCountryCode();
  std::vector<std::string> warnings;
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  QLMUtil::SetCountryCode("KR");
  EXPECT_EQ(warnings, std::vector<std::string>{"[QLM]Not supported method in current platform."});
  EXPECT_EQ(QLMUtil::GetCountryCode(), country);
}

TEST(QlmResults, PrintTheirCodesInHexAndOnlyTheCodeDecidesSuccess) {
  using Domain = QLMResult::QLMResultDomain;
  const QLMResult network{Domain::QLM_RESULT_DOMAIN_AUTH,
                          QLMResult::QLM_RESULT_CODE_INVALID_NETWORK};
  EXPECT_EQ(network.ToString(), "QLMResult [Domain=AUTH, Code=8100D001, DetailCode=0]");
  // 0x8100D001 is 2164314113, too large for a signed 32-bit integer, so the code is the negative
  // number with the same bits: 2164314113 - 4294967296 = -2130653183.
  EXPECT_EQ(network.GetCode(), -2130653183);
  // A detail code is set while the code is 0, and that still counts as success.
  const QLMResult refused{"", 0, QLMResult::DETAIL_CODE_REFUSE_LOGCOLLECT_AGREEMENT};
  EXPECT_TRUE(refused.IsSuccess());
  EXPECT_EQ(refused.ToString(), "QLMResult [Domain=, Code=0, DetailCode=6006]");
  const QLMResult cancelled{Domain::QLM_RESULT_DOMAIN_LOGINSERVICE,
                            QLMResult::QLM_RESULT_CODE_USER_CANCELED};
  EXPECT_FALSE(cancelled.IsSuccess());
  EXPECT_EQ(cancelled.ToString(), "QLMResult [Domain=LOGINSERVICE, Code=4005, DetailCode=0]");

  const QLMResult lacking =
      QLMResult::CreateNotSupportPlatformSuccessResult(Domain::QLM_RESULT_DOMAIN_UTIL);
  // The text of this domain differs from the end of its constant's name, so compare with the
  // constant and not with a text guessed from it.
  EXPECT_EQ(lacking.GetDomain(), "UTILSERVICE");
  EXPECT_TRUE(lacking.IsSuccess());
  EXPECT_EQ(lacking.GetDetailCode(), 0);
  EXPECT_EQ(lacking.GetDetail(),
            "Not supported method in current platform. Always return success.");
}

TEST(QlmResults, TheCodesThatTheGameTestsHaveTheirValues) {
  // Two of the names share 16390, so the number alone can't tell them apart, and a switch can't
  // have a case for both.
  const std::pair<int, int> codes[] = {
      {QLMResult::QLM_RESULT_CODE_ERROR, 1},
      {QLMResult::QLM_RESULT_CODE_CONNECTION_FAIL, 4097},
      {QLMResult::QLM_RESULT_CODE_TIMEOUT, 4098},
      {QLMResult::QLM_RESULT_CODE_LOGIN_FAIL, 16385},
      {QLMResult::QLM_RESULT_CODE_USER_CANCELED, 16389},
      {QLMResult::QLM_RESULT_CODE_AUTHCODE_EMPTY, 16390},
      {QLMResult::QLM_RESULT_CODE_GPGS_AUTHCODE_EMPTY, 16390},
      {QLMResult::QLM_RESULT_CODE_TICKETAUTH, 65537},
      {QLMResult::QLM_RESULT_CODE_ALREADY_MAPPED_ACCOUNT_TO_SNO, 1310829},
      {QLMResult::QLM_RESULT_CODE_ALREADY_MAPPED_ACCOUNT_SG, 2130706323},
  };
  for (const auto& [code, value] : codes) EXPECT_EQ(code, value);
}

// A record that the collector frees without being told keeps its native object for the SDK.
TEST(QlmResults, OnlyAnExplicitDisposeFreesTheNativeObjectAndOnlyOnce) {
  // Counts how often each kind of release runs. Collect passes false, as a collector would, while
  // the public Dispose is the explicit release.
  struct Record final : QlmBaseDisposable {
    Record() : QlmBaseDisposable(3) {}
    void Collect() { QlmBaseDisposable::Dispose(false); }
    void FreeManagedObjects() override { ++managed; }
    void FreeUnmanagedObjects() override { ++unmanaged; }
    int managed = 0;
    int unmanaged = 0;
  };
  Record told;
  told.Dispose();
  // Repeating an explicit release has to do nothing, so both counts stay at 1.
  told.Dispose();
  EXPECT_EQ(told.managed, 1);
  EXPECT_EQ(told.unmanaged, 1);
  Record collected;
  collected.Collect();
  // The collection has already used up the record. This call no longer runs the managed release,
  // and the unmanaged one has run once over both calls.
  collected.Dispose();
  EXPECT_EQ(collected.managed, 0);
  EXPECT_EQ(collected.unmanaged, 1);
  EXPECT_EQ(collected.Index(), 3);
}

}  // namespace
}  // namespace varnex::VL::Qlm
