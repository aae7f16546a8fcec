/*
 * Holds a scroll view to one page at a time. Each update sizes the pages, notices a changed page
 * count and, unless a drag is under way, eases the offset towards the current page. Buttons and
 * drags only choose a page: their requests end in GoToPage, which keeps it in range, recolours the
 * dots and reports a change, while the next updates do the moving.
 */
#include "engine/ui/lists/paginator.h"

#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/theme.h"

namespace varnex {
namespace {

constexpr float kSlideRate = 12;
constexpr float kTurnRatio = 0.15f;  // of a page: a shorter drag springs back

}  // namespace

float UiPaginator::PageLength() const {
  return std::max(m_scrollView->Viewport().Size()[m_scrollView->Axis()], 1.0f);
}

int UiPaginator::PageCount() const {
  const auto& pages = m_scrollView->Content()->Object().Children();
  // At least 1 even for empty content, so that the clamp in GoToPage and the remainder in Step
  // have a valid range.
  return std::max(static_cast<int>(std::ranges::count_if(pages, &SceneObject::IsActiveSelf)), 1);
}

void UiPaginator::OnStart() {
  m_scrollView->DragEnded().Subscribe(this, [this] { SettleAfterDrag(); });
  if (m_previous) m_previous->Clicked().Subscribe(this, [this] { Previous(); });
  if (m_next) m_next->Clicked().Subscribe(this, [this] { Next(); });
}

// Found again only when the content's children differ from those that they were found among, or
// one of the rectangles is gone.
const std::vector<Ref<UiRect>>& UiPaginator::PageRects() {
  const std::vector<SceneObject*>& pages = m_scrollView->Content()->Object().Children();
  const auto present = [](const Ref<UiRect>& rect) { return static_cast<bool>(rect); };
  if (pages != m_pagesAmong || !std::ranges::all_of(m_pageRects, present)) {
    m_pagesAmong = pages;
    m_pageRects.clear();
    for (SceneObject* page : pages) m_pageRects.emplace_back(&UiRect::Of(*page));
  }
  return m_pageRects;
}

void UiPaginator::OnUpdate() {
  const float length = PageLength();
  for (const Ref<UiRect>& page : PageRects()) page->SetFixedSize(m_scrollView->Axis(), length);
  const int count = PageCount();
  // The known count starts at 0 and PageCount gives at least 1, so the first update already gets
  // here and makes the dots. Later, the forced call brings m_page back into range when pages go.
  if (std::exchange(m_knownPageCount, count) != count) GoToPage(m_page, true);
  if (m_scrollView->IsDragging()) return;
  const float goal = std::min(static_cast<float>(m_page) * PageLength(), m_scrollView->MaxOffset());
  const float offset = Lerp(m_scrollView->Offset(), goal, kSlideRate * Time::UnscaledDelta());
  m_scrollView->StopMovement();
  // Easing only comes ever nearer to the goal, so the last unit is jumped.
  m_scrollView->SetOffset(std::abs(offset - goal) < 1 ? goal : offset);
}

void UiPaginator::GoToPage(int page, bool force) {
  page = Clamp(page, 0, PageCount() - 1);
  if (page == m_page && !force) return;
  const bool hasChanged = std::exchange(m_page, page) != page;
  ShowDots();
  if (hasChanged) m_pageChanged.Emit(page);
}

void UiPaginator::Step(int pages) {
  const int count = PageCount();
  // Adding the count keeps the remainder from going negative: of 5 pages, one back from page 0 is
  // (0 - 1 + 5) % 5 = 4. Without looping, GoToPage clamps instead.
  SetCurrentPage(m_loops ? (m_page + pages + count) % count : m_page + pages);
}

void UiPaginator::SettleAfterDrag() {
  // In pages: with a length of 400 on page 1, an offset of 470 gives 0.175 and turns to page 2,
  // while 450 gives 0.125 and OnUpdate slides back to 400. However long the drag, it turns one
  // page.
  const float moved = m_scrollView->Offset() / PageLength() - static_cast<float>(m_page);
  if (std::abs(moved) > kTurnRatio) Step(moved > 0 ? 1 : -1);
}

void UiPaginator::ShowDots() {
  if (!m_dotTemplate) return;
  const int count = PageCount();
  while (std::ssize(m_dots) < count)
    m_dots.push_back(Instantiate(*m_dotTemplate, m_dotTemplate->Parent()));
  for (int page = 0; page < std::ssize(m_dots); ++page) {
    m_dots[page]->SetActive(count > 1 && page < count);
    m_dots[page]->GetComponent<UiGraphic>()->SetColor(
        ThemeColor(page == m_page ? "accent" : "control"));
  }
}

void UiPaginator::Describe(Schema<UiPaginator>& schema) {
  schema.Field("scroll_view", &UiPaginator::m_scrollView).Required();
  schema.Field("previous_button", &UiPaginator::m_previous);
  schema.Field("next_button", &UiPaginator::m_next);
  schema.Field("dot_template", &UiPaginator::m_dotTemplate);
  schema.Field("loops", &UiPaginator::m_loops);
  schema.Field("on_change", &UiPaginator::m_pageChanged);
  schema.VARNEX_OPERATION(Next);
  schema.VARNEX_OPERATION(Previous);
}
VARNEX_COMPONENT(UiPaginator);

}  // namespace varnex
