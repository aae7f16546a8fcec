#include "../outgame/windows/windows_fixture.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/reactive/subject.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/words_box.h"
#include "masterdata/text/web_addresses.h"
#include "protocol/message/sign_in.h"
#include "support/layout_checks.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_ui_object.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

// A button of 200 x 100 canvas units whose lower left corner is at (100, 300).
class TutorialWidgetsTest : public WindowsTest {
 protected:
  TutorialWidgetsTest() {
    Spawn(R"({canvas: 0, children: [{name: Target, anchor: bottom_left, pivot: [0, 0],
                                     offset: [100, 300], size: [200, 100], box: white,
                                     components: [UiButton]}]})");
    target = drive::RequireObject("Target").RequireComponent<UiButton>();
    target->Clicked().Subscribe(target.Get(), [this] { ++clicks; });
    block = Await(AcTutorialManager::Instance()->ShowTouchBlockAsObservable());
    StepFrames(2);
  }

  static Ref<AcTutorialWindow> ShowWindow() {
    const Ref<AcTutorialWindow> window =
        Await(AcTutorialManager::Instance()->ShowWindowAsObservable(TutorialWindowType::Mid,
                                                                    "Hello", true));
    StepFrames(2);
    return window;
  }

  // A panel in the middle of the screen with `children`, among them the target "Aim", and a tapping
  // finger on the target that keeps off the words.
  Ref<AcTutorialUIObject> TapOnAim(const std::string& children, bool mirrored) {
    m_panel = &Spawn(fmt::format(
        R"({{canvas: 0, children: [{{name: Panel, anchor: center, size: [1000, 1000], children: [
               {}]}}]}})",
        children));
    StepFrames(2);
    const Ref<AcTutorialUIObject> hint =
        Await(AcTutorialManager::Instance()->ShowTapAsObservable());
    hint->SetTargetRectTransform(&Aim(), mirrored);
    hint->KeepFingerOffWords();
    StepFrames(2);
    return hint;
  }
  UiRect& Aim() const { return UiRect::Of(*Ref(m_panel->FindDescendant("Aim"))); }
  SceneObject& Panel() const { return *m_panel; }
  void CloseTap(AcTutorialUIObject& hint) {
    hint.Close();
    Destroy(m_panel.Get());
    StepFrames(2);
  }

  // Canvas units to device pixels, which is what the driver presses.
  int PressAt(Vec2 canvasPoint) {
    const int before = clicks;
    const Vec2 device =
        canvasPoint * Vec2(Screen::kDeviceWidth, Screen::kDeviceHeight) / Vec2(1080, 1920);
    drive::Execute(fmt::format("press {} {}", device.x, device.y));
    drive::Execute("release");
    StepFrames(2);
    return clicks - before;
  }

  Ref<UiButton> target;
  Ref<SceneObject> m_panel;
  Ref<AcTutorialTouchBlock> block;
  int clicks = 0;
};

TEST_F(TutorialWidgetsTest, TheHoleLeavesTheTargetsRimBlocked) {
  block->SetTargetRectTransform(&target->OwnRect());
  block->SetBlockMode(TutorialTouchBlockMode::ExceptTarget);
  StepFrames();
  const std::optional<Rect> hole = block->Hole();
  ASSERT_TRUE(hole);
  EXPECT_NEAR(hole->x, 120, 1);
  EXPECT_NEAR(hole->y, 310, 1);
  EXPECT_NEAR(hole->width, 160, 1);
  EXPECT_NEAR(hole->height, 80, 1);
  EXPECT_EQ(PressAt({200, 350}), 1);
  EXPECT_EQ(PressAt({110, 350}), 0);
  EXPECT_EQ(PressAt({600, 900}), 0);
}

TEST_F(TutorialWidgetsTest, EachModeBlocksWhatItSays) {
  EXPECT_EQ(PressAt({200, 350}), 1) << "a new block stops nothing";
  block->SetBlockMode(TutorialTouchBlockMode::ExceptTarget);
  EXPECT_EQ(PressAt({200, 350}), 0) << "without a target it stops everything";
  block->SetTargetRectTransform(&target->OwnRect());
  EXPECT_EQ(PressAt({200, 350}), 1);
  block->SetBlockMode(TutorialTouchBlockMode::All);
  EXPECT_EQ(PressAt({200, 350}), 0);
  block->SetBlockMode(TutorialTouchBlockMode::None);
  EXPECT_EQ(PressAt({200, 350}), 1);
  DestroyNow(&target->Object());
  block->SetBlockMode(TutorialTouchBlockMode::ExceptTarget);
  EXPECT_FALSE(block->Hole()) << "a target that is gone is none";
}

