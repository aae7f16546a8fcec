#pragma once

#include <optional>

#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

enum class PrimeReminderType { Extendable = 0, Expired = 1 };

// Reminds a prime member, once each, that the membership ends soon and that it has ended, with the
// way to the shop. Its answer is whether the player took that way.
class PrimeReminder final : public BaseWindowCallback<PrimeReminderType, bool> {
 public:
  using EType = PrimeReminderType;
  using Type = EType;

  static void Describe(Schema<PrimeReminder>& schema);

  // Which one is due now, if any. Deciding it marks it as shown.
  static std::optional<EType> IsNeedToOpen();
  static Observable<bool> OpenAsObservable(EType type);
  static Observable<bool> CheckAndOpenAsObservable();
  // Lets both reminders come again, for a membership that has begun anew.
  static void ClearNotifiedFlag();

  void Close() override { CloseWith(m_IsJumpedToShopMenu); }

 private:
  void OnWindowStart() override;
  void BeforeOpen(const EType& type) override;

  Ref<UiImage> m_imgBannerWeb;
  Ref<UiButton> m_btnBannerWeb;
  Ref<SceneObject> m_layoutBannerWeb;
  Ref<UiText> m_txtInfo;
  Ref<UiButton> m_btnToShop;
  bool m_IsJumpedToShopMenu = false;
  Subscription m_load;
};

}  // namespace varnex::Main::Windows
