/*
 * Fills one panel of the reward box with a location reward: banner, icon, rarity, amount,
 * description and receive button. SetData looks up the records and keeps them in members, which
 * the two button handlers read when they are clicked. The icon is placed by hand from the heights
 * of the other parts, once on filling and again in a late update when the layout has changed them.
 */
#include "outgame/hub/gps_event_reward_panel.h"

#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_gps_table.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/receive_gps_reward_dialog.h"
#include "protocol/structure/reward.h"

namespace varnex::Main::Sns::RewardBox {

void GpsEventRewardPanel::OnStart() {
  UiComponent::OnStart();
  // Needed here only for a panel that starts before it is filled; SetData does the same lookup,
  // and a view already set is kept.
  if (!rewardView) rewardView = Ref(Object().GetComponentInParent<RewardBoxView>());
  m_clicks.Own(ButtonExtensions::OnClickUnique(*btnBanner, [this] {
    // The record is read at the time of the click, so a panel filled again opens the page of its
    // present reward. Key 0 means there is no page, the same test by which SetBanner makes the
    // button inert.
    if (!gpsRewardRecord || gpsRewardRecord->BannerUrlKey() == 0) return;
    Windows::WebPageWindow().OpenBannerView(
        MainUtility::ReplaceWebViewURL(TEXT_ID_REWARD(gpsRewardRecord->BannerUrlKey())));
  }));
  m_clicks.Own(ButtonExtensions::OnClickUnique(*btnReceipt, [this] {
    if (!rewardBoxItem) return;
    Windows::WindowsManager::Instance()->Show<Windows::ReceiveGpsRewardDialog>(
        Windows::ReceiveGpsRewardData{.viewRewardBox = rewardView, .rewardBoxItem = rewardBoxItem});
  }));
}

// The heights are those of the last layout, which settles a frame or more after the fill; the icon
// moves only when they change.
void GpsEventRewardPanel::OnLateUpdate() {
  // The total alone would not do: if the banner grows by 20 and the description shrinks by 20, the
  // total stays the same, yet the icon has to move down by 11.
  const Vec2 heights(UiRect::Of(imgBanner->Object()).Height(), GetHeight());
  if (heights == m_placedForHeights) return;
  m_placedForHeights = heights;
  PlaceRewardIcon();
}

// Adds up the column: both margins, the banner, the description and the button, with the two gaps
// between those three. A part added to the column must be counted here too, or the icon is
// misplaced.
float GpsEventRewardPanel::GetHeight() const {
  const Insets& margins = easyLayout->Padding();
  return margins.top + margins.bottom + easyLayout->Gap() * 2 +
         UiRect::Of(imgBanner->Object()).Height() + UiRect::Of(txtDescription->Object()).Height() +
         UiRect::Of(btnReceipt->Object()).Height();
}

void GpsEventRewardPanel::PlaceRewardIcon() {
  constexpr float kShareAbove = 0.45f;
  const float top = easyLayout->Padding().top;
  const float banner = UiRect::Of(imgBanner->Object()).Height();
  // What remains is the space below the banner without the margins: the description, the button
  // and the two gaps.
  const float free = GetHeight() - (banner + top + easyLayout->Padding().bottom);
  // The y axis points up, so moving down is negative. With margins of 10, gaps of 5, a banner of
  // 100, a description of 60 and a button of 30, the height is 220 and the free space 100, which
  // puts the icon at -(45 + 100 + 10) = -155.
  UiRect::Of(*iconRoot).SetAnchoredY(-(free * kShareAbove + banner + top));
}

void GpsEventRewardPanel::SetData(const RewardBoxItem& item) {
  // A panel is filled as soon as its cell makes it, before it starts.
  if (!rewardView) rewardView = Ref(Object().GetComponentInParent<RewardBoxView>());
  // An exception while filling is logged and goes no further, so one bad reward does not stop the
  // caller; the parts set before it stay as filled.
  try {
    gpsRewardRecord = AcMasterDataRewardGps::GetRecordById(item.rewardBox->gpsId);
    rewardBoxItem = item.rewardBox;
    // The setters below use the record without testing it, so none of them may run before this
    // check.
    if (!gpsRewardRecord) return;
    SetBanner();
    SetRewardIcon();
    SetDescription();
    SetReceiptButton();
    // Uses the heights as they are now; once the new texts have been laid out, OnLateUpdate
    // corrects the place.
    PlaceRewardIcon();
  } catch (const std::exception& error) {
    LogDebug("A location reward could not be shown: {}", error.what());
  }
}

void GpsEventRewardPanel::SetBanner() {
  btnBanner->SetInteractable(gpsRewardRecord->BannerUrlKey() != 0);
  // The texture comes from the enclosing view, by the record's id; with no view or no texture the
  // image is switched off below.
  const Ptr<Texture> banner =
      rewardView ? rewardView->GetBannerImage(gpsRewardRecord->Id()) : nullptr;
  imgBanner->SetSprite(banner);
  imgBanner->SetEnabled(banner != nullptr);
}

void GpsEventRewardPanel::SetRewardIcon() {
  const auto reward = AcMasterDataReward::GetRecordById(gpsRewardRecord->RewardId());
  Windows::LoadedImage::Load(*imgRewardIcon, AcMasterDataUtility::RewardIconDetail(reward));
  // Cleared first, so that a panel filled again with something other than a card does not keep the
  // former card's rarity.
  Windows::LoadedImage::Clear(*imgRewardRarity);
  if (reward && reward->type == MASTER_REWARD_ID::TYPE_CARD) {
    if (const auto card = AcMasterDataCard::GetRecordById(reward->card_id)) {
      Windows::LoadedImage::Load(*imgRewardRarity, card->ImageRaritySmall());
    }
  }
  // An unknown reward id shows an empty amount rather than the one from an earlier fill.
  txtRewardAmount->SetText(reward ? reward->Value() : "");
}

void GpsEventRewardPanel::SetDescription() {
  txtDescription->SetText(
      AcMasterDataText::GetText(TEXT_ID_REWARD(gpsRewardRecord->DescriptionKey())));
}

void GpsEventRewardPanel::SetReceiptButton() {
  txtButtonName->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SNSVIEW_ROOT_RECEIVE")));
}

void GpsEventRewardPanel::Describe(Schema<GpsEventRewardPanel>& schema) {
  // Not required, unlike the rest: when it is left unset, the panel looks for the view among its
  // parents. The others are used without a null test.
  schema.VARNEX_FIELD(rewardView);
  schema.VARNEX_FIELD(easyLayout).Required();
  schema.VARNEX_FIELD(imgBanner).Required();
  schema.VARNEX_FIELD(btnBanner).Required();
  schema.VARNEX_FIELD(iconRoot).Required();
  schema.VARNEX_FIELD(imgRewardIcon).Required();
  schema.VARNEX_FIELD(imgRewardRarity).Required();
  schema.VARNEX_FIELD(txtRewardAmount).Required();
  schema.VARNEX_FIELD(txtDescription).Required();
  schema.VARNEX_FIELD(btnReceipt).Required();
  schema.VARNEX_FIELD(txtButtonName).Required();
}
VARNEX_COMPONENT(GpsEventRewardPanel);

}  // namespace varnex::Main::Sns::RewardBox
