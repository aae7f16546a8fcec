// What the hub's panels share when rewards arrive: the summary dialog, and what a reward changes
// on the home screens.

#include <map>

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "data/reward_write_back.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_control.h"
#include "outgame/home/player_info.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/reward_ui_setter.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/reward_box_view.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace Main::Sns {
namespace {

using CacheData::ObservableUserData;
using Record = Ptr<const AcMasterDataRewardRecord>;
using namespace MASTER_REWARD_ID;

std::string Main(const char* key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }
std::string Common(const char* key) { return AcMasterDataText::GetText(TEXT_ID_COMMON(key)); }

// With no cached user the answer is false, so a first cache update that brings in a prime user
// counts as a change to prime.
bool IsPrimeNow() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user && UserEx::IsPrime(user);
}

// Does nothing while the home screen or its player info does not exist.
void RefreshPlayerInfo() {
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

void RedrawCardList() {
  if (FooterMenu::IsValid()) FooterMenu::Instance()->SetRedrawFlgViewCard();
}

// Adds up the value fields, not the number of records: two money rewards of 100 and 50 give 150.
int SumOf(const std::vector<Record>& group) {
  int sum = 0;
  for (const Record& reward : group) sum += reward->value;
  return sum;
}

// Sums by a key, in the order in which the keys first come.
template <class Key>
std::vector<std::pair<Key, int>> SumsBy(const std::vector<Record>& group,
                                        Key (*keyOf)(const Record&)) {
  // Tickets 7, 4, 7 with values 1, 2, 3 give {7, 4} and {4, 2}: the second 7 adds to the first
  // pair, and the order of first arrival is kept.
  std::vector<std::pair<Key, int>> sums;
  for (const Record& reward : group) {
    const Key key = keyOf(reward);
    auto found = std::ranges::find(sums, key, &std::pair<Key, int>::first);
    // Inserting can move the vector's storage, so the iterator is taken from insert and the old
    // one is not used again.
    if (found == sums.end()) found = sums.insert(sums.end(), {key, 0});
    found->second += reward->value;
  }
  return sums;
}

// The line of one type of reward, and what it changes.
std::string LinesOf(int type, const std::vector<Record>& group) {
  // The number of records, for types where each record is one item. Types with an amount use SumOf
  // instead.
  const std::string count = std::to_string(group.size());
  // Some cases also change saved or displayed state, so this must run once per type and claim; a
  // second call for the same group would count its time rewards twice.
  switch (type) {
    case TYPE_MONEY: return Format(Main("TX_MAIN_REWARD_ZUDOZORI"), SumOf(group));
    case TYPE_EXP: return Format(Main("TX_MAIN_REWARD_CARD_ENERGY"), SumOf(group));
    case TYPE_CARD:
      RedrawCardList();
      return Main("TX_MAIN_REWARD_CARD") + std::to_string(SumOf(group)) + "\n";
    case TYPE_HERO: {
      std::string lines;
      // The same hero in the same variation is listed once, while another variation gets its own
      // line: (3, 0), (3, 0), (3, 1) give two lines.
      std::vector<std::pair<int, int>> seen;
      for (const Record& reward : group) {
        const std::pair hero{reward->hero_id, reward->hero_variation_id};
        if (std::ranges::find(seen, hero) != seen.end()) continue;
        seen.push_back(hero);
        const auto record = AcMasterDataHero::GetById(hero.first);
        // A hero that the table lacks still gets a line, with empty names.
        lines += Format(Main("TX_MAIN_REWARD_HERO"), record ? record->Name() : "",
                        record ? record->VariationName(hero.second) : "") +
                 "\n";
      }
      return lines;
    }
    case TYPE_TMR:
      // Adds to the saved number, so rewards from earlier claims stay counted: 2 saved and 3 in
      // this group make 5.
      AcSave::SaveHomeValue(ESaveId::HomeNewTimeRewardNum,
                            AcSave::LoadHomeValue<int>(ESaveId::HomeNewTimeRewardNum) +
                                static_cast<int>(group.size()));
      ReportTimeRewards(true);
      return Main("TX_MAIN_REWARD_DATA_CHIP") + count + "\n";
    case TYPE_PRIME:
      RedrawCardList();
      // Lets the reminder appear again for the new prime period. OnReceivingPrime does the same
      // for a single reward, so the two should change together.
      Windows::PrimeReminder::ClearNotifiedFlag();
      return Main("TX_MAIN_REWARD_PRIME") + std::to_string(SumOf(group)) + Common("TX_COMMON_DAY") +
             "\n";
    case TYPE_HERO_TICKET:
    case TYPE_CARD_TICKET: {
      std::string lines;
      // One line per kind of ticket, with the values of equal ids added together.
      for (const auto& [ticketId, sum] :
           SumsBy<int>(group, [](const Record& reward) { return reward->ticket_id; })) {
        lines += fmt::format("{} x {}\n", AcMasterDataUtility::GetTicketName(ticketId), sum);
      }
      return lines;
    }
    case TYPE_MESSAGE:
      return Main("TX_MAIN_REWARD_MESSAGE") + count + Common("TX_COMMON_UNIT") + "\n";
    case TYPE_ICON: return Main("TX_MAIN_REWARD_ICON") + count + "\n";
    case TYPE_HERO_MEDAL: {
      std::string lines;
      for (const auto& [heroId, sum] :
           SumsBy<int>(group, [](const Record& reward) { return reward->hero_id; })) {
        lines += fmt::format("{} x {}\n", AcMasterDataUtility::GetUserMedalName(heroId), sum);
      }
      return lines;
    }
    case TYPE_FREE_MEDAL:
      return fmt::format("{} x {}\n", AcMasterDataUtility::GetUserMedalName(0), SumOf(group));
    case TYPE_PROFILE_LABEL: return Main("TX_MAIN_REWARD_PROFILE_LABEL") + count + "\n";
    // A type without a case adds no text and changes nothing, though the opening line of the
    // summary still appears.
    default: return {};
  }
}

}  // namespace

