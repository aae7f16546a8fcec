#pragma once

#include <string>
#include <vector>

#include "engine/ui/gui.h"

namespace varnex {

// A paged window of log lines, the newest first.
class LcLoggerDisplay final : public GuiComponent {
 public:
  static void Describe(Schema<LcLoggerDisplay>& schema);

  // Adds a line to the scene's window, if it has one that is not paused.
  static void Print(std::string message);

 protected:
  void OnGui(Gui& gui) override;

 private:
  void DrawControls(Gui& gui);
  std::string PageText() const;

  int PageLineMax = 20;
  int PageMax = 10;
  float WindowWidth = 200;
  float WindowHeight = 400;
  float WindowPosX = 0;
  float WindowPosY = 0;
  std::vector<std::string> m_lines;
  int m_pageIndex = 0;
  bool m_isPause = false;
};

}  // namespace varnex
