/*
 * Draws the seats of one custom-room team and fills them one member at a time. InitData lays out
 * free seats, then each SetFriendDeck call writes a member and the member's marks into the data
 * source and refills that one cell. Seats have to be laid out first, as a member without a free
 * seat isn't shown.
 */
#include "outgame/battlemenu/rooms/custom_friend_decks.h"

#include "app/presentation/enume_ext.h"
#include "data/hero_pictures.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Custom {

using Windows::LoadedImage;

// The tween's parent is what gets switched, and it is switched on before the animation is started.
// Turning a warning off just hides it.
void FriendDeckListComponent::ShowWarning(Tween& warning, bool isOn) {
  warning.Object().Parent()->SetActive(isOn);
  if (isOn) warning.PlayForward();
}

void FriendDeckListComponent::SetData(const FriendDeckListItem& item) {
  imgWaiting->SetActive(item.waiting);
  SceneObject& member = *imgSelect->Parent();
  member.SetActive(!item.waiting);
  // Past this point the seat has a user; a free seat leaves its old content behind the hidden
  // member frame.
  if (item.waiting || !item.frendDeck || !item.frendDeck->user) return;
  const Ptr<structure::User>& user = item.frendDeck->user;
  txtUserName->SetText(UserEx::Name(user));
  txtUserLevel->SetText(std::to_string(UserEx::Level(user)));
  imgSelect->SetActive(item.isSelect);
  imgChange->SetActive(item.isChange);
  // Switched off first and turned on again below only for a member whose details may be seen, so a
  // refilled cell can't keep the mark of its previous member.
  imgImage->SetActive(false);
  // Hiding swaps the hero, rank and hero type for the question mark. Name, level, change marks and
  // warnings stay visible.
  imgHero->Object().SetActive(!item.isHideInfo);
  imgUserRank->Object().Parent()->SetActive(!item.isHideInfo);
  imgHeroType->Object().Parent()->SetActive(!item.isHideInfo);
  imgQuestion->SetActive(item.isHideInfo);
  if (!item.isHideInfo) {
    // No hero info counts as id 0, and an unknown id uses the fail-safe hero's type icon.
    const int heroId = item.frendDeck->heroInfo ? item.frendDeck->heroInfo->heroId : 0;
    auto hero = AcMasterDataHero::GetById(heroId);
    if (!hero) hero = AcMasterDataHero::GetById(AcMasterDataHero::FAIL_SAFE_HERO_ID);
    LoadedImage::Load(*imgUserRank, EnumeExt::RankPath(user->battleRank));
    // The seated player's hero in the costume that the room names for it.
    LoadedImage::Load(*imgHero, HeroInfoExt::WornPicture(item.frendDeck->heroInfo));
    LoadedImage::Load(*imgHeroType, hero ? hero->UiIcon() : "");
    imgImage->SetActive(item.isImage);
  }
  ShowWarning(*imgWarning207, item.isWarning207);
  ShowWarning(*imgWarning208, item.isWarning208);
}

void FriendDeckListComponent::Describe(Schema<FriendDeckListComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtUserName).Required();
  schema.VARNEX_FIELD(txtUserLevel).Required();
  schema.VARNEX_FIELD(imgUserRank).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgHeroType).Required();
  schema.VARNEX_FIELD(imgWaiting).Required();
  schema.VARNEX_FIELD(imgSelect).Required();
  schema.VARNEX_FIELD(imgChange).Required();
  schema.VARNEX_FIELD(imgImage).Required();
  schema.VARNEX_FIELD(imgQuestion).Required();
  schema.VARNEX_FIELD(imgWarning207).Required();
  schema.VARNEX_FIELD(imgWarning208).Required();
}
VARNEX_COMPONENT_AS(FriendDeckListComponent, "CustomFriendDeckListComponent");

void FriendDeckListPanel::InitData(int count) {
  std::vector<FriendDeckListItem> items;
  using AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
  // A count above the team size is cut down to it, and 0 gives no seats. isImage compares the
  // uncut count, so it is set for any count that differs from the full size.
  for (int seat = 0; seat < std::min(count, BATTLE_ROOM_TEAM_MEMBER_NUM); ++seat) {
    items.push_back({.frendDeck = MakePtr<structure::FriendDeckInfo>(),
                     .isImage = count != BATTLE_ROOM_TEAM_MEMBER_NUM});
  }
  SetData(std::move(items));
}

void FriendDeckListPanel::SetData(std::vector<FriendDeckListItem> items) {
  SetDataSource(std::move(items));
  UpdateItems();
}

void FriendDeckListPanel::SetFriendDeck(const Ptr<structure::User>& user,
                                        const Ptr<structure::HeroInfo>& hero,
                                        const Ptr<structure::BattleDeckInfo>& deck,
                                        bool reqChanging, bool resChanging, bool hide,
                                        bool isWarning207, bool isWarning208) {
  // Goes through the cells, not the data, so the seat taken belongs to the first cell in this
  // order whose item is waiting. Cells whose Index lies outside the data are skipped.
  for (const Ref<FriendDeckListComponent>& cell : Components()) {
    if (cell->Index < 0 || cell->Index >= std::ssize(DataSource())) continue;
    FriendDeckListItem& item = DataSource()[cell->Index];
    if (!item.waiting) continue;
    const Ptr<structure::User>& own = CacheData::ObservableUserData::User();
    item.frendDeck = MakePtr<structure::FriendDeckInfo>(
        structure::FriendDeckInfo{.user = user, .heroInfo = hero, .deckInfo = deck});
    item.waiting = false;
    item.isSelect = reqChanging;
    item.isChange = resChanging;
    // Players see their own details even when the room hides them. If the player is 7 and hide is
    // set, user 7 is shown and user 9 is hidden; while the own user isn't known, everyone is
    // hidden.
    item.isHideInfo = hide && user && (!own || user->userId != own->userId);
    item.isWarning207 = isWarning207;
    item.isWarning208 = isWarning208;
    cell->Dispose();
    Fill(*cell, cell->Index);
    // Stops after one seat; otherwise the same member would fill all the free ones.
    return;
  }
}
VARNEX_COMPONENT_AS(FriendDeckListPanel, "CustomFriendDeckListPanel");

}  // namespace varnex::Main::Battle::Custom
