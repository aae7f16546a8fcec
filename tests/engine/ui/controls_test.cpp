#include <SDL.h>

#include "engine/device/device.h"
#include "engine/io/window_keys.h"
#include "engine/ui/controls/dialog.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/input/drag_drop.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

class ControlsTest : public UiTest {
 protected:
  void CountClicks(std::string_view name) {
    m_clicks = 0;
    Get<UiButton>(name).Clicked().Subscribe(m_canvas, [this] { ++m_clicks; });
  }
  static void Strike(Key key) {
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    StepFrames(2);
  }
  // The held keys with a key, all within a frame, as a quick hand or a desktop's tool gives them.
  static void Chord(std::initializer_list<Key> held, Key key) {
    for (const Key each : held) InputFeed::KeyDown(each);
    InputFeed::KeyDown(key);
    InputFeed::KeyUp(key);
    for (const Key each : held) InputFeed::KeyUp(each);
    StepFrames(2);
  }
  static void Type(std::string_view text) {
    InputFeed::Type(text);
    StepFrames();
  }

  int m_clicks = 0;
};

TEST_F(ControlsTest, OnlyAReachableButtonIsClicked) {
  const std::pair<std::string, int> cases[] = {
      {"@, {box: red}", 1},
      {"@, {blocks: true}", 0},
      {"{canvas: 5, children: [@]}, {blocks: true}", 1},
      {"{components: [{UiGroup: {interactable: false}}], children: [@]}", 0},
      {"{components: [{UiCanvas: {takes_pointer: false}}], children: [@]}", 0},
      {"{mask: true, size: 50, children: [{offset: [200, 0], children: [@]}]}", 0},
      {"{scale: 0, children: [@]}", 0},
  };
  for (auto [layout, clicks] : cases) {
    DestroyNow(m_canvas);
    Show(layout.replace(layout.find('@'), 1, "{name: A, size: 100, components: [UiButton]}"));
    CountClicks("A");
    Tap("A");
    EXPECT_EQ(m_clicks, clicks) << layout;
  }
}

TEST_F(ControlsTest, LeavingScrollingOrCancellingDropsTheClick) {
  Show(R"({name: View, box: clear, height: 400, components: [{UiScrollView: {content: Content}}],
           children: [{name: Content, anchor: top_edge, height: 900, children:
             [{name: A, size: 300, anchor: top, components: [UiButton, UiPressEvents]}]}]},
          {name: B, size: 100, anchor: top, components: [UiButton]})");
  CountClicks("B");
  Stroke({CenterOf("B"), CenterOf("A")});
  CountClicks("A");
  Stroke({CenterOf("A"), CenterOf("A") + Vec2(0, 80)}, 20);
  EXPECT_NEAR(Get<UiScrollView>("View").Offset(), 80, 1);
  Get<UiPressEvents>("A").up.Subscribe(m_canvas, [](PointerEvent& event) { event.CancelClick(); });
  Tap("A");
  EXPECT_EQ(m_clicks, 0);
}

// A target is brought wholly into the viewport, by as little as that takes, from either side.
TEST_F(ControlsTest, BringingIntoSightShowsTheWholeTarget) {
  Show(R"({name: View, anchor: top_edge, height: 400, box: clear,
           components: [{UiScrollView: {content: Content}}],
           children: [{name: Content, anchor: top_edge, height: 2000, children:
             [{name: A, size: 300, anchor: top, offset: [0, -1000]}]}]})");
  auto& view = Get<UiScrollView>("View");
  view.BringIntoSight(Get("A"));
  EXPECT_NEAR(view.Offset(), 1300 - 400, 1) << "its lower edge at the viewport's";
  view.SetOffset(1500);
  view.BringIntoSight(Get("A"));
  EXPECT_NEAR(view.Offset(), 1000, 1) << "its upper edge at the viewport's";
  view.BringIntoSight(Get("A"));
  EXPECT_NEAR(view.Offset(), 1000, 1) << "in sight, it stays";
}

