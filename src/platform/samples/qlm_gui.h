#pragma once

#include <span>
#include <string>

#include "engine/ui/gui.h"

namespace varnex {

// The sizes and widgets of the SDK's sample screens, which follow the screen's resolution.
struct QLMGUI {
  static QLMGUI& Get();

  // The sizes in use, from the resolution; a resolution that the table lacks keeps them.
  void ApplyResolution();
  // Keeps the skin's sizes and puts those in use in their place; RestoreGUI gives them back.
  void PresetGUI(Gui& gui);
  void RestoreGUI(Gui& gui) const;

  static int MenuWidth();
  bool Button(Gui& gui, const std::string& name) const;
  // A label over its text field, which the edit changes.
  static void LabelAndTextField(Gui& gui, const std::string& label, std::string& text);
  // Its buttons' font is the grid's own.
  int SelectionGrid(Gui& gui, int selected, std::span<const std::string> texts, int columns,
                    Vec2 size = {}) const;

  int OldLabelFontSize = 0;
  int OldBoxFontSize = 0;
  int OldButtonFontSize = 0;
  int OldTextAreaFontSize = 0;
  int LabelFontSize = 15;
  int BoxFontSize = 20;
  int SelectionGridBoxFontSize = 13;
  int ButtonFontSize = 20;
  int TextAreaFontSize = 20;
  int ButtonHeightRatio = 10;
};

}  // namespace varnex
