/*
 * Changes a player's records in place through the Account, and gathers what changed in m_touched
 * for the answer. Grant looks up a reward row and hands it to the method for its type; a costume
 * that the player has leads back into Grant with another row. The owned maps and m_touched point
 * at the same records, so a later change to one shows in both. Money, exp and prime days belong to
 * the user, whose record joins only in Overwrite.
 */
#include "standin/game/ledger.h"

#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "standin/game/commands.h"
#include "standin/game/rewards/reward_box.h"

namespace varnex::standin {
namespace {

using namespace structure;

constexpr int kMostOfAnything = 999'999'999;
constexpr int64_t kSecondsPerDay = TimeSpan::kTicksPerDay / TimeSpan::kTicksPerSecond;
constexpr packet::Result kCannotPay = packet::Result::ERROR_MONEY_INSUFFICIENT;

// The sum is made in 64 bits and then clamped, so it cannot overflow: 999,999,990 and 20 give
// 999,999,999. A negative amount stops at 0: 5 and -8 give 0.
void Raise(int& total, int amount) {
  total = static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, 0, kMostOfAnything));
}

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

// The owned record with that id, made if need be, and noted as touched.
template <class Record>
Ptr<Record> Touch(std::map<int, Ptr<Record>>& owned, const Record& fresh, int id,
                  std::vector<Ptr<Record>>& touched) {
  // An id not yet owned gets an empty pointer here, which the next line fills in the map itself.
  // `fresh` counts only then, so a card already owned keeps its acquisitionDate.
  Ptr<Record>& record = owned[id];
  if (!record) record = MakePtr<Record>(fresh);
  if (!Holds(touched, record)) touched.push_back(record);
  return record;
}

// The id is noted even if the player had it already.
void Unlock(std::set<int>& owned, int id, std::vector<int>& touched) {
  owned.insert(id);
  touched.push_back(id);
}

}  // namespace

bool Ledger::Grant(int rewardId) {
  using namespace MASTER_REWARD_ID;
  if (rewardId == 0) return true;
  const RewardRow* reward = m_account.Server().Tables().Find(&RewardRow::id, rewardId);
  Require(reward != nullptr);
  Collection& owned = m_account.Owned();
  // An amount for money, exp, tickets or medals, but the id itself for phrases, icons and labels.
  const int value = reward->value;
  switch (reward->type) {
    case TYPE_MONEY: AddMoney(value); break;
    case TYPE_EXP: {
      // Read before the exp rises, as PayLevelRewards needs the level from before.
      const int levelBefore = m_account.Level().level;
      Raise(m_account.User().exp, value);
      PayLevelRewards(m_account, levelBefore);
      break;
    }
    // A row with value 0 still gives one card.
    case TYPE_CARD: AddCard(reward->card_id, std::max(1, value)); break;
    case TYPE_HERO: GrantCostume(reward->hero_id, reward->hero_variation_id); break;
    case TYPE_TMR: return AddChip(reward->tmr_id, TimeReward::ObtainBy::Event) != nullptr;
    case TYPE_PRIME: AddPrimeDays(value); break;
    case TYPE_HERO_TICKET:
    case TYPE_CARD_TICKET: AddTicket(reward->ticket_id, value); break;
    case TYPE_HERO_MEDAL: AddMedals(reward->hero_id, value); break;
    case TYPE_FREE_MEDAL: AddMedals(0, value); break;
    case TYPE_MESSAGE: Unlock(owned.phrases, value, m_touched.phraseIdList); break;
    case TYPE_ICON: Unlock(owned.icons, value, m_touched.iconIdList); break;
    case TYPE_PROFILE_LABEL: Unlock(owned.labels, value, m_touched.profileLabelIdList); break;
    default: throw Refusal(packet::Result::ERROR_NOT_IMPLEMENTED);
  }
  return true;
}

// The row for duplicates must not be a costume that the player has, or this and Grant would call
// each other without end.
void Ledger::GrantCostume(int heroId, int costumeNo) {
  const auto& heroes = m_account.Owned().heroes;
  if (heroes.contains(heroId) && Holds(heroes.at(heroId)->costumeList, costumeNo)) {
    Grant(kDuplicateCostumeRewardId);
  } else {
    AddHero(heroId, costumeNo);
  }
}

Ptr<CardInfo> Ledger::AddCard(int cardId, int count) {
  GameServer& server = m_account.Server();
  Require(server.Tables().Find(&CardRow::id, cardId) != nullptr);
  const CardInfo fresh{.cardId = cardId, .acquisitionDate = server.Now()};
  const Ptr<CardInfo> card = Touch(m_account.Owned().cards, fresh, cardId, m_touched.cardInfo);
  Raise(card->count, count);
  return card;
}

