// Changes to the public profile: the name, the icons, the labels and the phrase slots. A request
// carries only what it changes, since the wire leaves empty fields out.

#include "engine/base/strings.h"
#include "masterdata/records/tunable.h"
#include "protocol/message/profile.h"
#include "protocol/user_print.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"

namespace varnex::standin {
namespace {

using namespace message;

constexpr int kPhraseSlots = 16;
constexpr int kSecondsPerHour = 3600;

// When the name was last changed; 0 until the first change after sign-up.
struct ProfileChanges {
  static constexpr const char* kKind = "profile_changes";
  auto Fields() { return std::tie(nameUpdateDate); }

  int64_t nameUpdateDate = 0;
};

// A 0 passes without being owned, and so does an empty list. With 5 owned and 6 not, and room for
// three, {0, 5, 0} passes and {5, 6} fails.
void RequireOwned(const std::vector<int>& ids, const std::set<int>& owned, size_t longest) {
  Require(ids.size() <= longest);
  for (const int id : ids) Require(id == 0 || owned.contains(id));
}

// False when the rename must be paid for and was not.
bool Rename(const Call& call, const ReqUpdateProfile& request, ResUpdateProfile& answer) {
  const Account me = call.Me();
  structure::User& user = me.User();
  const std::string& name = request.user->name;
  // Sending the current name again is no change: it costs nothing and does not restart the wait.
  if (name.empty() || name == user.name) return true;
  PackedTables& tables = call.server.Tables();
  // A limit below 1 switches the length check off. Length counts UTF-16 units, so a character
  // outside the basic plane, such as most emoji, takes two.
  const int longest = ToInt(tables.Figure({"PROFILE_TEXT_LIMIT", 1}));
  Require(HasVisibleCharacter(name) && (longest < 1 || Utf16Length(name) <= longest) &&
          !HasControlCharacters(name, Lines::One));
  Require(PassesWordCheck(call.server, name));
  // A reference into the account's state, so the assignment at the end is what records the change.
  int64_t& last = me.State<ProfileChanges>().nameUpdateDate;
  const int64_t now = call.server.Now();
  // With a figure of 24 hours the wait is 86400 seconds: a rename 86399 seconds after the last
  // must be paid for, one a second later is free.
  const bool isFree =
      last == 0 ||
      now - last >= ToInt64(tables.Figure({"CHANGE_PROFILE_PARAM", 2})) * kSecondsPerHour;
  if (!isFree) {
    const int cost = ToInt(tables.Figure({"CHANGE_PROFILE_PARAM", 1}));
    // Paying takes both the player's consent and a print that matches the stored user. If either
    // is missing, the answer asks for payment and nothing is changed.
    const bool pays = request.useMoney && request.userPrint == UserEx::UserPrintForZudOzori(user);
    if (!pays) {
      answer.isRequiredMoney = true;
      answer.nameUpdateDate = last;
      return false;
    }
    // Checked before the subtraction, so a balance smaller than the cost is refused and left as it
    // was.
    Require(user.moneyCharge >= cost, packet::Result::ERROR_MONEY_INSUFFICIENT);
    user.moneyCharge -= cost;
    answer.moneyCharge = user.moneyCharge;
  }
  user.name = name;
  // Set after paid renames too, so each one restarts the wait for a free one.
  last = now;
  return true;
}

void UpdateProfile(const Call& call, const ReqUpdateProfile& request, ResUpdateProfile& answer) {
  Require(request.user != nullptr);
  const Account me = call.Me();
  const structure::User& sent = *request.user;
  const Collection& owned = me.Owned();
  // Ownership is checked ahead of Rename, which may take money, so a request with an icon, label
  // or phrase the player lacks fails before anything is charged.
  if (sent.iconNo != 0) Require(owned.icons.contains(sent.iconNo));
  const int iconSlots = ToInt(call.server.Tables().Figure({"PROFILE_FAVORITE_ICON_MAX", 1}));
  const int labelSlots = ToInt(call.server.Tables().Figure({"PROFILE_FAVORITE_LABEL_MAX", 1}));
  RequireOwned(sent.favoriteIcon, owned.icons, iconSlots);
  RequireOwned(sent.favoriteProfileLabel, owned.labels, labelSlots);
  if (!sent.phrase.empty()) {
    Require(sent.phrase.size() <= kPhraseSlots);
    // Unlike icons and labels, a phrase of 0 gets no exemption and must be owned like the others.
    for (const int phrase : sent.phrase) Require(owned.phrases.contains(phrase));
  }
  // An unpaid rename holds back the whole request: new icons, labels and phrases sent with it are
  // not stored either.
  if (!Rename(call, request, answer)) {
    answer.user = me.UserRecord();
    return;
  }
  structure::User& user = me.User();
  // Zero or empty means not sent, so an empty list cannot clear a stored one; for icons and
  // labels, a list of zeros can.
  if (sent.iconNo != 0) user.iconNo = sent.iconNo;
  if (!sent.favoriteIcon.empty()) user.favoriteIcon = sent.favoriteIcon;
  if (!sent.favoriteProfileLabel.empty()) user.favoriteProfileLabel = sent.favoriteProfileLabel;
  if (!sent.phrase.empty()) user.phrase = sent.phrase;
  answer.user = me.UserRecord();
  answer.nameUpdateDate = me.State<ProfileChanges>().nameUpdateDate;
}

const bool kRegistered = Handle(UpdateProfile);

}  // namespace
}  // namespace varnex::standin
