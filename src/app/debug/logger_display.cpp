/*
 * Collects lines through the static Print() and draws one page of them, with buttons to turn pages
 * and to pause. DrawControls() runs before PageText(), so the page number is back in range when
 * the text is cut.
 */
#include "app/debug/logger_display.h"

#include "core/lc_utility.h"
#include "engine/scene/schema.h"

namespace varnex {

void LcLoggerDisplay::Describe(Schema<LcLoggerDisplay>& schema) {
  schema.VARNEX_FIELD(PageLineMax);
  schema.VARNEX_FIELD(PageMax);
  schema.VARNEX_FIELD(WindowWidth);
  schema.VARNEX_FIELD(WindowHeight);
  schema.VARNEX_FIELD(WindowPosX);
  schema.VARNEX_FIELD(WindowPosY);
}
VARNEX_COMPONENT(LcLoggerDisplay);

void LcLoggerDisplay::Print(std::string message) {
  auto* display = FindComponent<LcLoggerDisplay>();
  if (display && !display->m_isPause) display->m_lines.push_back(std::move(message));
}

void LcLoggerDisplay::OnGui(Gui& gui) {
  gui.Area({WindowPosX, WindowPosY, WindowWidth, WindowHeight}, [&] {
    DrawControls(gui);
    gui.Box(fmt::format("{} / {}", m_pageIndex, PageMax - 1));
    gui.Box(PageText(), {WindowWidth, WindowHeight});
  });
}

void LcLoggerDisplay::DrawControls(Gui& gui) {
  gui.Row([&] {
    if (gui.Button("prev")) --m_pageIndex;
    if (gui.Button("next")) ++m_pageIndex;
  });
  // Pressing prev on page 0 gives -1, which is corrected here; with a PageMax of 1 or less the
  // page is always 0.
  m_pageIndex = PageMax > 1 ? LcUtility::LimitLoopIndex(0, PageMax - 1, m_pageIndex) : 0;
  if (gui.Button("pause")) m_isPause = !m_isPause;
}

std::string LcLoggerDisplay::PageText() const {
  std::string text;
  // With 20 lines to a page, page 1 covers ages 20 to 39, age 0 being the newest line. A page past
  // the last line comes out empty.
  const int first = m_pageIndex * PageLineMax;
  for (int age = first; age < first + PageLineMax && age < std::ssize(m_lines); ++age) {
    text += m_lines.rbegin()[age] + "\n";
  }
  return text;
}

}  // namespace varnex