namespace RewardBox {

void RewardBoxView::GetReward(const Ptr<structure::RewardOverwrite>& rewardOverwrite,
                              const std::vector<int>& rewardIdList) {
  // Taken before the cache is overwritten, as the comparison below needs the state from before the
  // claim.
  const bool wasPrime = IsPrimeNow();
  Extension::UpdateCache(rewardOverwrite);
  const bool isPrime = IsPrimeNow();
  std::string message;
  // The cache has been written by now even if no reward is listed.
  if (rewardIdList.empty()) {
    message = Main("TX_MAIN_REWARD_NOT_ACCEPTABLE");
  } else {
    // The map orders the summary by type number, not by the order in which rewards were taken. A
    // reward id that occurs twice is kept twice, so both count in the sums.
    std::map<int, std::vector<Record>> byType;
    for (const int rewardId : rewardIdList) {
      // Ids that the table lacks are left out of the summary.
      if (const auto reward = AcMasterDataReward::GetRecordById(rewardId)) {
        byType[reward->type].push_back(reward);
      }
    }
    message = Main("TX_MAIN_REWARD_ACCEPTED");
    for (const auto& [type, group] : byType) message += LinesOf(type, group);
    // Tested once for the whole claim, so taking many money rewards refreshes the player info a
    // single time.
    if (byType.contains(TYPE_MONEY) || byType.contains(TYPE_EXP) || byType.contains(TYPE_PRIME)) {
      RefreshPlayerInfo();
      const Ptr<message::ResGetHighlight>& highlight = ObservableUserData::Highlight();
      // Holds only for the step from not prime to prime. Extending a running membership leaves the
      // count untouched.
      if (!wasPrime && isPrime && highlight) {
        highlight->loginRewardNextCnt = ObservableUserData::User()->primeLastLoginReward;
      }
    }
  }
  // Without a dialog manager only the summary is lost; the caches and the home screens have
  // already been changed.
  if (!OutgameDialogManager::IsValid()) return;
  OutgameDialogManager::Instance()->ShowInfomationDialog(Main("TX_HOME_COMMON_INFO"), message);
}

// Applies the home screen effects of LinesOf and GetReward for one reward, without building a
// message. The caches must be up to date before the call, which ObservableOpenGpsReward sees to
// for location rewards.
void RewardBoxView::UpdateHomeInformation(int rewardId) {
  const auto reward = AcMasterDataReward::GetRecordById(rewardId);
  if (!reward) return;
  switch (reward->type) {
    case TYPE_CARD: OnReceivingCard(); break;
    case TYPE_TMR: OnReceivingTimeReward(); break;
    case TYPE_PRIME:
      OnReceivingPrime();
      RefreshPlayerInfo();
      break;
    case TYPE_MONEY:
    case TYPE_EXP: RefreshPlayerInfo(); break;
    default: break;
  }
}

void RewardBoxView::OnReceivingCard() { RedrawCardList(); }

// Counts exactly one reward, where LinesOf adds a whole group. The number is saved before it is
// reported.
void RewardBoxView::OnReceivingTimeReward() {
  AcSave::SaveHomeValue(ESaveId::HomeNewTimeRewardNum,
                        AcSave::LoadHomeValue<int>(ESaveId::HomeNewTimeRewardNum) + 1);
  ReportTimeRewards(true);
}

void RewardBoxView::OnReceivingPrime() {
  RedrawCardList();
  Windows::PrimeReminder::ClearNotifiedFlag();
}

}  // namespace RewardBox

}  // namespace Main::Sns
}  // namespace varnex