TEST_F(ControlsTest, ALiftFromCodeEndsTheHeldPressWithoutAClick) {
  Show("{name: A, size: 200, components: [UiButton, UiPressEvents]}");
  CountClicks("A");
  int ups = 0;
  Get<UiPressEvents>("A").up.Subscribe(m_canvas, [&](PointerEvent&) { ++ups; });
  InputFeed::Press(0, CenterOf("A"));
  StepFrames(2);
  Pointer::SendPointerUp(Get("A").Object());
  EXPECT_EQ(ups, 1);
  StepFrames();
  InputFeed::Release(0);
  StepFrames(2);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(m_clicks, 0);
  // Nobody holds it: it hears the lift all the same.
  Pointer::SendPointerUp(Get("A").Object());
  EXPECT_EQ(ups, 2);
  Tap("A");
  EXPECT_EQ(m_clicks, 1);
}

TEST_F(ControlsTest, AModalDialogBlocksWhatIsBehindItAndIsUsedAgain) {
  Show(R"({name: A, size: 100, anchor: top, components: [UiButton]},
          {name: Template, size: 300, components: [{UiDialog: {default_button: Ok}}],
           children: [{name: Ok, components: [UiButton]}]})");
  CountClicks("A");
  UiDialog::AddTemplate("Ask", Get<UiDialog>("Template"));
  const Ref<UiDialog> dialog = UiDialog::FromTemplate("Ask");
  dialog->Show({});
  EXPECT_NE(UiDialog::FromTemplate("Ask").Get(), dialog.Get());
  Tap("A");
  EXPECT_EQ(m_clicks, 0);
  Tap("Ask");
  Tap("A");
  EXPECT_EQ(m_clicks, 1);
  EXPECT_EQ(UiDialog::FromTemplate("Ask").Get(), dialog.Get());
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  Show(R"({components: [UiToggleGroup], row: [
            {name: A, grow: 1, components: [{UiToggle: {is_on: true}}]},
            {name: B, grow: 1, components: [UiToggle]}]})");
  std::string changes;
  for (const std::string name : {"A", "B"}) {
    Get<UiToggle>(name).ValueChanged().Subscribe(
        m_canvas, [&changes, name](bool isOn) { changes += name + (isOn ? "+" : "-"); });
  }
  Tap("B");
  Tap("B");
  Get<UiToggle>("A").SetIsOn(true);
  EXPECT_EQ(changes, "A-B+B-A+");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeSteps) {
  Show("{name: A, width: 1000, components: [{UiSlider: {max: 10, whole: true}}]}");
  Stroke({CenterOf("A"), CenterOf("A") + Vec2(220, 0)});
  EXPECT_EQ(Get<UiSlider>("A").Value(), 7);
}

TEST_F(ControlsTest, AFieldEditsWithinItsLimitUntilAPressElsewhere) {
  Show("{name: A, size: 400, text: '', components: [{UiInputField: {label: ., limit: 4}}]}");
  UiInputField& field = Get<UiInputField>("A");
  std::string ended;
  field.EditEnded().Subscribe(m_canvas, [&](const std::string& text) { ended = text; });
  Tap("A");
  InputFeed::Type("a測\nc😀");
  StepFrames();
  EXPECT_EQ(field.Text(), "a測c");
  Strike(Key::Left);
  Strike(Key::Backspace);
  Stroke({Vec2(5)});
  EXPECT_EQ(ended, "ac");
  EXPECT_FALSE(Input::IsTextInputActive());

  // What is typed in the frame of the tap that focuses it is the field's too.
  InputFeed::Press(0, CenterOf("A"));
  StepFrames();
  InputFeed::Release(0);
  InputFeed::Type("G");
  StepFrames();
  EXPECT_EQ(field.Text(), "acG");
  Stroke({Vec2(5)});
  EXPECT_EQ(ended, "acG");
}

// A paste drops the control characters that no key types, the C1 ones too; a field of several
// lines keeps its line breaks.
TEST_F(ControlsTest, APasteLeavesOutControlCharacters) {
  Show(R"({row: [
            {name: A, size: 400, text: '', components: [{UiInputField: {label: .}}]},
            {name: B, size: 400, text: '', components: [{UiInputField: {label: ., kind: Multiline}}]}]})");
  Device::SetClipboard("a\x7f\u0080b\u0085\u009fc\td\ne\u00a0f");
  for (const std::string name : {"A", "B"}) {
    Tap(name);
    InputFeed::KeyDown(Key::Control);
    Strike(Key::V);
    InputFeed::KeyUp(Key::Control);
  }
  EXPECT_EQ(Get<UiInputField>("A").Text(), "abcde\u00a0f");
  EXPECT_EQ(Get<UiInputField>("B").Text(), "abcd\ne\u00a0f");
}

