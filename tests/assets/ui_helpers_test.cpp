/*
 * Plays the interface helpers on real widgets: tweens, images, outlines, dropdowns, input fields
 * and canvas scaling. The fixture starts the game offline; a test then spawns a small scene from
 * text, changes it through a helper and, where layout, tweens or loads need time, steps frames
 * before it reads the result. Edits of a field are read back at once. On the screen y grows
 * upwards, so Max().y is a top edge.
 */
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/ui/input_field_helpers.h"
#include "app/ui/ui_widgets.h"
#include "assets/ui/transform_tweens.h"
#include "assets/ui/ui_image.h"
#include "assets/ui/ui_tween_group.h"
#include "assets/ui/ui_tweens.h"
#include "engine/io/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

class UiHelpersTest : public testing::Test {
  // Private is enough: the test framework calls it through the base class before each test of the
  // fixture.
  void SetUp() override { EntryPoint::StartOffline(); }
};

TEST_F(UiHelpersTest, AGroupPlaysItsFirstTweensAndEndsWithTheLongest) {
  SceneObject& object = Spawn(R"(components:
    - AcTweenPosition: {to: [4, 0, 0], duration: 0.2}
    - AcTweenRotation: {to: [0, 90, 0], duration: 0.5})");
  const auto tweens = object.GetComponents<Tween>();
  // The group has the key 7 and holds the 0.2 s tween first, the 0.5 s one second.
  const AcUiTweenGroupList groups{{{7, {tweens[0], tweens[1]}}}};
  int ended = 0;
  groups.Find(7)->RegistTweenListEndCallback(&object, [&] { ++ended; });
  EXPECT_TRUE(groups.Initialize());
  // A key that no group has is answered with false.
  EXPECT_FALSE(groups.Play(8, true));
  // The 1 limits the play to the first tween. That one reaches x = 4 within the second, but the
  // end callback stays silent, since the longer tween it goes by has not run.
  groups.Find(7)->Play(true, 1);
  StepSeconds(1);
  EXPECT_EQ(object.LocalPosition().x, 4);
  EXPECT_EQ(ended, 0);
  // Now both run, and the callback comes once for the group, not once for each tween.
  groups.Play(7, true);
  StepSeconds(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(UiHelpersTest, AGaugeFillsOnceForEachLevelAndRestsOnTheLast) {
  auto& gauge = *Spawn("box: white").GetComponent<UiImage>();
  // Each triple reads as from, to and full: 3 to 10 of 10 fills the gauge, then 0 to 4 of 20
  // leaves it at 4 / 20 = 0.2. The second level does not get full, so onFill fires once.
  auto& tween = UiTweenFillAmountLoop::Begin(gauge, {{3, 10, 10}, {0, 4, 20}}, "{0}", 0.25f);
  int fills = 0;
  tween.onFill.Subscribe(&gauge, [&] { ++fills; });
  StepSeconds(2);
  EXPECT_EQ(fills, 1);
  EXPECT_FLOAT_EQ(gauge.FillAmount(), 0.2f);
}

TEST_F(UiHelpersTest, AScaleTweenOfNoDurationEndsInItsFirstFrame) {
  SceneObject& object = SceneObject::Create("Effect");
  SceneObject* told = nullptr;
  // With a duration of 0 a single frame has to do both: set the final scale, which is the second
  // argument and not the third, and call back with the object given.
  object.AddComponent<AcTweenScale>().Play(&object, kOne * 2.0f, kOne, 0, false,
                                           [&](SceneObject* given) { told = given; });
  StepFrames();
  EXPECT_EQ(told, &object);
  EXPECT_EQ(object.LocalScale(), kOne * 2.0f);
}

TEST_F(UiHelpersTest, AnImageLoadsAndAMissingPictureClearsIt) {
  AcUiImage image;
  image.ImageLink = Spawn("box: white").GetComponent<UiImage>();
  // The order matters: star comes first, so there is a picture to clear when absent is asked for.
  // LoadAsync returns true for both, and IsLoadComplete turns true for both, so neither tells
  // whether a picture was found.
  for (const bool exists : {true, false}) {
    ASSERT_TRUE(image.LoadAsync(exists ? "icons/star" : "icons/absent"));
    ASSERT_TRUE(StepUntil([&] { return image.IsLoadComplete(); }));
    EXPECT_EQ(image.ImageLink->Sprite() != nullptr, exists);
  }
}

TEST_F(UiHelpersTest, AnOutlineFollowsTheQualityAlsoWhileHidden) {
  SceneObject& top = Spawn(
      "children: [{text: Hi, color: white, components: [{AcUiOutline: {IsReplaceTextColor: "
      "true}}]}]");
  // Hidden before the level changes, and no frame is stepped after it, so the outline has to react
  // to the change itself and not in an update of its own.
  top.Child(0).SetActive(false);
  const auto& outline = *top.Child(0).GetComponent<AcUiOutline>();
  AcConfigParam::SetQualityLevel(2);
  EXPECT_FALSE(outline.IsEnabled());
  // With the outline off at level 2, the text takes on the outline's colour. Level 3 has to bring
  // back the white it had before, so the replaced colour must not be lost.
  EXPECT_EQ(outline.GetComponent<UiText>()->GetColor(), outline.EffectColor());
  AcConfigParam::SetQualityLevel(3);
  EXPECT_EQ(outline.GetComponent<UiText>()->GetColor(), kWhite);
}

// The kit's dropdown: a list that has no room below its control opens above it, whole on the
// screen.
TEST_F(UiHelpersTest, ADropdownNearTheBottomOpensAbove) {
  for (const char* anchor : {"top", "bottom"}) {
    SCOPED_TRACE(anchor);
    SceneObject& canvas = Spawn(std::string("{canvas: 0, children: [{use: widgets/dropdown, "
                                            "name: Pick, margin: 40, width: 600, anchor: ") +
                                anchor + ", options: [a, b, c, d, e, f, g, h]}]}");
    // The control needs its place on the screen before Open can judge the room below it. The
    // opened list needs frames of its own before its rect is read.
    StepFrames();
    canvas.FindDescendant("Pick")->GetComponent<UiDropdown>()->Open();
    StepFrames(2);
    const Rect list = UiRect::Of(*canvas.FindDescendant("List")).ScreenRect();
    const Rect control = UiRect::Of(*canvas.FindDescendant("Pick")).ScreenRect();
    EXPECT_GE(list.Min().y, 0);
    EXPECT_LE(list.Max().y, Screen::Size().y);
    // Clear of the control: wholly on one side of it.
    EXPECT_TRUE(list.Max().y <= control.Min().y || list.Min().y >= control.Max().y);
    // The canvas goes, with a frame to follow, before the next round spawns its own, so one
    // dropdown at a time is on the screen.
    Destroy(&canvas);
    StepFrames();
  }
}

TEST_F(UiHelpersTest, CleansAndCutsAnInputField) {
  auto& field = *Spawn("use: widgets/input").GetComponentInChildren<UiInputField>();
  // The cases in turn: a long text is cut to 5, one of nothing but spaces becomes empty, and an
  // emoji and a line feed are taken out. The result is both returned and written back to the
  // field.
  for (const auto [typed, valid] :
       {std::pair("abcdefgh", "abcde"), {"   ", ""}, {"a😀\nb", "ab"}}) {
    field.SetText(typed);
    EXPECT_EQ(InputFieldExt::ToValidString(field, 5), valid);
    EXPECT_EQ(field.Text(), valid);
  }
}

TEST_F(UiHelpersTest, ALimitCountsUtf16UnitsAndALimitBelowOneIsNone) {
  auto& field = *Spawn("use: widgets/input").GetComponentInChildren<UiInputField>();
  field.SetText("a😀b");
  // The text has 1 + 2 + 1 = 4 units, as the emoji takes a surrogate pair. A limit of 4 still
  // passes, so the limit itself counts as within; 3 does not.
  for (const auto [limit, isLess] : {std::pair(0, true), {-1, true}, {4, true}, {3, false}}) {
    EXPECT_EQ(InputFieldExt::IsLessThan(field, limit), isLess) << limit;
  }
}

TEST_F(UiHelpersTest, ALimitAfterInputCutsOnlyWhenTheEditEnds) {
  SceneObject& form = Spawn(R"({children: [{use: widgets/input, name: Input}],
    components: [{InputFieldLimitAfterInput: {m_inputField: Input, m_characterLimit: 4}}]})");
  StepFrames();
  auto& field = *form.GetComponentInChildren<UiInputField>();
  // In UTF-16 units the first text has 6 and is cut to the 4 of a, the emoji and b. The second has
  // 3 and stays as it is.
  for (const auto [typed, kept] : {std::pair("a😀bcd", "a😀b"), {"a😀", "a😀"}}) {
    field.Focus();
    field.SetText(typed);
    // While the edit goes on the field may hold more than its limit; EndEdit brings the cut.
    EXPECT_EQ(field.Text(), typed);
    field.EndEdit();
    EXPECT_EQ(field.Text(), kept);
  }
}

TEST_F(UiHelpersTest, AnOpenedListShowsTheChosenRow) {
  SceneObject& canvas = Spawn(
      "{canvas: 0, children: [{use: widgets/dropdown, name: Pick, options: [a, b, c, d, e, f, g, "
      "h, i, j, k, l, m, n]}]}");
  StepFrames();
  auto& dropDown = *canvas.FindDescendant("Pick")->GetComponent<UiDropdown>();
  // Row and viewport sizes are fixed here, so the offsets below follow from them and not from the
  // look of the widget: 200 / 40 shows five rows.
  UiRect::Of(*canvas.FindDescendant("Option")).SetHeight(40);
  dropDown.List()->Viewport().SetSize({480, 200});
  // The offset is (value - 2) * 40, which brings the chosen row to the middle of the five: 3 gives
  // 40 and 10 gives 320. Row 2 is in the middle without any scrolling.
  for (const auto [value, offset] : {std::pair(2, 0.0f), {3, 40.0f}, {10, 320.0f}}) {
    DropDownExtensions::SetValueWithScroll(dropDown, value);
    EXPECT_EQ(dropDown.Value(), value);
    EXPECT_EQ(dropDown.List()->Content()->AnchoredPosition(), Vec2(0, offset)) << value;
  }
}

// The background grows with the text and its margin, and never below its height at creation.
TEST_F(UiHelpersTest, AFieldsBackgroundNeverShrinksBelowItsFirstHeight) {
  SceneObject& canvas = Spawn(R"({canvas: 0, children: [{name: Form, anchor: top, width: 800,
    column: [{name: Row, components: [{MultiLineInputFieldResizer:
                {m_input: Input, m_txtDisplay: Input/Text, m_bgImageLayout: Input, m_margineHight: 32}}],
              column: [{use: widgets/input, name: Input, kind: Multiline, min_height: 200, align: top_left}]}]}]})");
  StepFrames();
  auto& resizer = *canvas.FindDescendant("Row")->GetComponent<MultiLineInputFieldResizer>();
  const auto& background = *canvas.FindDescendant("Input")->GetComponent<UiLayoutItem>();
  auto& label = *canvas.FindDescendant("Text")->GetComponent<UiText>();
  // This first height is the floor that the last check comes back to.
  ASSERT_EQ(background.MinSize().y, 200);
  resizer.Init("one\ntwo\nthree\nfour\nfive\nsix\nseven");
  StepFrames(3);
  EXPECT_EQ(canvas.FindDescendant("Input")->GetComponent<UiInputField>()->Text(),
            "one\ntwo\nthree\nfour\nfive\nsix\nseven");
  EXPECT_GT(background.MinSize().y, 200);
  // The text is measured at the label's own width, since the width decides where lines wrap. 32 is
  // the m_margineHight of the scene, and 1 is left for rounding.
  EXPECT_NEAR(background.MinSize().y, label.PreferredHeightAt(label.OwnRect().Width()) + 32, 1);
  // One line with its margin needs less than 200, so the height comes back to the floor and stops
  // there.
  resizer.SetData("one");
  StepFrames(3);
  EXPECT_EQ(background.MinSize().y, 200);
}