// The four masks close round the hole and follow the target in the frame it moves; blocking all
// lays the top mask over the others, and no blocking folds all four away.
TEST_F(TutorialWidgetsTest, TheMasksSurroundTheHoleAndFollowTheTarget) {
  const auto masks = [this] {
    std::string text;
    for (const char* name : {"Top", "Left", "Right", "Bottom"}) {
      const UiRect& mask = block->Object().FindChild(name)->RequireComponent<UiRect>();
      text += fmt::format("{} {}x{} at {},{}; ", name, mask.Size().x, mask.Size().y,
                          mask.AnchoredPosition().x, mask.AnchoredPosition().y);
    }
    return text;
  };
  block->SetTargetRectTransform(&target->OwnRect());
  block->SetBlockMode(TutorialTouchBlockMode::ExceptTarget);
  const std::string around = masks();
  EXPECT_EQ(around,
            "Top 1080x1530 at 0,390; Left 120x80 at 0,310; Right 800x80 at 280,310; "
            "Bottom 1080x310 at 0,0; ");
  block->SetBlockMode(TutorialTouchBlockMode::All);
  EXPECT_EQ(masks(), "Top 1080x1920 at 0,0; " + around.substr(around.find("Left")));
  block->SetBlockMode(TutorialTouchBlockMode::None);
  for (const char* name : {"Top", "Left", "Right", "Bottom"}) {
    const SceneObject& mask = *block->Object().FindChild(name);
    EXPECT_EQ(mask.RequireComponent<UiRect>().Size(), Vec2(0)) << name;
    EXPECT_EQ(Vec2(mask.Position()), Vec2(-1, -1)) << name;
  }
  block->SetBlockMode(TutorialTouchBlockMode::ExceptTarget);
  target->OwnRect().SetAnchoredPosition({400, 600});
  StepFrames();
  EXPECT_EQ(masks(),
            "Top 1080x1230 at 0,690; Left 420x80 at 0,610; Right 500x80 at 580,610; "
            "Bottom 1080x610 at 0,0; ");
}

// A banner is fetched from the web pages' address and shown at the picture's own size.
TEST_F(TutorialWidgetsTest, ABannerIsFetchedFromTheWebPagesAtItsOwnSize) {
  WebAddresses::SetWebViewBase(client.Authenticate("Ann")->webViewUrl);
  const Ref<AcTutorialWindow> window =
      Await(AcTutorialManager::Instance()->ShowBannerWindowAsObservable(
          "{WEBVIEW_URL}/banners/spot.png", true));
  const Ref<UiImage> banner = &window->Object().FindDescendant("Web")->RequireComponent<UiImage>();
  EXPECT_FALSE(banner->IsEnabled());
  ASSERT_TRUE(StepUntil([&] { return banner->IsEnabled(); }));
  EXPECT_EQ(banner->OwnRect().Size(), Vec2(688, 216));
}

// With a step to take before closing, OK closes the window only once that step has answered.
TEST_F(TutorialWidgetsTest, OkWaitsForTheStepBeforeClosing) {
  const Ref<AcTutorialWindow> window = ShowWindow();
  const Subject<> answered;
  int asked = 0;
  window->SetBeforeCloseHandler([&] {
    ++asked;
    return answered.AsObservable();
  });
  drive::Execute("tap TutorialWindowMid/Ok");
  StepSeconds(1);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window);
  answered.OnNext();
  StepSeconds(1);
  EXPECT_FALSE(window);
}

TEST_F(TutorialWidgetsTest, AWindowReportsItsCloseOnceWhenItIsGone) {
  const Ref<AcTutorialWindow> window = ShowWindow();
  const Observable<> later = window->CloseAsObservable();
  int closes = 0;
  window->CloseAsObservable().Subscribe(window.Get(), {}, {}, [&] { ++closes; });
  window->CloseAsObservable().Subscribe(window.Get(), {}, {}, [&] { ++closes; });
  StepSeconds(1);
  EXPECT_FALSE(window);
  EXPECT_EQ(closes, 2);
  EXPECT_NO_THROW(Await(later)) << "a closed window answers at once";
}

