/*
 * Creates player accounts in the store and derives from them what answers show. Create() fills a
 * new user record and collection from the master data tables, then runs the set-up steps that
 * features have registered. UserRecord() and Profile() build fresh records from the stored state,
 * add the derived fields and let the features' fill steps finish them. Level, Prime and slot
 * counts are worked out at each call rather than stored, so they follow the experience, the clock
 * and the tables.
 */
#include "standin/game/account.h"

#include <algorithm>
#include <cmath>

#include "engine/base/aes.h"
#include "engine/base/strings.h"
#include "masterdata/records/rows/item_rows.h"
#include "masterdata/records/tunable_rules.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/profile.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"

namespace varnex::standin {
namespace {

constexpr int kUserIdBase = 1000;
constexpr size_t kCodeLength = 10;
constexpr int kDeckSize = 4;
constexpr int kPhrasesPerTunable = 4;
// The chat's two pages of eight phrases.
constexpr size_t kPhraseSlots = 16;
constexpr int kLabelForEveryone = 10;

// The stored user record. Its listing holds the name in lower case for searches by name and the
// last login as the rank, which the Visit methods of GameServer go by.
struct UserDocument {
  static constexpr const char* kKind = "user";
  auto Fields() { return std::tie(user); }
  Store::Listing Listed() const { return {.words = ToLower(user.name), .rank = user.lastLogin}; }

  structure::User user;
};

// Whether the store lists the accounts; one from before the listings lists them as the stand-in
// starts.
struct UserListingVersion {
  static constexpr const char* kKind = "user listing";
  auto Fields() { return std::tie(version); }

