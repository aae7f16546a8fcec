/*
 * Declares the records through which a program reads members, changes its own profile and looks up
 * play times. A static load hands records to a callback, and their getters then ask the native
 * side by index. QLMMyProfile builds on QLMProfile, so the signed-in member has the ordinary
 * getters as well as the changing methods. The classes declare no fields of their own, so what a
 * getter returns is not stored here.
 */
#pragma once

#include <optional>

#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// A forward declaration is enough because the header only names Ptr<Texture> in a callback. Code
// that uses the picture has to include the texture header itself.
class Texture;

// The personal part of a member's profile.
class QLMDetailedProfile : public VL::Qlm::NativeObject<QLMDetailedProfile> {
 public:
  using NativeObject::NativeObject;

  // GetGender casts a native number to this type, so the order counts: 0 is unknown, 1 male and 2
  // female. Inserting a value in the middle would shift the meaning of those after it.
  enum class QLMGender { QLM_GENDER_UNKNOWN, QLM_GENDER_MALE, QLM_GENDER_FEMALE };
  enum class QLMPunishmentType { QLM_PUNISHTYPE_TODAYWORDS, QLM_PUNISHTYPE_PROFILEIMAGE };
  enum class QLMRelationType {
    QLM_RELATIONTYPE_NONE,
    QLM_RELATIONTYPE_FOLLOW,
    QLM_RELATIONTYPE_BLOCK
  };

  // Each getter here goes over the bridge again when called. Keep the result in a local if it is
  // needed repeatedly, for instance in a loop.
  bool IsAdmin() const { return Get<bool>("isAdmin"); }
  bool IsNicknameChanged() const { return Get<bool>("isNicknameChanged"); }
  bool IsAgeExposed() const { return Get<bool>("isAgeExposed"); }
  bool IsGenderExposed() const { return Get<bool>("isGenderExposed"); }
  int GetAge() const { return Get<int>("getAge"); }
  QLMGender GetGender() const { return QLMGender{Get<int>("getGender")}; }
  std::string GetTodayWords() const { return Get<std::string>("getTodayWords"); }
  std::string GetGameUserData() const { return Get<std::string>("getGameUserData"); }
  // The two relation getters look in opposite directions, from the signed-in member and towards
  // them, so their answers can differ.
  QLMRelationType GetRelationTypeFromMe() const;
  QLMRelationType GetRelationTypeToMe() const;
  std::vector<int> GetPlayedGameNoList() const;
  // The platform keeps no punishments here: none, and no end.
  int GetPunishmentCount(QLMPunishmentType) const { return 0; }
  // A default DateTime stands for no end, so ask for the count first and do not treat this as a
  // real date.
  DateTime GetPunishmentEndDate(QLMPunishmentType) const { return DateTime(); }

 private:
  // Supplies this record's index to the bridge. T has to fit what the named native method returns,
  // since the name is only text and the compiler cannot compare the two.
  template <class T>
  T Get(std::string_view method) const {
    return QlmNativeBridge::GetObject<T>(Index(), method);
  }
};

// A member of the platform.
class QLMProfile : public VL::Qlm::NativeObject<QLMProfile> {
 public:
  using NativeObject::NativeObject;
  using MemberNos = std::vector<int64_t>;

  static void LoadProfiles(const MemberNos& members, QLMCallback<std::vector<QLMProfile>> callback);
  static void RequestProfileImageUrls(const MemberNos& members, bool isThumbnail,
                                      QLMCallback<std::vector<std::string>> callback);
  static void QueryCurrentGameNos(const MemberNos& members,
                                  QLMCallback<std::map<int64_t, int>> callback);
  // Static, and told apart from the member function of the same name by its leading member number.
  static std::string GetProfileImageURL(int64_t memberNo, bool isThumbnail);

  int64_t GetMemberNo() const;
  std::string GetNickname() const;
  bool IsValid() const;
  bool IsOnlineExposed() const;
  DateTime GetLastLoginDate() const;
  std::string GetProfileImageURL(bool isThumbnail) const;
  int GetRecentPlayedGameNo() const;
  // Nothing until it has been loaded.
  std::optional<QLMDetailedProfile> GetDetailedProfile() const;
  // After this has succeeded, GetDetailedProfile is the way to get the record again without
  // another load.
  void LoadDetailedProfile(QLMCallback<QLMDetailedProfile> callback) const;
};

// The signed-in member's own profile, which can be changed.
class QLMMyProfile : public VL::Qlm::NativeObject<QLMMyProfile, QLMProfile> {
 public:
  using NativeObject::NativeObject;
  using Done = QLMCallback<>;

  static void LoadMyProfile(QLMCallback<QLMMyProfile> callback);

  bool UseAddressBook() const;
  std::string GetPibbetID() const;
  std::string GetPhoneNo() const;
  void LoadMyProfileImage(QLMCallback<Ptr<Texture>> callback) const;

  // These methods are const because they change no field here; the change is requested from the
  // native side. Wait for the callback before relying on the new value.
  void ReportNickname(const std::string& nickname, Done done) const;
  void ReportTodayWords(const std::string& words, Done done) const;
  void ReportBirthDate(int year, int month, int day, Done done) const;
  void ReportGender(QLMDetailedProfile::QLMGender gender, Done done) const;
  void ReportGameUserData(const std::string& data, Done done) const;
  void RequestCertificationNo(const std::string& phoneNo, Done done) const;
  // Takes the certification number and not the phone number, despite its name.
  void ReportPhoneNo(int certificationNo, Done done) const;
  // The flag is the new setting, so passing false withdraws a consent given earlier. The same goes
  // for the three methods below.
  void ConfirmToExposeOnline(bool confirm, Done done) const;
  void ConfirmToExposeAge(bool confirm, Done done) const;
  void ConfirmToExposeGender(bool confirm, Done done) const;
  void ConfirmToUseAddressbook(bool confirm, Done done) const;
};

// When a member first and last played a game.
class QLMGameLog : public VL::Qlm::NativeObject<QLMGameLog> {
 public:
  using NativeObject::NativeObject;

  // One request can cover several games. Each record in the answer tells its game through
  // GetGameNo, so there is no need to rely on the order of the list.
  static void LoadGameLogs(const std::vector<int>& gameNos, int64_t memberNo,
                           QLMCallback<std::vector<QLMGameLog>> callback);

  int GetGameNo() const;
  DateTime GetFirstPlayedDate() const;
  DateTime GetLastPlayedDate() const;
};

}  // namespace varnex
