/*
 * Shows each login campaign as a page with its banner, its period and seven days of rewards. The
 * window loads the tables first, then UpdateView draws the campaign at currentPage, and the next
 * button advances that index and draws again. The list of campaigns is only read, never shortened.
 * Each day cell works out its own look by comparing its index with today's.
 */
#include "outgame/windows/rewards/login_reward_serial.h"

#include "data/observable_master_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/reward/login_reward_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/text/web_addresses.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/windows/rewards/reward_face.h"

namespace varnex::Main::Windows {
namespace {

using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;

// Campaigns of this type take their dates from the table; the others count from the player's own
// first day.
constexpr int kFixedPeriod = 0;

// The end is exclusive, so one second is taken off before it is written. With a first date of 1
// May 00:00 and a period of 7, the end is 8 May 00:00 and the text is made from 7 May 23:59:59.
std::string PeriodText(const RewardSerialRow& campaign, int64_t firstDate) {
  DateTime start = DateTime::FromTicks(campaign.start);
  DateTime end = DateTime::FromTicks(campaign.end);
  if (campaign.type != kFixedPeriod) {
    start = ServerDateTime::FromUnixTime(static_cast<int>(firstDate));
    end = start.AddDays(campaign.period);
  }
  return Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_SERIAL_LOGIN_PERIOD")),
                DateTimeExt::Format09(start), DateTimeExt::Format09(end.AddSeconds(-1)));
}

}  // namespace

// Indices count from 0 and the label from 1. With currentIndex 2, the cells labelled 1 and 2 are
// received, 3 is today's and animated, and 4 to 7 are still to come.
void LoginRewardSerial_Component::SetData(const LoginRewardSerialItem& day) {
  const bool isReceived = day.index < day.currentIndex;
  const bool isToday = day.index == day.currentIndex;
  txtIndex->SetText(std::to_string(day.index + 1));
  reward->SetData(day.rewardId);
  reward->SetIconColor(colIcon[isReceived ? 1 : 0]);
  Object().RequireComponent<UiImage>().SetColor(colBg[isToday ? 1 : 0]);
  imgRecieved->SetActive(isReceived);
  imgRecieve->SetActive(isToday);
  imgAnimation->SetActive(isToday);
}

void LoginRewardSerial_Component::Describe(Schema<LoginRewardSerial_Component>& schema) {
  schema.VARNEX_FIELD(txtIndex).Required();
  schema.VARNEX_FIELD(reward).Required();
  schema.VARNEX_FIELD(imgRecieved).Required();
  schema.VARNEX_FIELD(imgRecieve).Required();
  schema.VARNEX_FIELD(imgAnimation).Required();
  schema.VARNEX_FIELD(colBg).Required();
  schema.VARNEX_FIELD(colIcon).Required();
}
VARNEX_COMPONENT(LoginRewardSerial_Component);

void LoginRewardSerial::OnWindowStart() {
  OnClick(btnNext, [this] {
    AcGameUtility::PlayTweenListBegining(tweeners, true);
    OnOpen.Emit();
    // Has to precede UpdateView, which draws whatever page currentPage names.
    ++currentPage;
    UpdateView();
  });
}

void LoginRewardSerial::BeforeOpen(const LoginCampaigns& campaigns) {
  currentPage = 0;
  page->SetActive(false);
  OfferNextOrClose(btnNext, false);
  m_load = Observe::WhenAllDone(LoadRewardData(),
                                CacheData::ObservableMasterData::Load<AcMasterDataRewardSerial>())
               .Subscribe([this] { UpdateView(); });
}

void LoginRewardSerial::UpdateView() {
  // Written as a sum because the size is unsigned: size() - 1 would wrap around for an empty list
  // and offer a next page.
  OfferNextOrClose(btnNext, currentPage + 1 < item.size());
  // Hidden until the record is found, so a campaign without one shows an empty page instead of the
  // previous campaign, while the next button still leads on.
  page->SetActive(false);
  if (currentPage >= item.size()) return;
  const auto& progress = *item[currentPage];
  const auto campaign = AcMasterDataRewardSerial::GetRecordById(progress.id);
  if (!campaign) return;
  page->SetActive(true);
  LoadedImage::Download(*imgBanner,
                        WebAddresses::OfText(TEXT_GROUP_INDEX::REWARD, campaign->banner));
  txtPeriod->SetText(PeriodText(*campaign, progress.first_date));
  ShowDays(*campaign, progress.reward_index);
  txtLastReward->SetText(AcMasterDataText::GetText(TEXT_ID_REWARD(campaign->text)));
  txtLastReward->Object().SetActive(!txtLastReward->Text().empty());
}

// Fills the cells in day order. The scene must supply at least seven of them in componentList,
// since at() throws for a missing one.
void LoginRewardSerial::ShowDays(const RewardSerialRow& campaign, int todayIndex) {
  int index = 0;
  for (const int rewardId :
       {campaign.reward_id_day1, campaign.reward_id_day2, campaign.reward_id_day3,
        campaign.reward_id_day4, campaign.reward_id_day5, campaign.reward_id_day6,
        campaign.reward_id_day7}) {
    componentList.at(index)->SetData({index, rewardId, todayIndex});
    ++index;
  }
}

void LoginRewardSerial::Describe(Schema<LoginRewardSerial>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(page).Required();
  schema.VARNEX_FIELD(imgBanner).Required();
  schema.VARNEX_FIELD(txtPeriod).Required();
  schema.VARNEX_FIELD(txtLastReward).Required();
  schema.VARNEX_FIELD(componentList).Required();
  schema.VARNEX_FIELD(btnNext).Required();
}
VARNEX_COMPONENT(LoginRewardSerial);

}  // namespace varnex::Main::Windows