TEST_F(TutorialWidgetsTest, CloseAllWaitsForTheLastWindow) {
  int units = 0;
  const Subscription none = AcTutorialWindow::CloseAllAsObservable().Subscribe([&] { ++units; });
  EXPECT_EQ(units, 1) << "none open";
  const std::array windows{ShowWindow(), ShowWindow(), ShowWindow()};
  units = 0;
  bool isDone = false;
  const Subscription all = AcTutorialWindow::CloseAllAsObservable().Subscribe(
      [&] { ++units; }, {}, [&] { isDone = true; });
  EXPECT_FALSE(isDone);
  StepSeconds(1);
  EXPECT_EQ(units, 3);
  EXPECT_TRUE(isDone);
  for (const Ref<AcTutorialWindow>& window : windows) EXPECT_FALSE(window);
}

TEST_F(TutorialWidgetsTest, TheBackKeyPressesOkOnlyWhenAsked) {
  const Ref<AcTutorialWindow> window = ShowWindow();
  drive::Execute("key Escape");
  StepSeconds(1);
  EXPECT_TRUE(window);
  window->SetBackButtonAsClose(true);
  drive::Execute("key Escape");
  StepSeconds(1);
  EXPECT_FALSE(window);
}

TEST_F(TutorialWidgetsTest, AGuideFollowsItsTargetAndAHintPlacedOnceStays) {
  const Ref<AcTutorialGuide> guide = Await(AcTutorialManager::Instance()->ShowGuideAsObservable());
  const Ref<AcTutorialUIObject> hint = Await(AcTutorialManager::Instance()->ShowTapAsObservable());
  UiRect& ring = guide->Object().FindChild("Root")->RequireComponent<UiRect>();
  UiRect& finger = hint->OwnRect();
  const auto centre = [](const UiRect& rect) { return rect.ScreenRect().Center(); };
  const auto expectOn = [&](const UiRect& widget, Vec2 point) {
    EXPECT_NEAR(centre(widget).x, point.x, 1);
    EXPECT_NEAR(centre(widget).y, point.y, 1);
  };
  guide->SetTargetRectTransform(&target->OwnRect());
  hint->SetTargetPositionOnce(&target->OwnRect());
  StepFrames(2);
  const Vec2 first = centre(target->OwnRect());
  expectOn(ring, first);
  expectOn(finger, first);

  target->OwnRect().SetAnchoredPosition({500, 900});
  StepFrames(2);
  const Vec2 moved = centre(target->OwnRect());
  ASSERT_GT(Distance(first, moved), 100);
  expectOn(ring, moved);
  expectOn(finger, first);

  guide->SetTargetRectTransform(nullptr);
  target->OwnRect().SetAnchoredPosition({100, 300});
  StepFrames(2);
  expectOn(ring, moved);

  hint->SetTargetRectTransform(&target->OwnRect(), true);
  EXPECT_EQ(hint->Object().LocalScale(), Vec3(1, -1, 1));
  hint->SetTargetRectTransform(&target->OwnRect());
  EXPECT_EQ(hint->Object().LocalScale(), Vec3(1));

  int closes = 0;
  hint->OnCloseAsObservable().Subscribe(target.Get(), [&] { ++closes; });
  hint->Close();
  hint->Close();
  EXPECT_EQ(closes, 1);
  StepFrames();
  EXPECT_FALSE(hint);

  bool guideClosed = false;
  guide->OnCloseAsObservable().Subscribe(target.Get(), [&] { guideClosed = true; });
  guide->Close();
  EXPECT_FALSE(guideClosed) << "it fades out first";
  StepSeconds(1);
  EXPECT_TRUE(guideClosed);
  EXPECT_FALSE(guide);
}

// The guide rings its target and glows round it, never over it: a guided hero tile or button keeps
// its own colours through the whole pulse, where a glow inside the ring washed it out.
TEST_F(TutorialWidgetsTest, AGuideLeavesItsTargetInItsOwnColours) {
  const Ref<AcTutorialGuide> guide = Await(AcTutorialManager::Instance()->ShowGuideAsObservable());
  guide->SetTargetRectTransform(&target->OwnRect());
  const Vec2 centre = target->OwnRect().ScreenRect().Center();
  const Vec2 nearEdge = target->OwnRect().ScreenRect().Min() + Vec2(12);
  for (int step = 0; step < 16; ++step) {
    StepSeconds(0.1f);
    const Bitmap picture = Graphics::Screenshot();
    for (const Vec2& point : {centre, nearEdge}) {
      // Both count rows from the bottom.
      const Vec2 at = point * Vec2(picture.width, picture.height) / Vec2(Screen::Size());
      const uint8_t* pixel = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
      EXPECT_EQ(fmt::format("{:02x}", fmt::join(std::span(pixel, 3), "")), "ffffff")
          << "at " << point.x << " " << point.y << " after " << (step + 1) * 0.1 << " s";
    }
  }
}

