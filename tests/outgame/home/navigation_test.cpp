/*
 * Drives the home scene through text commands such as taps, view changes and the escape key, then
 * checks which view is up, how deep the view stack is and whether input is still blocked. The
 * fixture swaps the scene's real views for probes before it enters home, so the navigation,
 * footer, flash and close panel run without real page content. Some tests go around the commands
 * and call the flash, the buttons or a probe directly. Time moves only when a test steps frames or
 * seconds, so what is checked before a step is the immediate effect of a call.
 */
#include "engine/anim/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/subject.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"

namespace varnex::Main {
namespace {

using Destination = AcGameStatus::EMenuDestination;

class ProbeView final : public Common::MainContentView {
 public:
  Observable<bool> BeforeDisplay(MainContentView*) override { return answer; }
  Observable<bool> answer = Observe::Return(true);
};
// The drawn card's page, which the card draw's sequence shows under its flash.
class ProbeCardPage final : public Common::MainContentView {
 public:
  static void Describe(Schema<ProbeCardPage>& schema) {
    schema.Extends<MainContentView>();
    schema.VARNEX_OPERATION(ShowNoStackUnderFlash);
  }
  void ShowNoStackUnderFlash() { ShowNoStack(); }
};
class ProbeBattleView final : public BattleTopView {};
class ProbeCardView final : public CardTopView {};
// The capsule's stage, which the hero draw's sequence tells when its call may show.
class ProbeCapsule final : public Component {
 public:
  static void Describe(Schema<ProbeCapsule>& schema) { schema.VARNEX_OPERATION(ShowCall); }
  // Empty on purpose: the sequence only needs an operation of this name to call.
  void ShowCall() {}
};
VARNEX_COMPONENT(ProbeView);
VARNEX_COMPONENT(ProbeBattleView);
VARNEX_COMPONENT(ProbeCardView);
VARNEX_COMPONENT(ProbeCapsule);
VARNEX_COMPONENT(ProbeCardPage);

// The real main scene, with empty views.
class NavigationTest : public HomeTest {
 protected:
  NavigationTest() {
    Launch();
    // The order matters: the scene is forgotten and the replacement views are registered before
    // home is entered, so that the scene is built from the probes. The names and fields in the
    // YAML are what the scene and the commands look up, and the repeat of 2 yields Probe1 and
    // Probe2.
    AssetLibrary::Forget("scenes/Main");
    AddTextAsset("Main/views.prefab.yaml", R"(
params: {footer_height: required, card_display: required, card_sequence: required, hero_sequence: required}
anchor: fill
children:
  - {use: Main/widgets/view, name: Fight, field: topViewBattle, components: [ProbeBattleView]}
  - {use: Main/widgets/view, name: Deck, field: topViewCard, components: [ProbeCardView]}
  - {use: Main/widgets/view, name: "Probe${number}", repeat: 2, components: [ProbeView]}
  - {use: Main/widgets/view, name: GachaCardViewRoot, components: [ProbeCardPage]}
  - {use: Main/widgets/view, name: HeroGachaResultRoot, components: [ProbeView]}
  - {name: SingleGachaStartRoot, anchor: fill, children: [{name: CardButtonRoot, anchor: fill}]}
  - {name: HeroGachaStartRoot, components: [ProbeCapsule], children: [{use: widgets/button, name: Skip}]}
  - {use: Main/close_panel, name: MenuCloseButtons, footer_height: $footer_height}
)");
    Do({"home"});
  }

