/*
 * Lets the player pay to open a chip that is still waiting, and also holds the window that lists
 * the slots. TimeRewardOpen works out the cost from the time left, then either sends the request
 * or offers the shop when the money falls short. An answer is written to the cache, handed to
 * whoever opened the window, and only then is the window closed. ApplyAnswer is shared with the
 * free opening in TimeRewardComponent.
 */
#include "outgame/hub/time_reward_open.h"

#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/time_reward_component.h"
#include "protocol/message/time_reward.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {

using CacheData::ObservableUserData;
using namespace Network::WebSocket;

std::string TimeRewardOpen::FormatRemaining(TimeSpan remaining) {
  // Hours come from the full tick count, so more than a day stays in hours: 26 hours and 5 minutes
  // read "26h  5m". Below an hour, 65 seconds read " 1m  5s", and below a minute only the seconds
  // remain, behind padding.
  const int64_t hours = remaining.Ticks() / TimeSpan::kTicksPerHour;
  if (hours >= 1) return fmt::format("{:2}h {:2}m", hours, remaining.Minutes());
  if (remaining.Minutes() < 1) return fmt::format("    {:2}s", remaining.Seconds());
  return fmt::format("{:2}m {:2}s", remaining.Minutes(), remaining.Seconds());
}

// Writes the new totals into the shared user record and replaces the chip and the card in the
// cache. It must run before anything that reads the cache to present the result.
void TimeRewardOpen::ApplyAnswer(const message::ResOpenTimeReward& answer) {
  structure::User& user = *ObservableUserData::User();
  user.battleExp = answer.totalBattleExp;
  user.exp = answer.totalUserExp;
  user.moneyCharge = answer.moneyCharge;
  user.moneyFree = answer.moneyFree;
  ObservableUserData::TimeReward().Put(answer.timeReward);
  // A false result from Put is taken to mean a card that the cache did not hold; its id joins the
  // list of new cards, which is saved at once.
  if (!ObservableUserData::Card().Put(answer.cardInfo)) {
    ObservableUserData::DeckNewCardIdList().push_back(answer.cardInfo->cardId);
    AcSave::SaveHomeNewCardId(ObservableUserData::DeckNewCardIdList());
  }
  if (FooterMenu::IsValid()) FooterMenu::Instance()->SetRedrawFlgViewCard();
}

void TimeRewardOpen::OnWindowStart() {
  OnClick(btnOpen, [this] {
    const structure::User& user = *ObservableUserData::User();
    // The sum is widened to 64 bits so that two large balances cannot overflow. Money equal to the
    // cost is enough: 30 + 20 against 50 opens the chip.
    int64_t{user.moneyCharge} + user.moneyFree < currentCost ? OfferShop() : OpenNow();
  });
}

void TimeRewardOpen::BeforeOpen(const Sns::TimeRewardItem& chip) {
  LoadedImage::Load(*imgIcon, chip.imagePath);
  MakeWaiting();
}

void TimeRewardOpen::MakeWaiting() {
  // A passed end date is raised to zero, so the text never shows negative time.
  const TimeSpan remaining = std::max(item.openDate - ServerDateTime::Now(), TimeSpan());
  const int seconds = ToInt(remaining.TotalSeconds());
  // The free case is tested on the span itself and not on the converted seconds, so a remainder of
  // less than a second still goes through the cost lookup.
  currentCost = remaining > TimeSpan() ? AcMasterDataAll::GetTimeRewardCost(seconds) : 0;
  txtCountDown->SetText(FormatRemaining(remaining));
  txtCost->SetText(
      Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TIME_REWARD_COST")), currentCost));
}

void TimeRewardOpen::OpenNow() {
  const message::ReqOpenTimeReward request{.index = item.index,
                                           .useMoney = currentCost,
                                           .startDate = DateTimeExt::ToUnixTime(item.startDate)};
  ObservableSocket::Request(request).CatchIgnore().Subscribe(
      this, [this](const Ptr<message::ResOpenTimeReward>& answer) {
        ApplyAnswer(*answer);
        // The submit goes before Close, so the opener receives the answer while the window is
        // still open.
        DoSubmitDelegate(answer);
        Close();
      });
}

// Leaves only if the player confirms; the callback opens the shop and then closes this window.
void TimeRewardOpen::OfferShop() {
  const auto goToShop = [self = Ref(this)] {
    Common::OpenScreen(Common::Shop{});
    self->Close();
  };
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TIME_REWARD_MSG_01")), goToShop,
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_CREATE_TO_SHOP")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_COMMON_WINDOW_CLOSE")));
}

void TimeRewardOpen::Describe(Schema<TimeRewardOpen>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnOpen).Required();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(txtCountDown).Required();
  schema.VARNEX_FIELD(txtCost).Required();
}
VARNEX_COMPONENT(TimeRewardOpen);

// The request carries nothing that is needed here; its type alone selects this window.
void TimeRewardWindow::OpenBy(const Common::TimeRewards&) {
  WindowsManager::Instance()->Show<TimeRewardWindow>();
}

// Fills the cells by position as the full page does, but from the cache without loading anything
// first.
void TimeRewardWindow::BeforeOpen() {
  const std::vector<Sns::TimeRewardItem> slots = Sns::TimeRewardItem::OfCachedSlots();
  for (size_t index = 0; index < m_Contents.size(); ++index) {
    m_Contents[index]->Object().SetActive(index < slots.size());
    if (index < slots.size()) m_Contents[index]->SetData(slots[index]);
  }
}

void TimeRewardWindow::Describe(Schema<TimeRewardWindow>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_Contents).Required();
}
VARNEX_COMPONENT(TimeRewardWindow);

}  // namespace varnex::Main::Windows
