/*
 * Pins the text layouts of the SDK sample screens and the font sizes they choose for a resolution.
 * The size test chooses sizes, puts them on a skin and then restores the skin, in that order,
 * because the restore gives back what the skin held before the preset.
 */
#include <gtest/gtest.h>

#include "engine/io/screen.h"
#include "platform/samples/qlm_gui.h"
#include "platform/samples/sample_screen.h"

namespace varnex {
namespace {

TEST(SdkSamples, ResultsAndValuesAreShownInTheirPatterns) {
  const QLMResult result{QLMResult::QLM_RESULT_DOMAIN_QLMSERVICE, 0x4005, 0, "x"};
  // The code is printed in hexadecimal without a prefix, so 0x4005 shows as 4005 and not as 16389.
  EXPECT_EQ(QLMExampleUtil::GetDisplayQLMResult(result),
            ">>>> Result\n[Code] : 4005\n[DetailCode] : 0\n[Message] : x\n\n");
  EXPECT_EQ(QLMExampleUtil::GetDisplayCallbackResult("Country code", "JP"), "[Country code]\nJP\n");
  EXPECT_EQ(QLMExampleUtil::GetDisplayCallbackResult("agreedAd", true, true),
            "\t[agreedAd]\n\ttrue\n");
  // An empty optional gives no text at all, not even its title.
  EXPECT_EQ(QLMExampleUtil::GetDisplayCallbackResult("Any", std::optional<int>()), "");
}

TEST(SdkSamples, FontSizesFollowTheResolutionAndAreGivenBackToTheSkin) {
  struct Case {
    int width;
    int height;
    int label;
    int button;
    int heightRatio;
  };
  for (const Case& screen :
       {Case{400, 700, 15, 20, 10}, Case{300, 400, 9, 10, 12}, Case{480, 854, 11, 17, 10},
        Case{540, 960, 12, 25, 8}, Case{1080, 1920, 20, 40, 6}}) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    Screen::SetResolution(screen.width, screen.height);
    QLMGUI sizes;
    sizes.ApplyResolution();
    EXPECT_EQ(sizes.LabelFontSize, screen.label);
    EXPECT_EQ(sizes.ButtonFontSize, screen.button);
    EXPECT_EQ(sizes.ButtonHeightRatio, screen.heightRatio);

    Gui gui;
    // Four different values, so a restore that mixed up two fields would show.
    gui.skin = {1, 2, 3, 4};
    sizes.PresetGUI(gui);
    EXPECT_EQ(gui.skin.buttonFontSize, screen.button);
    sizes.RestoreGUI(gui);
    EXPECT_EQ(gui.skin.labelFontSize, 1);
    EXPECT_EQ(gui.skin.boxFontSize, 2);
    EXPECT_EQ(gui.skin.buttonFontSize, 3);
    EXPECT_EQ(gui.skin.textFontSize, 4);
  }
}

}  // namespace
}  // namespace varnex
