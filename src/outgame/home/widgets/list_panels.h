#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace varnex {
class UiScrollView;
}  // namespace varnex

// Short lists with one cell for each item. Long ones use list_views.h.
namespace varnex::Main::Common {

// What the cells of all three panels have.
class ListPanelCell : public UiComponent {
 public:
  static void Describe(Schema<ListPanelCell>& schema);

  // For what the cell subscribes to while it shows one item.
  Owner* Disposables() { return &disposables; }
  void AddDisposable(Subscription subscription) { disposables.Own(std::move(subscription)); }
  void Dispose() { disposables.DisposeOwned(); }

  // Its place among the cells that a panel made.
  int Index = -1;
  // For a cell that is laid out in advance: the number of the item it shows.
  int Relation = 0;

 private:
  Owner disposables;
};

template <class T>
class FixedListPanelComponent : public ListPanelCell {
 public:
  // A panel stores Item before it calls this.
  virtual void SetData(const T& item) = 0;
  void UpdateData() { SetData(T(Item)); }

  T Item{};
};

template <class T>
using PreInstantiatePanelComponent = FixedListPanelComponent<T>;

// The part of the panels that does not depend on their types. Unless it is wired, the template is
// the first cell below the panel; new cells go beside it.
class ListPanelBase : public UiComponent {
 public:
  static void Describe(Schema<ListPanelBase>& schema);

  const Ref<UiScrollView>& ScrollRect() const { return scrollRect; }
  SceneObject& ComponentRoot();
  void SetButtonInteractable(bool interactable);

  void OnCreate() override;
  void OnDestroy() override { ShrinkTo(0); }

 protected:
  virtual bool MakesCells() const { return true; }
  void GrowTo(size_t count);
  void ShrinkTo(size_t count);

  std::vector<Ref<ListPanelCell>> components;

 private:
  ListPanelCell& Template();

  Ref<ListPanelCell> DefaultItem;
  Ref<UiScrollView> scrollRect;
  Ref<SceneObject> Container;
};

template <class TComponent, class TItem>
class ListPanel : public ListPanelBase {
 public:
  std::vector<TItem>& DataSource() { return customItems; }
  void SetDataSource(std::vector<TItem> items) { customItems = std::move(items); }

  // The hidden ones too.
  std::vector<Ref<TComponent>> Components() const {
    std::vector<Ref<TComponent>> cells;
    for (const Ref<ListPanelCell>& cell : components) cells.emplace_back(cell.As<TComponent>());
    return cells;
  }

 protected:
  // Hides the cell if the index is past the items.
  void Fill(TComponent& cell, size_t index) {
    cell.Object().SetActive(index < customItems.size());
    if (index >= customItems.size()) return;
    cell.Item = customItems[index];
    cell.UpdateData();
  }

 private:
  std::vector<TItem> customItems;
};

// Keeps its spare cells hidden, and clears a cell's subscriptions before it fills it again. A cell
// that the update hides is cleared too, so that it stops answering for the item it showed.
template <class TComponent, class TItem>
class FixedListPanel : public ListPanel<TComponent, TItem> {
 public:
  void UpdateItems() {
    this->GrowTo(this->DataSource().size());
    for (const Ref<TComponent>& cell : this->Components()) {
      cell->Dispose();
      this->Fill(*cell, cell->Index);
    }
  }
};

// Destroys its spare cells.
template <class TComponent, class TItem>
class NomalListPanel : public ListPanel<TComponent, TItem> {
 public:
  void UpdateItems() {
    this->GrowTo(this->DataSource().size());
    this->ShrinkTo(this->DataSource().size());
    for (const Ref<TComponent>& cell : this->Components()) this->Fill(*cell, cell->Index);
  }
};

// Its cells are wired into `components`. Each shows the first item whose Relation() is its own.
template <class TComponent, class TItem>
class PreInstantiatePanel : public ListPanel<TComponent, TItem> {
 public:
  void UpdateItems() {
    const std::vector<TItem>& items = this->DataSource();
    for (const Ref<TComponent>& cell : this->Components()) {
      const auto match = std::ranges::find(items, cell->Relation, &TItem::Relation);
      this->Fill(*cell, match - items.begin());
    }
  }

 private:
  bool MakesCells() const override { return false; }
};

}  // namespace varnex::Main::Common
