/*
 * Declares the window for placing one card into decks, with the two kinds of list cell that it
 * drives. The window fills the button and slot entries, and the lists pass them to the cells'
 * SetData; the cells keep a Ref back to the window and report taps to it. It opens with a pair of
 * deck index and card id, and submitting closes it with a bool.
 */
#pragma once

#include <array>
#include <map>
#include <utility>

#include "engine/base/color.h"
#include "outgame/home/base_window.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex {
class Tween;
class UiButton;
class UiImage;
class UiLayoutItem;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

class ChangeDeckCard;

struct ChangeDeckCardItem {
  // The card to draw: in a marked slot this is the new card, not the one the deck holds.
  int cardId = 0;
  bool isReplace = false;
  bool isUsing = false;
  // The same for all four slots: false when the deck already holds the new card.
  bool interactable = true;
};

struct ChangeDeckButtonItem {
  int deckIndex = 0;
  int iconNo = 0;
  // True for the deck that the window was opened on, whichever deck is shown later.
  bool isMainDeck = false;
  bool isSelected = false;
  bool isLocked = false;
};

// One deck of the window's row of decks.
class ChangeDeckButton final
    : public Main::Common::FixedListPanelComponent<Ptr<ChangeDeckButtonItem>> {
 public:
  static void Describe(Schema<ChangeDeckButton>& schema);
  void SetData(const Ptr<ChangeDeckButtonItem>& item) override;
  void OnStart() override;

 private:
  Ref<UiText> txtDeckNo;
  Ref<UiImage> imgIcon;
  Ref<SceneObject> imgMainDeck;
  Ref<SceneObject> imgLock;
  // Marks the deck shown, whose button cannot be tapped.
  Ref<SceneObject> imgSelected;
  Ref<UiLayoutItem> layoutElement;
  Ref<UiButton> btnSelect;
  Ref<Tween> tweener;
  Ref<ChangeDeckCard> window;
};

class ChangeDeckButtonList final
    : public Main::Common::FixedListPanel<ChangeDeckButton, Ptr<ChangeDeckButtonItem>> {};

// One slot of the shown deck, which the tap marks for the new card.
class ChangeDeckSlot final : public Main::Common::FixedListPanelComponent<Ptr<ChangeDeckCardItem>> {
 public:
  static void Describe(Schema<ChangeDeckSlot>& schema);
  void SetData(const Ptr<ChangeDeckCardItem>& item) override;
  void OnStart() override;
  const Ref<UiButton>& Button() const { return btnSelect; }

 private:
  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLevel;
  Ref<UiText> txtLimitBreak;
  Ref<UiText> txtSkill;
  Ref<SceneObject> imgChange;
  Ref<SceneObject> imgReplace;
  Ref<UiButton> btnSelect;
  Ref<ChangeDeckCard> window;
};

class ChangeDeckSlotList final
    : public Main::Common::FixedListPanel<ChangeDeckSlot, Ptr<ChangeDeckCardItem>> {};

// Puts one card into one slot of one or more decks.
class ChangeDeckCard final : public BaseWindowCallback<std::pair<int, int>, bool> {
 public:
  static void Describe(Schema<ChangeDeckCard>& schema);

  void UpdateDeckIndex(int deckIndex);
  void ClickCardAtDeck(int slot);
  void OnClickDeckButton(int deckIndex);
  // By deck: the slot marked and the card that was in it.
  const std::map<int, std::pair<int, int>>& Changes() const { return changes; }

 protected:
  void OnWindowStart() override;
  void BeforeOpen(const std::pair<int, int>& opened) override;

 private:
  void SetDeckInfo();
  void SetRepCardnfo();
  void SetSlotsInteractable(bool interactable);
  void FillAmount(const std::array<Ref<UiImage>, 4>& bar, float before, float after, float maximum,
                  UiText& value);
  void Submit();

  Ref<ChangeDeckButtonList> deckButtons;
  Ref<ChangeDeckSlotList> slots;
  Ref<SceneObject> blockChange;
  Ref<UiImage> imgRepCard;
  Ref<UiImage> imgRepRarity;
  Ref<UiText> txtRepLevel;
  Ref<UiText> txtRepLimitBreak;
  Ref<UiText> txtAttack;
  Ref<UiText> txtGuard;
  Ref<UiText> txtLife;
  // In each bar, index 0 is the longer, coloured fill, 1 the shorter fill, 2 the mark for a rise
  // and 3 the mark for a fall.
  std::array<Ref<UiImage>, 4> barAttack;
  std::array<Ref<UiImage>, 4> barGuard;
  std::array<Ref<UiImage>, 4> barLife;
  // Index 0 colours a rise, index 1 a fall.
  std::array<Color, 2> colUpDown{Color(0.3f, 0.9f, 0.4f, 1), Color(1, 0.35f, 0.3f, 1)};
  Ref<UiButton> btnSubmit;

  // The shown deck's own cards, without the pending mark.
  std::array<int, 4> cardIdList{};
  // An entry 2: {1, 305} means that slot 1 of deck 2, which holds card 305, is to receive
  // currentCardId.
  std::map<int, std::pair<int, int>> changes;
  int currentDeckIndex = 0;
  int currentCardId = 0;
  int mainDeckIndex = 0;
  // Attack, guard and life, in that order, before the mark is applied.
  std::array<float, 3> initParam{};
  Color m_neutral = kWhite;
};

}  // namespace varnex::Main::Windows
