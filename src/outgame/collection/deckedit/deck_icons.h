#pragma once

#include "engine/base/event.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

// The deck icon picker and the deck's summed figures.
namespace varnex::Main::Account::DeckEdit {

class uTweenScaleExt;

struct DeckIconData {
  int deckIconNumber = 0;
  bool isSelect = false;
};

class DeckIconItem final : public Main::Common::CustomListViewItem<Ptr<DeckIconData>> {
 public:
  static void Describe(Schema<DeckIconItem>& schema);
  void SetData(const Ptr<DeckIconData>& item) override;
  void OnStart() override;

  Event<DeckIconItem*> OnSelected;

 private:
  Ref<UiImage> imgDeckIcon;
  Ref<SceneObject> selected;
  Ref<UiButton> btnSelect;
  std::string deckIconPath;
};

// A grid of the thirty deck icons that pops up over the view, five to a line.
class DeckIconList final : public Main::Common::CustomTileView<DeckIconItem, Ptr<DeckIconData>> {
 public:
  static constexpr int DECK_ICON_COUNT = 30;
  static constexpr int kIconsPerLine = 5;

  static void Describe(Schema<DeckIconList>& schema);

  void Init();
  void Open(int deckIconNo);
  void Close();
  void SetCancelButtonSize(const UiRect& rect);
  bool IsShown() const { return Object().IsActiveSelf(); }

  void OnStart() override;

  Event<int> OnChangeDeckIcon;

 protected:
  void SetData(DeckIconItem& row, const Ptr<DeckIconData>& item) override;

 private:
  void Wire();
  bool IsAnimating() const;
  void ScrollToCurrent();
  void FillIcons();
  void Select(DeckIconItem& cell);

  Ref<uTweenScaleExt> tcaleExttScaleExt;
  Ref<UiButton> btnCancel;
  int currrentDeckIconNo = 0;
  Ptr<DeckIconData> selectedItem;
  Ref<SceneObject> defaultParent;
  bool m_started = false;
};

// The attack, guard and life of the deck's four cards at the levels that the player holds.
class DeckParamPanel final : public Main::Common::FixedListPanelComponent<int> {
 public:
  static void Describe(Schema<DeckParamPanel>& schema);
  void SetData(const int& deckIndex) override;

 private:
  Ref<UiText> txtAttack;
  Ref<UiText> txtGuard;
  Ref<UiText> txtLife;
  Ref<UiImage> imgAttack;
  Ref<UiImage> imgGuard;
  Ref<UiImage> imgLife;
};

}  // namespace varnex::Main::Account::DeckEdit
