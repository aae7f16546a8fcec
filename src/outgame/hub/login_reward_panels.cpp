/*
 * Fills two reward panels from the same kind of highlight message: the consecutive-login reward
 * for the coming day, and the daily bonus of prime members. The first keeps the message's entries
 * that are not for today, shows the front one and, until the reset time it worked out, lets the
 * player swap the reward, then redraws from its list. The second stores nothing from the message
 * and redraws when SetData runs. Either one hides itself when it has nothing to show.
 */
#include "outgame/hub/login_reward_panels.h"

#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/reward/login_reward_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/windows/rewards/login_reward_get.h"
#include "outgame/windows/rewards/reward_face.h"
#include "protocol/message/highlight.h"
#include "protocol/structure/reward.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns::Highlight {
namespace {

using Network::WebSocket::ServerDateTime;

}  // namespace

DateTime LoginRewardPanel::NextReset(DateTime now, DateTime campaignStart) {
  // The reset on today's date, at the campaign's time of day. With a start at 04:00, 03:00 on the
  // 10th gives 04:00 on the 10th, and 05:00 gives 04:00 on the 11th. Exactly 04:00 gives that same
  // moment, so no time is left and ReReserve refuses.
  const DateTime today = now.Date() + campaignStart.TimeOfDay();
  return now > today ? today.AddDays(1) : today;
}

void LoginRewardPanel::OnStart() {
  btnChange->Clicked().Subscribe(this, [this] { ReReserve(); });
}

void LoginRewardPanel::SetData(const Ptr<message::ResGetHighlight>& highlight) {
  tommorow.clear();
  for (const auto& entry : highlight->rewardLoginStraightList) {
    if (!entry->isToday) tommorow.push_back(entry);
  }
  SetReserve();
}

void LoginRewardPanel::SetReserve() {
  if (tommorow.empty()) {
    Object().SetActive(false);
    return;
  }
  const structure::RewardLoginStraight& entry = *tommorow.front();
  const auto campaign = AcMasterDataRewardLoginStraight::GetRecordById(entry.rewardLoginStraightId);
  if (!campaign) {
    LogError("Reward login straight data not found. id = {}.", entry.rewardLoginStraightId);
    Object().SetActive(false);
    return;
  }
  Object().SetActive(true);
  const auto reserved = AcMasterDataReward::GetRecordById(entry.reserveRewardId);
  // A missing reward is only logged: the panel stays up and the icon takes the size for type 0.
  if (!reserved) LogError("Reserve reward data not found. id = {}.", entry.reserveRewardId);
  reward->SetData(entry.reserveRewardId);
  reward->SetIconSize(AcMasterDataUtility::RewardIconDetailSize(reserved ? reserved->type : 0));
  const DateTime now = ServerDateTime::Now();
  resetTime = NextReset(now, DateTime::FromTicks(campaign->start));
  txtLeftToDo->SetText(ServerDateTime::SNSViewTimeLeft(resetTime - now));
}

void LoginRewardPanel::ReReserve() {
  // resetTime dates from the last SetReserve, so a panel left open past the reset no longer opens
  // the choice.
  if (tommorow.empty() || ServerDateTime::Now() >= resetTime) return;
  const Ptr<structure::RewardLoginStraight> entry = tommorow.front();
  Windows::WindowsManager::Instance()->Show<Windows::LoginRewardChange>(
      entry, [this, entry](int rewardId) {
        // The entry is the same object that tommorow holds, so SetReserve finds the new reward id
        // through the list.
        entry->reserveRewardId = rewardId;
        SetReserve();
      });
}

void LoginRewardPanel::Describe(Schema<LoginRewardPanel>& schema) {
  schema.VARNEX_FIELD(reward).Required();
  schema.VARNEX_FIELD(txtLeftToDo).Required();
  schema.VARNEX_FIELD(btnChange).Required();
}
VARNEX_COMPONENT(LoginRewardPanel);

void PrimeRewardPanel::SetData(const Ptr<message::ResGetHighlight>& highlight) {
  const int rewardId = ToInt(TunableOr({"PRIME_LOGIN_REWARD", 2}, 0));
  const auto& user = CacheData::ObservableUserData::User();
  // The reward must exist in the tables too: a tunable that is absent gives id 0, which goes
  // through the same lookup.
  if (!user || !UserEx::IsPrime(user) || !AcMasterDataReward::GetRecordById(rewardId)) {
    m_Root->SetActive(false);
    return;
  }
  m_Root->SetActive(true);
  const int next = highlight->loginRewardNextCnt;
  if (next < 1) {
    m_BodyTitle->SetText(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_PRIME_BONUS_TITLE01")));
    m_BodyDescription->SetText(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_PRIME_BONUS_BODY01")));
  } else {
    m_BodyTitle->SetText(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_PRIME_BONUS_TITLE00")));
    const std::string pattern =
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_PRIME_BONUS_BODY00"));
    // From 1 upwards the value is a Unix time, and the text fetched above serves as its date
    // pattern.
    m_BodyDescription->SetText(ServerDateTime::FromUnixTime(next).ToString(pattern));
  }
  m_Reward->SetData(rewardId);
}

void PrimeRewardPanel::Describe(Schema<PrimeRewardPanel>& schema) {
  schema.VARNEX_FIELD(m_Root).Required();
  schema.VARNEX_FIELD(m_BodyTitle).Required();
  schema.VARNEX_FIELD(m_BodyDescription).Required();
  schema.VARNEX_FIELD(m_Reward).Required();
}
VARNEX_COMPONENT(PrimeRewardPanel);

}  // namespace varnex::Main::Sns::Highlight