// The count stands beside its maximum only once there is one to show.
TEST_F(TutorialWidgetsTest, TheBarShowsWholeValuesAndFillsFromNothing) {
  const Ref<AcTutorialWindow> window = ShowWindow();
  window->ShowProgressBar();
  AcTutorialProgressBar& bar = *window->ProgressBar();
  const auto value = [&] {
    return drive::RequireObject("Progress/Value").RequireComponent<UiText>().Text();
  };
  // Nothing is written for 0, and the maximum then stands for nothing either.
  const auto outOfShown = [] { return drive::FindObject("Progress/OutOf") != nullptr; };
  bar.SetMaxParam("100");
  bar.SetParamFormat("{0:#}");
  bar.SetParam(0.0f, 0.0f);
  StepFrames();
  EXPECT_EQ(value(), "");
  EXPECT_FALSE(outOfShown()) << "\" / 100\" reads without its count";
  bar.SetParam(0.5f, 50.0f);
  EXPECT_EQ(value(), "50");
  EXPECT_TRUE(outOfShown());
  StepSeconds(1);
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.5f);
  bar.SetParam(1.5f, 150.0f);
  EXPECT_FLOAT_EQ(bar.TargetProgress(), 1) << "the float form holds the fill to one";
  bar.SetParam(1.5f, 150);
  EXPECT_FLOAT_EQ(bar.TargetProgress(), 1.5f);
  window->HideProgressBar();
  window->ShowProgressBar();
  EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0) << "shown again, it fills from the start";
}

