/*
 * Loads the player's missions, lists them by group and handles claiming a reward or exchanging a
 * random mission. The panel fetches the tables, texts and missions together, then turns the
 * mission cache into rows, and a row component draws one item. Buttons on a row call back into the
 * panel with the row's index. The server's answer changes the cache, not the rows, and the list is
 * then rebuilt from the cache, so the cache must be updated before MakeGroupList runs. The
 * surrounding view runs the fetch before it is displayed and the tour with its count report once
 * it is in place.
 */
#include "outgame/hub/mission_panel.h"

#include "app/achievement_manager.h"
#include "app/fox_utility.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/tutorial_director.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_data_hooks.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/mission/mission_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/startup/invite_links.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/reward_box_view.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/account.h"
#include "protocol/message/mission.h"
#include "protocol/structure/tutorial.h"

namespace varnex::Main::Sns::Mission {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using Network::WebSocket::ServerDateTime;
using MissionType = structure::Mission::Type;

namespace {

// The groups, in the order in which the list shows them.
constexpr int kGroupOrder[] = {MASTER_MISSION_ID::TYPE_EVENT, MASTER_MISSION_ID::TYPE_TUTORIAL,
                               MASTER_MISSION_ID::TYPE_WEEKLY, MASTER_MISSION_ID::TYPE_DAILY};
// A mission of this record id marks the end of the first steps.
constexpr int kTutorialMissionId = 999;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

// The group of a mission, from its record; none for a mission that the tables lack.
std::optional<int> GroupOf(const structure::Mission& mission) {
  // The type decides which table the id belongs to, so the same number can mean different
  // missions. Random missions share one fixed group, and their lookup only proves that the record
  // exists.
  switch (mission.missionType) {
    case MissionType::PERSONAL:
    case MissionType::GUILD:
      if (const auto record = AcMasterDataMission::GetRecordById(mission.missionId)) {
        return record->type;
      }
      break;
    case MissionType::ALL:
      if (const auto record = AcMasterDataMissionForAll::GetRecordById(mission.missionId)) {
        return record->type;
      }
      break;
    case MissionType::RANDOM:
      if (AcMasterDataRandomMission::GetRecordById(mission.missionId)) {
        return AcMasterDataRandomMissionRecord::Type();
      }
      break;
  }
  return std::nullopt;
}

// Finds the reward through the same tables as GroupOf, and gives 0 when the record is missing. It
// is not a pure lookup: for the mission that ends the first steps it also records the TUTORIAL
// flag, so call it when a reward is really taken and not merely to draw a row.
int RewardIdOf(const structure::Mission& mission) {
  switch (mission.missionType) {
    case MissionType::PERSONAL:
    case MissionType::GUILD:
      if (const auto record = AcMasterDataMission::GetRecordById(mission.missionId)) {
        if (record->id == kTutorialMissionId) {
          FoxUtility::foxRecord(FoxUtility::FoxFlg::TUTORIAL);
        }
        return record->reward00;
      }
      break;
    case MissionType::ALL:
      if (const auto record = AcMasterDataMissionForAll::GetRecordById(mission.missionId)) {
        return record->reward00;
      }
      break;
    case MissionType::RANDOM:
      if (const auto record = AcMasterDataRandomMission::GetRecordById(mission.missionId)) {
        return record->reward00;
      }
      break;
  }
  return 0;
}

}  // namespace

// ---- the group header

std::string MissionHeader::title() const { return titleId.empty() ? "" : MainText(titleId); }
std::string MissionHeader::memo() const { return memoId.empty() ? "" : MainText(memoId); }

void MissionHeader::Describe(Schema<MissionHeader>& schema) {
  schema.VARNEX_FIELD(type);
  schema.VARNEX_FIELD(titleId);
  schema.VARNEX_FIELD(memoId);
  schema.VARNEX_FIELD(txtIconPath);
  schema.VARNEX_FIELD(color);
}

// ---- the cell

void MissionComponent::OnStart() {
  UiListRow::OnStart();
  btnTake->Clicked().Subscribe(this, [this] { missionPanel->OnTakeReward(Index()); });
  btnBannerWeb->Clicked().Subscribe(this, [this] {
    // The address is the one SetupBanner stored last, and is empty for a row without a link.
    if (!m_URL.empty()) Windows::WebPageWindow().OpenBannerView(m_URL);
  });
  btnChange->Clicked().Subscribe(this, [this] {
    missionPanel->OnChangeMission(Index());
    // OnChangeMission only asks for confirmation, and an exchange is counted when the server
    // answers. This check therefore still sees the old count; ChangeMission refreshes the visible
    // rows later.
    btnChange->Object().SetActive(missionPanel->canChangeMissionUpdate());
  });
  btnToGuildTop->Clicked().Subscribe(this, [this] { ToGuildTop(); });
  btnSocialConnector->Clicked().Subscribe(this, [this] { StartInviteComebackCampaign(); });
}

void MissionComponent::ShowHeader(int type) {
  for (const MissionHeader& entry : header) {
    if (entry.type != type) continue;
    // Only the group's first row shows the header, so the others skip its image and texts. The
    // title colour below is set on every row of the group.
    if (Item.isTop) {
      // A copy used for measuring needs the texts, which can affect its height, but not the
      // picture.
      if (!IsMeasuringCopy()) Windows::LoadedImage::Load(*imgHeader, entry.txtIconPath);
      txtHeaderTitle->SetText(entry.title());
      txtHeaderMemo->SetText(entry.memo());
    }
    imgTitleColor->SetColor(entry.color);
  }
}

void MissionComponent::ShowProgress(int goal, bool isShowCount) {
  const int total = Item.mission->total;
  // A goal of 0 would divide by zero, so it gives an empty bar. A total of 3 with a goal of 4
  // fills 0.75 of the bar and reads "3/4".
  imgMissionProgress->SetFillAmount(goal > 0 ? static_cast<float>(total) / static_cast<float>(goal)
                                             : 0.f);
  txtMissionProgress->SetText(fmt::format("{}/{}", total, goal));
  // Only noted here; SetData combines it with the completed state when it decides whether the
  // progress row shows.
  m_isProgressShown = isShowCount;
}

void MissionComponent::ShowReward(int rewardId) {
  const auto reward = AcMasterDataReward::GetRecordById(rewardId);
  txtRewardName->SetText(reward ? reward->Value() : "");
  // The whole amount row goes when there is no text, which covers both a missing reward and one
  // with an empty value.
  txtRewardName->Object().Parent()->SetActive(!txtRewardName->Text().empty());
  if (!IsMeasuringCopy()) SetRewardImage(AcMasterDataUtility::RewardIconDetail(reward));
  imgReward->OwnRect().SetSize(
      AcMasterDataUtility::RewardIconDetailSize(reward ? reward->type : 0));
  // Switched off first, so that a row which showed a card before does not keep its rarity mark for
  // another kind of reward.
  imgRewardRarity->SetEnabled(false);
  if (!reward || reward->type != MASTER_REWARD_ID::TYPE_CARD) return;
  if (const auto card = AcMasterDataCard::GetRecordById(reward->card_id)) {
    Windows::LoadedImage::Load(*imgRewardRarity, card->ImageRaritySmall());
  }
}

// Redraws the whole row for an item. The settings before the switch are defaults that undo what an
// earlier item left behind; the branches then change them for their mission type, and the lines
// after the switch have the last word.
void MissionComponent::SetData(const MissionItem& item) {
  Item = item;
  const structure::Mission& mission = *item.mission;
  imgHeader->Object().Parent()->SetActive(item.isTop);
  btnChange->Object().SetActive(false);
  btnSocialConnector->Object().SetActive(false);
  // Must come before the switch: SetRandomMissionChange reads whether this button is active to
  // decide if the exchange button may show.
  btnTake->Object().SetActive(mission.isCompleted);
  SetMissionTimePosition(0);
  m_isProgressShown = true;

  switch (mission.missionType) {
    case MissionType::PERSONAL:
    case MissionType::GUILD: {
      const auto record = AcMasterDataMission::GetRecordById(mission.missionId);
      // Without a record the row keeps its earlier texts. MakeGroupList does not list such
      // missions, since GroupOf finds no group for them in the same table.
      if (!record) break;
      ShowHeader(record->type);
      const MissionTerm term = record->Term(mission.accept_date);
      // Compares calendar years only, so a term from December to the next January counts as 1. A
      // term that spans HIDE_LIMITE_DATE_YEAR or more is treated as having no end worth showing.
      const bool hasEnd =
          term.end.Year() - term.start.Year() < AcMasterDataMission::HIDE_LIMITE_DATE_YEAR;
      txtMissionTime->Object().SetActive(record->type == MASTER_MISSION_ID::TYPE_EVENT && hasEnd);
      txtMissionTime->SetText(DateTimeExt::Format04(term.end));
      txtMissionTitle->SetText(record->GetTitleTextAsGuildShortName(mission.addSubject));
      txtMissionInfo->SetText(record->GetInfoText());
      ShowReward(record->reward00);
      ShowProgress(record->param0, record->IsShowCount());
      imgRandom->SetActive(false);
      if (record->mission_type == MASTER_MISSION_ID::TYPE_SNS_INVITE && !mission.isCompleted) {
        btnSocialConnector->Object().SetActive(true);
        // Moves the time text 100 units to the left while the invite button is shown. The reset to
        // 0 above brings it back for the next item.
        SetMissionTimePosition(-100);
      }
      SetupBanner(record->PathWebBanner(), record->URL(), IsMeasuringCopy());
      break;
    }
    case MissionType::ALL: {
      const auto record = AcMasterDataMissionForAll::GetRecordById(mission.missionId);
      if (!record) break;
      ShowHeader(record->type);
      txtMissionTime->Object().SetActive(record->type == MASTER_MISSION_ID::TYPE_EVENT);
      txtMissionTime->SetText(
          DateTimeExt::Format04(ServerDateTime::FromUnixTimeTicks(record->end_day)));
      txtMissionTitle->SetText(record->TextTitle());
      txtMissionInfo->SetText(record->GetInfoText());
      ShowReward(record->reward00);
      ShowProgress(record->param0, record->IsShowCount());
      imgRandom->SetActive(false);
      SetupBanner(record->PathWebBanner(), record->URL(), IsMeasuringCopy());
      break;
    }
    case MissionType::RANDOM: {
      const auto record = AcMasterDataRandomMission::GetRecordById(mission.missionId);
      if (!record) break;
      ShowHeader(AcMasterDataRandomMissionRecord::Type());
      txtMissionTime->Object().SetActive(false);
      txtMissionTitle->SetText(record->TextTitle());
      txtMissionInfo->SetText(record->GetInfoText());
      ShowReward(record->reward00);
      ShowProgress(record->param0, record->IsShowCount());
      // Random missions have no banner, but the call is still needed to hide one left by an
      // earlier item and to empty m_URL.
      SetupBanner("", "", IsMeasuringCopy());
      imgRandom->SetActive(true);
      // imgRandom has to be active before SetRandomMissionChange, which returns at once for a row
      // where it is not. That call may then disable or hide the button shown here.
      btnChange->Object().SetActive(true);
      SetRandomMissionChange();
      break;
    }
  }
  // A setting of 0 turns the exchange off altogether. It stands after the switch because the
  // RANDOM branch has just shown both objects.
  if (ToInt(TunableOf({"MISSION_PARAM", 5})) == 0) {
    btnChange->Object().SetActive(false);
    imgRandom->SetActive(false);
  }
  imgNew->SetActive(mission.isNew);
  imgRewardGet->SetActive(mission.isCompleted);
  // A completed mission shows the reward mark above in place of its progress, whatever the record
  // says about the count.
  imgMissionProgress->Object().Parent()->SetActive(!mission.isCompleted && m_isProgressShown);
  btnToGuildTop->Object().SetActive(mission.missionType == MissionType::GUILD &&
                                    mission.targetId != 0);
}

void MissionComponent::SetRandomMissionChange() {
  if (!imgRandom->IsActiveSelf()) return;
  const bool isTakeShown = btnTake->Object().IsActiveSelf();
  // The two reasons look different: at the day's limit the button stays visible but disabled,
  // while a mission whose reward can be claimed hides it.
  if (!missionPanel->canChangeMissionUpdate() || isTakeShown) {
    btnChange->SetInteractable(false);
    if (isTakeShown) btnChange->Object().SetActive(false);
  } else {
    btnChange->SetInteractable(true);
  }
}

bool MissionComponent::SetupBanner(const std::string& _banner, const std::string& _url,
                                   bool isCalculateSize) {
  // Stored before the early return, so a row without a banner also drops the address of the item
  // it showed before.
  m_URL = _url;
  if (_banner.empty()) {
    imgBannerWeb->Object().SetActive(false);
    return false;
  }
  imgBannerWeb->Object().SetActive(true);
  // A banner without an address is still shown as a picture, but cannot be pressed.
  btnBannerWeb->SetInteractable(!_url.empty());
  // When only the size is wanted, the banner is already active and takes its space, so the
  // download is skipped. The result says that there is a banner, not that its picture has arrived.
  if (isCalculateSize || !WebTextureCache::IsValid()) return true;
  WebTextureCache::Instance()->LoadTextureAsObservable(_banner).CatchIgnore().Subscribe(
      this, [this](const Ptr<Texture>& banner) {
        // An answer without a texture hides the banner again; a failed download is dropped by
        // CatchIgnore and never reaches this point.
        if (!banner) return imgBannerWeb->Object().SetActive(false);
        imgBannerWeb->SetSprite(banner);
        imgBannerWeb->SetEnabled(true);
      });
  return true;
}

void MissionComponent::SetRewardImage(const std::string& imgRewardPath) {
  // Rebuilding the list draws rows again, often with the same reward, so an unchanged picture is
  // not loaded twice. An image that is disabled is loaded even when the path matches.
  if (imgRewardPath == m_LastImgRewardPath && imgReward->IsEnabled()) return;
  m_LastImgRewardPath = imgRewardPath;
  Windows::LoadedImage::Load(*imgReward, imgRewardPath);
}

void MissionComponent::SetMissionTimePosition(float x) {
  UiRect& rect = txtMissionTime->OwnRect();
  rect.SetAnchoredX(x);
}

void MissionComponent::ToGuildTop() {
  Common::OpenScreen(Common::GuildTop{.guildId = Item.mission->targetId});
}

void MissionComponent::StartInviteComebackCampaign() {
  // The code is requested once and then cached, so later presses share at once. If the request
  // fails, nothing is cached or shared, and the next press asks again.
  if (InviteComebackCampaign::IsCachedCharacterCode()) {
    return StartSocialConnectorFromInviteComebackCampaign();
  }
  ObservableSocket::Request(message::ReqIssueInviteCharacterCode{})
      .CatchIgnore()
      .Subscribe(this, [this](const Ptr<message::ResIssueInviteCharacterCode>& answer) {
        InviteComebackCampaign::CachedCharacterCode() = answer->characterCode;
        StartSocialConnectorFromInviteComebackCampaign();
      });
}

// Both callers reach this with a character code in the cache; call it directly only when that
// holds.
void MissionComponent::StartSocialConnectorFromInviteComebackCampaign() {
  Device::Share(Format(MainText("TX_MAIN_INVITE_COMEBACK_CAMPAIGN_SOCIAL_MESSAGE"),
                       InviteComebackCampaign::BuildSchemeData()));
}

void MissionComponent::Describe(Schema<MissionComponent>& schema) {
  // Not required, unlike the rest: ShowHeader searches it by group type, and changes nothing when
  // no entry matches.
  schema.VARNEX_FIELD(header);
  schema.VARNEX_FIELD(imgTitleColor).Required();
  schema.VARNEX_FIELD(imgHeader).Required();
  schema.VARNEX_FIELD(txtHeaderTitle).Required();
  schema.VARNEX_FIELD(txtHeaderMemo).Required();
  schema.VARNEX_FIELD(txtMissionTitle).Required();
  schema.VARNEX_FIELD(txtMissionTime).Required();
  schema.VARNEX_FIELD(txtMissionInfo).Required();
  schema.VARNEX_FIELD(imgMissionProgress).Required();
  schema.VARNEX_FIELD(txtMissionProgress).Required();
  schema.VARNEX_FIELD(imgReward).Required();
  schema.VARNEX_FIELD(imgRewardRarity).Required();
  schema.VARNEX_FIELD(txtRewardName).Required();
  schema.VARNEX_FIELD(imgRewardGet).Required();
  schema.VARNEX_FIELD(imgNew).Required();
  schema.VARNEX_FIELD(btnTake).Required();
  schema.VARNEX_FIELD(btnBannerWeb).Required();
  schema.VARNEX_FIELD(btnChange).Required();
  schema.VARNEX_FIELD(btnToGuildTop).Required();
  schema.VARNEX_FIELD(btnSocialConnector).Required();
  schema.VARNEX_FIELD(imgBannerWeb).Required();
  schema.VARNEX_FIELD(imgRandom).Required();
  // The button handlers and SetRandomMissionChange use the panel without a null check, so they
  // depend on this being set.
  schema.VARNEX_FIELD(missionPanel).Required();
}
VARNEX_COMPONENT(MissionComponent);

// ---- the panel

void MissionPanel::OnCreate() {
  CustomListView::OnCreate();
  // Brings in the time and count of exchanges from the user data, which canChangeMissionUpdate
  // compares with the day's limit.
  Global<CacheData::UserDataHooks>().missionChanged.Subscribe(
      this, [this](int lastUpdateTime, int updateCount) {
        setLastChangeMission(lastUpdateTime, updateCount);
      });
}

void MissionPanel::OnStart() {
  CustomListView::OnStart();
  m_NoData->SetActive(false);
}

void MissionPanel::SetVisible(bool reload) {
  BuildAsObservable(reload)
      .SelectMany([self = Ref(this), reload](Unit) {
        // The panel can be gone by the time the fetch ends; the chain then finishes without the
        // tour or the report.
        return self ? self->AfterBuildAsObservable(reload) : Observe::Return();
      })
      .CatchIgnore()
      .Subscribe(this);
}

Observable<> MissionPanel::BuildAsObservable(bool reload) {
  // ClearItems sets lastUpdate back to Min, so the next call fetches even when reload is false.
  if (!reload && lastUpdate != DateTime::Min()) return Observe::Return();
  // Empties only the mission cache. The rows hold their own pointers and stay on screen until
  // MakeGroupList replaces them, which is why a failed fetch leaves the old list visible.
  ObservableUserData::Mission().Clear();
  return LoadPanelDataAsObservable();
}

Observable<> MissionPanel::AfterBuildAsObservable(bool reload) {
  return Tutorial()
      .play(structure::TutorialId::TUTORIAL_ID_HOME_MISSION, true, true)
      .LastOrDefault()
      .Do([self = Ref(this), reload](Unit) {
        if (!self) return;
        if (!reload) return ReportMissionsRead();
        // AchievedCount reads the rows, so the list must have been built before this half runs.
        ReportMissions(0, self->AchievedCount());
      });
}

void MissionPanel::ClearItems() {
  Clear();
  lastUpdate = DateTime::Min();
  lastMissionChangeUpdate = DateTime::Min();
  missionChangeUpdateCount = 0;
}

void MissionPanel::setLastChangeMission(int lastUpdateTime, int updateCount) {
  lastMissionChangeUpdate = ServerDateTime::FromUnixTime(lastUpdateTime);
  missionChangeUpdateCount = updateCount;
}

bool MissionPanel::canChangeMissionUpdate() const {
  const DateTime today = ServerDateTime::Today();
  // A last exchange before today makes the stored count out of date, so it is ignored. With a
  // limit of 3, a count of 3 from yesterday still allows an exchange; from today, 2 allows one and
  // 3 does not.
  if (lastMissionChangeUpdate < today) return true;
  return missionChangeUpdateCount < ToInt(TunableOf({"MISSION_PARAM", 4}));
}

void MissionPanel::addLastChangeMission() {
  // The first exchange of a day starts again at 1, and later ones add 1: a count of 3 from
  // yesterday becomes 1, then 2. This has to read the old time before the next line replaces it.
  missionChangeUpdateCount =
      lastMissionChangeUpdate < ServerDateTime::Today() ? 1 : missionChangeUpdateCount + 1;
  lastMissionChangeUpdate = ServerDateTime::Now();
}

Observable<> MissionPanel::LoadPanelDataAsObservable() {
  using enum TEXT_GROUP_INDEX;
  std::vector loads{
      ObservableMasterData::Load<AcMasterDataReward, AcMasterDataCard, AcMasterDataHero,
                                 AcMasterDataExItemIcon, AcMasterDataMission,
                                 AcMasterDataMissionForAll, AcMasterDataRandomMission,
                                 AcMasterDataChip, AcMasterDataTicket>(),
      ObservableUserData::GetMission(true, true)};
  for (const TEXT_GROUP_INDEX group : {COMMON, HERO, CARD, GACHATEXT, MISSION, MAIN}) {
    loads.push_back(ObservableMasterData::LoadText(group));
  }
  LcAssetBundleLoaderEx& loader = LcAssetBundleLoaderEx::Instance();
  loader.SetDirty(false);
  return loader.GetChangedAssetsTotalSize()
      .SelectMany([loads](auto) { return Observe::WhenAllDone(loads); })
      .Do([self = Ref(this)](Unit) {
        if (self) self->MakeGroupList();
      });
}

void MissionPanel::MakeGroupList() {
  std::vector<Ptr<structure::Mission>> missions = ObservableUserData::Mission().List();
  // Highest state first, and equal states keep their cache order: states 1, 2, 1 become 2, 1, 1.
  // The grouping below keeps this order inside each group.
  std::ranges::stable_sort(missions, std::greater{}, [](const Ptr<structure::Mission>& mission) {
    return static_cast<int>(mission->state);
  });
  // AddItems only appends, so without this a rebuild would list the missions twice.
  Clear();
  m_NoData->SetActive(missions.empty());
  std::map<int, std::vector<Ptr<structure::Mission>>> buckets;
  for (const Ptr<structure::Mission>& mission : missions) {
    const std::optional<int> group = GroupOf(*mission);
    // Leaves out missions with no record and those of a type that kGroupOrder does not name.
    if (group && std::ranges::find(kGroupOrder, *group) != std::end(kGroupOrder))
      buckets[*group].push_back(mission);
  }
  // Walks the fixed order, not the map's key order. A group without missions gets an empty bucket
  // here, which adds no rows and so no header.
  for (const int group : kGroupOrder) AddItems(buckets[group], group);
  lastUpdate = ServerDateTime::Now();
}

void MissionPanel::AddItems(const std::vector<Ptr<structure::Mission>>& missions, int missionId) {
  for (size_t i = 0; i < missions.size(); ++i) {
    // Of three missions the first is the top and the third the last; a single mission is both, and
    // so carries the header as well as the end of its group.
    DataSource().Add({.isTop = i == 0,
                      .mission = missions[i],
                      .isLast = i + 1 == missions.size(),
                      .missionId = missionId});
  }
}

int MissionPanel::AchievedCount() const {
  // The cast is there because DataSource is not const; the rows are only read. Missions left out
  // of the list are not counted.
  const auto& rows = const_cast<MissionPanel*>(this)->DataSource();
  return static_cast<int>(
      std::ranges::count_if(rows, [](const MissionItem& row) { return row.mission->isCompleted; }));
}

void MissionPanel::ScrollToRowBefore(int index) {
  // Keeps the player near the row just handled after a rebuild: index 5 scrolls to row 4. Index 0
  // has no row before it, and a list that has shrunk to 4 rows has no row 4, so neither scrolls.
  if (index - 1 >= 0 && index - 1 < ItemCount()) ScrollTo(index - 1);
}

void MissionPanel::OnTakeReward(int index) {
  if (index < 0 || index >= ItemCount()) return;
  // Keeps the mission itself, because the list may be rebuilt before the answer comes and the
  // index may then point to another row.
  const Ptr<structure::Mission> mission = DataSource().At(index).mission;
  ObservableSocket::Request(message::ReqTakeMissionReward{.mission = mission})
      .CatchIgnore()
      .Subscribe(this, [this, mission, index](const Ptr<message::ResTakeMissionReward>& answer) {
        // An answer without a mission shows what it carries but leaves the claimed one in the
        // cache, so the rebuild lists it again.
        if (!answer->mission.empty()) {
          RewardBox::RewardBoxView::GetReward(answer->rewardOverwrite, {RewardIdOf(*mission)});
          ObservableUserData::Mission().Remove(mission->missionSeq);
        } else {
          RewardBox::RewardBoxView::GetReward(answer->rewardOverwrite, {});
        }
        // New missions enter the cache before the rebuild, so that they appear in the same refresh
        // as the claim.
        if (!answer->newMission.empty()) ObservableUserData::Mission().AddAll(answer->newMission);
        MakeGroupList();
        ScrollToRowBefore(index);
        AcAchievementManager::UnlockAchievement(AcAchievementManager::AchievementType::Mission,
                                                mission->missionId);
        // Comes after MakeGroupList because AchievedCount counts the new rows.
        ReportMissions(0, AchievedCount());
      });
}

void MissionPanel::OnChangeMission(int index) {
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      MainText("TX_HOME_COMMON_CONFIRM"), MainText("TX_MAIN_SNSVIEW_ROOT_LIMIT_MISSION"),
      [self = Ref(this), index] {
        if (self) self->ChangeMission(index);
      },
      MainText("TX_HOME_COMMON_OK"), MainText("TX_HOME_COMMON_CANCEL"));
}

