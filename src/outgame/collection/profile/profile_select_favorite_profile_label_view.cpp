/*
 * Runs the picker of favourite profile labels: once texts, tables and owned labels are loaded, it
 * fills the current row and the collapsible groups from one list of label numbers. That list,
 * newFavoriteProfileLabelNoList, is the state that decides what is picked; zeros are free slots,
 * and Setup must supply it before BeforeDisplay reads it. A tap on a label or on the row edits the
 * list, redraws the row and updates the marks in the groups. Group heights arrive later: a list
 * measures itself a frame after filling, reports to its group, and the last group to report
 * triggers a rebuild of the scroll content.
 */
#include "outgame/collection/profile/profile_select_favorite_profile_label_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/collection/profile/profile_view.h"
#include "outgame/home/widgets/profile_favorite_lists.h"
#include "outgame/home/widgets/scale_tweens.h"

namespace varnex::Main::Account::Profile {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

// The dist_type of labels that are offered without looking at what the player owns.
constexpr int kForEveryone = 10;
// Between the labels of a group laid out in one line.
constexpr float kOneLineGap = 8;

bool Holds(const std::vector<int>& list, int id) {
  return std::ranges::find(list, id) != list.end();
}

// Lays the scroll content out again and lets its height follow the groups.
void RebuildScrollContent(SceneObject& object) {
  // Goes from the inner object up to the root, so that a parent is laid out after the child whose
  // height it depends on.
  for (SceneObject* node = &object; node; node = node->Parent()) {
    if (auto* rect = node->GetComponent<UiRect>()) rect->RebuildLayout();
  }
}

}  // namespace

// A label names its middle category and that one names the large category, so the match takes two
// steps. Both label tables and the owned list must be loaded first.
std::vector<Ptr<const ProfileLabelRow>> OfferedProfileLabels(int largeCategoryNo) {
  const std::vector<int>& owned = ObservableUserData::ProfileLabel().List();
  std::vector<Ptr<const ProfileLabelRow>> labels;
  for (const auto& record : AcMasterDataExItemProfileLabel::GetRecordList()) {
    const auto middle = AcMasterDataExItemProfileLabelM::GetRecordById(record->category_m);
    if (!middle || middle->category_l != largeCategoryNo) continue;
    if (record->dist_type != kForEveryone && !Holds(owned, record->id)) continue;
    labels.push_back(record);
  }
  return labels;
}

// --- a label to pick ---

void ProfileSelectFavoriteProfileLabelComponent::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] {
    // Asks the view rather than Item.IsSelected, since the view's list decides. When the row is
    // full, the add does nothing and the label stays unmarked.
    if (!Item.ProfileLabel || !Item.View) return;
    const int id = Item.ProfileLabel->id;
    if (Item.View->IsExistProfileLabelNo(id)) {
      Item.View->RemoveFavoriteProfileLabelFromLabelNo(id);
    } else {
      Item.View->AddFavoriteProfileLabel(id);
    }
  });
}

void ProfileSelectFavoriteProfileLabelComponent::SetData(
    const ProfileSelectFavoriteProfileLabelItem& item) {
  imgProfileLabel->SetEnabled(true);
  imgSelected->SetActive(item.IsSelected);
  btnSelect->SetInteractable(true);
  // The record must not be null here, unlike in the tap handler and Mark, which test it.
  labelText->SetText(
      AcMasterDataText::GetText(TEXT_GROUP_INDEX::EXITEM, item.ProfileLabel->text_id));
  labelText->Object().SetActive(true);
  ProfileLabelUtility::SetLayoutElementWidthFromLabelSize(labelText.Get(), layoutElement.Get(),
                                                          static_cast<float>(smallLabelWidth),
                                                          static_cast<float>(largeLabelWidth));
}

