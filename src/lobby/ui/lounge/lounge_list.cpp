/*
 * Fills the rows of the lounge list and maintains the items behind them. LoungeList builds or
 * merges items from the server's infos; each LoungeComponent holds a copy of its item and shows
 * the one part that fits the type. A custom row counts down the time to return, and when that runs
 * out it changes its copy and writes the change back to the list. Taps go to LoungeMenuManager
 * with the data of the copy.
 */
#include "lobby/ui/lounge/lounge_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/text_extensions.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/lounge/lounge_menu_manager.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Sns::Lounge {
namespace {

using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;
using Windows::LoadedImage;
using Type = LoungeItem::Type;

constexpr const char* kPublicBanner = "Lounge/icon/ui_Main_LoungeRoot_MenuLounge_Public";

int ServerNow() { return DateTimeExt::ToUnixTime(ServerDateTime::Now()); }

// Ignores an unset reference and an object already in the wanted state, so optional parts can be
// passed without a test.
void SetShown(const Ref<SceneObject>& object, bool isShown) {
  if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
}

void SetShown(const Ref<UiText>& text, bool isShown) {
  if (text) SetShown(Ref<SceneObject>(&text->Object()), isShown);
}

}  // namespace

void LoungeComponent::Describe(Schema<LoungeComponent>& schema) {
  schema.VARNEX_FIELD(header);
  schema.VARNEX_FIELD(titleRoot).Required();
  schema.VARNEX_FIELD(titleRootImage);
  schema.VARNEX_FIELD(titleRootTextTitle).Required();
  schema.VARNEX_FIELD(titleRootTextInfo).Required();
  schema.VARNEX_FIELD(publicBodyRoot).Required();
  schema.VARNEX_FIELD(publicBodyRootBtn).Required();
  schema.VARNEX_FIELD(publicBodyBanner);
  schema.VARNEX_FIELD(customBodyRoot).Required();
  schema.VARNEX_FIELD(customBodyRootBtn).Required();
  schema.VARNEX_FIELD(customLoungeNameText).Required();
  schema.VARNEX_FIELD(customLoungeAttrText).Required();
  schema.VARNEX_FIELD(customLoungeHostName).Required();
  schema.VARNEX_FIELD(customLoungeMemberNum).Required();
  schema.VARNEX_FIELD(customLoungeRemainingTimeBase).Required();
  schema.VARNEX_FIELD(customLoungeRemainingTime).Required();
  schema.VARNEX_FIELD(customLoungeRemainingTimeLabel);
  schema.VARNEX_FIELD(customLoungeInvitedIcon).Required();
  schema.VARNEX_FIELD(customLoungeJoinedIcon).Required();
  schema.VARNEX_FIELD(customLoungeLockIcon).Required();
  schema.VARNEX_FIELD(customLoungeStageIcon);
  schema.VARNEX_FIELD(customEmptyBodyRoot).Required();
  schema.VARNEX_FIELD(customEmptyHLayoutGroup);
}

VARNEX_COMPONENT(LoungeComponent);

void LoungeComponent::OnStart() {
  UiListRow::OnStart();
  if (IsMeasuringCopy()) return;
  Own(ButtonExtensions::OnClickUnique(*publicBodyRootBtn, [this] { OnTapPublic(); }));
  Own(ButtonExtensions::OnClickUnique(*customBodyRootBtn, [this] { OnTapCustom(); }));
}

void LoungeComponent::SetData(const LoungeItem& item) {
  // A measuring copy is not refilled for a further item of the same type, so its measured height
  // follows the type and not each item's texts. m_hasItem is needed because a fresh targetItem
  // already has the type CustomEmpty, and a first item of that type would otherwise be skipped.
  if (IsMeasuringCopy() && m_hasItem && targetItem.type == item.type) return;
  targetItem = item;
  m_hasItem = true;
  ShowPart(item.type);
  switch (item.type) {
    case Type::PublicTitle:
    case Type::CustomTitle:
      if (!IsMeasuringCopy()) FillTitle();
      break;
    case Type::Public:
      if (publicBodyBanner) LoadedImage::Load(*publicBodyBanner, kPublicBanner);
      break;
    case Type::Custom:
      FillCustom();
      // A reused row may still show the countdown of its previous lounge. It is hidden first, and
      // UpdateRemainingTime brings it back only if this lounge has time left.
      HideRemainingTime();
      UpdateRemainingTime();
      break;
    case Type::CustomEmpty: break;
  }
}

void LoungeComponent::ShowPart(Type type) {
  SetShown(titleRoot, type == Type::PublicTitle || type == Type::CustomTitle);
  SetShown(publicBodyRoot, type == Type::Public);
  SetShown(customBodyRoot, type == Type::Custom);
  SetShown(customEmptyBodyRoot, type == Type::CustomEmpty);
}

// The entry of this row's type; the last one when none has it.
const LoungeHeader* LoungeComponent::HeaderOf(Type type) const {
  if (header.empty()) return nullptr;
  const auto found = std::ranges::find(header, static_cast<int>(type), &LoungeHeader::type);
  return found == header.end() ? &header.back() : &*found;
}