// Either Shift, and either Ctrl, holds while the other side is let go: the keys as the window
// gives them, with the modifiers that the keyboard still holds after each.
TEST_F(ControlsTest, AFieldKeepsAModifierWhileEitherSideOfItIsHeld) {
  Show(R"({name: A, size: 400, text: '', components: [{UiInputField: {label: .}}]})");
  UiInputField& field = Get<UiInputField>("A");
  field.SetText("Nova Nine");
  const auto key = [](bool isDown, SDL_Keycode code, Uint16 held) {
    SDL_Event event{};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    event.key.keysym.mod = held;
    FeedKeyboardEvent(event);
    StepFrames();
  };
  Tap("A");
  key(true, SDLK_LSHIFT, KMOD_LSHIFT);
  key(true, SDLK_LEFT, KMOD_LSHIFT);
  key(false, SDLK_LEFT, KMOD_LSHIFT);
  key(true, SDLK_RSHIFT, KMOD_SHIFT);
  key(false, SDLK_RSHIFT, KMOD_LSHIFT);
  key(true, SDLK_LEFT, KMOD_LSHIFT);
  key(false, SDLK_LEFT, KMOD_LSHIFT);
  EXPECT_EQ(field.SelectedText(), "ne") << "the left Shift still held";
  key(false, SDLK_LSHIFT, KMOD_NONE);
  key(true, SDLK_RCTRL, KMOD_RCTRL);
  key(true, SDLK_LCTRL, KMOD_CTRL);
  key(false, SDLK_LCTRL, KMOD_RCTRL);
  key(true, SDLK_a, KMOD_RCTRL);
  key(false, SDLK_a, KMOD_RCTRL);
  EXPECT_EQ(field.SelectedText(), "Nova Nine") << "the right Ctrl still held";
  key(false, SDLK_RCTRL, KMOD_NONE);
  key(true, SDLK_LEFT, KMOD_NONE);
  key(false, SDLK_LEFT, KMOD_NONE);
  EXPECT_EQ(field.SelectedText(), "") << "both let go";
}

// A field takes a desktop field's keys: Ctrl+A selects it all and what is typed takes its place,
// within the limit; Shift with the arrows, Home and End selects; Ctrl+C, Ctrl+X and Ctrl+V copy,
// cut and paste over the selection; Delete and Backspace take the selection out; an arrow without
// Shift ends the selection at its side; with Ctrl the arrows and the erasing keys go by words. A
// password is neither copied nor cut.
TEST_F(ControlsTest, AFieldTakesTheDesktopsKeysForSelectingCopyingAndPasting) {
  Show(R"({row: [
            {name: A, size: 400, text: '', components: [{UiInputField: {label: ., limit: 12}}]},
            {name: P, size: 400, text: '', components: [{UiInputField: {label: ., kind: Password}}]}]})");
  UiInputField& field = Get<UiInputField>("A");
  field.SetText("Newbie Nine!");
  Tap("A");
  Chord({Key::Control}, Key::A);
  EXPECT_EQ(field.SelectedText(), "Newbie Nine!");
  Type("Newbie Renamed");
  EXPECT_EQ(field.Text(), "Newbie Renam") << "cut at the limit of 12";
  Chord({Key::Shift}, Key::Left);
  Chord({Key::Shift}, Key::Left);
  Chord({Key::Control}, Key::C);
  EXPECT_EQ(Device::Clipboard(), "am");
  Strike(Key::Right);
  EXPECT_EQ(field.SelectedText(), "");
  Strike(Key::Backspace);
  Strike(Key::Backspace);
  Chord({Key::Control}, Key::V);
  EXPECT_EQ(field.Text(), "Newbie Renam");
  Chord({Key::Shift}, Key::Home);
  Chord({Key::Control}, Key::X);
  EXPECT_EQ(field.Text(), "");
  EXPECT_EQ(Device::Clipboard(), "Newbie Renam");
  Type("Nova");
  Strike(Key::Home);
  Chord({Key::Shift}, Key::Right);
  Strike(Key::Delete);
  EXPECT_EQ(field.Text(), "ova");
  Chord({Key::Shift}, Key::End);
  Strike(Key::Left);
  Type("N");
  EXPECT_EQ(field.Text(), "Nova") << "the arrow ends the selection at its start";
  // Ctrl+A and the name typed over it, all in a frame.
  InputFeed::KeyDown(Key::Control);
  InputFeed::KeyDown(Key::A);
  InputFeed::KeyUp(Key::A);
  InputFeed::KeyUp(Key::Control);
  Type("Nine");
  EXPECT_EQ(field.Text(), "Nine");
  Chord({Key::Control}, Key::A);
  Type("\x7f");
  EXPECT_EQ(field.SelectedText(), "Nine") << "nothing typed that the field takes";
  Strike(Key::Backspace);
  EXPECT_EQ(field.Text(), "");
  // With Ctrl, by words.
  Type("Nova Nine Ten");
  Chord({Key::Control}, Key::Backspace);
  EXPECT_EQ(field.Text(), "Nova Nine ");
  Chord({Key::Control}, Key::Left);
  Chord({Key::Control, Key::Shift}, Key::Right);
  EXPECT_EQ(field.SelectedText(), "Nine");
  Strike(Key::Home);
  Chord({Key::Control}, Key::Delete);
  EXPECT_EQ(field.Text(), " Nine ");

  Tap("P");
  Type("secret");
  Chord({Key::Control}, Key::A);
  Chord({Key::Control}, Key::C);
  Chord({Key::Control}, Key::X);
  EXPECT_EQ(Get<UiInputField>("P").Text(), "secret");
  EXPECT_EQ(Device::Clipboard(), "Newbie Renam");
  // A password is one word, whose spaces show nothing of where its words begin.
  Strike(Key::End);
  Type(" two words");
  Chord({Key::Control}, Key::Left);
  Type("!");
  Chord({Key::Control}, Key::Right);
  Chord({Key::Control}, Key::Backspace);
  EXPECT_EQ(Get<UiInputField>("P").Text(), "");
}

