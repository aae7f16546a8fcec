/*
 * Fills the reward box screen and carries out the claims made on it. BeforeDisplay loads the
 * tables, texts and banners, then asks the server for the entries; Rebuild hands them to the list,
 * which turns them into typed rows that the cells draw. Ordinary entries are taken by id alone,
 * while location entries go through a separate request that carries a position. After a claim the
 * user cache has to be updated before the rows are built again, because the prime row and the
 * login highlight are read from it.
 */
#include "outgame/hub/reward_box_view.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/tutorial_director.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/reward_write_back.h"
#include "data/user_ex.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/login_reward_tables.h"
#include "masterdata/reward/reward_gps_table.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/hub/gps_event_reward_panel.h"
#include "outgame/hub/hub_counts.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/highlight.h"
#include "protocol/message/reward.h"
#include "protocol/structure/reward.h"
#include "protocol/structure/tutorial.h"

namespace varnex::Main::Sns::RewardBox {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using Type = RewardBoxItem::Type;

namespace {

// The frame is cleared first because a reused row may still show the rarity of its last card.
// Rewards that are not cards, and cards that the table lacks, stay without a frame.
void SetRarityFrame(UiImage& frame, const Ptr<const AcMasterDataRewardRecord>& reward) {
  Windows::LoadedImage::Clear(frame);
  if (!reward || reward->type != MASTER_REWARD_ID::TYPE_CARD) return;
  if (const auto card = AcMasterDataCard::GetRecordById(reward->card_id)) {
    Windows::LoadedImage::Load(frame, card->ImageRaritySmall());
  }
}

}  // namespace

// ---- the cell

void RewardBoxComponent::OnStart() {
  UiListRow::OnStart();
  // Item is read when the button is pressed, so a reused row claims the entry it shows at that
  // moment. Rows without a rewardBox, such as the login row, send nothing.
  btnTake->Clicked().Subscribe(this, [this] {
    if (Item.rewardBox && rewardBoxView) rewardBoxView->OnTakeReward({Item.rewardBox->id});
  });
}

// root is a reference to one of the three panel members, so a panel made here is kept in the cell
// and reused the next time a row of that type lands on it. With neither a panel nor a template the
// result is null, and the cell has all its other roots hidden.
SceneObject* RewardBoxComponent::ShowPanel(Ref<SceneObject>& root,
                                           const Ref<SceneObject>& panelTemplate) {
  for (const Ref<SceneObject>* other :
       {&m_RootLoginReward, &m_RootPrimeReward, &m_RootGpsEventReward}) {
    // The roots are compared by address, since several of them can be null at once and would look
    // equal by value. A null root is a panel that this cell has not needed yet.
    if (other != &root && *other) (*other)->SetActive(false);
  }
  m_RootReward->SetActive(false);
  if (!root && panelTemplate) {
    SceneObject& made = Instantiate(*panelTemplate, &Object());
    made.SetName(panelTemplate->Name());
    root = Ref(made);
  }
  if (root) root->SetActive(true);
  return root.Get();
}

// A cell can change its type between two calls, so each case has to hide what the other types left
// visible. ShowPanel does this for the three panel types, and the Reward case does it by hand
// because its root is part of the cell and is not made from a template.
void RewardBoxComponent::SetData(const RewardBoxItem& item) {
  switch (item.m_Type) {
    case Type::Reward:
      for (const Ref<SceneObject>* other :
           {&m_RootLoginReward, &m_RootPrimeReward, &m_RootGpsEventReward}) {
        if (*other) (*other)->SetActive(false);
      }
      m_RootReward->SetActive(true);
      ShowReward(*item.rewardBox);
      break;
    case Type::LoginReward:
    case Type::PrimeReward: {
      const bool isLogin = item.m_Type == Type::LoginReward;
      SceneObject* panel = isLogin ? ShowPanel(m_RootLoginReward, m_LoginRewardPanelDefaultItem)
                                   : ShowPanel(m_RootPrimeReward, m_PrimeRewardPanelDefaultItem);
      if (!panel) break;
      // The panel is found through the interface, so the login and prime panels can be different
      // classes and this cell needs to know neither.
      for (Component* component : panel->Components()) {
        if (auto* shown = dynamic_cast<IHighlightRewardPanel*>(component)) {
          shown->SetData(item.highlight);
        }
      }
      break;
    }
    case Type::GpsEventReword:
      if (SceneObject* panel = ShowPanel(m_RootGpsEventReward, m_GpsEventRewordPanelDefaultItem)) {
        panel->GetComponent<GpsEventRewardPanel>()->SetData(item);
      }
      break;
  }
}

// Each widget is set on both paths, with and without a reward record, because anything left alone
// would still show the previous entry of a reused row.
void RewardBoxComponent::ShowReward(const structure::RewardBox& entry) {
  const auto reward = AcMasterDataReward::GetRecordById(entry.rewardId);
  if (!reward) {
    LogError("Reward data not found. rewardId = {}.", entry.rewardId);
    for (UiText* text : {txtRewardTitle.Get(), txtRewardName.Get(), txtRewardInfo.Get(),
                         txtRewardLimitDate.Get()}) {
      text->SetText("");
    }
    // Forgetting the path makes the next SetRewardImage load again, even if it asks for the
    // picture that was just cleared.
    m_LastImgRewardPath.clear();
    Windows::LoadedImage::Clear(*imgReward);
    imgReward->OwnRect().SetSize(AcMasterDataUtility::RewardIconDetailSize(0));
    Windows::LoadedImage::Clear(*imgRewardRarity);
    imgNew->SetActive(false);
    return;
  }
  txtRewardTitle->SetText(reward->Name());
  txtRewardName->SetText(reward->Value());
  // The amount row is hidden for rewards with no amount text, so the text has to be set before it
  // is tested.
  txtRewardName->Object().Parent()->SetActive(!txtRewardName->Text().empty());
  // A copy used only for measuring skips loading the icon, but it still gets the icon size and the
  // texts.
  if (!IsMeasuringCopy()) SetRewardImage(AcMasterDataUtility::RewardIconDetail(reward));
  imgReward->OwnRect().SetSize(AcMasterDataUtility::RewardIconDetailSize(reward->type));
  SetRarityFrame(*imgRewardRarity, reward);
  txtRewardInfo->SetText(reward->Info());
  txtRewardLimitDate->SetText(ServerDateTime::SNSViewTimeLeft(entry.limitDate));
  imgNew->SetActive(entry.isNew);
}

void RewardBoxComponent::SetRewardImage(const std::string& imgRewardPath) {
  // Saves a reload when the list is rebuilt with the same entry in the same cell. An image that is
  // still disabled is loaded again even for the same path, so the path alone does not count as a
  // finished picture.
  if (imgRewardPath == m_LastImgRewardPath && imgReward->IsEnabled()) return;
  m_LastImgRewardPath = imgRewardPath;
  // Hides the old picture, which belongs to another reward, before the new one is requested.
  imgReward->SetEnabled(false);
  Windows::LoadedImage::Load(*imgReward, imgRewardPath);
}

void RewardBoxComponent::Describe(Schema<RewardBoxComponent>& schema) {
  schema.VARNEX_FIELD(imgReward).Required();
  schema.VARNEX_FIELD(imgRewardRarity).Required();
  schema.VARNEX_FIELD(txtRewardName).Required();
  schema.VARNEX_FIELD(txtRewardTitle).Required();
  schema.VARNEX_FIELD(txtRewardInfo).Required();
  schema.VARNEX_FIELD(txtRewardLimitDate).Required();
  schema.VARNEX_FIELD(imgNew).Required();
  schema.VARNEX_FIELD(btnTake).Required();
  schema.VARNEX_FIELD(rewardBoxView).Required();
  schema.VARNEX_FIELD(m_RootReward).Required();
  // The login and prime templates may be left unset, in which case ShowPanel returns null and the
  // row stays blank. The panel roots are not described here, since they are made at run time.
  schema.VARNEX_FIELD(m_LoginRewardPanelDefaultItem);
  schema.VARNEX_FIELD(m_PrimeRewardPanelDefaultItem);
  schema.VARNEX_FIELD(m_GpsEventRewordPanelDefaultItem).Required();
}
VARNEX_COMPONENT(RewardBoxComponent);

// ---- the list

void RewardBoxList::SetData(const std::vector<Ptr<structure::RewardBox>>& rewardBoxList,
                            const std::vector<Ptr<structure::RewardBox>>& rewardBoxGpsList,
                            const Ptr<message::ResGetHighlight>& highlight) {
  // Sorts a copy of the pointers, so the view's own vector keeps the server's order. The sort is
  // stable: limit dates 30, 10, 10 give the two tens first, in the order in which they came, and
  // then the 30.
  std::vector<Ptr<structure::RewardBox>> byExpiry = rewardBoxList;
  std::ranges::stable_sort(byExpiry, {}, &structure::RewardBox::limitDate);
  std::vector<RewardBoxItem> rows;
  for (const Ptr<structure::RewardBox>& entry : byExpiry) {
    rows.push_back({.m_Type = Type::Reward, .rewardBox = entry});
  }
  const auto spots = AcMasterDataRewardGps::GetAvailableRecords();
  for (const Ptr<structure::RewardBox>& entry : rewardBoxGpsList) {
    // An entry whose spot is not among the available records gets no row, though the view still
    // holds it in m_RewardGps and it can appear at a later rebuild.
    const bool isOpen =
        std::ranges::any_of(spots, [&](const auto& spot) { return spot->Id() == entry->gpsId; });
    if (isOpen) rows.push_back({.m_Type = Type::GpsEventReword, .rewardBox = entry});
  }
  // This row is added without a condition, so the list has at least one row even when the server
  // holds no rewards.
  rows.push_back({.m_Type = Type::LoginReward, .highlight = highlight});
  const Ptr<structure::User>& user = ObservableUserData::User();
  // Membership is read from the user cache at each call, so a claim that grants prime adds this
  // row only if the cache was updated first.
  if (user && UserEx::IsPrime(user)) {
    rows.push_back({.m_Type = Type::PrimeReward, .highlight = highlight});
  }
  SetNewItems(std::move(rows));
}

void RewardBoxList::ScrollUpdate() {
  if (imgGuideScroll) Common::FollowScrollGuide(ScrollView(), *imgGuideScroll, isHideScrollguide);
}

// The rows can come to rest, or grow, without a scroll.
void RewardBoxList::OnLateUpdate() {
  CustomListView::OnLateUpdate();
  ScrollUpdate();
}

void RewardBoxList::Describe(Schema<RewardBoxList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(imgGuideScroll);
}
VARNEX_COMPONENT(RewardBoxList);

// ---- the view

void RewardBoxView::OnStart() {
  MainContentView::OnStart();
  // The take-all button sits in a parent that is switched as a whole. It stays hidden until
  // Rebuild knows whether there are entries to take.
  m_ButtonTakeAll->Object().Parent()->SetActive(false);
  m_ObjectNoData->SetActive(false);
  m_ButtonTakeAll->Clicked().Subscribe(this, [this] {
    std::vector<int64_t> ids;
    // Only ordinary entries are gathered, as the location entries need a position in their
    // request. The ids are read at the press, so entries already taken are no longer among them.
    for (const Ptr<structure::RewardBox>& entry : m_RewardBoxs) ids.push_back(entry->id);
    OnTakeReward(ids);
  });
  OnViewComplate.Subscribe(this, [this] {
    Tutorial()
        .play(structure::TutorialId::TUTORIAL_ID_HOME_PRESENT_BOX, true, true)
        .CatchIgnore()
        .Subscribe(this);
  });
}

// The steps are chained because each needs the one before. The banner step reads the location
// table and the reward texts, so it has to follow the loads, and the rows are built last, when the
// tables, the highlight and the banners can all be read.
Observable<bool> RewardBoxView::BeforeDisplay(MainContentView*) {
  using enum TEXT_GROUP_INDEX;
  const Ref<RewardBoxView> self(this);
  std::vector loads{
      ObservableUserData::GetHighlight(true),
      ObservableMasterData::Load<AcMasterDataReward, AcMasterDataRewardGps, AcMasterDataCard,
                                 AcMasterDataHero, AcMasterDataExItemIcon,
                                 AcMasterDataExItemProfileLabel, AcMasterDataRewardLoginStraight,
                                 AcMasterDataChip, AcMasterDataTicket>()};
  for (const TEXT_GROUP_INDEX group : {COMMON, MAIN, REWARD, HERO, CARD, GACHATEXT}) {
    loads.push_back(ObservableMasterData::LoadText(group));
  }
  LcAssetBundleLoaderEx& loader = LcAssetBundleLoaderEx::Instance();
  loader.SetDirty(false);
  return loader.GetChangedAssetsTotalSize()
      .SelectMany([loads](int64_t) { return Observe::WhenAllDone(loads); })
      .SelectMany([self](Unit) {
        return Observe::WhenAllDone(ObservableMasterData::LoadInformation(),
                                    self->DownloadAllGpsRewardBannersAsObservable());
      })
      .SelectMany([](Unit) { return ObservableSocket::Request(message::ReqGetRewardBox{}); })
      .Select([self](const Ptr<message::ResGetRewardBox>& answer) {
        self->m_RewardBoxs = answer->rewardBoxList;
        self->m_RewardGps = answer->rewardBoxGpsList;
        self->Rebuild();
        return true;
      });
}

void RewardBoxView::Rebuild() {
  m_RewardBoxList->SetData(m_RewardBoxs, m_RewardGps, ObservableUserData::Highlight());
  // Location entries do not count here: with no ordinary entry and two location entries the button
  // is hidden and the reported number is 0.
  m_ButtonTakeAll->Object().Parent()->SetActive(!m_RewardBoxs.empty());
  ReportRewardBox(static_cast<int>(m_RewardBoxs.size()));
}

// Serves both a single row and the take-all button. The answer decides what was opened: if ids 5,
// 6 and 7 are sent and 5 and 7 come back, entry 6 keeps its row.
void RewardBoxView::OnTakeReward(const std::vector<int64_t>& rewardBoxIdList) {
  const message::ReqOpenRewardBox request{.rewardBoxIdList = rewardBoxIdList};
  ObservableSocket::Request(request).CatchIgnore().Subscribe(
      this, [this](const Ptr<message::ResOpenRewardBox>& answer) {
        const auto isOpened = [&](const Ptr<structure::RewardBox>& entry) {
          return std::ranges::find(answer->rewardBoxIdList, entry->id) !=
                 answer->rewardBoxIdList.end();
        };
        // The reward ids must be collected before erase_if below, since the entries that hold them
        // are removed there. When nothing was opened the vector stays empty, and GetReward then
        // shows the message for that case.
        std::vector<int> rewardIds;
        for (const Ptr<structure::RewardBox>& entry : m_RewardBoxs) {
          if (isOpened(entry)) rewardIds.push_back(entry->rewardId);
        }
        // Runs before Rebuild because it writes the new totals to the cache, from which Rebuild
        // reads the prime state and the highlight.
        GetReward(answer->rewardOverwrite, rewardIds);
        std::erase_if(m_RewardBoxs, isOpened);
        Rebuild();
      });
}

// ---- the location entries

Observable<Ptr<message::ResOpenRewardBox>> RewardBoxView::ObservableOpenGpsReward(
    int64_t rewardBoxId, const LocationUtility::LocationInfo& info) {
  const message::ReqOpenRewardBox request{
      .rewardBoxIdList = {rewardBoxId}, .latitude = info.Latitude, .longitude = info.Longitude};
  // Only the cache and the take-all button are brought up to date here. The entry stays in the
  // list until the caller passes its id to UpdateGpsRewardList, and the caller also shows the
  // reward itself.
  return ObservableSocket::Request(request).Select(
      [self = Ref(this)](const Ptr<message::ResOpenRewardBox>& answer) {
        // Has to be read before UpdateCache, which may turn the user into a prime member; read
        // afterwards, the change could not be noticed.
        const bool wasPrime = UserEx::IsPrime(ObservableUserData::User());
        Extension::UpdateCache(answer->rewardOverwrite);
        const Ptr<message::ResGetHighlight>& highlight = ObservableUserData::Highlight();
        if (!wasPrime && UserEx::IsPrime(ObservableUserData::User()) && highlight) {
          // On the change to prime, the cached highlight takes its next login reward count from
          // the user's prime counter. A user who was prime already keeps the count as it is.
          highlight->loginRewardNextCnt = ObservableUserData::User()->primeLastLoginReward;
        }
        // The view may be gone when the answer arrives. The cache is updated all the same, and
        // only the button is skipped.
        if (self) self->m_ButtonTakeAll->Object().Parent()->SetActive(!self->m_RewardBoxs.empty());
        return answer;
      });
}

// An id that is not in the list removes nothing, and the rows are simply built again. The ordinary
// entries do not change here, so their count is not reported anew.
void RewardBoxView::UpdateGpsRewardList(int64_t recivedBoxId) {
  std::erase_if(m_RewardGps, [&](const auto& entry) { return entry->id == recivedBoxId; });
  m_RewardBoxList->SetData(m_RewardBoxs, m_RewardGps, ObservableUserData::Highlight());
}

Observable<> RewardBoxView::DownloadAllGpsRewardBannersAsObservable() {
  return Observe::Defer([self = Ref(this)] {
    // Starting from an empty map drops the banners of spots that are no longer available.
    self->m_gpsRewardBanners.clear();
    std::vector<Observable<Unit>> downloads;
    for (const auto& spot : AcMasterDataRewardGps::GetAvailableRecords()) {
      const int spotId = spot->Id();
      downloads.push_back(self->DownloadBannerAsObservable(*spot).Select(
          [self, spotId](const Ptr<Texture>& banner) {
            // A null banner is stored too, when its download gave no texture.
            if (self) self->m_gpsRewardBanners[spotId] = banner;
            return kUnit;
          }));
    }
    return Observe::WhenAllDone(downloads);
  });
}

// Gives a null texture instead of an error when there is no cache, no address or a failed
// download. One missing banner therefore cannot stop the chain in BeforeDisplay, which waits for
// all of them.
Observable<Ptr<Texture>> RewardBoxView::DownloadBannerAsObservable(
    const AcMasterDataRewardGpsRecord& spot) {
  const std::string address = MainUtility::ReplaceWebViewURL(TEXT_ID_REWARD(spot.BannerImgKey()));
  LogDebug("download banner url : {}", address);
  if (!WebTextureCache::IsValid() || address.empty()) return Observe::Return(Ptr<Texture>());
  return WebTextureCache::Instance()->LoadTextureAsObservable(address).Catch(
      [](const StreamError&) { return Observe::Return(Ptr<Texture>()); });
}

// Null stands both for an unknown spot and for a banner that could not be loaded, so callers have
// to handle it.
Ptr<Texture> RewardBoxView::GetBannerImage(int recordId) const {
  const auto found = m_gpsRewardBanners.find(recordId);
  return found == m_gpsRewardBanners.end() ? nullptr : found->second;
}

void RewardBoxView::Describe(Schema<RewardBoxView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_RewardBoxList).Required();
  schema.VARNEX_FIELD(m_ButtonTakeAll).Required();
  schema.VARNEX_FIELD(m_ObjectNoData).Required();
}
VARNEX_COMPONENT(RewardBoxView);

}  // namespace varnex::Main::Sns::RewardBox