// The mirror leaves out what may not be typed, line feeds only when told to; the field itself is
// cleaned of them all when its edit ends.
TEST_F(UiHelpersTest, AFieldsMirrorShowsItsTextWithoutInvalidCharacters) {
  for (const bool checksLineFeed : {false, true}) {
    SCOPED_TRACE(checksLineFeed);
    // Doubled braces are how fmt writes single ones; the lone pair takes the flag as true or
    // false.
    SceneObject& form = Spawn(fmt::format(
        "{{children: [{{use: widgets/input, name: Input}}, {{name: Mirror, text: x}}], "
        "components: [{{InputFieldExtension: {{m_InputField: Input, m_TextField: Mirror, "
        "m_IsCheckLineFeed: {}}}}}]}}",
        checksLineFeed));
    StepFrames();
    auto& field = *form.GetComponentInChildren<UiInputField>();
    field.Focus();
    field.SetText("a😀\nb");
    // No frame is stepped after SetText, so the mirror has to follow the edit at once. The emoji
    // is gone in both rounds, the line feed in the second.
    EXPECT_EQ(form.FindChild("Mirror")->RequireComponent<UiText>().Text(),
              checksLineFeed ? "ab" : "a\nb");
    field.EndEdit();
    EXPECT_EQ(field.Text(), "ab");
    Destroy(&form);
    StepFrames();
  }
}