// Over several lines Home and End go to the ends of the caret's line, with Shift selecting it; with
// Ctrl they go to the ends of the text.
TEST_F(ControlsTest, AFieldOfSeveralLinesGoesHomeAndEndByLines) {
  Show("{name: B, size: 400, text: '', components: [{UiInputField: {label: ., kind: Multiline}}]}");
  UiInputField& field = Get<UiInputField>("B");
  Tap("B");
  InputFeed::Type("one\ntwo");
  StepFrames();
  Strike(Key::Home);
  InputFeed::Type("X");
  StepFrames();
  EXPECT_EQ(field.Text(), "one\nXtwo");
  Chord({Key::Shift}, Key::End);
  EXPECT_EQ(field.SelectedText(), "two");
  Strike(Key::Left);
  Strike(Key::Left);
  Strike(Key::Left);
  Chord({Key::Shift}, Key::Home);
  EXPECT_EQ(field.SelectedText(), "one");
  Chord({Key::Control}, Key::End);
  Chord({Key::Control, Key::Shift}, Key::Home);
  EXPECT_EQ(field.SelectedText(), "one\nXtwo");
}

// Up and Down go a drawn line at the column they started from, through a shorter line and back,
// by the lines that the field wraps too, with Shift selecting; before the first line and past the
// last they go to the ends of the text, as they do on one line.
TEST_F(ControlsTest, UpAndDownGoALineKeepingTheColumn) {
  Show(R"({row: [
            {name: A, size: 400, text: '', components: [{UiInputField: {label: .}}]},
            {name: B, size: 400, text: '', components: [{UiInputField: {label: ., kind: Multiline}}]}]})");
  UiInputField& field = Get<UiInputField>("B");
  Tap("B");
  Type("abcdef\nab\nabcdef");
  Strike(Key::Left);
  Strike(Key::Left);
  Strike(Key::Up);
  Strike(Key::Up);
  Type("1");
  EXPECT_EQ(field.Text(), "abcd1ef\nab\nabcdef") << "the column kept through the short line";
  Strike(Key::Left);
  Chord({Key::Shift}, Key::Down);
  Chord({Key::Shift}, Key::Down);
  EXPECT_EQ(field.SelectedText(), "1ef\nab\nabcd") << "Shift selects as it goes";
  Strike(Key::Down);
  Type("3");
  EXPECT_EQ(field.Text(), "abcd1ef\nab\nabcdef3") << "past the last line, to the end";
  Chord({Key::Shift}, Key::Up);
  Chord({Key::Shift}, Key::Up);
  EXPECT_EQ(field.SelectedText(), "\nab\nabcdef3");
  Strike(Key::Up);
  Type("<");
  EXPECT_EQ(field.Text(), "<abcd1ef\nab\nabcdef3") << "before the first line, to the start";

  // Lines that the field wraps: nine words of one width, three to a line.
  Chord({Key::Control}, Key::A);
  Type("w0ww w1ww w2ww w3ww w4ww w5ww w6ww w7ww w8ww");
  ASSERT_EQ(field.Label()->LineCount(), 3) << "the field's width holds three words a line";
  Strike(Key::Left);
  Strike(Key::Left);
  Strike(Key::Up);
  Type("X");
  Strike(Key::Left);
  Strike(Key::Up);
  Type("Y");
  EXPECT_EQ(field.Text(), "w0ww w1ww w2Yww w3ww w4ww w5Xww w6ww w7ww w8ww");

  // On one line Up goes to the start and Down to the end.
  Tap("A");
  Type("one line");
  Chord({Key::Shift}, Key::Up);
  EXPECT_EQ(Get<UiInputField>("A").SelectedText(), "one line");
  Strike(Key::Down);
  Type("!");
  Strike(Key::Up);
  Type("#");
  EXPECT_EQ(Get<UiInputField>("A").Text(), "#one line!");
}