Ptr<HeroInfo> Ledger::AddHero(int heroId, int costumeNo) {
  Require(m_account.Server().Tables().Find(&HeroRow::id, heroId) != nullptr);
  // A new hero starts with costume 0, so adding it with costume 3 gives {0, 3}.
  const HeroInfo fresh{.heroId = heroId, .costumeList = {0}};
  const Ptr<HeroInfo> hero = Touch(m_account.Owned().heroes, fresh, heroId, m_touched.heroInfo);
  if (!Holds(hero->costumeList, costumeNo)) hero->costumeList.push_back(costumeNo);
  return hero;
}

Ptr<TicketInfo> Ledger::AddTicket(int ticketId, int count) {
  const Ptr<TicketInfo> stack =
      Touch(m_account.Owned().tickets, {.id = ticketId}, ticketId, m_touched.heroGachaTicketInfo);
  Raise(stack->count, count);
  return stack;
}

Ptr<UserMedalInfo> Ledger::AddMedals(int medalType, int count) {
  const Ptr<UserMedalInfo> stock =
      Touch(m_account.Owned().medals, {.medalType = medalType}, medalType, m_touched.userMedalInfo);
  Raise(stock->count, count);
  return stock;
}

// Only the first empty slot is looked at, which relies on the slots standing in order of index:
// with 4 slots open, a first empty one at index 4 gives null.
Ptr<TimeReward> Ledger::AddChip(int gradeOrChipId, TimeReward::ObtainBy obtainBy) {
  const auto& slots = m_account.Owned().timeRewards;
  const auto free = std::ranges::find(slots, TimeReward::State::NONE, &TimeReward::state);
  if (free == slots.end() || (*free)->index >= m_account.TimeRewardSlots()) return nullptr;

  GameServer& server = m_account.Server();
  // Ids above DATA_EX2 are rows of the chip table. Such a chip waits as grade DATA_EX1 and keeps
  // its row in chip_id, which is 0 for a plain grade.
  const bool isSpecial = gradeOrChipId > MASTER_REWARD_ID::DATA_EX2;
  const int grade = isSpecial ? int{MASTER_REWARD_ID::DATA_EX1} : gradeOrChipId;
  // Params count from 1, so grade 0 reads param 1.
  const float minutes = server.Tables().Figure({"REWARD_DATA_OPEN_MINUTES", grade + 1});
  using enum AttributeType;
  **free = {.index = (*free)->index,
            .state = TimeReward::State::WAITING,
            .completedDate = server.Date().AddMinutes(minutes).ToString(),
            .type = static_cast<TimeReward::Type>(grade),
            .attr = server.Dice().Pick(
                std::array{ATTRIBUTE_TYPE_FIRE, ATTRIBUTE_TYPE_WATER, ATTRIBUTE_TYPE_TREE}),
            .obtainBy = obtainBy,
            .startDate = server.Date().ToString(),
            .chip_id = isSpecial ? gradeOrChipId : 0};
  // Needs no check for duplicates: a filled slot is no longer NONE, so the search above passes it
  // by.
  return m_touched.timeReward.emplace_back(*free);
}

void Ledger::AddMoney(int amount) { Raise(m_account.User().moneyFree, amount); }

// Days extend a running prime from its end, so 30 more with 10 left end 40 days from now; without
// one they count from now.
void Ledger::AddPrimeDays(int days) {
  User& user = m_account.User();
  if (!m_account.IsPrime()) {
    user.primeStartDate = m_account.Server().Now();
    user.primeEndDate = user.primeStartDate;
    user.primeDays = 0;
  }
  Raise(user.primeDays, days);
  const int64_t end = user.primeEndDate + days * kSecondsPerDay;
  user.primeEndDate = static_cast<int>(std::min<int64_t>(end, std::numeric_limits<int>::max()));
}

// The paid part goes first because it can refuse, and the free money must then be untouched. For
// 250 with 100 free, 150 is asked of the paid money.
void Ledger::SpendMoney(int amount) {
  Require(amount >= 0);
  const int fromFree = std::min(amount, m_account.User().moneyFree);
  SpendPaidMoney(amount - fromFree);
  m_account.User().moneyFree -= fromFree;
}

void Ledger::SpendPaidMoney(int amount) {
  // A negative amount would pass the next check and add money.
  Require(amount >= 0);
  Require(amount <= m_account.User().moneyCharge, kCannotPay);
  m_account.User().moneyCharge -= amount;
}

Ptr<TicketInfo> Ledger::SpendTickets(int ticketId, int count) {
  Require(count >= 0);
  // Adding 0 fetches the stack and notes it as touched; a ticket never owned gets a stack of 0,
  // which refuses any count above that.
  const Ptr<TicketInfo> stack = AddTicket(ticketId, 0);
  Require(count <= stack->count, kCannotPay);
  stack->count -= count;
  return stack;
}

// Call it after the last change: the lists are copied, so a record first touched later is missing
// from the answer.
Ptr<RewardOverwrite> Ledger::Overwrite() const {
  const auto overwrite = MakePtr<RewardOverwrite>(m_touched);
  overwrite->user = m_account.UserRecord();
  return overwrite;
}

}  // namespace varnex::standin
