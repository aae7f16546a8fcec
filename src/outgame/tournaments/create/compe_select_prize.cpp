/*
 * Keeps two sets of prize rows, one being edited and one confirmed, and moves between them by
 * copying. Init builds the working rows and confirms them at once; opening and closing copy the
 * confirmed rows back over the edits, and submitting copies the edits the other way. Both
 * directions end in ShowRows, which hands the working rows to the list and recounts the cost.
 */
#include "outgame/tournaments/create/compe_select_prize.h"

#include "data/observable_master_data.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/tournaments/list/compe_prize_list.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableMasterData;
using Competition::CompePrizeItem;

// Texts known only by their ids.
constexpr TextKey kExplain2on2{TEXT_GROUP_INDEX::MAIN, static_cast<TextId>(0x58812B4D)};
constexpr TextKey kExplain3on3{TEXT_GROUP_INDEX::MAIN, static_cast<TextId>(0x58819FAD)};

// Null entries are skipped and the first match wins. The result points into `saved`, so it must
// not be kept longer than that list; null means the prize was not saved.
const common::CompetitionReward* SavedOf(const std::vector<Ptr<common::CompetitionReward>>& saved,
                                         int prizeId) {
  for (const auto& reward : saved) {
    if (reward && reward->id == prizeId) return reward.get();
  }
  return nullptr;
}

}  // namespace

Ref<Competition::CompePrizeList> CompeSelectPrize::Init(
    const std::vector<Ptr<common::CompetitionReward>>& saved) {
  // Init may run again, and without this the new rows would be added after the old ones.
  m_prizeItemListWork.clear();
  // The rows hold this callback and are shared with the list, so it checks that the window still
  // exists.
  const auto onChange = [self = Ref(this)] {
    if (self) self->UpdateCost();
  };
  for (const Competition::CompePrizeKind& kind : Competition::kCompePrizeKinds) {
    const AcMasterDataCompeReward::List records = kind.Records();
    // A kind without prizes gets no title row either.
    if (records.empty()) continue;
    m_prizeItemListWork.push_back(
        MakePtr<CompePrizeItem>(AcMasterDataText::GetText(kind.Title), false));
    for (const auto& record : records) {
      // A prize of fixed selection is ticked even when it was not saved. A saved reward index of 2
      // is restored as 2, and a prize without a saved entry starts at 0.
      const common::CompetitionReward* held = SavedOf(saved, record->id);
      m_prizeItemListWork.push_back(
          MakePtr<CompePrizeItem>(true, !record->IsFixSelection(), held || record->IsFixSelection(),
                                  record->id, held ? held->rewardIndex : 0, onChange));
    }
  }
  // Makes the fresh rows the state that Revert returns to; otherwise the next opening would
  // replace them with the previously confirmed ones.
  Confirm();
  return m_prizeList;
}

void CompeSelectPrize::Close() {
  Revert();
  BaseWindowCallback::Close();
}

void CompeSelectPrize::OnWindowStart() {
  OnClick(m_btnSubmit.Get(), [this] { Submit(); });
}

void CompeSelectPrize::BeforeOpen() {
  // The text and the revert wait for both loads. If one fails, the texts and rows stay as they
  // were.
  Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataCompeReward>(),
                       ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN))
      .Subscribe(
          this,
          [this](Unit) {
            m_txtExplain->SetText(AcMasterDataText::GetText(item ? kExplain2on2 : kExplain3on3));
            Revert();
          },
          [](const StreamError&) {});
}

void CompeSelectPrize::Submit() {
  Confirm();
  DoSubmitDelegate(m_prizeList);
  // The rows are confirmed already, so the revert of the closing keeps them.
  Close();
}

void CompeSelectPrize::Confirm() {
  CopyRows(m_prizeItemListWork, m_prizeItemListFix);
  ShowRows();
}

void CompeSelectPrize::Revert() {
  CopyRows(m_prizeItemListFix, m_prizeItemListWork);
  ShowRows();
}

// Copying replaces the row objects, so the list must be given the new ones or it would go on
// showing discarded rows.
void CompeSelectPrize::ShowRows() {
  m_prizeList->SetData(m_prizeItemListWork);
  UpdateCost();
}

// Recounts from zero instead of adding differences, so repeated calls cannot drift: rows costing
// 0, 30 and 50 give 80 each time.
void CompeSelectPrize::UpdateCost() {
  m_cost = 0;
  for (const auto& row : m_prizeItemListWork) m_cost += row->Cost();
  m_txtCost->SetText(std::to_string(m_cost));
}

// The two lists must be different objects, since the destination is emptied before the source is
// read.
void CompeSelectPrize::CopyRows(const Rows& source, Rows& destination) {
  destination.clear();
  // Rows are values, so edits of the copies never reach the originals.
  for (const auto& row : source) destination.push_back(MakePtr<CompePrizeItem>(*row));
}

void CompeSelectPrize::Describe(Schema<CompeSelectPrize>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_btnSubmit).Required();
  schema.VARNEX_FIELD(m_prizeList).Required();
  schema.VARNEX_FIELD(m_txtCost).Required();
  schema.VARNEX_FIELD(m_txtExplain).Required();
}
VARNEX_COMPONENT(CompeSelectPrize);

}  // namespace varnex::Main::Windows