// The caret shows at once after each key, letter or press in the field, and blinks from there.
TEST_F(ControlsTest, TheCaretShowsAtOnceAfterEachKeyOrPress) {
  Show(R"({name: A, size: 400, text: '', components: [{UiInputField: {label: ., caret: Caret}}],
           children: [{name: Caret, size: [4, 48]}]})");
  SceneObject& caret = Get("Caret").Object();
  const auto untilHidden = [&] {
    for (int frame = 0; frame < 60 && caret.IsActiveSelf(); ++frame) StepFrames();
    ASSERT_FALSE(caret.IsActiveSelf()) << "the caret blinks";
  };
  Tap("A");
  InputFeed::Type("Nova");
  StepFrames();
  untilHidden();
  Strike(Key::Left);
  EXPECT_TRUE(caret.IsActiveSelf()) << "after a key";
  untilHidden();
  InputFeed::Type("!");
  StepFrames();
  EXPECT_TRUE(caret.IsActiveSelf()) << "after a letter";
  untilHidden();
  Tap("A");
  EXPECT_TRUE(caret.IsActiveSelf()) << "after a press";
}

// Once a field has the keyboard, a drag across it selects from the press to the finger, and the
// lift leaves the selection; a double press selects a word, a third the line between line feeds,
// wrapped or not. Before, a drag that starts on a field moves the list around it and gives no
// keyboard.
TEST_F(ControlsTest, AFieldSelectsByDragAndByRepeatedPresses) {
  Show(R"({row: [
            {name: List, size: 400, components: [{UiScrollView: {content: Content}}],
             children: [{name: Content, size: [400, 1200], anchor: top, pivot: [0.5, 1],
                         children: [{name: A, size: [400, 100], anchor: top, pivot: [0.5, 1],
                                     text: '', components: [{UiInputField: {label: .}}]}]}]},
            {name: B, size: 400, text: '', components: [{UiInputField: {label: ., kind: Multiline}}]}]})");
  UiInputField& field = Get<UiInputField>("A");
  field.SetText("Nova Nine Ten");
  const auto at = [](UiInputField& target, size_t index) {
    return target.Label()->OwnRect().LocalToScreen(target.Label()->CaretRect(index).Center());
  };
  const auto drag = [&](Vec2 from, Vec2 to) { Stroke({from, Lerp(from, to, 0.5f), to, to}, 2); };
  const auto press = [](Vec2 point) {
    InputFeed::Press(0, point);
    StepFrames();
    InputFeed::Release(0);
    StepFrames();
  };
  drag(CenterOf("A"), CenterOf("A") + Vec2(0, 200));
  EXPECT_FALSE(field.IsFocused());
  EXPECT_GT(Get<UiScrollView>("List").Offset(), 0) << "the list moved";
  Get<UiScrollView>("List").SetOffset(0);
  StepFrames(30);

  Tap("A");
  drag(at(field, 5), at(field, 9));
  EXPECT_EQ(field.SelectedText(), "Nine");
  drag(at(field, 13), at(field, 10));
  EXPECT_EQ(field.SelectedText(), "Ten") << "backwards too";
  StepFrames(30);
  press(at(field, 6));
  press(at(field, 6));
  EXPECT_EQ(field.SelectedText(), "Nine");
  press(at(field, 6));
  EXPECT_EQ(field.SelectedText(), "Nova Nine Ten");
  StepFrames(30);
  press(at(field, 2));
  InputFeed::Type("!");
  StepFrames();
  EXPECT_EQ(field.Text(), "No!va Nine Ten") << "a single press places the caret";

  UiInputField& lines = Get<UiInputField>("B");
  lines.SetText("one two\nthree four five six seven eight nine ten eleven");
  ASSERT_GT(lines.Label()->LineCount(), 2) << "the second line wraps";
  Tap("B");
  press(at(lines, 10));
  press(at(lines, 10));
  press(at(lines, 10));
  EXPECT_EQ(lines.SelectedText(), "three four five six seven eight nine ten eleven");
}