// A screen taller than a canvas's reference fits it by width, any other screen by height.
TEST_F(UiHelpersTest, CanvasesFitByWidthOnlyOnAScreenTallerThanTheirReference) {
  SceneObject& root =
      Spawn(R"({components: [{LcUnifyCanvasScale: {m_matchWidth: 0.25, m_matchHeight: 0.75}}],
    children: [{name: Same, canvas: 0}, {name: Wide, canvas: 0}]})");
  UiCanvas& same = root.FindChild("Same")->RequireComponent<UiCanvas>();
  UiCanvas& wide = root.FindChild("Wide")->RequireComponent<UiCanvas>();
  // The references are 1920 / 1080 = 1.78 and 1600 / 1080 = 1.48 times as tall as wide. Both
  // checks hold only on a screen whose ratio is above the second and not above the first, so
  // another screen size for the tests can break them.
  same.SetReferenceSize({1080, 1920});
  wide.SetReferenceSize({1080, 1600});
  StepFrames();
  EXPECT_EQ(same.Match(), 0.75f);
  EXPECT_EQ(wide.Match(), 0.25f);
}

// A field of several lines grows with its text, which keeps to the field from its first line on.
TEST_F(UiHelpersTest, AFieldOfSeveralLinesGrowsAndItsTextStaysInside) {
  SceneObject& canvas = Spawn(R"({canvas: 0, children: [{name: Form, anchor: top, width: 800,
    column: [{name: Row, components: [{MultiLineInputFieldResizer:
                {m_input: Input, m_txtDisplay: Input/Text, m_bgImageLayout: Input, m_margineHight: 32}}],
              column: [{use: widgets/input, name: Input, kind: Multiline, height: 208, align: top_left}]},
             {name: Below, height: 100}]}]})");
  StepFrames();
  auto& resizer = *canvas.FindDescendant("Row")->GetComponent<MultiLineInputFieldResizer>();
  const auto rectOf = [&](const char* name) {
    return UiRect::Of(*canvas.FindDescendant(name)).ScreenRect();
  };
  // Measured before the text changes: the gap between the top of the box and the top of its text,
  // which both rounds must keep.
  const float textTop = rectOf("Input").Max().y - rectOf("Text").Max().y;
  // Six lines come first, so the round with one line starts from a field that has already grown.
  for (const char* text : {"one\ntwo\nthree\nfour\nfive\nsix", "one"}) {
    SCOPED_TRACE(text);
    canvas.FindDescendant("Input")->GetComponent<UiInputField>()->SetText(text);
    // The resizer gets the same text as the field, so the height it works out fits what is shown.
    resizer.SetData(text);
    StepFrames(3);
    const Rect box = rectOf("Input");
    const Rect shown = rectOf("Text");
    auto& label = *canvas.FindDescendant("Text")->GetComponent<UiText>();
    EXPECT_NEAR(box.Max().y - shown.Max().y, textTop, 1) << "the first line where it was";
    EXPECT_GE(shown.Min().y, box.Min().y) << "the last line inside the field";
    EXPECT_GE(label.OwnRect().Height() + 1, label.PreferredHeight()) << "room for every line";
    EXPECT_LE(rectOf("Below").Max().y, box.Min().y) << "what follows moves down";
  }
}

}  // namespace

}  // namespace varnex
