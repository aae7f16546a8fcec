#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace varnex {

// Makes a scroll view come to rest on whole pages, its content's children, each sized to the
// viewport, and drives the previous and next buttons and a row of page dots.
class UiPaginator : public UiComponent {
 public:
  static void Describe(Schema<UiPaginator>& schema);

  int PageCount() const;
  int CurrentPage() const { return m_page; }
  void SetCurrentPage(int page) { GoToPage(page, false); }
  // Slides to a page. `force` acts even if it is the current one.
  virtual void GoToPage(int page, bool force);
  void Next() { Step(1); }
  void Previous() { Step(-1); }
  bool Loops() const { return m_loops; }
  Event<int>& PageChanged() { return m_pageChanged; }

  const Ref<UiButton>& PreviousButton() const { return m_previous; }
  const Ref<UiButton>& NextButton() const { return m_next; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float PageLength() const;
  const std::vector<Ref<UiRect>>& PageRects();
  void Step(int pages);
  void SettleAfterDrag();
  void ShowDots();

  Ref<UiScrollView> m_scrollView;
  Ref<UiButton> m_previous;
  Ref<UiButton> m_next;
  Ref<SceneObject> m_dotTemplate;
  std::vector<Ref<SceneObject>> m_dots;
  bool m_loops = false;
  int m_page = 0;
  int m_knownPageCount = 0;
  // The pages' rectangles, as found among the content's children that they were found among.
  std::vector<Ref<UiRect>> m_pageRects;
  std::vector<SceneObject*> m_pagesAmong;
  Event<int> m_pageChanged;
};

}  // namespace varnex
