#pragma once

#include <set>

#include "masterdata/records/packed_tables.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/time_reward.h"
#include "protocol/structure/user.h"
#include "standin/game/game_server.h"

namespace varnex::standin {

// What a player owns.
struct Collection {
  static constexpr const char* kKind = "collection";
  auto Fields() {
    return std::tie(heroes, cards, decks, tickets, medals, icons, labels, phrases, timeRewards);
  }

  // By their ids.
  std::map<int, Ptr<structure::HeroInfo>> heroes;
  std::map<int, Ptr<structure::CardInfo>> cards;
  // By index. There is one for every slot that the player can ever have, locked or not.
  std::vector<Ptr<structure::DeckInfo>> decks;
  std::map<int, Ptr<structure::TicketInfo>> tickets;
  std::map<int, Ptr<structure::UserMedalInfo>> medals;
  std::set<int> icons;
  std::set<int> labels;
  std::set<int> phrases;
  // Like the decks.
  std::vector<Ptr<structure::TimeReward>> timeRewards;
};

// A player's links to others, by user id. Each link is kept at both of its ends.
struct Relations {
  static constexpr const char* kKind = "relations";
  auto Fields() { return std::tie(follows, followers, favourites, blocks, blockedBy); }

  std::set<int> follows;
  std::set<int> followers;
  // Among the follows.
  std::set<int> favourites;
  std::set<int> blocks;
  std::set<int> blockedBy;
};

// The completed tutorial steps.
struct TutorialProgress {
  static constexpr const char* kKind = "tutorial";
  auto Fields() { return std::tie(steps); }

  std::set<int> steps;
};

// One player, for the length of a transaction. What is changed through it is saved.
class Account {
 public:
  // A new player with the starting hero, cards and items.
  static Account Create(GameServer& server, const std::string& name, int iconNo);

  int Id() const { return m_userId; }
  GameServer& Server() const { return *m_server; }

  // A feature's own document for this player; see Store.
  template <class T>
  T& State() const {
    return m_server->GetStore().Get<T>(m_userId);
  }
  Collection& Owned() const { return State<Collection>(); }
  // The stored record. Answers carry UserRecord(), a copy with the derived fields filled in.
  structure::User& User() const;
  // The same, to read alone (see Store::Read).
  const structure::User& StoredUser() const;
  Ptr<structure::User> UserRecord() const;
  // What others may see.
  Ptr<structure::User> PublicUserRecord() const;
  Ptr<structure::Profile> Profile() const;
  // Refuses the request for an unknown deck.
  Ptr<structure::BattleDeckInfo> BattleDeck(int index) const;

  bool IsPrime() const;
  const AccountRow& Level() const;
  // The card experience that the Prime pass adds to `cardExp`: the share of its level's factor
  // above 1, rounded; 0 without the pass.
  int PrimeCardExpBonus(int cardExp) const;
  int DeckSlots() const;
  int TimeRewardSlots() const;

 private:
  friend class GameServer;

  Account(GameServer& server, int userId) : m_server(&server), m_userId(userId) {}

  GameServer* m_server;
  int m_userId;
};

// How a feature takes part without being called: it sets up each new account, or fills its own
// fields of each user record and profile that goes out.
//   const bool kRegistered = OnUserRecord(AddGuilds);
bool OnAccountCreated(void (*setUp)(const Account& account));
bool OnUserRecord(void (*fill)(const Account& account, structure::User& user));
bool OnProfile(void (*fill)(const Account& account, structure::Profile& profile));

// The records of a map, as an answer lists them.
template <class Record>
std::vector<Ptr<Record>> ListOf(const std::map<int, Ptr<Record>>& records) {
  std::vector<Ptr<Record>> list;
  for (const auto& [id, record] : records) list.push_back(record);
  return list;
}

inline std::vector<int> ListOf(const std::set<int>& ids) { return {ids.begin(), ids.end()}; }

// A fresh secret of capital letters and digits that are not easily confused.
std::string RandomCode(size_t length);

}  // namespace varnex::standin
