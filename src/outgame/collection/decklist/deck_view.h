#pragma once

#include <array>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
namespace structure {
struct DeckInfo;
}  // namespace structure
class UiImage;
class UiText;
class UiToggle;
}  // namespace varnex

// Every deck of the player in one list, with its cards, stats and skills, and a toggle that makes
// a deck the main and friend deck. Its edits stay in the cache until another screen saves them.
namespace varnex::Main::Account::DeckList {

struct DeckListItem {
  int deckIndex = 0;
  bool isMain = false;
  bool isFriend = false;
  bool locked = false;
  std::string name;
};

struct DeckParamItem {
  int deckIndex = 0;
};

struct DeckListSkillItem {
  int cardId = 0;
};

class DeckCard final : public Common::FixedListPanelComponent<int> {
 public:
  static void Describe(Schema<DeckCard>& schema);
  void SetData(const int& cardId) override;

 private:
  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLevel;
  Ref<UiImage> imgLevel;
};

class DeckCardList final : public Common::FixedListPanel<DeckCard, int> {
 public:
  // The deck at that place of the cached list.
  void SetData(int deckIndex);
  void UpdateItem(int slot, int cardId);
};

class DeckParamPanel final : public UiComponent {
 public:
  static void Describe(Schema<DeckParamPanel>& schema);
  void SetData(const DeckListItem& item);
  void SetData(const std::array<int, 4>& cardIds);

 private:
  Ref<UiText> txtAttack;
  Ref<UiText> txtGuard;
  Ref<UiText> txtLife;
  Ref<UiText> txtSpeed;
};

class DeckListSkillComponent final : public Common::FixedListPanelComponent<DeckListSkillItem> {
 public:
  static void Describe(Schema<DeckListSkillComponent>& schema);
  void SetData(const DeckListSkillItem& item) override;

 private:
  Ref<UiText> txtSkill;
};

class DeckListSkillPanel final
    : public Common::FixedListPanel<DeckListSkillComponent, DeckListSkillItem> {
 public:
  void SetData(int deckIndex);
};

class DeckListComponent final : public Common::CustomListViewItem<DeckListItem> {
 public:
  static void Describe(Schema<DeckListComponent>& schema);
  void OnStart() override;
  void SetData(const DeckListItem& item) override;

  // The row's index and record, when its toggle makes it the friend deck.
  Event<int, DeckListItem> OnSetFriendDeck;

 private:
  Ref<UiText> txtName;
  Ref<DeckCardList> deckCardList;
  Ref<DeckParamPanel> deckParamPanel;
  Ref<DeckListSkillPanel> deckListSkillPanel;
  Ref<UiToggle> toggleFriend;
  Ref<SceneObject> imgSelected;
  Ref<SceneObject> imgLocked;
};

class DeckListView final : public Common::CustomListView<DeckListComponent, DeckListItem> {
 public:
  void Fill();
  void SetFriendDeck(int deckIndex);
};

class DeckView final : public Common::MainContentView {
 public:
  static void Describe(Schema<DeckView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  // Sends a main deck chosen here that the server does not hold yet.
  Observable<bool> OnBackButton(MainContentView* preview) override;

  void SetFriendDeck(int rowIndex, const DeckListItem* item);
  void OnEditDeck(int deckIndex, const DeckListItem& item);
  void UpdateDeck(const structure::DeckInfo& deck);
  void UpdateDeck(int deckIndex, int slot, int cardId);
  DeckListView& List() const { return *deckListView; }

 private:
  Ref<DeckListView> deckListView;
};

}  // namespace varnex::Main::Account::DeckList