  int version = 0;
};
// Raise this when UserDocument::Listed() changes, so that existing stores are listed anew at the
// next start.
constexpr int kUserListingVersion = 1;

void ListUsers(Standin& standin) {
  Store& store = standin.Get<GameServer>().GetStore();
  store.Transaction([&] {
    int& version = store.Get<UserListingVersion>().version;
    // The version is set in the same transaction as the listing, and later starts stop here.
    if (version >= kUserListingVersion) return;
    version = kUserListingVersion;
    store.ListAll<UserDocument>();
  });
}

const bool kListingsStarted = RegisterServiceStarter(ListUsers);

// The functions of one signature that features have registered.
template <class... Args>
std::vector<void (*)(const Account&, Args&...)>& Steps() {
  // Each signature has its own list: Steps<>() holds the account set-ups, Steps<structure::User>()
  // the record fills. It is built on first use, because features register during static
  // initialisation.
  static std::vector<void (*)(const Account&, Args&...)> steps;
  return steps;
}

int BaseDeckSlots(PackedTables& tables) {
  return ToInt(tables.Figure({"ACCOUNT_INIT_PARAM00", 6}));
}
int BaseTimeRewardSlots(PackedTables& tables) {
  return ToInt(tables.Figure({"ACCOUNT_INIT_PARAM01", 1}));
}

// The largest value of one slot column over all levels. The table must have at least one row.
int MostExtra(PackedTables& tables, int AccountRow::* slots) {
  return std::ranges::max(tables.Rows<AccountRow>(), {}, slots).*slots;
}

void GiveHeroAndCards(const Account& account) {
  PackedTables& tables = account.Server().Tables();
  Ledger ledger(account);
  const int firstHero = ToInt(tables.Figure({"ACCOUNT_FIRST_HERO", 1}));
  account.User().mainHeroId = ledger.AddHero(firstHero, 0)->heroId;
  std::array<int, kDeckSize> cards{};
  for (int i = 0; i < kDeckSize; ++i)
    cards[i] = ledger.AddCard(ToInt(tables.Figure({"ACCOUNT_INIT_PARAM00", i + 2})), 1)->cardId;

  // Makes a deck for each slot that the best level could open, so none has to be added later. With
  // 3 base slots and levels that add 0, 1 and 2, there are 5 decks; DeckSlots() tells how many are
  // open.
  const int deckCount = BaseDeckSlots(tables) + MostExtra(tables, &AccountRow::deck_slot);
  for (int i = 0; i < deckCount; ++i) {
    account.Owned().decks.push_back(MakePtr<structure::DeckInfo>(structure::DeckInfo{
        .index = i,
        // Each slot wears its own numbered picture until the player picks another.
        .iconNo = i,
        .card1 = cards[0],
        .card2 = cards[1],
        .card3 = cards[2],
        .card4 = cards[3]}));
  }
}

void GiveTimeRewardSlots(const Account& account) {
  PackedTables& tables = account.Server().Tables();
  const int count = BaseTimeRewardSlots(tables) + MostExtra(tables, &AccountRow::tm_slot);
  for (int i = 0; i < count; ++i) {
    account.Owned().timeRewards.push_back(
        MakePtr<structure::TimeReward>(structure::TimeReward{.index = i}));
  }
}

void GiveProfileItems(const Account& account) {
  PackedTables& tables = account.Server().Tables();
  Collection& owned = account.Owned();
  for (const ProfileIconRow& icon : tables.Rows<ProfileIconRow>()) {
    if (icon.init != 0) owned.icons.insert(icon.id);
  }
  for (const PhraseRow& phrase : tables.Rows<PhraseRow>()) {
    if (phrase.init != 0) owned.phrases.insert(phrase.id);
  }
  for (const ProfileLabelRow& label : tables.Rows<ProfileLabelRow>()) {
    if (label.dist_type == kLabelForEveryone) owned.labels.insert(label.id);
  }
  // The first page holds the default phrases; the second the other phrases that every player
  // has, in the table's order.
  std::vector<int>& row = account.User().phrase;
  // These phrases must go in first, because the loop below skips what the row already holds.
  for (const char* key : {"ACCOUNT_INIT_PARAM02", "ACCOUNT_INIT_PARAM03"}) {
    for (int param = 1; param <= kPhrasesPerTunable; ++param)
      row.push_back(ToInt(tables.Figure({key, param})));
  }
  for (const PhraseRow& phrase : tables.Rows<PhraseRow>()) {
    // If the table has too few such phrases, the row stays shorter than two full pages.
    if (row.size() >= kPhraseSlots) break;
    if (phrase.init != 0 && std::ranges::count(row, phrase.id) == 0) row.push_back(phrase.id);
  }
}

}  // namespace

Account GameServer::AccountOf(int userId) {
  Require(HasAccount(userId));
  return {*this, userId};
}

bool GameServer::HasAccount(int userId) {
  // Create() writes the account's own id into the record, so a record whose id is 0 belongs to no
  // account.
  return m_store.Read<UserDocument>(userId).user.userId != 0;
}

std::vector<int> GameServer::UserIds() {
  const std::vector<int64_t> ids = m_store.Ids<UserDocument>();
  return {ids.begin(), ids.end()};
}

void GameServer::VisitUsersBySignIn(const std::function<bool(int userId)>& visit) {
  m_store.VisitByRank<UserDocument>([&](int64_t id) { return visit(static_cast<int>(id)); });
}

// The words must already be in lower case, as the listed names are.
void GameServer::VisitUsersNamed(const std::string& loweredWords,
                                 const std::function<bool(int userId)>& visit) {
  m_store.VisitHolding<UserDocument>(loweredWords,
                                     [&](int64_t id) { return visit(static_cast<int>(id)); });
}

Account Account::Create(GameServer& server, const std::string& name, int iconNo) {
  const Account account(server, kUserIdBase + server.GetStore().NextNumber("user"));
  structure::User& user = account.User();
  user.userId = account.Id();
  user.name = name;
  user.lastLogin = server.Now();
  user.friendCode = RandomCode(kCodeLength);
  user.inquiryCode = RandomCode(kCodeLength);
  GiveHeroAndCards(account);
  GiveTimeRewardSlots(account);
  GiveProfileItems(account);
  const std::set<int>& icons = account.Owned().icons;
  // An icon that the player does not own gives way to the lowest owned id: with icons 3 and 7, a
  // request for 5 becomes 3. If no icons are owned, the requested one stays.
  user.iconNo = icons.empty() || icons.contains(iconNo) ? iconNo : *icons.begin();
  // Runs last, so that features find the hero, cards, decks and items in place.
  for (const auto setUp : Steps<>()) setUp(account);
  return account;
}

structure::User& Account::User() const { return State<UserDocument>().user; }

const structure::User& Account::StoredUser() const {
  return m_server->GetStore().Read<UserDocument>(m_userId).user;
}

Ptr<structure::User> Account::UserRecord() const {
  // The derived fields go into a deep copy, so that neither they nor the features' additions end
  // up in the stored record.
  const Ptr<structure::User> user = VnxSerializer::DeepCopy(User());
  user->level = Level().level;
  user->followNum = static_cast<int>(State<Relations>().follows.size());
  user->followerNum = static_cast<int>(State<Relations>().followers.size());
  for (const auto fill : Steps<structure::User>()) fill(*this, *user);
  return user;
}

// Strips a copy of what concerns the player alone: codes, money and purchases.
Ptr<structure::User> Account::PublicUserRecord() const {
  const Ptr<structure::User> user = UserRecord();
  user->sno.clear();
  user->inquiryCode.clear();
  user->friendCode.clear();
  user->moneyCharge = 0;
  user->moneyFree = 0;
  user->limitedPurchaseList.clear();
  // Done after UserRecord(), whose fill steps may add guilds. Only guilds that the player has
  // joined remain, not other join states or null entries.
  std::erase_if(user->guildList, [](const Ptr<structure::Guild>& guild) {
    return !guild || guild->joinStatus != structure::Guild::JoinStatus::JOINED;
  });
  return user;
}

// Others read the last login as when the player was last seen, and count those seen in the last
// few minutes as online: one who is connected is seen now.
Ptr<structure::Profile> Account::Profile() const {
  const structure::User& user = User();
  const int lastSeen = m_server->IsOnline(m_userId) ? m_server->Now() : user.lastLogin;
  const auto profile = MakePtr<structure::Profile>(
      structure::Profile{.userId = user.userId,
                         .name = user.name,
                         .iconNo = user.iconNo,
                         .lastLogin = lastSeen,
                         .level = Level().level,
                         .exp = user.exp,
                         .isPrime = IsPrime(),
                         .official = user.official,
                         .followNum = static_cast<int>(State<Relations>().follows.size()),
                         .followerNum = static_cast<int>(State<Relations>().followers.size()),
                         .battlePoint = user.battlePoint,
                         .battleRank = user.battleRank,
                         .mostBattleRank = user.mostBattleRank,
                         .mainHeroId = user.mainHeroId});
  for (const auto fill : Steps<structure::Profile>()) fill(*this, *profile);
  return profile;
}

Ptr<structure::BattleDeckInfo> Account::BattleDeck(int index) const {
  const Collection& owned = Owned();
  Require(index >= 0 && index < std::ssize(owned.decks));
  const structure::DeckInfo& deck = *owned.decks[index];
  // A deck holds card ids alone; at() throws if one of them is not in the collection.
  return MakePtr<structure::BattleDeckInfo>(owned.cards.at(deck.card1), owned.cards.at(deck.card2),
                                            owned.cards.at(deck.card3), owned.cards.at(deck.card4));
}

// A pass that ends at this very second is already over.
bool Account::IsPrime() const { return User().primeEndDate > m_server->Now(); }

const AccountRow& Account::Level() const {
  const std::vector<AccountRow>& levels = m_server->Tables().Rows<AccountRow>();
  // Finds the last row whose experience is not above the player's, so the rows must be in rising
  // order. With rows at 0, 100 and 300, a player with 100 gets the second row and one with 299
  // does too. Below the first row the first one counts, and an empty table throws.
  const auto next = std::ranges::upper_bound(levels, User().exp, {}, &AccountRow::exp);
  return next == levels.begin() ? levels.at(0) : *std::prev(next);
}

int Account::PrimeCardExpBonus(int cardExp) const {
  if (!IsPrime()) return 0;
  // With a factor of 1.5, 25 experience adds 12.5, which is rounded to 13.
  return static_cast<int>(std::lround(static_cast<float>(cardExp) * (Level().exp_ratio - 1)));
}

// The slots open now. When the pass ends the count falls back to the base, while the decks beyond
// it stay in the collection.
int Account::DeckSlots() const {
  return BaseDeckSlots(m_server->Tables()) + (IsPrime() ? Level().deck_slot : 0);
}

int Account::TimeRewardSlots() const {
  return BaseTimeRewardSlots(m_server->Tables()) + (IsPrime() ? Level().tm_slot : 0);
}

// The stored function pointer converts to true, so a registration can initialise a static
// constant.
bool OnAccountCreated(void (*setUp)(const Account&)) { return Steps<>().emplace_back(setUp); }

bool OnUserRecord(void (*fill)(const Account&, structure::User&)) {
  return Steps<structure::User>().emplace_back(fill);
}

bool OnProfile(void (*fill)(const Account&, structure::Profile&)) {
  return Steps<structure::Profile>().emplace_back(fill);
}

std::string RandomCode(size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code;
  while (code.size() < length) {
    // The alphabet has 32 characters, which divides 256 evenly, so the remainder favours none of
    // them. Each round adds a whole IV's bytes, and the surplus is cut off at the end.
    for (const uint8_t byte : aes::RandomIv()) code += kAlphabet[byte % kAlphabet.size()];
  }
  return code.substr(0, length);
}

}  // namespace varnex::standin