// Works from the label passed in and not from Item, so the list can call it on its template cell
// before any cell is filled.
float ProfileSelectFavoriteProfileLabelComponent::BadgeWidth(const ProfileLabelRow& label) const {
  const std::string text = AcMasterDataText::GetText(TEXT_GROUP_INDEX::EXITEM, label.text_id);
  const bool small = ProfileLabelUtility::IsSmallLabel(text);
  return static_cast<float>(small ? smallLabelWidth : largeLabelWidth);
}

// The result tells the caller whether this cell shows the label, which lets the view stop its
// search at the first match.
bool ProfileSelectFavoriteProfileLabelComponent::Mark(int labelNo, bool isSelected) {
  if (!Item.ProfileLabel || Item.ProfileLabel->id != labelNo) return false;
  Item.IsSelected = isSelected;
  imgSelected->SetActive(isSelected);
  return true;
}

void ProfileSelectFavoriteProfileLabelComponent::Describe(
    Schema<ProfileSelectFavoriteProfileLabelComponent>& schema) {
  schema.VARNEX_FIELD(imgProfileLabel).Required();
  schema.VARNEX_FIELD(imgSelected).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(labelText).Required();
  schema.VARNEX_FIELD(layoutElement);
  schema.VARNEX_FIELD(smallLabelWidth);
  schema.VARNEX_FIELD(largeLabelWidth);
}
VARNEX_COMPONENT(ProfileSelectFavoriteProfileLabelComponent);

// --- the labels of a group ---

void ProfileSelectFavoriteProfileLabelList::SetData(const std::vector<int>& selected,
                                                    ProfileSelectFavoriteProfileLabelView* view,
                                                    int largeCategoryNo,
                                                    std::function<void()> measured) {
  try {
    std::vector<ProfileSelectFavoriteProfileLabelItem> items;
    for (const auto& label : OfferedProfileLabels(largeCategoryNo)) {
      items.push_back({label, Holds(selected, label->id), view});
    }
    // Must come before the next line, which moves the items away.
    LayOutTiles(items);
    SetNewItems(std::move(items));
    m_measured = std::move(measured);
    // A negative height means not measured yet and keeps OnLateUpdate from measuring before the
    // next-frame call below.
    m_cardInfoSizeHeight = -1;
    const Ref<ProfileSelectFavoriteProfileLabelList> self = this;
    Observe::NextFrame().Subscribe(this, [self](Unit) {
      if (self) self->Measure();
    });
  } catch (const std::exception& error) {
    LogWarning("The labels of group {} could not be listed: {}", largeCategoryNo, error.what());
    // Passed on after logging, so the group that called adds its own warning and throws again too.
    throw;
  }
}

void ProfileSelectFavoriteProfileLabelList::OnLateUpdate() {
  CustomListView::OnLateUpdate();
  // Lines are laid out once the list has its width, and again when it changes.
  if (m_measured && m_cardInfoSizeHeight >= 0 && Container().Height() != m_cardInfoSizeHeight) {
    Measure();
  }
}

void ProfileSelectFavoriteProfileLabelList::Measure() {
  UpdateView();
  if (!m_ownSize) m_ownSize = GetComponent<UiLayoutItem>();
  if (!cardInfoSize) cardInfoSize = GetComponent<UiRect>();
  // The list is as tall as its lines, so that every label shows inside its group.
  const float lines = Container().Height();
  if (m_ownSize) m_ownSize->SetPreferredSize(kAxisY, lines);
  // Stored before the callback, because the group reads it there through MeasuredHeight.
  m_cardInfoSizeHeight = lines;
  if (m_measured) m_measured();
}

