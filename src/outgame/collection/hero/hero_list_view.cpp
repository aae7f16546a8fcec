/*
 * Shows the heroes as tiles beside the details of the chosen one, and keeps the choice in
 * tmpMainHeroId until going back or SaveHero sends it. BeforeDisplay loads tables and user data,
 * then starts from the cached main hero. A tap on a tile passes through the view, which moves the
 * choice or, for a hero not owned, opens its illustration page. Details and tiles are both drawn
 * from tmpMainHeroId, so it must be set before either is refreshed. Save compares it with the
 * cached user record and changes that record only after the server has answered.
 */
#include "outgame/collection/hero/hero_list_view.h"

#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/message/hero.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::Hero {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Common::MainViewArgs;
using Windows::LoadedImage;

constexpr const char* kHeroParamMax = "HOME_HERO_PARAM_MAX";
constexpr int kChosenHeroVoiceGroup = 81;

// Loads only a picture that is not shown already.
void ShowOnce(UiImage& image, const std::string& path, std::string& shown) {
  // The same path is not enough: an image that has been disabled is loaded again. The path is
  // remembered when the load is asked for, not when the picture arrives.
  if (path == shown && image.IsEnabled()) return;
  shown = path;
  if (path.empty()) return LoadedImage::Clear(image);
  LoadedImage::Load(image, path);
}

// Text id 0 means that the hero has no such text. The empty result is what dims a button or keeps
// a page from opening.
std::string HeroText(TextId id) {
  return id != 0 ? AcMasterDataText::GetText(TEXT_GROUP_INDEX::HERO, id) : std::string();
}

}  // namespace

// --- tiles ---

void HeroListPanelComponent::OnStart() {
  // The schema leaves the view optional, so a tile without one looks for it among its parents. A
  // tile outside a HeroListView ignores taps.
  if (!view) view = GetComponentInParent<HeroListView>();
  btnSelect->Clicked().Subscribe(this, [this] {
    if (view) view->TapHero(Item);
  });
}

void HeroListPanelComponent::SetData(const HeroListPanelItem& item) {
  // Each hero owned in the costume that the player chose for it, as its battles show it.
  ShowOnce(*imgHero, HeroInfoExt::OwnWornPicture(item.hero->Id()), m_heroPath);
  ShowOnce(*imgRole, item.hero->UiIcon(), m_rolePath);
  imgMain->SetActive(item.isMain);
  imgSelect->SetActive(item.isSelect);
  // The record comes from a lookup among the player's own heroes, so null means not owned and
  // shows the lock.
  imgLock->SetActive(item.heroInfo == nullptr);
}

void HeroListPanelComponent::Describe(Schema<HeroListPanelComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgRole).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(imgMain).Required();
  schema.VARNEX_FIELD(imgSelect).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(view);
}
VARNEX_COMPONENT_AS(HeroListPanelComponent, "AccountHeroTile");
VARNEX_COMPONENT_AS(HeroListPanel, "AccountHeroTiles");

// --- the view ---

