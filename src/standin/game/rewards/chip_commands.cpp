// Opening a data chip.

#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/tunable_rules.h"
#include "protocol/message/time_reward.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/rewards/reward_box.h"

namespace varnex::standin {
namespace {

using message::ResOpenTimeReward;
using structure::TimeReward;

// The client's price may be this old when it arrives.
constexpr int kPriceGraceSeconds = 5;

int ByGrade(GameServer& server, std::string_view tunable, const TimeReward& chip) {
  return ToInt(server.Tables().Figure({tunable, static_cast<int>(chip.type) + 1}));
}

// What it costs now, which must not be more than the player has agreed to.
// The tutorial's chip opens free at any time: its tour runs only the client's clock to its end.
int PriceOf(GameServer& server, const TimeReward& chip, int offered) {
  if (chip.state == TimeReward::State::OPENED) return 0;
  if (chip.obtainBy == TimeReward::ObtainBy::Tutorial) return 0;
  const TimeSpan left = DateTime::Parse(chip.completedDate).value() - server.Date();
  const auto priceAt = [&](int seconds) {
    return seconds > 0 ? TimeRewardCost(server.Tables().Reader(), seconds) : 0;
  };
  const int seconds = ToInt(left.TotalSeconds());
  Require(offered >= priceAt(seconds - kPriceGraceSeconds));
  return std::min(offered, priceAt(seconds));
}

// One of the cards that the player's rank has unlocked, no rarer than the chip's grade allows.
int DrawCard(const Account& me, const TimeReward& chip) {
  if (chip.cardId != 0) return chip.cardId;
  const int highestRarity = ByGrade(me.Server(), "REWARD_DATA_RARITY", chip);
  std::vector<int> candidates;
  for (const CardRow& card : me.Server().Tables().Rows<CardRow>()) {
    const bool isUnlocked = card.get_rank <= static_cast<int>(me.User().battleRank);
    if (isUnlocked && card.is_event == 0 && card.star_max <= highestRarity) {
      candidates.push_back(card.id);
    }
  }
  return me.Server().Dice().Pick(candidates);
}

void GiveExperience(const Account& me, const TimeReward& chip, ResOpenTimeReward& answer) {
  answer.addBattleExp = ByGrade(me.Server(), "REWARD_DATA_CARD_EXP", chip);
  answer.addBattleExpPrime = me.PrimeCardExpBonus(answer.addBattleExp);
  // The tutorial's chip raises no level, whose rewards would come between the tour's steps.
  const bool isTutorial = chip.obtainBy == TimeReward::ObtainBy::Tutorial;
  answer.addUserExp = isTutorial ? 0 : ByGrade(me.Server(), "REWARD_DATA_USER_EXP", chip);
  me.User().battleExp += answer.addBattleExp + answer.addBattleExpPrime;
  me.User().exp += answer.addUserExp;
}

void OpenTimeReward(const Call& call, const message::ReqOpenTimeReward& request,
                    ResOpenTimeReward& answer) {
  const Account me = call.Me();
  const auto& slots = me.Owned().timeRewards;
  Require(request.index >= 0 && request.index < std::ssize(slots));
  answer.timeReward = slots[request.index];
  const TimeReward chip = std::exchange(*answer.timeReward, {.index = request.index});
  Require(chip.state == TimeReward::State::WAITING || chip.state == TimeReward::State::OPENED);

  Ledger ledger(me);
  ledger.SpendMoney(PriceOf(call.server, chip, request.useMoney));
  const int cardId = DrawCard(me, chip);
  // The client marks a card as new when no copy was added to those held.
  answer.addCnt = me.Owned().cards.contains(cardId) ? 1 : 0;
  answer.cardInfo = ledger.AddCard(cardId, 1);

  const int levelBefore = me.Level().level;
  GiveExperience(me, chip, answer);
  LevelRewards paid = PayLevelRewards(me, levelBefore);
  answer.levels = std::move(paid.levels);
  answer.nowNewRewardCnt += paid.rewardCount;
  answer.totalBattleExp = me.User().battleExp;
  answer.totalUserExp = me.User().exp;
  answer.moneyCharge = me.User().moneyCharge;
  answer.moneyFree = me.User().moneyFree;
}

const bool kRegistered = Handle(OpenTimeReward);

}  // namespace
}  // namespace varnex::standin
