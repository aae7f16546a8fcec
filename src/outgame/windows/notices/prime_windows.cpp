/*
 * Decides which prime reminder is due, shows it and reports whether the player went on to the
 * shop; two small windows, for recommending prime and for a purchase bonus, sit beside it.
 * CheckAndOpenAsObservable asks IsNeedToOpen, which weighs the user's data against two saved
 * flags, and hands the result to OpenAsObservable. The answer travels back through Close, which
 * passes on m_IsJumpedToShopMenu. The saved flags remember what has been shown, and
 * ClearNotifiedFlag takes them back.
 */
#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/math.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "outgame/windows/notices/recommend_prime.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

namespace {

// The days before the end in which the membership may be extended.
double ReminderDays() { return ToInt(TunableOr({"PRIME_LOGIN_REWARD", 3}, 0)); }

double RemainingDays() {
  return UserEx::GetPrimeRemainingTime(ObservableUserData::User()).TotalDays();
}

}  // namespace

// ---- the reminder

std::optional<PrimeReminder::EType> PrimeReminder::IsNeedToOpen() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!user || user->primeDays < 1 || user->primeEndDate < 1) return std::nullopt;
  // This flag silences both kinds, so a renewed membership gets no reminder until
  // ClearNotifiedFlag has run.
  if (AcSave::LoadHomeValue<bool>(ESaveId::HomePrimeRemindExpired)) return std::nullopt;
  EType type = EType::Expired;
  if (UserEx::IsPrime(user)) {
    if (AcSave::LoadHomeValue<bool>(ESaveId::HomePrimeRemindExtendable)) return std::nullopt;
    const double days = ReminderDays();
    // With ReminderDays at 7, a 30-day membership with 6.5 days left is due. A 3-day one is not,
    // since it would lie inside the reminder period from its first day.
    if (!(RemainingDays() < days && user->primeDays >= days)) return std::nullopt;
    type = EType::Extendable;
  } else {
    AcSave::SaveHomeValue(ESaveId::HomePrimeRemindExpired, true);
  }
  // Set for either kind, so an expiry notice also uses up the extendable one.
  AcSave::SaveHomeValue(ESaveId::HomePrimeRemindExtendable, true);
  return type;
}

Observable<bool> PrimeReminder::OpenAsObservable(EType type) {
  return Observe::Create<bool>([type](const Observer<bool>& observer) {
    WindowsManager::Instance()->Show<PrimeReminder>(type, [observer](const bool& toShop) {
      observer.OnNext(toShop);
      observer.OnCompleted();
    });
  });
}

Observable<bool> PrimeReminder::CheckAndOpenAsObservable() {
  // Deferred because IsNeedToOpen writes the flags: the check belongs to the moment of
  // subscription, not to the building of the chain. With nothing due it still gives false, so a
  // chain that waits for an answer goes on.
  return Observe::Defer([] {
    const std::optional<EType> due = IsNeedToOpen();
    return due ? OpenAsObservable(*due) : Observe::Return(false);
  });
}

void PrimeReminder::ClearNotifiedFlag() {
  AcSave::SaveHomeValue(ESaveId::HomePrimeRemindExpired, false);
  // The extendable flag is cleared only outside the reminder period. With a limit of 7 and 5 days
  // left, clearing it would make the same reminder due again at once.
  if (RemainingDays() >= ReminderDays()) {
    AcSave::SaveHomeValue(ESaveId::HomePrimeRemindExtendable, false);
  }
}

void PrimeReminder::OnWindowStart() {
  // The banner opens a web page and leaves the window and its answer as they are.
  OnClick(m_btnBannerWeb, [] {
    WebPageWindow().OpenHeroPurchaseView(
        AcMasterDataText::GetText(TEXT_ID_PURCHASE("TX_PURCHASE_PRIME00_URL")));
  });
  OnClick(m_btnToShop, [this] {
    Common::OpenScreen(Common::Shop{});
    // Must come before Close, which reads it for the answer.
    m_IsJumpedToShopMenu = true;
    Close();
  });
}

void PrimeReminder::BeforeOpen(const EType& type) {
  // Keeps the answer of an earlier opening from carrying over into this one.
  m_IsJumpedToShopMenu = false;
  using enum TEXT_GROUP_INDEX;
  // The three text groups load before anything is filled in, because the banner address and the
  // message both come from them. A failed load is swallowed, and the window keeps the content it
  // had.
  m_load =
      Observe::WhenAllDone(ObservableMasterData::LoadText(PURCHASE),
                           ObservableMasterData::LoadText(MAIN),
                           ObservableMasterData::LoadText(COMMON))
          .CatchIgnore()
          .Subscribe([self = Ref(this), type](Unit) {
            // The window may be gone by the time the texts arrive.
            if (!self) return;
            const std::string url = MainUtility::ReplaceWebViewURL(
                AcMasterDataText::GetText(TEXT_ID_PURCHASE("TX_PURCHASE_PRIME00_BANNER")));
            // An empty address hides the whole banner area, and nothing is downloaded.
            self->m_layoutBannerWeb->SetActive(!url.empty());
            if (!url.empty()) LoadedImage::Download(*self->m_imgBannerWeb, url);
            self->m_txtInfo->SetText(AcMasterDataText::GetText(
                type == EType::Expired ? TEXT_ID_MAIN("TX_HOME_PRIME_REMINDER_MSG_EXPIRED")
                                       : TEXT_ID_MAIN("TX_HOME_PRIME_REMINDER_MSG_EXTENDABLE")));
          });
}

void PrimeReminder::Describe(Schema<PrimeReminder>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_imgBannerWeb).Required();
  schema.VARNEX_FIELD(m_btnBannerWeb).Required();
  schema.VARNEX_FIELD(m_layoutBannerWeb).Required();
  schema.VARNEX_FIELD(m_txtInfo).Required();
  schema.VARNEX_FIELD(m_btnToShop).Required();
}
VARNEX_COMPONENT(PrimeReminder);

// ---- the recommendation

void RecommendPrime::Recommend() {
  if (WindowsManager::IsValid()) WindowsManager::Instance()->Show<RecommendPrime>();
}

void RecommendPrime::OnWindowStart() {
  OnClick(btnPrime, [] { Common::OpenScreen(Common::Shop{}); });
}

void RecommendPrime::Describe(Schema<RecommendPrime>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnPrime).Required();
}
VARNEX_COMPONENT(RecommendPrime);

// ---- the bonus

Observable<> PurchaseBonusWindow::OnButtonSelected() const { return onButtonSelected; }

void PurchaseBonusWindow::BeforeOpen() { txtHeader->SetText(""); }

void PurchaseBonusWindow::Describe(Schema<PurchaseBonusWindow>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtHeader).Required();
}
VARNEX_COMPONENT(PurchaseBonusWindow);

}  // namespace varnex::Main::Windows
