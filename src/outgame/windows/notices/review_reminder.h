#pragma once

#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"

namespace varnex::Main::Windows {

// One of the review reminder's three questions, which only the reminder opens.
class ReviewReminderQuestion final : public BaseWindow<> {
 public:
  static void Describe(Schema<ReviewReminderQuestion>& schema);

  // Opens it at subscription, and gives the answer when it has closed. `onOk` runs at the press.
  Observable<bool> OpenAsObservable(Action onOk = {});

 private:
  bool RegistersItself() const override { return false; }
  void OnWindowStart() override;

  Ref<UiButton> m_btnOk;
  Ref<UiButton> m_btnCancel;
  Action m_onOk;
  bool m_isAccepted = false;
};

// Asks whether the game is fun, then invites a review or offers the support page. It first has the
// server note that it was shown, and submits true however it ends.
class ReviewReminder final : public BaseWindowCallback<Common::VoidItem, bool> {
 public:
  static void Describe(Schema<ReviewReminder>& schema);
  void Close() override;

 private:
  void BeforeOpen() override;
  Observable<bool> AskFollowUp(bool isFun);

  Ref<ReviewReminderQuestion> m_dialogIsFun;
  Ref<ReviewReminderQuestion> m_dialogToReview;
  Ref<ReviewReminderQuestion> m_dialogToInquiry;
  Subscription m_chain;
};

}  // namespace varnex::Main::Windows
