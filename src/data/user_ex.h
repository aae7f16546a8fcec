#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "engine/base/ptr.h"
#include "engine/base/subscription.h"
#include "protocol/fwd.h"
#include "protocol/user_print.h"

// What the screens derive from the records of players. An absent record gives an empty text, zero
// or false. Names have their banned words masked, and paths are for the asset loader.
namespace varnex {

class UiImage;

namespace UserEx {

using User = Ptr<structure::User>;

std::string Name(const User& user);
int Level(const User& user);
std::string IconPath(const User& user);
std::string OfficialIconPath(const User& user);
std::string HeroMenuPath(const User& user);
// Shows and loads the badge, or hides the image.
Subscription SetOfficialIcon(const User& user, UiImage& officialIcon);

DateTime GetPrimeEndDate(const User& user);
TimeSpan GetPrimeRemainingTime(const User& user);
bool IsPrime(const User& user);
int Money(const User& user, bool chargedOnly = false);
// The challenges left today.
int ChallengeCount(const User& user);

// Whether the player follows that user.
bool IsFollow(const User& user, int userId);
bool IsJoinTo(const structure::User& user, const structure::Guild& guild);
Ptr<structure::Profile> ToProfile(const User& user);

// Replaces the hero and the cards that the loaded tables lack.
void FailSafeFriendDeck(const structure::FriendDeckInfo& info);

}  // namespace UserEx

namespace ProfileExt {

using Profile = Ptr<structure::Profile>;

std::string Name(const Profile& profile);
int Level(const Profile& profile);
std::string IconPath(const Profile& profile);
std::string HeroMenuPath(const Profile& profile);
std::string BattleRankPath(const Profile& profile);
Subscription SetOfficialIcon(const Profile& profile, UiImage& officialIcon);
bool IsFollow(const Profile& profile, int userId);
// Has logged in within the last few minutes.
bool IsOnline(const structure::Profile& profile);

}  // namespace ProfileExt

namespace Profile_Extensions {
Ptr<common::CompeMemberProfile> ToCompeMemberProfile(const Ptr<structure::Profile>& profile);
}  // namespace Profile_Extensions

namespace CardInfo_Extensions {
Ptr<common::CardInfo> ToCommon(const structure::CardInfo& card);
Ptr<structure::CardInfo> ToStructure(const common::CardInfo& card);
}  // namespace CardInfo_Extensions

}  // namespace varnex