Observable<bool> HeroListView::BeforeDisplay(MainContentView* preview) {
  // All loads must be through before the Select runs, because the two fill methods read tables,
  // texts and medal stock directly from the cache.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroChallenge,
                                        AcMasterDataHeroLevel, AcMasterDataCardSkill,
                                        AcMasterDataHeroMedal>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableUserData::GetHero(true), ObservableUserData::GetUserMedal(true))
      .Select([this](Unit) {
        // Each full display starts again from the cached main hero, so a choice that was never
        // saved is dropped here.
        tmpMainHeroId = ObservableUserData::User()->mainHeroId;
        MainViewArgs::Instance()->ConfirmHeroId = tmpMainHeroId;
        SetSelectHeroData();
        SetHeroListData();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

// Coming back loads nothing and keeps the unsaved choice; it only draws again from the cached
// records.
void HeroListView::BeforeDisplayOnBack(MainContentView* preview) {
  SetSelectHeroData();
  SetHeroListData();
}

Observable<bool> HeroListView::OnBackButton(MainContentView* preview) {
  // Also true after the profile view has saved this same hero on its own way out, so the choice is
  // not sent twice.
  if (tmpMainHeroId == ObservableUserData::User()->mainHeroId) {
    return MainContentView::OnBackButton(preview);
  }
  return Save(true);
}

// Saves without going back. It differs from the back button only in the loading flag handed on to
// ChangeCurrentHomeHero.
Observable<bool> HeroListView::SaveHero() { return Save(false); }

Observable<bool> HeroListView::Save(bool isHideLoading) {
  // Copied first, so that a tap made while the request is under way cannot alter what is recorded
  // after the answer.
  const int chosen = tmpMainHeroId;
  if (chosen == ObservableUserData::User()->mainHeroId) return Observe::Return(true);
  return Network::WebSocket::ObservableSocket::Request(
             message::ReqSetHeroList{.mainHeroId = chosen})
      .SelectMany([chosen, isHideLoading](const auto&) {
        // Reached only after an answer. If the request fails, the cache keeps the old hero, the
        // two ids still differ, and the next save sends the choice again.
        ObservableUserData::User()->mainHeroId = chosen;
        if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
        const Ptr<structure::HeroInfo> hero = ObservableUserData::Hero().Get(chosen);
        return MainControl::Instance()->HeroManager()->ChangeCurrentHomeHero(
            chosen, hero ? hero->costumeNo : 0, isHideLoading, false);
      })
      .Select([](const Ptr<World::Hero>& hero) {
        if (hero) hero->ChangeHeroVisibility(false);
        if (const Ref<HomeTopView>& home = FooterMenu::Instance()->HomeView()) {
          home->PlayVoiceGroupId = kChosenHeroVoiceGroup;
        }
        return true;
      });
}

// Fills the detail side for tmpMainHeroId. An id that the hero table lacks leaves the former
// details standing.
void HeroListView::SetSelectHeroData() {
  const auto hero = AcMasterDataHero::GetById(tmpMainHeroId);
  if (!hero) return;
  txtName->SetText(hero->Name());
  // The player's hero, in the costume that it wears, as the home shows it.
  ShowOnce(*imgMenu, HeroInfoExt::OwnWornPicture(tmpMainHeroId), m_menuPath);
  ShowOnce(*imgRole, hero->UiIcon(), m_rolePath);
  // Skill and ability come from the same table. A missing record blanks its texts, or those of the
  // hero chosen before would remain.
  const auto skill = AcMasterDataCardSkill::GetRecordById(hero->skill_id);
  txtSkillName->SetText(skill ? skill->Name() : "");
  txtSkillInfo->SetText(skill ? skill->Info() : "");
  const auto ability = AcMasterDataCardSkill::GetRecordById(hero->passive_id);
  txtAbilityName->SetText(ability ? ability->Name() : "");
  txtAbilityInfo->SetText(ability ? ability->Info() : "");
  const AcMasterDataUtility::HeroParam stats = AcMasterDataUtility::GetHeroParam(tmpMainHeroId);
  txtAttack->SetText(Format("{0:F2}", stats.Attack));
  txtGuard->SetText(Format("{0:F2}", stats.Defence));
  txtLife->SetText(Format("{0:F2}", stats.Life));
  // One key serves all three bars; the last argument picks the figure: 1 for attack, 2 for guard,
  // 3 for life.
  imgAttack->SetFillAmount(DeckEdit::ShareOf(stats.Attack, kHeroParamMax, 1));
  imgGuard->SetFillAmount(DeckEdit::ShareOf(stats.Defence, kHeroParamMax, 2));
  imgLife->SetFillAmount(DeckEdit::ShareOf(stats.Life, kHeroParamMax, 3));
  btnMovie->SetInteractable(!HeroText(hero->pv_url).empty());
  // As the video's, the gallery's button lies dim for a hero with no illustration page, where a tap
  // did nothing.
  btnIllust->SetInteractable(!HeroText(hero->illust_url).empty());
  // A hero's own medals are stocked under its id. Common medals, which the profile view can also
  // spend, are stocked under 0 and do not light this badge.
  const Ptr<structure::UserMedalInfo> own = ObservableUserData::UserMedalInfos().Get(tmpMainHeroId);
  imgCustomBadge->SetActive(own && own->count > 0);
}

// Marks the unsaved choice as main, not the hero that the user record names.
void HeroListView::SetHeroListData() {
  std::vector<HeroListPanelItem> tiles;
  for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay()) {
    tiles.push_back({.hero = hero,
                     .heroInfo = ObservableUserData::Hero().Get(hero->Id()),
                     .isMain = hero->Id() == tmpMainHeroId});
  }
  heroList->SetDataSource(std::move(tiles));
  heroList->UpdateItems();
}

// A tap on the chosen hero does nothing, an owned hero becomes the choice, and any other hero only
// opens its page while the choice stays.
void HeroListView::TapHero(const HeroListPanelItem& item) {
  const int heroId = item.hero->Id();
  if (heroId == tmpMainHeroId) return;
  if (item.heroInfo) {
    Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_TAP00);
    return SelectHero(heroId);
  }
  MainViewArgs::Instance()->ConfirmHeroId = heroId;
  OpenIllustration(heroId);
}

