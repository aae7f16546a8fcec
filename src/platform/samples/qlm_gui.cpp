#include "platform/samples/qlm_gui.h"

#include "engine/base/global.h"
#include "engine/io/screen.h"

namespace varnex {
namespace {

// The sizes of one row of the table: label, box, selection grid, button, text area, and the part
// of the screen's height that a button takes.
struct Sizes {
  int label;
  int box;
  int grid;
  int button;
  int text;
  int heightRatio;
};

std::optional<Sizes> SizesFor(int width, int height) {
  if (width <= 319 && height <= 479) return Sizes{9, 12, 10, 10, 12, 12};
  if (width == 320 && height == 480) return Sizes{11, 14, 12, 14, 14, 12};
  if (width == 360 && height == 640) return Sizes{11, 15, 13, 15, 15, 11};
  if (width == 480 && (height == 800 || height == 854)) return Sizes{11, 17, 15, 17, 17, 10};
  if (width == 540 && height == 960) return Sizes{12, 20, 17, 25, 19, 8};
  if (width >= 640 && height >= 960) return Sizes{20, 20, 30, 40, 20, 6};
  return std::nullopt;
}

}  // namespace

QLMGUI& QLMGUI::Get() { return Global<QLMGUI>(); }

void QLMGUI::ApplyResolution() {
  const std::optional<Sizes> sizes = SizesFor(Screen::Width(), Screen::Height());
  if (!sizes) return;
  LabelFontSize = sizes->label;
  BoxFontSize = sizes->box;
  SelectionGridBoxFontSize = sizes->grid;
  ButtonFontSize = sizes->button;
  TextAreaFontSize = sizes->text;
  ButtonHeightRatio = sizes->heightRatio;
}

void QLMGUI::PresetGUI(Gui& gui) {
  OldLabelFontSize = gui.skin.labelFontSize;
  OldBoxFontSize = gui.skin.boxFontSize;
  OldButtonFontSize = gui.skin.buttonFontSize;
  OldTextAreaFontSize = gui.skin.textFontSize;
  gui.skin = {LabelFontSize, BoxFontSize, ButtonFontSize, TextAreaFontSize};
}

void QLMGUI::RestoreGUI(Gui& gui) const {
  gui.skin = {OldLabelFontSize, OldBoxFontSize, OldButtonFontSize, OldTextAreaFontSize};
}

int QLMGUI::MenuWidth() { return Screen::Width() / 2 + 20; }

bool QLMGUI::Button(Gui& gui, const std::string& name) const {
  const int height = ButtonHeightRatio == 0 ? 0 : Screen::Height() / ButtonHeightRatio;
  return gui.Button(name, Vec2(Screen::Width() / 2, height));
}

void QLMGUI::LabelAndTextField(Gui& gui, const std::string& label, std::string& text) {
  gui.Label(label);
  text = gui.TextField(text);
}

int QLMGUI::SelectionGrid(Gui& gui, int selected, std::span<const std::string> texts, int columns,
                          Vec2 size) const {
  gui.skin.buttonFontSize = SelectionGridBoxFontSize;
  selected = gui.SelectionGrid(selected, texts, columns, size);
  gui.skin.buttonFontSize = ButtonFontSize;
  return selected;
}

}  // namespace varnex
