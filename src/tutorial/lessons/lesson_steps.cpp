// The steps that the battle lessons' chains share.
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "core/time/game_timer.h"
#include "engine/prefab/prefab.h"
#include "engine/render/texture.h"
#include "masterdata/text/text_table.h"
#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/lessons/team_lessons.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {

// The steps run strictly in turn: wait for the old lesson to go, load the prefab, then place it.
// The name is captured by copy because the lambdas run after this call has returned.
Observable<Ref<SceneObject>> AcTutorialManager::PlaceLesson(std::string templateName) {
  // A lesson that is still there would make the new one remove itself.
  return Observe::When([] { return !AcBattleTutorialBase::IsValid(); })
      .SelectMany([templateName] {
        return LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(templateName, true);
      })
      .Select([templateName](const Ptr<Prefab>& lesson) {
        // Stops the chain with the template's name in the message, before the null prefab would be
        // dereferenced on the next line.
        if (!lesson) throw std::runtime_error("the lesson " + templateName + " is missing");
        const Ref<SceneObject> placed = &Instantiate(lesson->Root());
        AcBattle3dRoot::Regist(placed, true);
        return placed;
      });
}

Observable<Ptr<Texture>> AcTutorialManager::LoadPicture(std::string name) {
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(std::move(name), true);
}

// Completes its part once the window is shown, not once it is read; ReadLessonWindow adds the wait
// for the closing.
Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowLessonWindow(TutorialWindowType type,
                                                                      std::string header,
                                                                      TextKey body,
                                                                      Ptr<Texture> picture,
                                                                      bool backKeyCloses) {
  return ShowWindowAsObservable(type, std::move(header), AcMasterDataText::GetText(body),
                                std::move(picture), true, backKeyCloses);
}

Routine AcTutorialManager::ReadLessonWindow(TutorialWindowType type, std::string header,
                                            TextKey body, Ptr<Texture> picture,
                                            bool backKeyCloses) {
  const Ref<AcTutorialWindow> window =
      co_await ShowLessonWindow(type, std::move(header), body, std::move(picture), backKeyCloses);
  // Subscribed only after the window has been handed over, since there is nothing to ask for its
  // closing before that.
  co_await window->OnCloseAsObservable();
}

Routine AcTutorialManager::ReadLessonWindows(TutorialWindowType type, std::string header,
                                             std::vector<TextKey> bodies) {
  // Each window must be closed before the next one opens. The header is copied for each, not
  // moved, as the next round needs it again; an empty list ends at once without a window.
  for (const TextKey body : bodies) co_await ReadLessonWindow(type, header, body);
}

Routine AcTutorialManager::ReadPictureWindow(std::string picture, std::string title, TextKey body) {
  // The picture is loaded before the window is asked for, so the window never stands open without
  // it while the loading runs.
  const Ptr<Texture> texture = co_await LoadPicture(std::move(picture));
  co_await ReadLessonWindow(TutorialWindowType::Full, std::move(title), body, texture, true);
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowTaskWindow(TutorialWindowType type,
                                                                    std::string header,
                                                                    TextKey body) {
  return ShowTaskWindow(type, std::move(header), AcMasterDataText::GetText(body));
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowTaskWindow(TutorialWindowType type,
                                                                    std::string header,
                                                                    std::string body) {
  // The last argument keeps the back key from closing the window: it belongs to a running task,
  // and the lesson takes it away when that is done.
  return ShowWindowAsObservable(type, std::move(header), std::move(body), nullptr, true, false)
      .Select([](const Ref<AcTutorialWindow>& window) {
        // Done inside the chain, so a caller receives the window already set up for play, with its
        // bar showing and no arrow.
        window->StandOverThePlay();
        window->SetIsArrowVisible(false);
        window->ShowProgressBar();
        return window;
      });
}

// Meant to be entered with the battle's time stopped, and leaves it stopped again; in between,
// time runs only while the skill plays out.
Routine AcTutorialManager::UseSkillUnderWindow(Ref<AcBattleSkillUseTutorialBase> lesson,
                                               std::string header, TextKey body) {
  const Ref<AcTutorialWindow> cachedWindow =
      co_await ShowLessonWindow(TutorialWindowType::Top, std::move(header), body);
  cachedWindow->StandOverThePlay();
  cachedWindow->SetIsArrowVisible(false);
  // The input is awaited before the time resumes, so the battle does not move on while the player
  // is still reading.
  co_await lesson->WaitInputSkill();
  AcGameTimer::ResumeTime();
  // The skill and the window's closing run side by side, and the routine goes on when the slower
  // of the two is done.
  co_await Observe::WhenAllDone(lesson->WaitExecSkill(), cachedWindow->CloseAsObservable());
  // Heroes may have moved into the player's during the skill, so the standing room of 1.2 is
  // cleared again before the next window.
  LessonKit::StopTimeClearOfTheHero();
}

Observable<Ref<AcTutorialGuide>> AcTutorialManager::ShowLessonGuide(UiRect* (*target)(),
                                                                    bool isRectUICameraNull) {
  return ShowGuideAsObservable().Select(
      [target, isRectUICameraNull](const Ref<AcTutorialGuide>& guide) {
        // `target` is called only now, when the guide exists, so it yields the control as it is at
        // this moment and not as it was when the guide was requested.
        guide->SetTargetRectTransform(target(), isRectUICameraNull);
        guide->SetScale(1);
        guide->SetIsActiveBackgroundRoot(false);
        return guide;
      });
}

}  // namespace varnex
