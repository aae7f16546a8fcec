/*
 * Turns user and profile records into what is shown, and converts records from one protocol type
 * to another. UserEx and ProfileExt share templates that rely only on matching field names, so
 * users and profiles follow the same rules. Functions that take a pointer accept null and fall
 * back to an empty value, while those that take a reference need a real record. The conversions
 * build new objects; FailSafeFriendDeck instead changes the deck in place.
 */
#include "data/user_ex.h"

#include "app/presentation/enume_ext.h"
#include "core/text/text_extensions.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/common/competition.h"
#include "protocol/common/lobby_deck.h"
#include "protocol/public_fields.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ServerDateTime;

// These serve users and profiles alike.
std::string NameOf(const auto& player) {
  return player ? String_Extensions::ApplyNgword(player->name) : "";
}

int LevelOf(const auto& player) {
  return player ? AcMasterDataAccount::GetLevelData(player->exp).level : 0;
}

std::string IconOf(const auto& player) {
  return player ? AcMasterDataExItemIcon::Path(player->iconNo) : "";
}

std::string HeroPictureOf(const auto& player) {
  return player ? AcMasterDataHero::GetMenuListImageFileById(player->mainHeroId) : "";
}

common::OfficialPlayer BadgeOf(const auto& player) {
  return player ? player->official : common::OfficialPlayer::NONE;
}

// Both card types use the same field names, so one template serves both directions. A field added
// to the cards is lost in conversion unless it is copied here too.
template <class To>
Ptr<To> ConvertCard(const auto& from) {
  const auto to = MakePtr<To>();
  to->cardId = from.cardId;
  to->exp = from.exp;
  to->count = from.count;
  to->limitBreak = from.limitBreak;
  to->acquisitionDate = from.acquisitionDate;
  return to;
}

// Negative for a time still to come.
TimeSpan Since(int unixTime) {
  return ServerDateTime::Now() - ServerDateTime::FromUnixTime(unixTime);
}

}  // namespace

namespace UserEx {

std::string Name(const User& user) { return NameOf(user); }
int Level(const User& user) { return LevelOf(user); }
std::string IconPath(const User& user) { return IconOf(user); }
std::string OfficialIconPath(const User& user) { return EnumeExt::ImagePath(BadgeOf(user)); }
std::string HeroMenuPath(const User& user) { return HeroPictureOf(user); }

Subscription SetOfficialIcon(const User& user, UiImage& officialIcon) {
  return EnumeExt::SetOfficialIcon(BadgeOf(user), officialIcon);
}

DateTime GetPrimeEndDate(const User& user) {
  return user ? ServerDateTime::FromUnixTime(user->primeEndDate) : DateTime::Min();
}

TimeSpan GetPrimeRemainingTime(const User& user) {
  // Negated because the end normally lies ahead: a pass that ends in an hour gives plus one hour,
  // one that ended an hour ago minus one hour. An end date of 0 gives a zero span.
  return user && user->primeEndDate != 0 ? -Since(user->primeEndDate) : TimeSpan();
}

bool IsPrime(const User& user) { return user && HasPrimePass(*user); }

int Money(const User& user, bool chargedOnly) {
  if (!user) return 0;
  // A negative free balance counts as 0. The sum is made in 64 bits and then capped: 2147483000
  // charged and 1000 free make 2147484000, which is returned as 2147483647.
  const int64_t free = chargedOnly ? 0 : std::max(user->moneyFree, 0);
  return static_cast<int>(std::min<int64_t>(user->moneyCharge + free, INT_MAX));
}

int ChallengeCount(const User& user) {
  if (!user) return 0;
  const bool playedToday =
      user->challengeLastTime != 0 && Since(user->challengeLastTime).Days() == 0;
  // The stored count is taken off only if the last challenge is recent enough. With 5 from the
  // panel and a count of 2, 3 are left; with an old count, all 5.
  return AcMasterDataAccount::ChallengePanel(user->exp) -
         (playedToday ? user->challengeCurrentCount : 0);
}

// The record only has to be present; the answer itself comes from the store and does not depend on
// which user was passed.
bool IsFollow(const User& user, int userId) { return user && ObservableUserData::IsFollow(userId); }

bool IsJoinTo(const structure::User& user, const structure::Guild& guild) {
  return std::ranges::any_of(user.guildList,
                             [&](const auto& joined) { return joined->guildId == guild.guildId; });
}

Ptr<structure::Profile> ToProfile(const User& user) {
  const auto profile = MakePtr<structure::Profile>();
  if (!user) return profile;
  CopyPublicFields(*profile, *user);
  profile->official = user->official;
  profile->battlePoint = user->battlePoint;
  profile->isPrime = IsPrime(user);
  return profile;
}

void FailSafeFriendDeck(const structure::FriendDeckInfo& info) {
  // Without a loaded table every hero would seem unknown, so the check waits for it. The costume
  // is reset together with the hero, since its number was chosen for the one replaced.
  if (AcMasterDataHero::IsLoaded() && !AcMasterDataHero::GetById(info.heroInfo->heroId)) {
    info.heroInfo->heroId = AcMasterDataHero::FAIL_SAFE_HERO_ID;
    info.heroInfo->costumeNo = 0;
  }
  if (!AcMasterDataCard::IsLoaded()) return;
  for (const auto& card : BattleDeckInfo_Extensions::ToArrayCards(*info.deckInfo)) {
    // Known cards are left alone; for the others only the id changes, and the remaining fields
    // stay.
    if (AcMasterDataCard::GetRecordById(card->cardId)) continue;
    card->cardId = AcMasterDataCard::FAIL_SAFE_CARD_ID;
  }
}

}  // namespace UserEx

namespace ProfileExt {

std::string Name(const Profile& profile) { return NameOf(profile); }
int Level(const Profile& profile) { return LevelOf(profile); }
std::string IconPath(const Profile& profile) { return IconOf(profile); }
std::string HeroMenuPath(const Profile& profile) { return HeroPictureOf(profile); }

std::string BattleRankPath(const Profile& profile) {
  return profile ? EnumeExt::RankPath(profile->battleRank) : "";
}

Subscription SetOfficialIcon(const Profile& profile, UiImage& officialIcon) {
  return EnumeExt::SetOfficialIcon(BadgeOf(profile), officialIcon);
}

bool IsFollow(const Profile& profile, int userId) {
  return profile && ObservableUserData::IsFollow(userId);
}

bool IsOnline(const structure::Profile& profile) {
  constexpr float kDefaultMinutes = 10;
  // With the default of 10, a login exactly 10 minutes ago still counts as online.
  return Since(profile.lastLogin).TotalMinutes() <=
         (TunableOr({"GUILD_ONLINE_MEMBER_MINUTE", 1}, kDefaultMinutes));
}

}  // namespace ProfileExt

Ptr<common::CompeMemberProfile> Profile_Extensions::ToCompeMemberProfile(
    const Ptr<structure::Profile>& profile) {
  // A null profile gives a blank member rather than a null pointer.
  const auto member = MakePtr<common::CompeMemberProfile>();
  if (!profile) return member;
  CopyPublicFields(*member, *profile);
  member->isPrime = profile->isPrime;
  return member;
}

Ptr<common::CardInfo> CardInfo_Extensions::ToCommon(const structure::CardInfo& card) {
  return ConvertCard<common::CardInfo>(card);
}

Ptr<structure::CardInfo> CardInfo_Extensions::ToStructure(const common::CardInfo& card) {
  return ConvertCard<structure::CardInfo>(card);
}

}  // namespace varnex
