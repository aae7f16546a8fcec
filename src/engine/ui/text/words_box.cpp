#include "engine/ui/text/words_box.h"

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/ui/text/text.h"

namespace varnex {

Rect WordsScreenRect(UiText& label) {
  if (label.Text().find_first_not_of(" \n") == std::string::npos) return {};
  const UiRect& rect = label.OwnRect();
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  // Every caret, from before the first character to after the last, on each line.
  const size_t carets = ToUtf32(label.Text()).size();
  for (size_t index = 0; index <= carets; ++index) {
    const Rect caret = label.CaretRect(index);
    for (const Vec2& corner : {caret.Min(), caret.Max()}) {
      const Vec2 point = rect.LocalToScreen(corner);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return Rect::FromMinMax(low, high);
}

}  // namespace varnex
