#pragma once

#include "protocol/structure/reward.h"
#include "standin/game/account.h"

namespace varnex::standin {

// Gives things to a player and takes them, and remembers what changed for the answer:
//   Ledger ledger(call.Me());
//   ledger.SpendMoney(price);
//   ledger.Grant(rewardId);
//   answer.rewardOverwrite = ledger.Overwrite();
class Ledger {
 public:
  explicit Ledger(const Account& account) : m_account(account) {}

  // A row of the reward table; 0 is nothing. False, and nothing is given, for a chip while no slot
  // is free. A costume that the player has becomes the reward for duplicates.
  bool Grant(int rewardId);

  // These give the record in its new state.
  Ptr<structure::CardInfo> AddCard(int cardId, int count);
  Ptr<structure::HeroInfo> AddHero(int heroId, int costumeNo);
  Ptr<structure::TicketInfo> AddTicket(int ticketId, int count);
  // Type 0 is the medal that any hero can use; the others are hero ids.
  Ptr<structure::UserMedalInfo> AddMedals(int medalType, int count);
  // Starts the wait of a grade of chip, or of a row of the chip table. Absent if no slot is free.
  Ptr<structure::TimeReward> AddChip(int gradeOrChipId, structure::TimeReward::ObtainBy obtainBy);
  void AddMoney(int amount);
  void AddPrimeDays(int days);

  // These refuse the request with ERROR_MONEY_INSUFFICIENT. Free money is spent first.
  void SpendMoney(int amount);
  void SpendPaidMoney(int amount);
  Ptr<structure::TicketInfo> SpendTickets(int ticketId, int count);

  // A costume that the player has already becomes the reward for duplicates.
  void GrantCostume(int heroId, int costumeNo);
  static constexpr int kDuplicateCostumeRewardId = 9999;

  // The user, and the totals of all that was touched.
  Ptr<structure::RewardOverwrite> Overwrite() const;

 private:
  Account m_account;
  structure::RewardOverwrite m_touched;
};

}  // namespace varnex::standin