void LoungeComponent::FillTitle() {
  const LoungeHeader* entry = HeaderOf(targetItem.type);
  if (!entry) return;
  titleRootTextTitle->SetText(entry->Title());
  titleRootTextInfo->SetText(entry->Info());
  if (titleRootImage && entry->icon) titleRootImage->SetSprite(entry->icon);
}

void LoungeComponent::FillCustom() {
  // The word filter touches only the display: targetItem keeps the name as received, and
  // OnTapCustom passes that one on.
  customLoungeNameText->SetText(String_Extensions::ApplyNgword(targetItem.roomName));
  customLoungeHostName->SetText(String_Extensions::ApplyNgword(targetItem.hostUserName));
  WriteMemberCount();
  SetShown(customLoungeInvitedIcon, targetItem.invitedFlg);
  SetShown(customLoungeJoinedIcon, targetItem.joinedFlg);
  SetShown(customLoungeLockIcon, targetItem.passwordFlg);
  const auto attr = AcMasterDataLoungeAttr::GetById(targetItem.attrId);
  customLoungeAttrText->SetText(
      attr ? AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, attr->label_text_id) : "");
  // This return ends the method when there is no icon, so steps for other fields belong above it.
  // An unknown stage hides the icon, which keeps a reused row from showing the previous lounge's
  // picture.
  if (!customLoungeStageIcon) return;
  const auto stage = AcMasterDataLoungeStage::GetById(targetItem.bgId);
  SetShown(Ref<SceneObject>(&customLoungeStageIcon->Object()), stage != nullptr);
  if (stage) LoadedImage::Load(*customLoungeStageIcon, stage->icon_file);
}

void LoungeComponent::WriteMemberCount() {
  customLoungeMemberNum->SetText(fmt::format("{}/{}", targetItem.joinCount, targetItem.joinMax));
}

void LoungeComponent::OnUpdate() {
  const int now = ServerNow();
  // Limits the work to one pass per intervalTime seconds: with 1, the frames within second 101 run
  // it once. prevTime starts at 0, so the first frame passes.
  if (now - prevTime < intervalTime) return;
  UpdateRemainingTime();
  prevTime = now;
}

bool LoungeComponent::IsCountdownShown() const {
  return customLoungeRemainingTime && customLoungeRemainingTime->Object().IsActiveSelf();
}

void LoungeComponent::UpdateRemainingTime() {
  // Only a joined custom lounge with a return limit counts down. Expiry clears joinedFlg and the
  // limit further down, so this test also stops the later ticks.
  if (!m_hasItem || targetItem.type != Type::Custom || targetItem.roomId <= 0 ||
      !targetItem.joinedFlg || targetItem.returnJoinLimitDate <= 0) {
    return;
  }
  const int remaining = targetItem.returnJoinLimitDate - ServerNow();
  // Zero still counts as open: with a limit of 1000 the row shows 00:00 at 1000 and expires at
  // 1001.
  if (remaining >= 0) {
    // The visibility test matters on a reused row, where showRemainingTime may hold the same
    // number from the previous lounge while the countdown is hidden.
    if (remaining != showRemainingTime || !IsCountdownShown()) ShowRemainingTime(remaining);
    return;
  }
  // Only a countdown that was on show expires here. An item already past its limit when it was set
  // keeps the server's member count, and a running one lowers it once, for example from 5/20 to
  // 4/20.
  if (!IsCountdownShown()) return;
  customLoungeRemainingTime->SetText("");
  HideRemainingTime();
  targetItem.joinedFlg = false;
  targetItem.returnJoinLimitDate = 0;
  targetItem.joinCount -= 1;
  WriteMemberCount();
  WriteBack();
}

void LoungeComponent::ShowRemainingTime(int remaining) {
  SetShown(customLoungeRemainingTimeBase, true);
  SetShown(customLoungeRemainingTime, true);
  SetShown(customLoungeRemainingTimeLabel, true);
  SetShown(customLoungeJoinedIcon, true);
  // Minutes are not folded into hours: 125 seconds give 02:05 and 3725 give 62:05.
  customLoungeRemainingTime->SetText(fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));
  showRemainingTime = remaining;
}

void LoungeComponent::HideRemainingTime() {
  // With no countdown up, this leaves before the joined icon, so one that FillCustom has just
  // shown stays.
  if (!IsCountdownShown()) return;
  SetShown(customLoungeRemainingTimeBase, false);
  SetShown(customLoungeRemainingTime, false);
  SetShown(customLoungeRemainingTimeLabel, false);
  SetShown(customLoungeJoinedIcon, false);
}

void LoungeComponent::WriteBack() {
  if (!m_list || Index() < 0 || Index() >= m_list->DataSource().Count()) return;
  LoungeItem& stored = m_list->DataSource().At(Index());
  // The index alone does not prove the item: after a rebuild another lounge may stand there, and
  // these three fields would overwrite its state.
  if (stored.roomId != targetItem.roomId) return;
  stored.joinedFlg = targetItem.joinedFlg;
  stored.returnJoinLimitDate = targetItem.returnJoinLimitDate;
  stored.joinCount = targetItem.joinCount;
}