void MissionPanel::ChangeMission(int index) {
  // Checked when the player confirms, not when the dialog opens, since the list may have become
  // shorter in between.
  if (index < 0 || index >= ItemCount()) return;
  const Ptr<structure::Mission> mission = DataSource().At(index).mission;
  message::ReqChangeRandomMission request;
  request.missionId = mission->missionId;
  request.missionSeq = mission->missionSeq;
  ObservableSocket::Request(request).Subscribe(
      this,
      [this, mission, index](const Ptr<message::ResChangeRandomMission>& answer) {
        // An answer about some other mission is ignored: neither the cache nor the day's count
        // changes.
        if (answer->oldMissionSeq != mission->missionSeq) return;
        ObservableUserData::Mission().Remove(mission->missionSeq);
        ObservableUserData::Mission().Put(answer->newMission);
        // Counted before the rows are refreshed, so that the exchange that reaches the limit
        // disables their buttons at once.
        addLastChangeMission();
        for (const Ref<MissionComponent>& row : VisibleRows()) row->SetRandomMissionChange();
        MakeGroupList();
        ScrollToRowBefore(index);
      },
      [](const StreamError& error) {
        const auto* refused = error.As<ResultException>();
        // Only the server's refusal over the limit is shown to the player; other failures end
        // quietly and leave the list as it was.
        if (!refused || refused->Result() != packet::Result::ERROR_MISSION_LIMIT_OVER) return;
        OutgameDialogManager::Instance()->ShowInfomationDialog(
            MainText("TX_HOME_COMMON_ERROR"), MainText("TX_MAIN_SNSVIEW_ROOT_END_MISSION"));
      });
}

void MissionPanel::Describe(Schema<MissionPanel>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(m_NoData).Required();
}
VARNEX_COMPONENT(MissionPanel);

// ---- the view around it

void MissionView::OnStart() {
  MainContentView::OnStart();
  // The tour points at the list, so it waits for the view to be in place.
  OnViewComplate.Subscribe(
      this, [this] { m_Panel->AfterBuildAsObservable(true).CatchIgnore().Subscribe(this); });
}

// A list that could not be fetched keeps what it showed.
Observable<bool> MissionView::BeforeDisplay(MainContentView*) {
  // Forces a fetch, but only builds the list; the tour and the report wait for OnViewComplate. A
  // failure is turned into a normal end, so the result is true either way, and a first fetch that
  // fails leaves the list without rows.
  return m_Panel->BuildAsObservable(true)
      .Catch([](const StreamError&) { return Observe::Return(); })
      .Select([](Unit) { return true; });
}

void MissionView::Describe(Schema<MissionView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_Panel).Required();
}
VARNEX_COMPONENT(MissionView);

}  // namespace varnex::Main::Sns::Mission