void ProfileSelectFavoriteProfileLabelList::LayOutTiles(
    const std::vector<ProfileSelectFavoriteProfileLabelItem>& items) {
  UiRect& tile = DefaultItem().OwnRect();
  UiLayout* content = Container().Object().GetComponent<UiLayout>();
  // Taken once, before the template is changed; a later call would otherwise take a packed width
  // for the original. The outer optional says whether it was read, the inner one is empty if the
  // tile had no fixed width.
  if (!m_tileWidth) {
    m_tileWidth = tile.FixedSize(kAxisX);
    m_gridGap = content ? content->Gap() : 0;
  }
  float widest = 0;
  for (const ProfileSelectFavoriteProfileLabelItem& item : items) {
    widest = std::max(widest, DefaultItem().BadgeWidth(*item.ProfileLabel));
  }
  // Badges of 120 and 200 in a one-line list make each tile 200 wide with a gap of 8. With no
  // items or no widths set, widest stays 0 and the original layout is put back, so the list can
  // switch both ways.
  const bool packed = m_isOneLine && widest > 0;
  tile.SetFixedSize(kAxisX, packed ? std::optional(widest) : *m_tileWidth);
  if (content) content->SetGap(packed ? kOneLineGap : m_gridGap);
}

void ProfileSelectFavoriteProfileLabelList::MarkSelected(int labelNo, bool isSelected) {
  for (ProfileSelectFavoriteProfileLabelItem& item : DataSource()) {
    if (item.ProfileLabel && item.ProfileLabel->id == labelNo) item.IsSelected = isSelected;
  }
}

void ProfileSelectFavoriteProfileLabelList::Describe(
    Schema<ProfileSelectFavoriteProfileLabelList>& schema) {
  schema.VARNEX_FIELD(cardInfoSize);
}
VARNEX_COMPONENT(ProfileSelectFavoriteProfileLabelList);

// --- a group ---

void ProfileSelectFavoriteProfileLabelGroupComponent::OnStart() {
  openToggleBtn->Clicked().Subscribe(this, [this] { Toggle(); });
  if (tcaleExttScaleExt) {
    tcaleExttScaleExt->OnUpdateExt.Subscribe(this, [this](float factor) {
      // The height follows the scale so that the groups below move along: with a maxHeight of 300,
      // a factor of 0.5 gives 150. Updates outside a running tween are ignored, leaving the height
      // to SetSizeByToggleStatus.
      if (tcaleExttScaleExt->IsTweening())
        layoutElement->SetPreferredSize(kAxisY, maxHeight * factor);
    });
    tcaleExttScaleExt->Finished().Subscribe(this, [this] {
      // Sets the exact end height from the toggle state, whatever factor the last update carried.
      layoutElement->SetPreferredSize(kAxisY, IsOpen() ? maxHeight : 0);
      if (OnTweenerHasFinished) OnTweenerHasFinished();
    });
  }
}

void ProfileSelectFavoriteProfileLabelGroupComponent::SetData(
    ProfileSelectFavoriteProfileLabelGroupItem item, std::function<void()> finish) {
  Item = std::move(item);
  try {
    labelText->SetText(
        AcMasterDataText::GetText(TEXT_GROUP_INDEX::EXITEM, Item.ProfileLabelL->text_id));
    // Has to precede the list's SetData, which reads the flag when it sizes the tiles.
    profileSelectFavoriteProfileLabelList->SetOneLine(Item.ProfileLabelL->is_one_line == 1);
    const Ref<ProfileSelectFavoriteProfileLabelGroupComponent> self = this;
    profileSelectFavoriteProfileLabelList->SetData(
        Item.SelectedProfileLabelNoList, Item.View.Get(), Item.ProfileLabelL->id,
        [self, finish = std::move(finish)] {
          if (!self) return;
          Insets margins;
          if (self->cardInfoLayoutGroup) margins = self->cardInfoLayoutGroup->Padding();
          // Lines of 96 with a padding of 12 above and below give a maxHeight of 120.
          self->maxHeight = self->profileSelectFavoriteProfileLabelList->MeasuredHeight() +
                            margins.top + margins.bottom;
          // While a tween runs, snapping to the end would break the movement; its coming updates
          // use the new maxHeight anyway.
          if (!self->tcaleExttScaleExt || !self->tcaleExttScaleExt->IsTweening())
            self->SetSizeByToggleStatus();
          if (finish) finish();
          // A group with no labels to offer disappears, title included. This follows finish, which
          // puts off the rebuild to the next frame, so the rebuild already sees the group hidden.
          self->Object().SetActive(self->profileSelectFavoriteProfileLabelList->ItemCount() > 0);
        });
  } catch (const std::exception& error) {
    LogWarning("The label group {} could not be filled: {}", Item.ProfileLabelL->id, error.what());
    throw;
  }
}

