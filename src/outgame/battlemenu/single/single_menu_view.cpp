/*
 * Lists the heroes with the progress of their boards and lets the player pick one. BeforeDisplay
 * first loads the tables, the boards and the owned heroes, then has HeroListPanel fill its list,
 * and answers true after that. The cells read the cached boards and heroes directly, so the list
 * must not be filled before those loads are done. A click leaves the hero's id in the shared
 * MainViewArgs, where the board view picks it up.
 */
#include "outgame/battlemenu/single/single_menu_view.h"

#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "masterdata/single/single_tables.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/single_board.h"

namespace varnex::Main::Battle::Single {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Windows::LoadedImage;

// One sixteenth, for a board of sixteen challenges: 5 cleared fill 0.3125 of the bar and 16 fill
// it completely. It must change together with the number of challenges.
constexpr float kShareOfOneChallenge = 0.0625f;

int ClearCount(int heroId) {
  const auto board = ObservableUserData::SingleBoard().Get(heroId);
  // A hero without a board counts as having cleared nothing.
  if (!board) return 0;
  return static_cast<int>(std::ranges::count_if(board->challengeList, [](const auto& challenge) {
    // The same test as on the board itself, so a win counts here before it has been reported.
    return challenge->state > structure::SingleChallenge::State::NONE;
  }));
}

std::string TypeIconPath(int role) {
  switch (role) {
    case MASTER_HERO_ID::HERO_ATTACKER: return "icons/attack";
    case MASTER_HERO_ID::HERO_DEFENDER: return "icons/shield";
    case MASTER_HERO_ID::HERO_GUNNER: return "icons/target";
    case MASTER_HERO_ID::HERO_SPRINTER: return "icons/speed";
    // Roles without an icon of their own share the general hero icon.
    default: return "icons/hero";
  }
}

}  // namespace

void HeroListPanelComponent::OnStart() {
  selectButton->Clicked().Subscribe(this, [this] {
    // An item without a record leaves the hero chosen before in place.
    if (Item.record) Common::MainViewArgs::Instance()->SingleHeroId = Item.record->Id();
  });
}

void HeroListPanelComponent::SetData(const HeroListPanelItem& item) {
  // The record is used without a check, so items must carry one; HeroListPanel::SetData sets it
  // for each hero it lists.
  const AcMasterDataHeroRecord& hero = *item.record;
  // A hero owned in the costume that it will wear in the challenge.
  LoadedImage::Load(*imgHero, HeroInfoExt::OwnWornPicture(hero.Id()));
  LoadedImage::Load(*imgTypeIcon, TypeIconPath(hero.RoleType()));
  const int cleared = ClearCount(hero.Id());
  txtProgress->SetText(std::to_string(cleared));
  imgProgress->SetFillAmount(static_cast<float>(cleared) * kShareOfOneChallenge);
  // Ownership decides on the lock and, with the item's own flag, on the button. A hero not owned
  // still shows its progress but cannot be chosen.
  const bool owned = ObservableUserData::Hero().Get(hero.Id()) != nullptr;
  selectButton->SetInteractable(owned && item.interactable);
  imgLock->SetActive(!owned);
  imgClear->SetActive(false);
}

void HeroListPanelComponent::Describe(Schema<HeroListPanelComponent>& schema) {
  schema.VARNEX_FIELD(selectButton).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgTypeIcon).Required();
  schema.VARNEX_FIELD(imgProgress).Required();
  schema.VARNEX_FIELD(txtProgress).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(imgClear).Required();
}
VARNEX_COMPONENT(HeroListPanelComponent);

Observable<> HeroListPanel::SetData() {
  return ObservableMasterData::Load<AcMasterDataHero>().Do([this](Unit) {
    // The items are gathered in a local list and handed over whole, so the data source does not
    // hold a half-filled list.
    std::vector<HeroListPanelItem> items;
    for (const auto& hero : AcMasterDataHero::GetRecordListForDisplay())
      items.push_back({hero, true});
    DataSource().BeginUpdate();
    DataSource().Assign(std::move(items));
    DataSource().EndUpdate();
    // Comes after EndUpdate, so the view is updated from the complete new list.
    UpdateView();
  });
}
VARNEX_COMPONENT(HeroListPanel);

Observable<bool> SingleMenuView::BeforeDisplay(MainContentView* preview) {
  // The cells need both user loads: the boards for the progress and the heroes for the locks.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataHero,
                                        AcMasterDataHeroLevel, AcMasterDataHeroChallenge,
                                        AcMasterDataCard, AcMasterDataCardExp,
                                        AcMasterDataCardSkill, AcMasterDataSingleChallenge,
                                        AcMasterDataSingleBoardReward, AcMasterDataSingleBot>(),
             ObservableUserData::GetSingleBoard(true), ObservableUserData::GetHero(true))
      .SelectMany([this](Unit) { return heroListPanel->SetData(); })
      .Select([](Unit) { return true; });
}

void SingleMenuView::Describe(Schema<SingleMenuView>& schema) {
  schema.Extends<MainContentView>();
  // BeforeDisplay uses the panel without a null check, so it has to stay required.
  schema.VARNEX_FIELD(heroListPanel).Required();
}
VARNEX_COMPONENT(SingleMenuView);

}  // namespace varnex::Main::Battle::Single