// Each frame covers eight times the frame's share of the distance left, on the unscaled clock, so
// the bar moves while a lesson has frozen time, and the last small step lands on the target.
TEST_F(TutorialWidgetsTest, TheBarClosesInOnItsTargetWhileTimeIsFrozen) {
  const Ref<AcTutorialWindow> window = ShowWindow();
  window->ShowProgressBar();
  AcTutorialProgressBar& bar = *window->ProgressBar();
  Time::SetScale(0);
  StepFrames();
  bar.SetParam(1.0f, 1.0f);
  StepFrames();
  constexpr float kStep = 8 * Time::kFrameSeconds;
  EXPECT_NEAR(bar.CurrentProgress(), kStep, 1e-5);
  StepFrames();
  EXPECT_NEAR(bar.CurrentProgress(), kStep + (1 - kStep) * kStep, 1e-5);
  StepFrames(60);
  EXPECT_EQ(bar.CurrentProgress(), 1.0f);
  bar.SetParam(2.0f, 2);
  StepFrames(90);
  EXPECT_NEAR(bar.CurrentProgress(), 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(
      drive::RequireObject("Progress/Bar/Fill").RequireComponent<UiImage>().FillAmount(), 1);
  Time::SetScale(1);
}

// A tapping finger lies on none of the words around its target, and its tip stays on the target:
// where it is drawn when that is clear, else inside it with the hand turned over, else at an edge,
// drawn upside down too; where every place would lie on a word, it stays where it is drawn.
TEST_F(TutorialWidgetsTest, ATappingFingerKeepsOffTheWordsWithItsTipOnTheTarget) {
  struct Case {
    const char* name;
    std::string words;
    bool mirrored;
    bool moves;
  };
  const std::string middle = "{text: Mid, anchor: center, size: [100, 60], font_size: 40}";
  const std::string under = "{text: Under, anchor: center, offset: [-30, -110], size: [100, 40]}";
  const Case cases[] = {
      {"a word in the middle", middle, false, true},
      {"one in the middle and one under it", middle + ", " + under, false, true},
      {"upside down", middle, true, true},
      {"words all round", "{text: WWWWWW, anchor: center, size: [900, 500], font_size: 160}", false,
       false},
  };
  for (const Case& each : cases) {
    const Ref<AcTutorialUIObject> hint = TapOnAim(
        "{name: Aim, anchor: center, size: [200, 100], box: white}, " + each.words, each.mirrored);
    SceneObject& panel = Panel();
    UiRect& aim = Aim();
    UiRect& finger = UiRect::Of(*Ref(hint->Object().FindChild("Finger")));
    // At its full size, whatever the beat's size is now.
    const Rect beaten = finger.ScreenRect();
    const Vec2 size = beaten.Size() / finger.Object().LocalScale().y;
    const Rect box = Rect::FromMinMax(beaten.Center() - size * 0.5f, beaten.Center() + size * 0.5f);
    const bool turned = hint->Object().LocalScale().y < 0;
    const Vec2 tip(box.x + 0.45f * box.width,
                   turned ? box.y + 0.07f * box.height : box.Max().y - 0.07f * box.height);
    const Rect target = aim.ScreenRect();
    if (each.moves) {
      for (UiText* label : panel.GetComponentsInChildren<UiText>()) {
        EXPECT_FALSE(LayoutChecks::Meet(box, WordsScreenRect(*label)))
            << each.name << ": on " << label->Text();
      }
      EXPECT_TRUE(target.x <= tip.x && tip.x <= target.Max().x && target.y <= tip.y &&
                  tip.y <= target.Max().y)
          << each.name << ": the tip is off the target";
    } else {
      EXPECT_EQ(finger.AnchoredPosition(), Vec2(40, -70)) << each.name;
    }
    CloseTap(*hint);
  }
}

// A finger that stands over a low button, with the button's word under its drawn place and
// another word above, as the card page's Close has its level button's: its tip lies well inside
// the button, a fifth of the button's width and height from its edges at least, and not where
// the button's glow meets its corner; a finger over a button too small for the drawn tip still
// points inside it. Under a button whose word fills its lower half, as "Details" and "Into a deck"
// have under their icons, the hand turns over and points at the icon from above, where it stood on
// the rim under the word; over one whose word fills its upper half, it points from below. In a
// wide box whose words fill its middle down to its foot, it points from beside them, a fifth of
// the box's height inside its side, where it stood on the rim under them.
TEST_F(TutorialWidgetsTest, AFingersTipLiesWellInsideItsButton) {
  struct Case {
    const char* name;
    const char* aim;
    std::string words;
    bool mirrored;
    // Whether the tip keeps a fifth of the target's height inside its sides, where it keeps a fifth
    // of its width: a wide target whose words leave no room a fifth of its width in.
    bool byHeight = false;
  };
  const std::string label =
      "{text: Close, anchor: center, offset: [40, 0], size: [160, 60], align: center}";
  const Case cases[] = {
      {"over a low button, words above",
       "{name: Aim, anchor: center, size: [370, 102], box: white}",
       label + ", {text: '20', anchor: center, offset: [30, 110], size: [80, 40]}", true},
      {"under a low button, words below",
       "{name: Aim, anchor: center, size: [370, 102], box: white}",
       label + ", {text: '20', anchor: center, offset: [30, -110], size: [80, 40]}", false},
      {"a small button", "{name: Aim, anchor: center, size: [48, 48], box: white}", "", false},
      {"a word in the lower half", "{name: Aim, anchor: center, size: [160, 144], box: white}",
       "{text: Details, anchor: center, offset: [0, -40], size: [160, 40], align: center}", false},
      {"a word in the upper half, mirrored",
       "{name: Aim, anchor: center, size: [160, 144], box: white}",
       "{text: Details, anchor: center, offset: [0, 40], size: [160, 40], align: center}", true},
      {"a wide box whose words fill its middle down to its foot, as the home's Data chips",
       "{name: Aim, anchor: center, size: [300, 240], box: white}",
       "{text: Chips, anchor: center, offset: [0, 80], size: [200, 40], align: center}, "
       "{text: 1/4, anchor: center, offset: [0, 20], size: [80, 60], align: center}, "
       "{text: 4m 41s, anchor: center, offset: [0, -80], size: [90, 40], align: center}",
       false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Ref<AcTutorialUIObject> hint = TapOnAim(
        std::string(each.aim) + (each.words.empty() ? "" : ", ") + each.words, each.mirrored);
    SceneObject& panel = Panel();
    UiRect& aim = Aim();
    UiRect& finger = UiRect::Of(*Ref(hint->Object().FindChild("Finger")));
    for (int beat = 0; beat < 3; ++beat) {
      const Rect box = finger.ScreenRect();
      const bool turned = hint->Object().LocalScale().y < 0;
      const Vec2 tip(box.x + 0.45f * box.width,
                     turned ? box.y + 0.07f * box.height : box.Max().y - 0.07f * box.height);
      const Rect target = aim.ScreenRect();
      const float side = each.byHeight ? target.height : target.width;
      const Vec2 inside(side * 0.2f - 1, target.height * 0.2f - 1);
      EXPECT_TRUE(target.x + inside.x <= tip.x && tip.x <= target.Max().x - inside.x &&
                  target.y + inside.y <= tip.y && tip.y <= target.Max().y - inside.y)
          << "the tip " << tip.x - target.x << ", " << tip.y - target.y << " in a button of "
          << target.width << " x " << target.height << " at the beat's step " << beat;
      for (UiText* word : panel.GetComponentsInChildren<UiText>()) {
        EXPECT_FALSE(
            LayoutChecks::Meet(Rect::FromMinMax(box.Min(), box.Max()), WordsScreenRect(*word)))
            << "on " << word->Text();
      }
      StepSeconds(0.12f);
    }
    CloseTap(*hint);
  }
}

// A finger on a wide button whose words stand in its middle, as the chip window's OK, points
// beside the words, its hand touching their side, where it stood at the button's far left end;
// the hand as drawn and turned over.
TEST_F(TutorialWidgetsTest, AFingerOnAWideButtonPointsBesideItsWords) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "turned over" : "as drawn");
    const Ref<AcTutorialUIObject> hint = TapOnAim(
        "{name: Aim, anchor: center, size: [872, 112], box: white}, "
        "{text: OK, anchor: center, size: [120, 60], font_size: 40, align: center}",
        mirrored);
    const Rect box = UiRect::Of(*Ref(hint->Object().FindChild("Finger"))).ScreenRect();
    const Rect words = WordsScreenRect(*Panel().GetComponentsInChildren<UiText>().front());
    EXPECT_FALSE(LayoutChecks::Meet(box, words)) << "on the words";
    const float gap = std::max(words.x - box.Max().x, box.x - words.Max().x);
    EXPECT_LT(gap, box.width * 0.25f) << "the hand " << gap << " px off the words' side";
    CloseTap(*hint);
  }
}