// Jumps to the open or closed state without animation. Height and vertical scale must change
// together: the height frees the space in the layout, the scale flattens the content.
void ProfileSelectFavoriteProfileLabelGroupComponent::SetSizeByToggleStatus() {
  const bool open = IsOpen();
  layoutElement->SetPreferredSize(kAxisY, open ? maxHeight : 0);
  layoutElement->Object().SetLocalScale({1, open ? 1.0f : 0.0f, 1});
  StartArrowAnimationImmediate();
}

void ProfileSelectFavoriteProfileLabelGroupComponent::StartScaleAnimation() {
  if (!tcaleExttScaleExt) return SetSizeByToggleStatus();
  if (IsOpen()) {
    tcaleExttScaleExt->PlayForward();
  } else {
    tcaleExttScaleExt->PlayReverse();
  }
}

void ProfileSelectFavoriteProfileLabelGroupComponent::StartArrowAnimation() {
  if (!arrowAnimation) return;
  if (IsOpen()) {
    arrowAnimation->PlayForward();
  } else {
    arrowAnimation->PlayReverse();
  }
}

void ProfileSelectFavoriteProfileLabelGroupComponent::StartArrowAnimationImmediate() {
  if (!arrowAnimation) return;
  // Puts the arrow at the end that matches the state, 1 for open and 0 for closed, and then stops
  // it there.
  arrowAnimation->Sample(IsOpen() ? 1.0f : 0.0f, true);
  arrowAnimation->Stop();
}

void ProfileSelectFavoriteProfileLabelGroupComponent::Toggle() {
  // Flipped first, because both animations choose their direction from IsOpen.
  showFlag = IsOpen() ? 0 : 1;
  StartScaleAnimation();
  StartArrowAnimation();
}

void ProfileSelectFavoriteProfileLabelGroupComponent::Describe(
    Schema<ProfileSelectFavoriteProfileLabelGroupComponent>& schema) {
  schema.VARNEX_FIELD(labelText).Required();
  schema.VARNEX_FIELD(openToggleBtn).Required();
  schema.VARNEX_FIELD(profileSelectFavoriteProfileLabelList).Required();
  schema.VARNEX_FIELD(tcaleExttScaleExt);
  schema.VARNEX_FIELD(layoutElement).Required();
  schema.VARNEX_FIELD(cardInfoLayoutGroup);
  schema.VARNEX_FIELD(arrowAnimation);
  schema.VARNEX_FIELD(labelListLayout);
  schema.VARNEX_FIELD(showFlag);
}
VARNEX_COMPONENT(ProfileSelectFavoriteProfileLabelGroupComponent);

// --- the groups ---

void ProfileSelectFavoriteProfileLabelGroupList::OnCreate() {
  groupComponents.clear();
  // Inactive groups are included, since SetData may need to switch them on. The order found here
  // decides which category a group shows.
  for (auto* group :
       Object().GetComponentsInChildren<ProfileSelectFavoriteProfileLabelGroupComponent>(
           Inactive::Include)) {
    groupComponents.push_back(group);
    const Ref<ProfileSelectFavoriteProfileLabelGroupList> self = this;
    group->OnTweenerHasFinished = [self] {
      Observe::NextFrame().Subscribe(self.Get(), [self](Unit) {
        if (self) self->RebuildContent();
      });
    };
  }
}

