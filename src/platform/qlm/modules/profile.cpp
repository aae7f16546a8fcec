/*
 * Turns the profile and game log methods into calls over the native bridge, chosen by method name.
 * Requests that belong to no record use kStatic, and those about a record pass its Index.
 * GetObject returns an answer at once, while CallObject takes a callback for the outcome.
 * LoadMyProfileImage is the exception: it gets only the address from the bridge and then fetches
 * the picture with a web request. The method names and the order of the arguments are a contract
 * with the native side that the compiler cannot check.
 */
#include "platform/qlm/modules/profile.h"

#include "assets/web/observable_web_request.h"
#include "engine/render/texture.h"
#include "platform/qlm/plugin_controller.h"

namespace varnex {

using QlmNativeBridge::CallObject;
using QlmNativeBridge::GetObject;
using QlmNativeBridge::kStatic;
using VL::Qlm::QLMLog::Info;

QLMDetailedProfile::QLMRelationType QLMDetailedProfile::GetRelationTypeFromMe() const {
  // The number is cast without a range check, so the order of the enumerators has to match the
  // native values: 1 becomes QLM_RELATIONTYPE_FOLLOW.
  return QLMRelationType{Get<int>("getRelationTypeFromMe")};
}

QLMDetailedProfile::QLMRelationType QLMDetailedProfile::GetRelationTypeToMe() const {
  return QLMRelationType{Get<int>("getRelationTypeToMe")};
}

std::vector<int> QLMDetailedProfile::GetPlayedGameNoList() const {
  // A list does not come back as a simple value but packed in a message, which the reader unpacks.
  // The text stays in a local so that it outlives the reader.
  const auto message = Get<std::string>("getPlayedGameNoList");
  return VL::Qlm::NativePluginUtil::MessageReader(message).Get<std::vector<int>>();
}

void QLMProfile::LoadProfiles(const MemberNos& members,
                              QLMCallback<std::vector<QLMProfile>> callback) {
  Info("Load profiles");
  CallObject(kStatic, "qlmLoadProfiles", callback, members);
}

// The answer is a plain list of addresses without member numbers, so the addresses alone do not
// tell whose picture each one is.
void QLMProfile::RequestProfileImageUrls(const MemberNos& members, bool isThumbnail,
                                         QLMCallback<std::vector<std::string>> callback) {
  CallObject(kStatic, "qlmLoadProfileImageUrls", callback, members, isThumbnail);
}

// The answer maps member numbers to game numbers. Look members up with find, since indexing a map
// with a missing key yields a game number of 0.
void QLMProfile::QueryCurrentGameNos(const MemberNos& members,
                                     QLMCallback<std::map<int64_t, int>> callback) {
  CallObject(kStatic, "qlmLoadCurrentGameNos", callback, members);
}

// Needs only a member number, so it works without a loaded profile. The overload without that
// number asks by the record's index.
std::string QLMProfile::GetProfileImageURL(int64_t memberNo, bool isThumbnail) {
  return GetObject(kStatic, "qlmGetProfileImageUrl2", memberNo, isThumbnail);
}

int64_t QLMProfile::GetMemberNo() const { return GetObject<int64_t>(Index(), "getMemberNo"); }
// Without a template argument GetObject yields a string, so only the other types are spelled out.
std::string QLMProfile::GetNickname() const { return GetObject(Index(), "getNickname"); }
bool QLMProfile::IsValid() const { return GetObject<bool>(Index(), "isValid"); }
bool QLMProfile::IsOnlineExposed() const { return GetObject<bool>(Index(), "isOnlineExposed"); }
DateTime QLMProfile::GetLastLoginDate() const {
  return GetObject<DateTime>(Index(), "getLastLoginDate");
}
int QLMProfile::GetRecentPlayedGameNo() const {
  return GetObject<int>(Index(), "getRecentPlayedGameNo");
}

std::string QLMProfile::GetProfileImageURL(bool isThumbnail) const {
  return GetObject(Index(), "getProfileImageURL", isThumbnail);
}

std::optional<QLMDetailedProfile> QLMProfile::GetDetailedProfile() const {
  // A negative index means that there is no detailed record. Zero is a valid one: 0 gives a
  // profile, -1 gives nothing.
  const int index = GetObject<int>(Index(), "getDetailedProfile");
  return index < 0 ? std::nullopt : std::optional(QLMDetailedProfile(index));
}

// Delivers the detailed record through the callback, where GetDetailedProfile only asks for what
// is already there.
void QLMProfile::LoadDetailedProfile(QLMCallback<QLMDetailedProfile> callback) const {
  Info("Load detail profile");
  CallObject(Index(), "loadDetailedProfile", callback);
}

void QLMMyProfile::LoadMyProfile(QLMCallback<QLMMyProfile> callback) {
  CallObject(kStatic, "loadMyProfile", callback);
}

bool QLMMyProfile::UseAddressBook() const { return GetObject<bool>(Index(), "useAddressBook"); }
std::string QLMMyProfile::GetPibbetID() const { return GetObject(Index(), "getPibbetID"); }
std::string QLMMyProfile::GetPhoneNo() const { return GetObject(Index(), "getPhoneNo"); }

void QLMMyProfile::LoadMyProfileImage(QLMCallback<Ptr<Texture>> callback) const {
  Info("Load own profile image");
  // Asks for the full picture, not the thumbnail. The handlers capture the callback by value and
  // not this record, so the record may be gone when the answer arrives.
  ObservableWebRequest::GetBytes(GetProfileImageURL(false), false,
                                 ObservableWebRequest::kLargestWebPicture)
      .Subscribe(
          QLMEnginePluginController::Instance(),
          [callback](const Bytes& file) {
            // The empty braces pass a default result in the place where the failure handler below
            // passes an error.
            callback({}, ObservableWebRequest::ReadWebPicture(file));
          },
          [callback](const StreamError& error) {
            // The picture is null on this path, so a callback has to look at the result before
            // using it. The request's own message comes first, and a fixed text goes along as the
            // last part.
            callback({error.Message(), -1, -1, "Failed to response profile image"}, nullptr);
          });
}

void QLMMyProfile::ReportNickname(const std::string& nickname, Done done) const {
  // The log lines in these methods name the operation and leave out the value, which keeps
  // personal data such as a nickname or birth date out of the log.
  Info("Report nickname");
  // The callback comes before the values here, although it is the last parameter of the method
  // itself.
  CallObject(Index(), "reportNickname", done, nickname);
}

void QLMMyProfile::ReportTodayWords(const std::string& words, Done done) const {
  Info("Report today words");
  CallObject(Index(), "reportTodayWords", done, words);
}

void QLMMyProfile::ReportBirthDate(int year, int month, int day, Done done) const {
  // Year, month and day go on as given. No check is made here that they form a real date, so a
  // refusal can only show up through the callback.
  Info("Report birth date");
  CallObject(Index(), "reportBirthDate", done, year, month, day);
}

void QLMMyProfile::ReportGender(QLMDetailedProfile::QLMGender gender, Done done) const {
  Info("Report gender");
  CallObject(Index(), "reportGender", done, gender);
}

void QLMMyProfile::ReportGameUserData(const std::string& data, Done done) const {
  CallObject(Index(), "reportGameUserData", done, data);
}

// The first of two steps: the phone number is sent here, and the certification number then goes to
// ReportPhoneNo.
void QLMMyProfile::RequestCertificationNo(const std::string& phoneNo, Done done) const {
  CallObject(Index(), "loadCertificationNo", done, phoneNo);
}

void QLMMyProfile::ReportPhoneNo(int certificationNo, Done done) const {
  // Only the certification number is sent. The phone number is not repeated, so this call makes
  // sense only after RequestCertificationNo.
  CallObject(Index(), "reportPhoneNo", done, certificationNo);
}

void QLMMyProfile::ConfirmToExposeOnline(bool confirm, Done done) const {
  CallObject(Index(), "confirmToExposeOnline", done, confirm);
}

void QLMMyProfile::ConfirmToExposeAge(bool confirm, Done done) const {
  CallObject(Index(), "confirmToExposeAge", done, confirm);
}

void QLMMyProfile::ConfirmToExposeGender(bool confirm, Done done) const {
  CallObject(Index(), "confirmToExposeGender", done, confirm);
}

void QLMMyProfile::ConfirmToUseAddressbook(bool confirm, Done done) const {
  CallObject(Index(), "confirmToUseAddressbook", done, confirm);
}

// One member and several games per call. The member number comes second, unlike in the profile
// requests, where the members lead.
void QLMGameLog::LoadGameLogs(const std::vector<int>& gameNos, int64_t memberNo,
                              QLMCallback<std::vector<QLMGameLog>> callback) {
  CallObject(kStatic, "qlmLoadGameLogs", callback, gameNos, memberNo);
}

// The native name has a qlm prefix like the static calls, yet it is called on this record's index.
int QLMGameLog::GetGameNo() const { return GetObject<int>(Index(), "qlmGetGameLogGameNo"); }

DateTime QLMGameLog::GetFirstPlayedDate() const {
  return GetObject<DateTime>(Index(), "qlmGetGameLogFirstPlayedDate");
}

DateTime QLMGameLog::GetLastPlayedDate() const {
  return GetObject<DateTime>(Index(), "qlmGetGameLogLastPlayedDate");
}

}  // namespace varnex