// Enter submits a one-line field once its edit has ended; a press elsewhere only ends the edit.
// In a field of several lines Enter starts a new line, over a selection too, and within the limit;
// where what corrects the text takes line feeds out, as a post's field does, the caret stays before
// what followed what was typed, and Enter leaves the text and its selection as they were and ends
// the edit.
TEST_F(ControlsTest, EnterSubmitsALineAndBreaksOnlyALineThatIsKept) {
  Show(R"({row: [
            {name: A, size: 300, text: '', components: [{UiInputField: {label: .}}]},
            {name: B, size: 300, text: '', components: [{UiInputField: {label: ., kind: Multiline, limit: 6}}]},
            {name: C, size: 300, text: '', components: [{UiInputField: {label: ., kind: Multiline}}]},
            {name: D, size: 300, text: '', components: [{UiInputField: {label: ., kind: Multiline, limit: 4}}]}]})");
  std::string events;
  for (const std::string name : {"A", "B", "C", "D"}) {
    UiInputField& field = Get<UiInputField>(name);
    field.EditEnded().Subscribe(
        m_canvas, [&, name](const std::string& text) { events += name + " ended " + text + "; "; });
    field.Submitted().Subscribe(
        m_canvas, [&, name](const std::string& text) { events += name + " sent " + text + "; "; });
  }
  UiInputField& post = Get<UiInputField>("C");
  UiInputField& fullPost = Get<UiInputField>("D");
  std::string changes;
  for (UiInputField* field : {&post, &fullPost}) {
    field->ValueChanged().Subscribe(m_canvas, [field](const std::string& text) {
      std::string kept = text;
      std::erase(kept, '\n');
      field->SetTextSilently(kept);
    });
    field->ValueChanged().Subscribe(m_canvas, [&, field] { changes += field->Text() + "; "; });
  }
  const auto shiftLeft = [] {
    InputFeed::KeyDown(Key::Shift);
    Strike(Key::Left);
    InputFeed::KeyUp(Key::Shift);
  };
  Tap("A");
  InputFeed::Type("hi");
  StepFrames();
  Strike(Key::Enter);
  Tap("A");
  Stroke({Vec2(5)});
  Tap("B");
  InputFeed::Type("xyz");
  StepFrames();
  Strike(Key::Left);
  shiftLeft();
  Strike(Key::Enter);
  EXPECT_EQ(Get<UiInputField>("B").Text(), "x\nz") << "the line feed in the selection's place";
  InputFeed::Type("abc");
  StepFrames();
  Strike(Key::Enter);
  Strike(Key::Enter);
  EXPECT_EQ(Get<UiInputField>("B").Text(), "x\nabcz") << "no line feed past the limit of 6";
  Stroke({Vec2(5)});
  Tap("C");
  InputFeed::Type("one wo");
  StepFrames();
  Strike(Key::Left);
  Strike(Key::Left);
  InputFeed::Type("t\n");
  StepFrames();
  InputFeed::Type("!");
  StepFrames();
  EXPECT_EQ(post.Text(), "one t!wo") << "the caret before what followed it";
  shiftLeft();
  changes.clear();
  Strike(Key::Enter);
  EXPECT_FALSE(post.IsFocused());
  EXPECT_EQ(changes, "one t!wo; ") << "one change for the Enter, of the text as it was";
  // A post typed to its limit of 4 ends by Enter too.
  Tap("D");
  InputFeed::Type("full");
  StepFrames();
  changes.clear();
  Strike(Key::Enter);
  EXPECT_FALSE(fullPost.IsFocused());
  EXPECT_EQ(fullPost.Text(), "full");
  EXPECT_EQ(changes, "full; ");
  EXPECT_EQ(events,
            "A ended hi; A sent hi; A ended hi; B ended x\nabcz; C ended one t!wo; D ended full; ");
}

