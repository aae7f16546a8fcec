#pragma once

#include "engine/ui/input/drag_drop.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex {
class Tween;
class UiButton;
class UiImage;
class UiLayoutItem;
class UiText;
}  // namespace varnex

// The head of the deck edit view: a button for each deck and the chosen deck's four cards, which
// trade places when one is dragged onto another.
namespace varnex::Main::Account::DeckEdit {

class DeckCard;
class DeckCardList;
class EditDeckView2;

struct DeckButtonItem {
  int deckIndex = 0;
  int iconNo = 0;
  bool isSelected = false;
  bool isLocked = false;
};

class DeckButton final : public Main::Common::FixedListPanelComponent<Ptr<DeckButtonItem>> {
 public:
  static void Describe(Schema<DeckButton>& schema);
  void SetData(const Ptr<DeckButtonItem>& item) override;
  void SetIcon(int deckIconNo);
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnTap();

  Ref<UiText> txtDeckNo;
  Ref<UiImage> imgIcon;
  Ref<SceneObject> imgLock;
  Ref<SceneObject> imgMainDeck;
  Ref<UiLayoutItem> layoutElement;
  Ref<UiButton> btnSelect;
  Ref<EditDeckView2> editDeckView2;
  Ref<Tween> tweener;
};

class DeckButtonList final : public Main::Common::FixedListPanel<DeckButton, Ptr<DeckButtonItem>> {
 public:
  // The button of a deck; null if none shows it.
  Ref<DeckButton> ButtonOf(int deckIndex) const;
};

// Carries a slot's card to another slot.
class DeckCardListDragSupport final : public DragSource<Ref<DeckCard>> {
 public:
  static void Describe(Schema<DeckCardListDragSupport>& schema);
  void OnStart() override;
  void OnUpdate() override;

 protected:
  bool CanDrag(PointerEvent& event) override { return IsEnabled(); }
  void InitDrag(PointerEvent& event) override;
  void Dropped(bool success) override;

 private:
  Ref<DeckCardList> ListView;
  Ref<DeckCard> DragInfo;
};

// Takes a card dropped from another slot.
class DeckCardListDropSupport final : public UiComponent, public DropTarget<Ref<DeckCard>> {
 public:
  static void Describe(Schema<DeckCardListDropSupport>& schema);
  void OnStart() override;
  bool CanReceiveDrop(const Ref<DeckCard>& data, PointerEvent& event) override;
  void Drop(const Ref<DeckCard>& data, PointerEvent& event) override;

 private:
  Ref<EditDeckView2> editDeckView;
};

// One slot of the deck; the same widget serves as the image under a dragging finger.
class DeckCard final : public Main::Common::FixedListPanelComponent<int> {
 public:
  static void Describe(Schema<DeckCard>& schema);
  void SetData(const int& cardId) override;
  void OnStart() override;
  const Ref<UiButton>& BtnSelect() const { return btnSelect; }
  int CardId() const { return Item; }

  Event<> OnLongPress;

 private:
  Routine SuppressDrag();

  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLevel;
  Ref<UiText> txtLimitBrake;
  Ref<SceneObject> m_ImgBrakeable;
  Ref<SceneObject> m_ImgBrakeableLow;
  Ref<UiButton> btnSelect;
  Ref<EditDeckView2> editDeckView2;
  Ref<DeckCardListDragSupport> m_DeckCardListDragSupport;
  RoutineHandle m_suppress;
  int m_shownCardId = 0;
};

class DeckCardList final : public Main::Common::FixedListPanel<DeckCard, int> {
 public:
  // The deck at that place of the cached list.
  void SetData(int deckIndex);
};

}  // namespace varnex::Main::Account::DeckEdit
