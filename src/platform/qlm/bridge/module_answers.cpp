/*
 * Builds the table of answers for the SDK's modules, such as profiles, rankings, game mails,
 * messages and terms. Most rows use Answer, whose template arguments list the payload's fields in
 * the order they are read; the result comes after them, and the callback is unregistered once it
 * has been told. Three local frames cover the other cases: Reply for a bare value without a
 * result, Repeating for a handle that stays registered, and TracedAnswer for answers that are also
 * noted in the engine's log.
 */
#include "engine/base/log.h"
#include "platform/qlm/bridge/answers.h"
#include "platform/qlm/modules/message.h"
#include "platform/qlm/modules/profile.h"
#include "platform/qlm/modules/ranking.h"
#include "platform/qlm/modules/social.h"
#include "platform/qlm/modules/util.h"

namespace varnex::VL::Qlm {
namespace {

using Text = std::string;
// Shortens the rows below. In a log text, a field of this type is shown as its number of elements.
template <class T>
using List = std::vector<T>;

// Lets a row keep the player's choice out of the log, as onShowTermsView does.
enum class Logged { Yes, No };

// An answer that is only what the player chose on a page.
template <class T, Logged logged = Logged::Yes>
void Reply(MessageReader& payload) {
  const int handle = payload.GetIntValue();
  // The type must match the registered one exactly. With a QLMCallback<T> under this handle the
  // lookup comes back empty, and the answer is dropped with the rest of its payload unread.
  const auto callback = QLMCallbackHandler::GetCallback<QLMUtil::Reply<T>>(handle);
  if (!callback) return;
  // No QLMResult is read after the value, so this frame cannot tell a failure from a choice. That
  // is why such answers cannot go through Answer.
  const T value = payload.Get<T>();
  // Decided at compile time: an enum is logged by its name, and any other type is taken as a yes
  // or no, so Reply<bool> with true writes "Is agree? True". With Logged::No neither branch is
  // compiled in.
  if constexpr (logged == Logged::Yes && std::is_enum_v<T>) {
    QLMLog::Debug("Result : " + EnumName(value));
  } else if constexpr (logged == Logged::Yes) {
    QLMLog::Debug(fmt::format("Is agree? {}", value ? "True" : "False"));
  }
  callback(value);
  // Comes last, so a callback that throws stays registered.
  QLMCallbackHandler::UnregisterCallback(handle);
}

// An answer that may come again under the same handle.
template <class T>
void Repeating(MessageReader& payload) {
  // The callback is not tested until the payload has been read, so a malformed payload throws here
  // even if nobody waits for it.
  const auto callback = QLMCallbackHandler::GetCallback<QLMCallback<T>>(payload.GetIntValue());
  const T value = payload.Get<T>();
  const QLMResult result = QLMResult::Read(payload);
  // The handle is left registered on purpose of further answers: if two arrive under handle 5,
  // both reach the same callback. The entry stays until other code unregisters it.
  if (callback) callback(result, value);
}

// An answer that tells the engine's own log that it came, and whether anybody waited for it.
template <class... Data>
AnswerMethod TracedAnswer(std::string_view method) {
  // Made once for each row and copied into the handler. It has the default AnswerLog, whose empty
  // success text makes Write return at once, so these answers show up only through the LogInfo
  // lines.
  const AnswerMethod answer = Answer<Data...>();
  return [=](MessageReader& payload) {
    // The name is held as a view, so it must outlive the table; the rows pass string literals. It
    // is logged before the lookup, which shows that the answer came even if it is then dropped.
    LogInfo("{}", method);
    // Peeks at the handle through a copy of the reader. Reading it from the payload itself would
    // move past it, and the answer below would take the next field for the handle.
    MessageReader handle = payload;
    // Asks for the same callback type as Answer<Data...> does, so this test and the one inside the
    // answer agree.
    if (!QLMCallbackHandler::GetCallback<QLMCallback<Data...>>(handle.GetIntValue())) return;
    LogInfo("callback is not null");
    // Starts again from the handle, then reads the fields and the result, calls the callback and
    // unregisters it.
    answer(payload);
  };
}

}  // namespace

// To add or change a row, keep three things in step: the method name, which Deliver matches
// exactly; the field types, which must follow the payload's order; and the type of the registered
// callback, which is QLMCallback of those same fields for an Answer row. If the callback's type
// differs, the answer is dropped without a log line.
AnswerTable ModuleAnswers() {
  // A "{n}" in a success text counts the data fields from 0, leaving out the handle and the
  // result. In onRankingScoresOfUsersLoad field 0 is a single score and field 1 a list, so a list
  // of 12 logs "Query scores success" and then "Scores count : 12", the line break splitting the
  // text in two. Rows without texts log nothing.
  return {
      {"onShortTermTicketLoad",
       Answer<Text>({"Load short-term ticket success", "load short-term ticket"})},
      {"onTransferKey", Answer<Text>({"Transfer key success", "transfer key"})},
      {"onSuspend", Answer<>({"Suspend success", "suspend"})},
      {"onServicePropertiesLoad",
       Answer<>({"Load service properties success", "load service properties"})},
      {"onPushNotificationSend",
       Answer<>({"Send push notification success", "send push notification"})},
      {"onPushNotificationSet",
       Answer<>({"Set push notification success", "set push notification"})},
      {"onNicknameReport", Answer<>({"Report nickname success", "report nickname"})},
      {"onTodayWordsReport", Answer<>({"Report today words success", "report today words"})},
      {"onProfileImageDelete", Answer<>({"Delete profile image success", "delete profile image"})},
      {"onCertNoLoad", Answer<>({"Request cert no success", "request cert no"})},
      {"onMyPhoneNoReport", Answer<>({"Report phone no success", "report phone no"})},
      {"onMyBirthDataReport", Answer<>({"Report birthdate success", "report birthdate"})},
      {"onMyGenderReport", Answer<>({"Report gender success", "report gender"})},
      {"onMyIdpIdReport", Answer<>({"Report IDP ID success", "report IDP ID"})},
      {"onMyGameUserDataReport",
       Answer<>({"Report game user data success", "report game user data"})},
      {"onExposeOnlineConfirm",
       Answer<>({"Confirm to expose online success", "confirm to expose online"})},
      {"onExposeAgeConfirm", Answer<>({"Confirm to expose age success", "confirm to expose age"})},
      {"onExposeGenderConfirm",
       Answer<>({"Confirm to expose gender success", "confirm to expose gender"})},
      {"onExposeIdpIdConfirm",
       Answer<>({"Confirm to expose IDP ID success", "confirm to expose IDP ID"})},
      {"onUseAddressbookConfirm",
       Answer<>({"Confirm to use addressbook success", "confirm to use addressbook"})},
      {"onGameMetaInfoReport",
       Answer<>({"Report game meta info success", "report game meta info"})},
      {"onInflowStepReport", Answer<>({"Report inflow step success", "report inflow step"})},
      {"onConnectedInfoReport",
       Answer<>({"Report connected info success", "report connected info"})},
      {"onMyProfileLoad", Answer<QLMMyProfile>({"Load my profile success", "load my profile"})},
      {"onProfileImageUrlsLoad",
       Answer<List<Text>>(
           {"Load profile img URL success\nURL count : {0}", "load profile img URL"})},
      {"onProfilesLoad",
       Answer<List<QLMProfile>>({"Load profile success\nProfile count : {0}", "load profile"})},
      {"onCurrentGameNosLoad",
       Answer<std::map<int64_t, int>>({"Load current game nos success\nCurrent game no count : {0}",
                                       "load current game nos"})},
      {"onDetailedProfileLoad",
       Answer<QLMDetailedProfile>({"Load detail profile success", "load detail profile"})},
      {"onIdpFriendsLoad", Answer<List<SocialFriendProfile>>(
                               {"Load friends success\nFriends count : {0}", "load friends"})},
      {"onGetAddressBookInfos", Answer<List<QLMAddressBookPersonalInfo>>(
                                    {"Read addressbook info success", "read addressbook info"})},
      {"onWebClientProcess", Answer<Text>({"Process success", "process"})},
      {"onPibbetUserAuthValid",
       Answer<Text, bool>({"Pibbet User AuthValid success", "authorize user"})},
      {"onBriselUserAuthValid",
       Answer<Text, bool>({"Brisel User AuthValid success", "authorize user"})},
      {"onAdPushAgreement",
       Answer<bool, bool>({"AdPushAgreement success", "check the agreement of Ad Push"})},
      {"onRankingsLoad",
       Answer<List<QLMRanking>, int, QLMRanking::QLMRankingPeriod>(
           {"Load rankings success\nRanking count : {0}, Rep factor : {1}, Rep period : {2}",
            "load ranking"})},
      {"onRankingLoad", Answer<QLMRanking>({"Load ranking success", "load ranking"})},
      {"onRankingScoresLoad",
       Answer<List<QLMScore>>({"Query scores success\nScore count : {0}", "query scores"})},
      {"onRankingScoresOfUsersLoad",
       Answer<QLMScore, List<QLMScore>>(
           {"Query scores success\nScores count : {1}", "query scores"})},
      {"onRankingScoresOfAroundLoad",
       Answer<List<QLMScore>>({"Query scores around member success\nScores count : {0}",
                               "query scores around member"})},
      {"onRankingReport", Answer<>({"Report ranking score success", "report ranking score"})},
      {"onGamesLoad", Answer<List<QLMGame>>({"Load games success", "load games"})},
      {"onGameLogsLoad", Answer<List<QLMGameLog>>({"Load game log success", "load game log"})},
      {"onGameMailsLoad",
       Answer<List<QLMGameMail>, int>(
           {"Load game mails success\nLoaded game mail count : {0}", "load game mails"})},
      {"onGameMailCountLoad",
       Answer<int>({"Query new game mail count success\nNew game mail count : {0}",
                    "query new game mail count"})},
      {"onGameMailSend", Answer<QLMGameMail>({"Send game mail success", "send game mail"})},
      {"onGameMailRemove", Answer<>({"Remove game mail success", "remove game mail"})},
      {"onGameMailModify", Answer<>({"Modify game mail success", "modify game mail"})},
      {"onAchievementsLoad", Answer<List<QLMAchievement>, int, int, int, int>(
                                 {"Load achievements success\nTotal score : {1}, Total count : "
                                  "{2}, Total achieved score : {3}, Total achieved count : {4}",
                                  "load achievements"})},
      {"onAchievedInfoLoad",
       Answer<int, int>(
           {"Load achievement info success\nTotal achieved score : {0}, Total achieved count : {1}",
            "load achievement info"})},
      {"onAchievementReport", Answer<>({"Report achievement success", "report achievement"})},
      {"onMessageLoad", Answer<List<QLMMessage>>({"Load message success", "load message"})},
      {"onNewMessageCountLoad",
       Answer<int>({"Load new message count success. Count : {0}", "load new message count"})},
      {"onNewNoticeCountLoad",
       Answer<int>({"Load new notice count success. Count : {0}", "load new notice count"})},
      {"onMessageSend", Answer<QLMMessage>({"Send text message success", "send text message"})},
      {"onPacketSend", Answer<>({"Send packet success", "send packet"})},
      {"onQLMMemberNosLoad", Answer<std::map<Text, int64_t>>()},
      {"onIdpIdsLoad", Answer<std::map<int64_t, Text>>()},
      {"onSetTermsOfService", Answer<List<QLMTermsOfService>>()},
      {"onGetTermsOfService", Answer<List<QLMTermsOfService>>()},
      {"onShowApplicationSettings", Answer<>()},
      {"onBriselUserAuthValidToken", TracedAnswer<Text>("onBriselUserAuthValidToken")},
      {"onCheckUnderGDPRPolicy", TracedAnswer<bool>("onCheckUnderGDPRPolicy")},
      {"onShowGDPRWebView", TracedAnswer<>("onShowGDPRWebView")},
      {"onAgeRequirementCheck", Reply<QLMUtil::QLMAgeRequirement>},
      {"onJogaWebviewCheck", Reply<QLMUtil::QLMJogaResult>},
      {"onBriselTermsCheck", Reply<bool>},
      {"onShowTermsView", Reply<bool, Logged::No>},
      {"onGetAddressBookInfosCount", Repeating<int>},
      {"onGetMyPhoneNumber", Repeating<Text>},
      {"onGetRegisteredPhoneNumberByMemberNo", Repeating<Text>},
  };
}

}  // namespace varnex::VL::Qlm
