/*
 * Makes and destroys the cells of short lists by copying a template cell. The typed panels call
 * GrowTo and ShrinkTo to match the cell count to their items, then fill the cells by Index, so a
 * cell's Index must stay equal to its place in components.
 */
#include "outgame/home/widgets/list_panels.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace varnex::Main::Common {

void ListPanelCell::Describe(Schema<ListPanelCell>& schema) { schema.VARNEX_FIELD(Relation); }

void ListPanelBase::Describe(Schema<ListPanelBase>& schema) {
  schema.VARNEX_FIELD(DefaultItem);
  schema.VARNEX_FIELD(scrollRect);
  schema.VARNEX_FIELD(Container);
  schema.VARNEX_FIELD(components);
}

void ListPanelBase::OnCreate() {
  // A panel with cells laid out in advance has no template to hide.
  if (MakesCells()) Template().Object().SetActive(false);
}

// The search includes inactive cells because the template is normally hidden, and its result is
// kept in DefaultItem.
ListPanelCell& ListPanelBase::Template() {
  // A panel may itself be part of a cell, so its own object is left out.
  for (const SceneObject* child : Object().Children()) {
    if (!DefaultItem) DefaultItem = child->GetComponentInChildren<ListPanelCell>(Inactive::Include);
  }
  return *DefaultItem;
}

SceneObject& ListPanelBase::ComponentRoot() {
  return Container ? *Container : *Template().Object().Parent();
}

// Never removes cells. With two cells and a count of 4 it adds those with Index 2 and 3.
void ListPanelBase::GrowTo(size_t count) {
  while (components.size() < count) {
    Template().Object().SetActive(false);
    ListPanelCell& cell = Instantiate(Template(), &ComponentRoot());
    cell.Index = static_cast<int>(components.size());
    cell.Object().SetName(Template().Object().Name() + std::to_string(cell.Index));
    components.emplace_back(cell);
  }
}

// Removes from the back, so the remaining indices stay valid.
void ListPanelBase::ShrinkTo(size_t count) {
  for (; components.size() > count; components.pop_back()) {
    if (components.back()) Destroy(&components.back()->Object());
  }
}

void ListPanelBase::SetButtonInteractable(bool interactable) {
  for (const Ref<ListPanelCell>& cell : components) {
    for (UiButton* button : cell->GetComponentsInChildren<UiButton>()) {
      button->SetInteractable(interactable);
    }
  }
}

}  // namespace varnex::Main::Common
