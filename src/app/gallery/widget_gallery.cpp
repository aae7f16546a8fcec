/*
 * Drives a demonstration scene with a long list, a tap counter and a dialog. On start the scene
 * component fills the list and registers its dialog as a template; after that, its two operations
 * respond to the scene.
 */
#include <numeric>

#include "engine/scene/schema.h"
#include "engine/ui/controls/dialog.h"
#include "engine/ui/lists/list_view.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

constexpr int kRowCount = 10'000;

// Adds nothing to its base, but gives the list a row type of its own to look for.
class GalleryRow : public UiListRow {};
VARNEX_COMPONENT(GalleryRow);

class GalleryList : public UiListView<GalleryRow, int> {
  void SetData(GalleryRow& row, const int& number) override {
    // The text is used without a check, so a row needs a UiText within it.
    row.GetComponentInChildren<UiText>()->SetText(fmt::format("Player {}", number));
  }
};
VARNEX_COMPONENT(GalleryList);

// Brings the scene that shows the widget kit to life.
class WidgetGallery : public Component {
 public:
  static void Describe(Schema<WidgetGallery>& schema) {
    schema.VARNEX_FIELD(m_list).Required();
    schema.VARNEX_FIELD(m_dialog).Required();
    schema.VARNEX_FIELD(m_counter).Required();
    schema.VARNEX_OPERATION(Count);
    schema.VARNEX_OPERATION(OpenDialog);
  }

  void OnStart() override {
    std::vector<int> numbers(kRowCount);
    // Counts from 1, so the rows run from "Player 1" to "Player 10000".
    std::iota(numbers.begin(), numbers.end(), 1);
    m_list->SetNewItems(std::move(numbers));
    // OpenDialog finds the template by this same name, so the two strings must stay alike.
    UiDialog::AddTemplate("Dialog", *m_dialog);
  }

  void Count() { m_counter->SetText(std::to_string(++m_taps)); }

  void OpenDialog() {
    UiDialog::FromTemplate("Dialog")->Show(
        {.title = "Leave the battle?",
         .message =
             "Your team will go on with a bot in your place.\n離開後將由電腦接手你的英雄。"});
  }

 private:
  Ref<GalleryList> m_list;
  Ref<UiDialog> m_dialog;
  Ref<UiText> m_counter;
  int m_taps = 0;
};
VARNEX_COMPONENT(WidgetGallery);

}  // namespace
}  // namespace varnex