  // Three objects carry a ProbeView: Probe1, Probe2 and HeroGachaResultRoot. The first one found
  // is Probe1, and inactive objects are included because a view that is not showing would
  // otherwise be missed.
  static ProbeView& Probe() { return *FindComponent<ProbeView>(Inactive::Include); }
  static size_t Depth() { return Common::MainContentViewManager::Instance()->ViewStack().size(); }
};

TEST_F(NavigationTest, TabsClosePanelAndBackKeyMoveThroughTheStack) {
  // The steps run in sequence, each from the state the one before left. A tab's own view has depth
  // 0 and each probe opened on it adds one. Tapping another tab drops the stack, as ButtonCard
  // does from Probe1, so Probe2 then opens at depth 1. Escape goes back one level, then from Deck
  // to SNSMenu, where a further escape changes no view but brings up the dialog confirmed below.
  const std::tuple<std::string, std::string, size_t> steps[] = {
      {"tap ButtonBattle", "Fight", 0}, {"view Probe1", "Probe1", 1},
      {"view Probe2", "Probe2", 2},     {"tap ButtonBack", "Probe1", 1},
      {"view Probe2", "Probe2", 2},     {"tap ButtonCloseAll", "Fight", 0},
      {"view Probe1", "Probe1", 1},     {"tap OneHierarchy/ButtonClose/ButtonClose", "Fight", 0},
      {"view Probe1", "Probe1", 1},     {"tap ButtonCard", "Deck", 0},
      {"view Probe2", "Probe2", 1},     {"key escape", "Deck", 0},
      {"key escape", "SNSMenu", 0},     {"key escape", "SNSMenu", 0},
  };
  for (const auto& [command, view, depth] : steps) {
    SCOPED_TRACE(command);
    Do({command});
    EXPECT_EQ(View(), view);
    EXPECT_EQ(Depth(), depth);
    // A transition must have given back its input block by the time the command returns.
    EXPECT_EQ(Blocks(), 0);
  }
  Do({"tap Dialogs/Ok"});
  EXPECT_TRUE(Lifecycle::Get().quitRequested);
}

// The controller's older operations warn once and pass the call on.
TEST_F(NavigationTest, TheControllersOlderOperationsWarnOnceAndPassOn) {
  std::vector<std::string> warnings;
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  MainControl& control = *MainControl::Instance();
  control.ShowContentViewNoStack(&Probe());
  Do({"frames 10"});
  EXPECT_EQ(View(), "Probe1");
  control.SetBlocking(true);
  EXPECT_EQ(Blocks(), 1);
  control.SetBlocking(false);
  // Three warnings are expected, one per call: ShowContentViewNoStack once and SetBlocking twice.
  EXPECT_EQ(warnings, std::vector<std::string>(
                          3, "この関数は廃止予定です. MainContentViewManagerを利用してください"));
}

TEST_F(NavigationTest, EveryRefusalKeepsTheViewAndTakesTheFlashAway) {
  // A refusal can be an error, a false, or a stream that completes without a value. The last is
  // easy to miss, since no value handler ever runs for it.
  for (const Observable<bool>& refusal : {Observe::Throw<bool>(std::runtime_error("no")),
                                          Observe::Return(false), Observe::Empty<bool>()}) {
    // The flash is raised first so that the refusal has something to take away.
    HomeTransitionEffect::Instance()->ShowEffect(0.1f);
    Probe().answer = refusal;
    Do({"frames 1", "view Probe1"});
    EXPECT_EQ(View(), "SNSMenu");
    EXPECT_FALSE(HomeTransitionEffect::Instance()->IsShown());
  }
}

TEST_F(NavigationTest, AFailureOfTheAnswersTakesTheFlashAway) {
  HomeTransitionEffect& flash = *HomeTransitionEffect::Instance();
  Subject<bool> answers;
  // The flash listens before it is shown. A true leaves it up, and the later error must take it
  // down although an earlier answer was favourable.
  flash.HideOnRefusal(answers);
  flash.ShowEffect(0.1f);
  answers.OnNext(true);
  Do({"frames 1"});
  EXPECT_TRUE(flash.IsShown());
  answers.OnError(std::runtime_error("lost"));
  Do({"frames 1"});
  EXPECT_FALSE(flash.IsShown());
}

// A flash that is up is left as it is unless forced; showing paints it white unless told a
// colour, and hiding keeps the last duration unless given one.
TEST_F(NavigationTest, TheFlashReplaysOnlyWhenForcedAndHidesAtItsLastPace) {
  HomeTransitionEffect& flash = *HomeTransitionEffect::Instance();
  SceneObject& cover = *flash.Object().FindChild("Cover");
  auto& tween = *cover.GetComponent<AlphaTween>();
  const auto& image = *cover.GetComponent<UiImage>();
  std::vector<Subscription> waits;
  // Tells whether the wait completed during the subscription itself, since the flag is read
  // straight after. The flag is shared and the subscription kept in waits, so a forced show can
  // still complete later without writing to a dead local.
  const auto finished = [&waits](Observable<> wait) {
    const auto done = std::make_shared<bool>(false);
    waits.push_back(wait.Subscribe([] {}, {}, [done] { *done = true; }));
    return *done;
  };

  flash.ShowEffect(0.2f, kBlack);
  EXPECT_EQ(image.GetColor(), kBlack);
  Do({"frames 20"});
  ASSERT_TRUE(flash.IsShown());
  EXPECT_FLOAT_EQ(tween.Factor(), 1);
  EXPECT_TRUE(finished(flash.ShowAndWaitEffect(0.5f))) << "already up: at once";
  EXPECT_FLOAT_EQ(tween.Factor(), 1);
  EXPECT_EQ(image.GetColor(), kBlack) << "nothing restarted";
  EXPECT_FALSE(finished(flash.ShowAndWaitEffect(0.5f, {}, true))) << "forced: shown again";
  EXPECT_EQ(image.GetColor(), kWhite);
  EXPECT_LT(tween.Factor(), 1);
  Do({"frames 30"});

  flash.HideEffect();
  // No duration is given, so the 0.5 of the forced show stays, not the 0.2 of the first one.
  EXPECT_FLOAT_EQ(tween.duration, 0.5f);
  Do({"frames 30"});
  EXPECT_FALSE(flash.IsShown());
  flash.HideEffect(2);
  EXPECT_FLOAT_EQ(tween.duration, 0.5f) << "a hidden flash is left alone";
}

TEST_F(NavigationTest, AViewThatComesBackDuringItsFadeOutStays) {
  Probe().Show();
  // Back follows Show with no step between, so home returns while its fade-out is still pending.
  // The second that follows would let a leftover fade hide it.
  Probe().Back();
  StepSeconds(1);
  EXPECT_TRUE(FooterMenu::Instance()->HomeView()->IsVisible());
  EXPECT_FALSE(Probe().IsVisible());
}

TEST_F(NavigationTest, EachDestinationIsRouted) {
  AcGameStatus::Instance()->singleGame = MakePtr<AcGameStatus::SingleGame>(40);
  for (const Destination destination : EnumValues<Destination>()) {
    AcGameStatus::Instance()->menuDestination = destination;
    // The scene is loaded anew for each destination, after the status is set, so that its start-up
    // does the routing.
    Scenes::Load("Main");
    Do({"frames 1", "home", "seconds 1"});
    // Top leads to SNSMenu and Trial to Deck. Every other value is expected on Fight with the
    // destination handed to the battle menu, so a new enumerator falls under that rule too.
    const bool isBattle = destination != Destination::Top && destination != Destination::Trial;
    EXPECT_EQ(View(), isBattle ? "Fight" : destination == Destination::Top ? "SNSMenu" : "Deck");
    if (isBattle) EXPECT_EQ(FooterMenu::Instance()->BattleMenuView()->MenuDestination, destination);
  }
}

TEST_F(NavigationTest, AUniqueClickIsReleasedHoweverItsWorkEnds) {
  UiButton& button = *Spawn("components: [UiButton]").GetComponent<UiButton>();
  int runs = 0;
  for (const Observable<>& work : {Observe::Never(), Observe::Empty(),
                                   Observe::Throw(std::runtime_error("no")), Observe::Return()}) {
    // The subscription ends with each round, so the hold left by the work that never ends does not
    // carry over to the next.
    const Subscription clicks = ButtonExtensions::OnClickUnique(button, [&] {
      ++runs;
      return work;
    });
    button.Clicked().Emit();
    button.Clicked().Emit();
  }
  // Work that never ends lets one of its two clicks through; the other three kinds end at once and
  // let both through: 1 + 3 * 2 = 7.
  EXPECT_EQ(runs, 7);
}

// A plain click holds every registered button for 0.2 seconds.
TEST_F(NavigationTest, APlainUniqueClickHoldsEveryOtherButtonAWhile) {
  UiButton& first = *Spawn("components: [UiButton]").GetComponent<UiButton>();
  UiButton& second = *Spawn("components: [UiButton]").GetComponent<UiButton>();
  std::vector<int> runs;
  const Subscription one = ButtonExtensions::OnClickUnique(first, [&] { runs.push_back(1); });
  const Subscription two = ButtonExtensions::OnClickUnique(second, [&] { runs.push_back(2); });
  first.Clicked().Emit();
  StepSeconds(0.1f);
  // This click comes 0.1 seconds after the first and is swallowed; the next comes at 0.25, past
  // the hold, and runs.
  second.Clicked().Emit();
  StepSeconds(0.15f);
  second.Clicked().Emit();
  EXPECT_EQ(runs, (std::vector{1, 2}));
}

// A view that hides close-all keeps the one-level buttons however deep it lies, and the panel's
// ground catches the pointer only while the panel shows.
TEST_F(NavigationTest, AViewThatHidesCloseAllKeepsTheOneLevelButtons) {
  // The flag goes on Probe2 alone, picked by name because other objects carry the same component.
  for (ProbeView* view : FindComponents<ProbeView>(Inactive::Include)) {
    if (view->Object().Name() == "Probe2") view->hideCloseAllButton = true;
  }
  SceneObject& panel = drive::RequireObject("MenuCloseButtons");
  const UiGroup& ground = panel.FindChild("Ground")->RequireComponent<UiGroup>();
  Do({"tap ButtonBattle"});
  EXPECT_FALSE(ground.TakesPointer());
  Do({"view Probe1", "view Probe2"});
  // Depth 2 is the point of the check: the one-level buttons must show here although two views are
  // stacked.
  ASSERT_EQ(Depth(), 2u);
  EXPECT_TRUE(panel.FindChild("OneHierarchy")->IsActiveSelf());
  EXPECT_FALSE(panel.FindChild("Deeper")->IsActiveSelf());
  EXPECT_TRUE(ground.TakesPointer());
  // One tap closes one level, so it takes two to get from Probe2 back to Fight.
  Do({"tap OneHierarchy/ButtonClose/ButtonClose"});
  EXPECT_EQ(View(), "Probe1");
  EXPECT_TRUE(panel.FindChild("OneHierarchy")->IsActiveSelf());
  Do({"tap OneHierarchy/ButtonClose/ButtonClose"});
  EXPECT_EQ(View(), "Fight");
  EXPECT_FALSE(ground.TakesPointer());
}

}  // namespace
}  // namespace varnex::Main