// Does not check ownership and plays no sound; TapHero does both before it calls this.
void HeroListView::SelectHero(int heroId) {
  if (heroId == tmpMainHeroId) return;
  tmpMainHeroId = heroId;
  MainViewArgs::Instance()->ConfirmHeroId = heroId;
  SetSelectHeroData();
  // Only the flags change, so the tiles keep their records. Going from hero 3 to hero 7 clears the
  // mark on 3 and sets it on 7.
  for (HeroListPanelItem& tile : heroList->DataSource()) tile.isMain = tile.hero->Id() == heroId;
  heroList->UpdateItems();
}

void HeroListView::OpenIllustration(int heroId) {
  const auto hero = AcMasterDataHero::GetById(heroId);
  const std::string url = hero ? HeroText(hero->illust_url) : "";
  if (!url.empty()) Windows::WebPageWindow().OpenHeroIllustrationView(url);
}

void HeroListView::ScrollToChosen() {
  const std::vector<HeroListPanelItem>& tiles = heroList->DataSource();
  // Stays 0 when the chosen hero is not among the tiles, which aims at the first one.
  int index = 0;
  for (int i = 0; i < std::ssize(tiles); ++i) {
    if (tiles[i].hero->Id() == tmpMainHeroId) index = i;
  }
  const Ref<UiScrollView>& scroll = heroList->ScrollRect();
  if (!scroll || tiles.empty()) return;
  const auto cells = heroList->Components();
  if (index >= std::ssize(cells)) return;
  // Positions fall below zero down the list, so the sign is turned. A cell at y -600 with height
  // 200 gives 600 - 100 = 500, and with a MaxOffset of 450 the list stops at 450.
  const float top = -cells[index]->OwnRect().Object().LocalPosition().y;
  scroll->SetOffset(Clamp(top - cells[index]->OwnRect().Height() / 2, 0, scroll->MaxOffset()));
}

void HeroListView::OnStart() {
  MainContentView::OnStart();
  btnCustom->Clicked().Subscribe(this, [this] {
    // The profile view reads its hero from ConfirmHeroId. A tap on a hero not owned may have left
    // another id there, so it is set again first.
    MainViewArgs::Instance()->ConfirmHeroId = tmpMainHeroId;
    if (heroProfileView) heroProfileView->Show();
  });
  btnMovie->Clicked().Subscribe(this, [this] {
    const auto hero = AcMasterDataHero::GetById(tmpMainHeroId);
    const std::string url = hero ? HeroText(hero->pv_url) : "";
    if (!url.empty()) Device::OpenUrl(url);
  });
  btnIllust->Clicked().Subscribe(this, [this] {
    MainViewArgs::Instance()->ConfirmHeroId = tmpMainHeroId;
    OpenIllustration(tmpMainHeroId);
  });
  OnViewComplate.Subscribe(this, [this] { ScrollToChosen(); });
}

void HeroListView::Describe(Schema<HeroListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(heroList).Required();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(imgMenu).Required();
  schema.VARNEX_FIELD(imgRole).Required();
  schema.VARNEX_FIELD(txtSkillName).Required();
  schema.VARNEX_FIELD(txtSkillInfo).Required();
  schema.VARNEX_FIELD(txtAbilityName).Required();
  schema.VARNEX_FIELD(txtAbilityInfo).Required();
  schema.VARNEX_FIELD(txtAttack).Required();
  schema.VARNEX_FIELD(txtGuard).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(imgAttack).Required();
  schema.VARNEX_FIELD(imgGuard).Required();
  schema.VARNEX_FIELD(imgLife).Required();
  schema.VARNEX_FIELD(btnCustom).Required();
  schema.VARNEX_FIELD(imgCustomBadge).Required();
  schema.VARNEX_FIELD(btnMovie).Required();
  schema.VARNEX_FIELD(btnIllust).Required();
  // Optional: without it the custom button sets ConfirmHeroId but opens nothing.
  schema.VARNEX_FIELD(heroProfileView);
}
VARNEX_COMPONENT(HeroListView);

}  // namespace varnex::Main::Account::Hero
