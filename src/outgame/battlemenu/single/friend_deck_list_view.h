/*
 * Declares the screen on which the player picks two partners for a single battle. The view owns
 * the rules of picking, the panel holds the items, and each cell only draws its item and passes
 * taps back to the view.
 */
#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Common {
class DeckCardList;
class DeckParamPanel;
}  // namespace varnex::Main::Battle::Common

namespace varnex::Main::Battle::Single {

class FriendDeckListView;

// A partner on offer: a friend's deck, or a support bot of the challenge.
struct FriendDeckListItem {
  // Decides which of the next two fields counts: botId if true, frendDeck if false.
  bool supportBot = false;
  // Null for a bot; for a friend it must be set before the item is sorted or drawn.
  Ptr<structure::FriendDeckInfo> frendDeck;
  int botId = 0;
  bool selected = false;
  // Whether an unpicked row may be picked. The view rewrites it after each change, and a picked
  // row can be tapped whatever it says.
  bool enableToggle = true;
};

class FriendDeckListComponent final : public Main::Common::CustomListViewItem<FriendDeckListItem> {
 public:
  static void Describe(Schema<FriendDeckListComponent>& schema);
  void SetData(const FriendDeckListItem& item) override;
  void OnStart() override;

 private:
  Ref<UiText> txtUserName;
  Ref<UiImage> imgUserIcon;
  // Each sits in a holder object.
  Ref<UiImage> imgPrime;
  Ref<UiText> txtUserLevel;
  Ref<UiImage> imgHero;
  Ref<UiText> txtHeroName;
  Ref<Common::DeckCardList> deckCardList;
  Ref<Common::DeckParamPanel> deckParamPanel;
  Ref<UiButton> btnUse;
  Ref<SceneObject> imgSelected;
  // The way back for taps, as the cell does not change its own pick.
  Ref<FriendDeckListView> friendDeckListView;
};

class FriendDeckListPanel final
    : public Main::Common::CustomListView<FriendDeckListComponent, FriendDeckListItem> {
 public:
  // Hides the base class's overloads of the same name, so the using line below brings them back.
  void SetData(std::vector<FriendDeckListItem> items);
  using CustomListView::SetData;
  int GetSelectedCount();
};

// The two partners of a single battle, and its start.
class FriendDeckListView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<FriendDeckListView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void CheckFriendDeck(int index, bool picked);
  // Has to follow any change to the items; it brings the hint and the buttons up to date.
  void _CheckFriendDeck();

  void OnStart() override;

 private:
  Observable<std::vector<FriendDeckListItem>> RequestFriends(bool favouritesFirst);
  void StartBattle();

  Ref<FriendDeckListPanel> friendDeckListPanel;
  Ref<UiText> txtStartInfo;
  Ref<UiButton> btnStart;
  Ref<SceneObject> imgNotEnough;
  // Compared with the view that is being left, to tell a return from the player search.
  Ref<Main::Common::MainContentView> searchUserView;
};

}  // namespace varnex::Main::Battle::Single