void LoungeComponent::OnTapPublic() { LoungeMenuManager::Instance()->JoinPublicLounge(); }

// A window to come back in lets the player in without the password.
void LoungeComponent::OnTapCustom() {
  const LoungeItem& item = targetItem;
  // Stricter than the countdown: with a limit of 1000 the password is waived up to 999, but at
  // 1000, while 00:00 is on show, a locked lounge asks for it.
  const bool mayReturn =
      item.returnJoinLimitDate >= 1 && item.returnJoinLimitDate - ServerNow() >= 1;
  LoungeMenuManager::Instance()->JoinCustomLounge(
      item.serverId, item.roomId, item.passwordFlg && !mayReturn, item.roomName, item.hostUserId);
}

VARNEX_COMPONENT(LoungeList);

std::vector<LoungeItem> LoungeList::CustomRowsOf(
    const std::vector<Ptr<common::ChatRoomInfo>>& infos) {
  std::vector<LoungeItem> rows;
  for (const Ptr<common::ChatRoomInfo>& info : infos) {
    if (info) rows.emplace_back(*info, Type::Custom);
  }
  // The shuffle must come before the sort. The stable sort then moves joined rows to the front and
  // invited ones next, and keeps the random order among equals; among the joined rows, those also
  // invited lead.
  Random::Shuffle(rows);
  std::ranges::stable_sort(rows, [](const LoungeItem& a, const LoungeItem& b) {
    if (a.joinedFlg != b.joinedFlg) return a.joinedFlg;
    return a.invitedFlg && !b.invitedFlg;
  });
  std::erase_if(rows, [](const LoungeItem& row) {
    return row.roomType == common::ChatType::CHAT_TYPE_PUBLIC;
  });
  return rows;
}

void LoungeList::SetData(const std::vector<Ptr<common::ChatRoomInfo>>& infos, bool isDebugMode) {
  ItemList<LoungeItem>& items = DataSource();
  items.BeginUpdate();
  items.Clear();
  const std::vector<LoungeItem> custom = CustomRowsOf(infos);
  items.Add(LoungeItem(Type::PublicTitle));
  items.Add(LoungeItem(Type::Public));
  items.Add(LoungeItem(Type::CustomTitle));
  items.AddRange(custom);
  // Tests the filtered rows, so a page with nothing but public lounges still gets the note. In
  // debug mode the note is added below listed lounges too.
  if (custom.empty() || isDebugMode) items.Add(LoungeItem(Type::CustomEmpty));
  items.EndUpdate();
  SetScrollValue(0);
}

void LoungeList::AddData(const std::vector<Ptr<common::ChatRoomInfo>>& infos, bool) {
  ItemList<LoungeItem>& items = DataSource();
  items.BeginUpdate();
  // A page that is empty or holds only null entries leaves the note in place. Otherwise the note
  // goes first, since new rows are added at the end and would stand below it.
  if (std::ranges::any_of(infos, [](const auto& info) { return info != nullptr; })) {
    items.RemoveAll([](const LoungeItem& row) { return row.type == Type::CustomEmpty; });
  }
  for (LoungeItem& row : CustomRowsOf(infos)) {
    const int index = items.FindIndex([&](const LoungeItem& listed) {
      return listed.type == Type::Custom && listed.roomId == row.roomId;
    });
    if (index < 0) {
      items.Add(std::move(row));
      continue;
    }
    // Taken over before the old item is removed, because a new row starts at height 0. Removing
    // and inserting at the same index then keeps the lounge's place.
    row.SetHeight(items.At(index).Height());
    items.RemoveAt(index);
    items.Insert(index, std::move(row));
  }
  items.EndUpdate();
}

void LoungeList::UpdatePasswordFlag(int64_t roomId, bool isPassword) {
  ItemList<LoungeItem>& items = DataSource();
  const int index = items.FindIndex(
      [&](const LoungeItem& row) { return row.type == Type::Custom && row.roomId == roomId; });
  // An unlisted lounge or an unchanged flag causes no refresh of the rows.
  if (index < 0 || items.At(index).passwordFlg == isPassword) return;
  items.At(index).passwordFlg = isPassword;
  UpdateItems();
}

void LoungeList::SetData(LoungeComponent& row, const LoungeItem& item) {
  // Set before the base call, so the row knows its list by the time it is filled; without it
  // WriteBack gives up.
  row.m_list = *this;
  CustomListView::SetData(row, item);
}

// A row keeps the height it was measured at, also when a later page brings its lounge again.
float LoungeList::HeightOf(LoungeItem& item, int index) {
  // A height of 0 or less means not measured yet, as in a new item. A rebuild by SetData therefore
  // measures again, while a merge by AddData keeps the old height.
  if (item.Height() <= 0) item.SetHeight(MeasureRow(index));
  return item.Height();
}

void LoungeList::ScrollUpdate() {
  // Calling an empty std::function throws, so the test lets the list scroll with no listener set.
  if (onScrollUpdate) onScrollUpdate();
}

}  // namespace varnex::Main::Sns::Lounge
