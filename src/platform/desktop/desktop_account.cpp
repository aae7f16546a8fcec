#include "platform/desktop/desktop_account.h"

#include <fmt/format.h>

#include "app/save/save.h"
#include "engine/base/hash.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/device/save_store.h"
#include "platform/signin/login_type.h"

namespace varnex::DesktopAccount {
namespace {

constexpr char kGenerationKey[] = "PlatformMemberGeneration";
constexpr char kRefusedLinkKey[] = "PlatformRefusedLink";
constexpr int64_t kFirstMemberNo = 10'000'000'000;

Path MemberFile() { return Paths::Profile() / "platform_member"; }

Path LinkFile() {
  if (const std::string set = Settings::Text("account_link_file"); !set.empty()) return set;
  const bool isNamedProfile = Paths::Profile().string().starts_with(Paths::UserData().string());
  return (isNamedProfile ? Paths::UserData() : Paths::Profile()) / "linked_member";
}

std::optional<int64_t> ReadMember(const Path& file) {
  return ParseInt64(TryReadFile(file).value_or(""));
}

}  // namespace

int64_t Member() {
  if (const std::optional<int64_t> known = ReadMember(MemberFile())) return *known;
  const int generation = Preferences::GetInt(kGenerationKey) + 1;
  Preferences::SetInt(kGenerationKey, generation);
  const int64_t made =
      kFirstMemberNo + Crc32(fmt::format("{}/{}", Device::UniqueIdentifier(), generation));
  SetMember(made);
  return made;
}

void SetMember(int64_t memberNo) { WriteFile(MemberFile(), std::to_string(memberNo)); }
void ForgetMember() { RemovePath(MemberFile()); }
std::optional<int64_t> LinkedMember() { return ReadMember(LinkFile()); }
void Link(int64_t memberNo) { WriteFile(LinkFile(), std::to_string(memberNo)); }
void NoteRefusedLink(bool isRefused) { Preferences::SetInt(kRefusedLinkKey, isRefused); }

// The game tells the SDK nothing of the player's choice, but stores a linked login type for it.
void FollowRefusedLink() {
  if (!Preferences::GetInt(kRefusedLinkKey)) return;
  NoteRefusedLink(false);
  const bool wentBack = AcSave::LoadQlmLoginType() == static_cast<int>(EQlmLoginType::Google);
  if (wentBack && LinkedMember()) SetMember(*LinkedMember());
}

}  // namespace varnex::DesktopAccount