// A finger by a control at the screen's edge, which would be drawn past the edge, lies wholly on
// the screen, its tip still on the control; one that the screen holds stays across where it is
// drawn, its tip on the control's middle line.
TEST_F(TutorialWidgetsTest, AFingerByTheScreensEdgeStaysOnTheScreen) {
  const std::pair<const char*, bool> cases[] = {
      {"center", false}, {"bottom", true}, {"bottom_right", true}, {"right", true}};
  for (const auto& [anchor, moves] : cases) {
    SCOPED_TRACE(anchor);
    SceneObject& panel = Spawn(fmt::format(
        R"({{canvas: 0, children: [{{name: Aim, anchor: {}, size: [160, 96], box: white}}]}})",
        anchor));
    StepFrames(2);
    UiRect& aim = UiRect::Of(*Ref(panel.FindDescendant("Aim")));
    const Ref<AcTutorialUIObject> hint =
        Await(AcTutorialManager::Instance()->ShowTapAsObservable());
    hint->SetTargetRectTransform(&aim);
    StepFrames(4);
    UiRect& finger = UiRect::Of(*Ref(hint->Object().FindChild("Finger")));
    const Rect beaten = finger.ScreenRect();
    const Vec2 size = beaten.Size() / finger.Object().LocalScale().y;
    const Rect box = Rect::FromMinMax(beaten.Center() - size * 0.5f, beaten.Center() + size * 0.5f);
    const Rect screen = UiRect::Of(panel).ScreenRect();
    EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max()))
        << "the finger " << fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height)
        << " on " << fmt::format("{} x {}", screen.width, screen.height);
    const bool turned = hint->Object().LocalScale().y < 0;
    const Vec2 tip(box.x + 0.45f * box.width,
                   turned ? box.y + 0.07f * box.height : box.Max().y - 0.07f * box.height);
    const Rect target = aim.ScreenRect();
    EXPECT_TRUE(target.x <= tip.x && tip.x <= target.Max().x && target.y <= tip.y &&
                tip.y <= target.Max().y)
        << "the tip is off the target";
    if (!moves) {
      EXPECT_EQ(finger.AnchoredPosition().x, 40) << "moved across";
      EXPECT_NEAR(tip.y, target.Center().y, 1) << "off the control's middle line";
    }
    hint->Close();
    Destroy(&panel);
    StepFrames(2);
  }
}

}  // namespace
}  // namespace varnex
