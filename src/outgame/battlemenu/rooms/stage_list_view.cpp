/*
 * Lists the stages a custom room can be played on and carries the choice over to the rules.
 * StageListView loads the stage table, the arena texts and the user's icons, and only then lets
 * StagePanel build the rows, because the rows read all three. A tap on a row puts the stage id
 * into the shared MainViewArgs and opens the regulation view, so the arguments must be written
 * before that view is shown. A locked stage stays in the list, but a tap on it ends in a dialog.
 */
#include "outgame/battlemenu/rooms/stage_list_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/battlemenu/rooms/regulation_view.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Battle::Custom {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

// Values of custom_flg that hold a stage back: 0 keeps it off the list for everyone, 2 shows it to
// operation accounts alone. Any other value, such as 1, lists it for all.
constexpr int kCustomOff = 0;
constexpr int kCustomForOperators = 2;
constexpr int kThreeOnThree = 3;
constexpr int kTwoOnTwo = 2;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// Id 0 means no text and gives an empty string without a lookup. The table breaks lines with a
// carriage return, so "A\rB" comes out as "A\nB".
std::string ArenaText(TextId id) {
  if (id == 0) return "";
  return ReplaceAll(AcMasterDataText::GetText(TEXT_GROUP_INDEX::ARENATEXT, id), "\r", "\n");
}

}  // namespace

void StageComponent::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] { Select(); });
}

// The right to the stage hangs on an icon in the user data, which is why
// StageListView::BeforeDisplay waits for the icons before it fills the panel.
bool StageComponent::IsGiantfallStageAvailable() const {
  return ObservableUserData::Icon().Get(giantfallIconId) != 0;
}

bool StageComponent::IsLocked(const StageItem& item) const {
  // A random row has no stage record, so it is ruled out before the id is read.
  return !item.isRandom && item.stage && item.stage->id == giantfallStageId &&
         !IsGiantfallStageAvailable();
}

void StageComponent::SetData(const StageItem& item) {
  // The random branch returns early, so the mark is hidden first; otherwise it could stay on from
  // an item the cell showed before.
  imgUnavailable->SetActive(false);
  if (item.isRandom) {
    const bool isTwo = item.teamMembers == kTwoOnTwo;
    txtName->SetText(MainText(isTwo ? TEXT_ID_MAIN("TX_STAGE_LIST_RANDOM_NAME_02")
                                    : TEXT_ID_MAIN("TX_STAGE_LIST_RANDOM_NAME")));
    txtInfo->SetText(MainText(isTwo ? TEXT_ID_MAIN("TX_STAGE_LIST_RANDOM_INFO_02")
                                    : TEXT_ID_MAIN("TX_STAGE_LIST_RANDOM_INFO")));
    Windows::LoadedImage::Load(*imgBanner,
                               isTwo ? AcMasterDataArenaStageInfo::RANDOM_STAGE_IMAGE_PATH2
                                     : AcMasterDataArenaStageInfo::RANDOM_STAGE_IMAGE_PATH);
    return;
  }
  txtName->SetText(ArenaText(item.stage->name_id));
  txtInfo->SetText(ArenaText(item.stage->info_id));
  Windows::LoadedImage::Load(*imgBanner, item.stage->Banner());
  imgUnavailable->SetActive(IsLocked(item));
}

// A random row draws its stage here, at the tap, so two taps on the same row can give different
// stages. StageSelectByRandom is written in both branches, since the arguments are shared and
// could still hold the last choice.
void StageComponent::Select() {
  if (IsLocked(Item)) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
        MainText(TEXT_ID_MAIN("TX_BATTLE_CUSTOM_FOR_ONLY_GIANTFALL_ACQUIRED")), {},
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CLOSE")));
    return;
  }
  Main::Common::MainViewArgs& args = *Main::Common::MainViewArgs::Instance();
  if (Item.isRandom) {
    const auto drawn = AcMasterDataArenaStageInfo::GetRecordByRandom(Item.teamMembers);
    // With no stage to draw there is no room to make.
    if (!drawn) return;
    args.StageId = drawn->id;
    args.StageSelectByRandom = true;
  } else {
    args.StageId = Item.stage->id;
    args.StageSelectByRandom = false;
  }
  // stageListView is not a required field, so a cell without one stores the choice and opens
  // nothing.
  if (stageListView && stageListView->RegulationView()) {
    stageListView->RegulationView()->Show(
        CacheData::ObservableUserData::EBattleRegulationEditType::Custom, true);
  }
}

void StageComponent::Describe(Schema<StageComponent>& schema) {
  schema.VARNEX_FIELD(stageListView);
  schema.VARNEX_FIELD(imgBanner).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtInfo).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(imgUnavailable).Required();
  schema.VARNEX_FIELD(giantfallIconId);
  schema.VARNEX_FIELD(giantfallStageId);
}
VARNEX_COMPONENT(StageComponent);

void StagePanel::SetData() {
  ItemList<StageItem>& items = DataSource();
  items.BeginUpdate();
  items.Clear();
  const bool isOperator = ObservableUserData::IsOperationAccount();
  for (const auto& stage : AcMasterDataArenaStageInfo::GetAllRecords()) {
    if (stage->custom_flg == kCustomOff) continue;
    if (stage->custom_flg == kCustomForOperators && !isOperator) continue;
    items.Add({.stage = stage});
  }
  items.Add({.isRandom = true, .teamMembers = kThreeOnThree});
  // The draw serves only as a test here and its result is dropped: the two-on-two row appears if
  // at least one stage can be drawn for that size. The three-on-three row is added without such a
  // test.
  if (AcMasterDataArenaStageInfo::GetRecordByRandom(kTwoOnTwo)) {
    items.Add({.isRandom = true, .teamMembers = kTwoOnTwo});
  }
  items.EndUpdate();
}
VARNEX_COMPONENT(StagePanel);

Observable<bool> StageListView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataArenaStageInfo>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::ARENATEXT),
                              ObservableUserData::GetIcon(true))
      .Select([this](Unit) {
        panel->SetData();
        // A load that fails turns into the answer false, and the panel keeps the rows it had.
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void StageListView::Describe(Schema<StageListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(regulationView).Required();
  schema.VARNEX_FIELD(panel).Required();
}
VARNEX_COMPONENT(StageListView);

}  // namespace varnex::Main::Battle::Custom