// What is typed in the frame of a press that ends the edit is the field's, once: its edit ends
// with it, and no field takes it again in that frame, the same one focused again or the one
// pressed.
TEST_F(ControlsTest, AFieldKeepsWhatWasTypedInTheFrameOfThePressThatEndsTheEdit) {
  Show(R"({row: [
            {name: A, size: 300, text: '', components: [{UiInputField: {label: .}}]},
            {name: B, size: 300, text: '', components: [{UiInputField: {label: .}}]},
            {name: Ok, size: 300, components: [UiButton]}]})");
  UiInputField& field = Get<UiInputField>("A");
  std::string ended;
  std::string okRead;
  bool refocuses = false;
  field.EditEnded().Subscribe(m_canvas, [&](const std::string& text) {
    ended = text;
    if (refocuses) field.Focus();
  });
  Get<UiButton>("Ok").Clicked().Subscribe(m_canvas, [&] { okRead = field.Text(); });
  const auto typeAndPress = [&](std::string_view text, std::string_view pressed) {
    InputFeed::Type(text);
    InputFeed::Press(0, CenterOf(pressed));
    StepFrames();
    InputFeed::Release(0);
    StepFrames();
  };
  Tap("A");
  InputFeed::Type("Player Tw");
  StepFrames();
  typeAndPress("o", "Ok");
  EXPECT_EQ(field.Text(), "Player Two");
  EXPECT_EQ(ended, "Player Two");
  EXPECT_EQ(okRead, "Player Two");

  // A form that turns the name down gives the field the keyboard again within the frame.
  refocuses = true;
  Tap("A");
  typeAndPress("!", "Ok");
  EXPECT_EQ(field.Text(), "Player Two!");
  EXPECT_TRUE(field.IsFocused());
  refocuses = false;
  typeAndPress("?", "B");
  EXPECT_EQ(field.Text(), "Player Two!?");
  EXPECT_EQ(ended, "Player Two!?");
  EXPECT_EQ(Get<UiInputField>("B").Text(), "");
  EXPECT_TRUE(Get<UiInputField>("B").IsFocused());
}

TEST_F(ControlsTest, TouchesReachWorldCanvasesAndThenColliders) {
  m_canvas = Spawn(R"(children:
    - {tag: MainCamera, position: [0, 0, -10], components: [Camera, ColliderPicker]}
    - {name: Crate, position: [0, 0, 5], components: [BoxCollider, UiPressEvents]}
    - {position: [1, 2, 0], scale: 0.01, size: 200, components: [{UiCanvas: {mode: World}}],
       children: [{name: A, components: [UiButton]}]})");
  StepFrames();
  CountClicks("A");
  Get<UiPressEvents>("Crate").click.Subscribe(m_canvas, [this] { m_clicks += 10; });
  Tap("A");
  Stroke({Vec2(540, 960)});
  Stroke({Vec2(100, 100)});
  EXPECT_EQ(m_clicks, 11);
}

struct Token : DragSource<int> {
  void InitDrag(PointerEvent&) override { m_data = 7; }
  void Dropped(bool success) override { results.push_back(success); }
  std::vector<bool> results;
};

struct Pocket : Component, DropTarget<int> {
  bool CanReceiveDrop(const int&, PointerEvent&) override { return true; }
  void Drop(const int& data, PointerEvent&) override { sum += data; }
  int sum = 0;
};

TEST_F(ControlsTest, ADragDeliversItsDataOnlyOnATarget) {
  Show("{row: [{name: A, size: 100, box: red}, {name: B, size: 100, blocks: true}]}");
  const auto& token = Get("A").Object().AddComponent<Token>();
  const auto& pocket = Get("B").Object().AddComponent<Pocket>();
  Stroke({CenterOf("A"), CenterOf("B"), Vec2(900)});
  Stroke({CenterOf("A"), CenterOf("B")});
  EXPECT_EQ(token.results, (std::vector{false, true}));
  EXPECT_EQ(pocket.sum, 7);
}

}  // namespace
}  // namespace varnex
