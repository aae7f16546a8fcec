// The lessons that are only a row of windows, read over the frozen battle.
#include "core/time/game_timer.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {

// Shows a lesson as a numbered series of text windows with the timer stopped. The lesson methods
// hold no flow of their own: each passes a header and a list of message keys to PlayWindowLesson
// and returns that routine. The order of the keys is the order of the pages, and the page count
// comes from the list, so a key added or removed there renumbers the lesson by itself.
Routine AcTutorialManager::PlayDashAttackTutorial() {
  return PlayWindowLesson("チュートリアル [ダッシュ攻撃編]",
                          {TEXT_ID_TUTORIAL("TX_TUTORIAL_DASHATTACK_MESSAGE01"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_DASHATTACK_MESSAGE02"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_DASHATTACK_MESSAGE03"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_DASHATTACK_MESSAGE04"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_DASHATTACK_MESSAGE05")});
}

Routine AcTutorialManager::PlayAttrAttackTutorial() {
  // Nine keys, so the header's mark runs from (1/9) to (9/9).
  return PlayWindowLesson("チュートリアル [属性攻撃編]",
                          {TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE01"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE02"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE03"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE04"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE05"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE06"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE07"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE08"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_ATTRATTACK_MESSAGE09")});
}

Routine AcTutorialManager::PlaySpecialGaugeTutorial() {
  return PlayWindowLesson("チュートリアル [スペシャルゲージ編]",
                          {TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE01"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE02"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE03"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE04"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE05"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE06"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE07"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE08"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_SPECIALGAUGE_MESSAGE09")});
}

// The page mark follows the header without a blank.
Routine AcTutorialManager::PlayWindowLesson(std::string headerString, std::vector<TextKey> bodies) {
  // Time is stopped once around the whole loop, so it does not run between two pages. The header
  // and the keys are taken by value because this coroutine outlives the call: references to the
  // callers' temporaries would dangle after the first suspension.
  AcTimer::StopTime();
  const int pages = static_cast<int>(bodies.size());
  // Pages count from 1 for the reader, the vector from 0. With five keys, page 1 reads
  // bodies.at(0) and page 5 reads bodies.at(4); an empty list shows no window.
  for (int page = 1; page <= pages; ++page) {
    // The await holds the loop until this page's routine has ended, so two pages are not started
    // together.
    co_await ReadLessonWindow(
        TutorialWindowType::Top,
        fmt::format("{}({}/{})", SystemTextMaster::Word(headerString), page, pages),
        bodies.at(static_cast<size_t>(page - 1)));
  }
  // Pairs with the StopTime above, and is reached for an empty list too.
  AcTimer::ResumeTime();
}

}  // namespace varnex
