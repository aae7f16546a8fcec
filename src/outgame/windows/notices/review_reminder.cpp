/*
 * Runs the review reminder as one chain: the server notes the showing, the first question opens,
 * and its answer picks the follow-up. Each question turns its buttons into a bool that it gives
 * when it closes, and the reminder closes itself when the chain completes.
 */
#include "outgame/windows/notices/review_reminder.h"

#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/text/text_table.h"
#include "masterdata/text/web_addresses.h"
#include "outgame/home/main_utility.h"

namespace varnex::Main::Windows {

void ReviewReminderQuestion::OnWindowStart() {
  OnClick(m_btnCancel, [this] { Close(); });
  OnClick(m_btnOk, [this] {
    // Set before Close, since the callback given to Ready reads it for the answer.
    m_isAccepted = true;
    if (m_onOk) m_onOk();
    Close();
  });
}

Observable<bool> ReviewReminderQuestion::OpenAsObservable(Action onOk) {
  return Observe::Create<bool>([this, onOk = std::move(onOk)](const Observer<bool>& observer) {
    m_onOk = onOk;
    m_isAccepted = false;
    Ready([this, observer] { observer.Finish(m_isAccepted); });
    Open();
  });
}

void ReviewReminderQuestion::Describe(Schema<ReviewReminderQuestion>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_btnOk).Required();
  schema.VARNEX_FIELD(m_btnCancel).Required();
}
VARNEX_COMPONENT(ReviewReminderQuestion);

void ReviewReminder::BeforeOpen() {
  // The first question's observable is built here but opens only when subscribed to, after the
  // server's reply. An error is turned into a plain end, so the last callback closes the reminder
  // then too.
  m_chain = CacheData::ObservableUserData::SetReviewFlg()
                .SelectMany(m_dialogIsFun->OpenAsObservable())
                .SelectMany([this](bool isFun) { return AskFollowUp(isFun); })
                .CatchIgnore()
                .Subscribe({}, {}, [this] { Close(); });
}

Observable<bool> ReviewReminder::AskFollowUp(bool isFun) {
  if (!isFun) return m_dialogToInquiry->OpenAsObservable([] { MainUtility::OpenInquiry(); });
  return m_dialogToReview->OpenAsObservable([] {
    Device::OpenUrl(
        WebAddresses::Resolve(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_REVIEW_STORE_URL"))));
  });
}

void ReviewReminder::Close() {
  // Dropped first, so that closing the questions below cannot feed an answer into the chain and
  // open a follow-up.
  m_chain = {};
  for (ReviewReminderQuestion* question : {m_dialogIsFun, m_dialogToReview, m_dialogToInquiry}) {
    question->Close();
  }
  CloseWith(true);
}

void ReviewReminder::Describe(Schema<ReviewReminder>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_dialogIsFun).Required();
  schema.VARNEX_FIELD(m_dialogToReview).Required();
  schema.VARNEX_FIELD(m_dialogToInquiry).Required();
}
VARNEX_COMPONENT(ReviewReminder);

}  // namespace varnex::Main::Windows