void ProfileSelectFavoriteProfileLabelGroupList::SetData(
    const std::vector<int>& selectedProfileLabelNoList,
    ProfileSelectFavoriteProfileLabelView* view) {
  const auto& categories = AcMasterDataExItemProfileLabelL::GetRecordList();
  // Categories and groups are paired by position. Five categories with three groups log and drop
  // the last two; two categories with three groups hide the third.
  const int shown = std::min<int>(std::ssize(categories), std::ssize(groupComponents));
  if (std::ssize(categories) > shown) {
    for (int i = shown; i < std::ssize(categories); ++i) {
      LogWarning("No room for the label group {}: the picker has {} groups", categories[i]->id,
                 shown);
    }
  }
  m_measured = 0;
  const Ref<ProfileSelectFavoriteProfileLabelGroupList> self = this;
  for (int i = 0; i < shown; ++i) {
    // Brings back a group that an earlier fill hid for having no labels or no category.
    groupComponents[i]->Object().SetActive(true);
    groupComponents[i]->SetData({categories[i], view, selectedProfileLabelNoList}, [self, shown] {
      // Waits until the groups have reported. With three shown, the first two reports return here
      // and the third schedules the rebuild. The count is not reset afterwards, so a later
      // re-measure of one group passes as well and rebuilds the content again.
      if (!self || ++self->m_measured < shown) return;
      Observe::NextFrame().Subscribe(self.Get(), [self](Unit) {
        if (self) self->RebuildContent();
      });
    });
  }
  for (int i = shown; i < std::ssize(groupComponents); ++i) {
    groupComponents[i]->Object().SetActive(false);
  }
}

void ProfileSelectFavoriteProfileLabelGroupList::RebuildContent() {
  if (groupComponents.empty()) return;
  // One group is enough as a start: the walk upwards passes through this list's object, which
  // holds the others too.
  RebuildScrollContent(groupComponents.front()->Object());
}

void ProfileSelectFavoriteProfileLabelGroupList::Describe(
    Schema<ProfileSelectFavoriteProfileLabelGroupList>& schema) {}
VARNEX_COMPONENT(ProfileSelectFavoriteProfileLabelGroupList);

// --- the picker ---

