/*
 * Shows the chip slots as a full page and leaves it when no chip is ready. On a normal display the
 * loads finish first and then the cells are filled from the cache; on a return from another view
 * the cache is used as it stands.
 */
#include "outgame/hub/time_reward_list_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/reward/item_tables.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/hub/time_reward_component.h"

namespace varnex::Main::Sns {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

// Searches inactive objects too, so a result does not mean that the page is in front; callers have
// to check that themselves.
Ref<TimeRewardListView> TimeRewardListView::Instance() {
  return Ref(FindComponent<TimeRewardListView>(Inactive::Include));
}

void TimeRewardListView::OnStart() {
  MainContentView::OnStart();
  BtnBack2BtnOther = true;
  // A close of the page's own, where its layout gives one, goes back as the one below the page.
  if (!m_Close) return;
  m_Close->Clicked().Subscribe(this, [] {
    if (Common::MainContentViewManager::IsValid()) {
      Common::MainContentViewManager::Instance()->OnClickBackButton();
    }
  });
}

// Matches cells to slots by position. With 6 cells and 4 slots, cells 4 and 5 are switched off;
// slots beyond the last cell are not shown.
void TimeRewardListView::SetData() {
  const std::vector<TimeRewardItem> slots = TimeRewardItem::OfCachedSlots();
  for (size_t index = 0; index < m_Contents.size(); ++index) {
    m_Contents[index]->Object().SetActive(index < slots.size());
    if (index < slots.size()) m_Contents[index]->SetData(slots[index]);
  }
}

Observable<bool> TimeRewardListView::BeforeDisplay(MainContentView*) {
  using enum TEXT_GROUP_INDEX;
  // The account table has to be there before the cells are filled, since it decides which slots
  // are locked.
  const std::vector loads{
      ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataChip, AcMasterDataCard,
                                 AcMasterDataCardExp>(),
      ObservableMasterData::LoadText(MAIN), ObservableMasterData::LoadText(GACHATEXT),
      ObservableMasterData::LoadText(CARD), ObservableUserData::GetTimeReward(true)};
  return Observe::WhenAllDone(loads).Select([self = Ref(this)](Unit) {
    self->SetData();
    return true;
  });
}

void TimeRewardListView::BeforeDisplayOnBack(MainContentView*) {
  // Loads nothing, so any opening has to be written to the cache before the page is returned to.
  TimeRewardComponent::AnyChipReady() ? SetData() : Back();
}

void TimeRewardListView::Describe(Schema<TimeRewardListView>& schema) {
  schema.Extends<MainContentView>();
  // Not required, as OnStart copes with a layout that has no close button.
  schema.VARNEX_FIELD(m_Close);
  schema.VARNEX_FIELD(m_Contents).Required();
}
VARNEX_COMPONENT(TimeRewardListView);

}  // namespace varnex::Main::Sns
