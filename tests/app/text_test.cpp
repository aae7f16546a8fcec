#include "engine/ui/text/text.h"

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/text/text_utility.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/system_text_master.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using SystemTextMaster::Language;
using enum SystemTextMaster::SystemTextId;

TEST(SystemTextTest, AnswersByLanguageUnlessTheContentWordsItAnew) {
  EXPECT_EQ(SystemTextMaster::GetText(Retry), "重試");
  EXPECT_EQ(SystemTextMaster::GetText(Language::CN_S, Okay, Language::JP), "确定");
  EXPECT_EQ(SystemTextMaster::GetText(Language::US, TX_HOME_RESUME_FAILED, Language::JP), "");
  EXPECT_EQ(SystemTextMaster::GetText(TX_TUTORIAL_ATTACK), "SYSTEM_TEXT_NOT_EXISTS");

  EntryPoint::StartOffline();
  EXPECT_EQ(TextKeys::Resolve("TX_NETWORK_URGENT_DIALOG_TITLE"), "Connection");
  const SceneObject& label =
      Spawn("{text: '?', components: [{AcTextReplaceLocal: {m_textKey: Retry}}]}");
  StepFrames();
  EXPECT_EQ(label.GetComponent<UiText>()->Text(), "Retry");
}

TEST(TextUtilityTest, ReplacesTags) {
  EntryPoint::StartOffline();
  const std::string hero = AcMasterDataHero::GetById(40)->NameShortcut();
  EXPECT_EQ(AcTextUtility::GetHeroTemplateName(40), "Hero/" + hero);
  EXPECT_EQ(AcTextUtility::GetHeroIconName(40, 2), "Varnex/ui_game_vnx_" + hero + "_e");
  const std::pair<const char*, const char*> cases[] = {{"%ATTR%+%ATTR%+%ATTR%", "water+fire+"},
                                                       {"up 50%", "up 50%"},
                                                       {"a%%b%NONE%", "ab"},
                                                       {"%ATTR% 5%", "water 5%"},
                                                       {"%HERO%%PLNM%", ""}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(AcTextUtility::ConvertFormatText(text, {20, 10}), expected) << text;
  }
}

}  // namespace

}  // namespace varnex