Observable<bool> ProfileSelectFavoriteProfileLabelView::BeforeDisplay(MainContentView* preview) {
  const Ref<ProfileSelectFavoriteProfileLabelView> self = this;
  // The lists read texts, categories and owned labels while they are being filled, so everything
  // is awaited first. A stream error in loading ends as false, as does a view that is gone by
  // then.
  return Observe::WhenAllDone(
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::EXITEM),
             ObservableMasterData::Load<AcMasterDataExItemProfileLabelL,
                                        AcMasterDataExItemProfileLabelM,
                                        AcMasterDataExItemProfileLabel, AcMasterDataNgword>(),
             ObservableUserData::GetProfileLabel(true))
      .Select([self](Unit) {
        if (!self) return false;
        self->btnSubmit->SetInteractable(true);
        const Ref<ProfileSelectFavoriteProfileLabelView> view = self;
        self->currentFavoriteProfileLabelList->SetData(self->newFavoriteProfileLabelNoList,
                                                       [view](int index) {
                                                         if (view)
                                                           view->RemoveFavoriteProfileLabel(index);
                                                       });
        self->selectableFavoriteProfileLabelGroupList->SetData(self->newFavoriteProfileLabelNoList,
                                                               self.Get());
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

bool ProfileSelectFavoriteProfileLabelView::IsExistProfileLabelNo(int labelNo) const {
  return Holds(newFavoriteProfileLabelNoList, labelNo);
}

// Takes the first free slot: adding 9 to {7, 0, 0} gives {7, 9, 0}. A label already in the row, or
// a row without a zero, changes nothing. The row's length is its capacity, and the edits here keep
// it.
void ProfileSelectFavoriteProfileLabelView::AddFavoriteProfileLabel(int labelNo) {
  if (IsExistProfileLabelNo(labelNo)) return;
  const auto empty = std::ranges::find(newFavoriteProfileLabelNoList, 0);
  if (empty == newFavoriteProfileLabelNoList.end()) return;
  *empty = labelNo;
  currentFavoriteProfileLabelList->UpdateData(newFavoriteProfileLabelNoList);
  Mark(labelNo, true);
}

void ProfileSelectFavoriteProfileLabelView::RemoveFavoriteProfileLabelFromLabelNo(int labelNo) {
  const auto found = std::ranges::find(newFavoriteProfileLabelNoList, labelNo);
  if (found == newFavoriteProfileLabelNoList.end()) return;
  RemoveFavoriteProfileLabel(static_cast<int>(found - newFavoriteProfileLabelNoList.begin()));
}

void ProfileSelectFavoriteProfileLabelView::RemoveFavoriteProfileLabel(int index) {
  std::vector<int>& row = newFavoriteProfileLabelNoList;
  // Cells of the current row can be tapped when empty, and their index may lie past the end of the
  // row; both cases stop here.
  if (index < 0 || index >= std::ssize(row) || row[index] < 1) return;
  const int labelNo = row[index];
  // Closes the gap and adds a free slot at the end: removing index 1 from {7, 9, 4} leaves {7, 4,
  // 0}. The number was saved above because Mark still needs it.
  row.erase(row.begin() + index);
  row.push_back(0);
  currentFavoriteProfileLabelList->UpdateData(row);
  Mark(labelNo, false);
}

void ProfileSelectFavoriteProfileLabelView::SwapFavoriteProfileLabel(int xIndex, int yIndex) {
  std::vector<int>& row = newFavoriteProfileLabelNoList;
  if (xIndex < 0 || yIndex < 0 || xIndex >= std::ssize(row) || yIndex >= std::ssize(row)) return;
  std::swap(row[xIndex], row[yIndex]);
  const size_t length = row.size();
  // Pushes the zeros back to the end in case a label was swapped with a free slot. Swapping 0 and
  // 2 in {7, 9, 0} gives {0, 9, 7} and then {9, 7, 0}. The same labels remain picked, so no mark
  // changes.
  std::erase(row, 0);
  row.resize(length, 0);
  currentFavoriteProfileLabelList->UpdateData(row);
}

// Updates the mark in two places: the items the lists hold, and the cells on screen, which have
// their own copy of the item.
void ProfileSelectFavoriteProfileLabelView::Mark(int labelNo, bool isSelected) {
  for (const auto& group : selectableFavoriteProfileLabelGroupList->Groups()) {
    group->Labels().MarkSelected(labelNo, isSelected);
  }
  // The cells are searched for once, at the first change, and then reused; the loop below skips
  // those that have since been destroyed.
  if (!m_isCacheCollected) {
    m_isCacheCollected = true;
    for (auto* cell : selectableFavoriteProfileLabelGroupList->Object()
                          .GetComponentsInChildren<ProfileSelectFavoriteProfileLabelComponent>(
                              Inactive::Include)) {
      labelComponentsCache.push_back(cell);
    }
  }
  for (const auto& cell : labelComponentsCache) {
    // A label has one middle category and so falls in one group, which is why the first cell that
    // answers ends the search.
    if (cell && (isSelected ? cell->onSelected(labelNo) : cell->onUnselected(labelNo))) break;
  }
}

void ProfileSelectFavoriteProfileLabelView::OnStart() {
  MainContentView::OnStart();
  btnSubmit->Clicked().Subscribe(this, [this] {
    // The row goes back whole, free slots included. If no profile is being edited, the picker just
    // closes and the changes are dropped.
    if (ProfileView* editor = ProfileView::Editing()) {
      editor->SelectFavoriteProfileLabelNoList(newFavoriteProfileLabelNoList);
    }
    Back();
  });
}

void ProfileSelectFavoriteProfileLabelView::Describe(
    Schema<ProfileSelectFavoriteProfileLabelView>& schema) {
  // Brings in the base view's own fields, which this class does not list itself.
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(currentFavoriteProfileLabelList).Required();
  schema.VARNEX_FIELD(selectableFavoriteProfileLabelGroupList).Required();
}
VARNEX_COMPONENT(ProfileSelectFavoriteProfileLabelView);

}  // namespace varnex::Main::Account::Profile
