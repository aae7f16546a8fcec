/*
 * Runs one claim of a location-bound reward, from the button press to the message that ends it.
 * Pressing receive closes the dialog and starts a coroutine that reads the position, sends it
 * through the reward box view and then either shows the reward or explains the refusal. The same
 * data travels by copy through each step, so the dialog can be shown again for the same entry. A
 * failed position read, a refusal that allows a retry and an unknown error lead back to the
 * dialog; the other outcomes end the claim.
 */
#include "outgame/hub/receive_gps_reward_dialog.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/reward/reward_gps_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/result_exception.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/reward_box_view.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "outgame/windows/window_support.h"
#include "platform/services/location_utility.h"
#include "protocol/message/reward.h"

namespace varnex::Main::Windows {
namespace {

using enum packet::Result;

struct Refusal {
  packet::Result result;
  TextKey message;
  bool canRetry;
};

// Results that are not listed here get the general error message in ShowErrorInformation, which
// also reopens the dialog. ERROR_GPS_RANGE, for example, brings the dialog back after the message,
// while ERROR_OUT_OF_TERM ends the claim.
constexpr Refusal kRefusals[] = {
    {ERROR_OUT_OF_TERM, TEXT_ID_MAIN("TX_MAIN_GPS_REWARD_OUT_OF_TERM"), false},
    {ERROR_ALREADY_RECIEVED, TEXT_ID_MAIN("TX_MAIN_GPS_REWARD_ALREADY_RECEIVED"), false},
    {ERROR_OTHER_RECIEVED, TEXT_ID_MAIN("TX_MAIN_GPS_REWARD_ALREADY_RECEIVED"), false},
    {ERROR_GPS_LOCATION, TEXT_ID_MAIN("TX_MAIN_GPS_REWARD_INVALID_LOCATION"), true},
    {ERROR_GPS_RANGE, TEXT_ID_MAIN("TX_MAIN_GPS_REWARD_WRONG_LOCATION"), true}};

void Inform(TextKey title, TextKey message, TextKey okLabel, std::function<void()> onOk = {}) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(title), AcMasterDataText::GetText(message), std::move(onOk),
      AcMasterDataText::GetText(okLabel));
}

void ShowOutcome(const ReceiveGpsRewardData& data, const message::ResOpenRewardBox& answer) {
  // An empty list means that nothing was opened, so the entry stays in the reward box list.
  if (answer.rewardBoxIdList.empty()) {
    return Inform(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"),
                  TEXT_ID_MAIN("TX_MAIN_REWARD_NOT_ACCEPTABLE"),
                  TEXT_ID_COMMON("TX_COMMON_DIALOG_CLOSE"));
  }
  // The server has given the gift; a spot that the tables lack only has no page to show it.
  if (const auto spot = AcMasterDataRewardGps::GetRecordById(data.rewardBoxItem->gpsId)) {
    WindowsManager::Instance()->Show<SimpleRewardGet>(
        SimpleRewardGet::Item::Create({spot->reward_id}, true));
    data.viewRewardBox->UpdateHomeInformation(spot->reward_id);
  }
  // The empty case has returned above, so front() exists. The request named a single box, so one
  // removal is enough.
  data.viewRewardBox->UpdateGpsRewardList(answer.rewardBoxIdList.front());
}

}  // namespace

void ReceiveGpsRewardDialog::OnWindowStart() {
  OnClick(btnCheckLocation, [this] {
    Close();
    ShowLocationOnMap(this, [this, data = item] { ShowAgain(data); });
  });
  OnClick(btnReceiveReward, [this] {
    Close();
    m_claim = RunRoutine(Receive(item));
  });
}

void ReceiveGpsRewardDialog::ShowAgain(const Data& data) {
  Manager().Show<ReceiveGpsRewardDialog>(data);
}

// The data is taken by value so that the coroutine keeps its own copy across each co_await,
// whatever happens to the dialog's item meanwhile.
Routine ReceiveGpsRewardDialog::Receive(Data data) {
  try {
    const bool isExempt = co_await LocationUtility::IsDisableLocationCheck();
    const auto place = co_await LocationUtility::GetLocationAsObservable(isExempt);
    // Without a position nothing is sent, and the dialog returns with no message.
    if (place.Result != LocationUtility::ELocationState::Success) co_return ShowAgain(data);
    const auto answer =
        co_await data.viewRewardBox->ObservableOpenGpsReward(data.rewardBoxItem->id, place);
    ShowOutcome(data, *answer);
  } catch (const std::exception&) {
    ShowErrorInformation(StreamError::Current(), data);
  }
}

void ReceiveGpsRewardDialog::ShowErrorInformation(const StreamError& error, const Data& data) {
  const Action reopen = [self = Ref(this), data] { self->ShowAgain(data); };
  // Null for an error that is not a server result; the loop then skips each row and the general
  // message below is used.
  const auto* failure = error.As<Network::WebSocket::ResultException>();
  for (const Refusal& refusal : kRefusals) {
    if (!failure || failure->Result() != refusal.result) continue;
    return Inform(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM"), refusal.message,
                  TEXT_ID_MAIN("TX_HOME_COMMON_CLOSE"), refusal.canRetry ? reopen : Action());
  }
  Inform(TEXT_ID_COMMON("TX_COMMON_ERRORREPORT_TITLE"),
         TEXT_ID_COMMON("TX_COMMON_UNKNOWN_ERROR_OCCURED"),
         TEXT_ID_COMMON("TX_COMMON_DIALOG_CLOSE"), reopen);
}

void ReceiveGpsRewardDialog::Describe(Schema<ReceiveGpsRewardDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnCheckLocation).Required();
  schema.VARNEX_FIELD(btnReceiveReward).Required();
}
VARNEX_COMPONENT(ReceiveGpsRewardDialog);

}  // namespace varnex::Main::Windows
