/*
 * Checks the words and names that the game builds from tables: system texts by language, label
 * keys, facts about the device and tags in formatted text. The system text table answers without
 * the game being started. Tests that need loaded content or master data start it offline first,
 * and from then on a key can resolve to the content's wording instead of the table's. Most
 * expectations are written as rows of input and result, so a new case is a new row.
 */
#include "engine/ui/text/text.h"

#include <gmock/gmock.h>

#include "app/entry_point.h"
#include "app/system_info_ex.h"
#include "app/text/text_utility.h"
#include "engine/base/strings.h"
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
  // An empty text in the table counts as an answer and does not fall through to the second choice.
  EXPECT_EQ(SystemTextMaster::GetText(Language::US, TX_HOME_RESUME_FAILED, Language::JP), "");
  // An id without a text in the table yields this marker instead of an empty string.
  EXPECT_EQ(SystemTextMaster::GetText(TX_TUTORIAL_ATTACK), "SYSTEM_TEXT_NOT_EXISTS");

  EntryPoint::StartOffline();
  // From here on the loaded content decides: the label below shows "Retry", where the table alone
  // gave other words for the same key above.
  EXPECT_EQ(TextKeys::Resolve("TX_NETWORK_URGENT_DIALOG_TITLE"), "Connection");
  const SceneObject& label =
      Spawn("{text: '?', components: [{AcTextReplaceLocal: {m_textKey: Retry}}]}");
  StepFrames();
  EXPECT_EQ(label.GetComponent<UiText>()->Text(), "Retry");
}

// The rows whose five languages differ in a telling way, each asked with Japanese as second choice.
TEST(SystemTextTest, EachLanguageHasItsOwnWordsWhereTheyDiffer) {
  using enum Language;
  struct Row {
    SystemTextMaster::SystemTextId id;
    // The order must match the values of Language, because the loop below uses the language as the
    // index.
    std::array<std::string_view, 5> texts;  // JP, US, KR, CN_S, CN_T
  };
  const std::string_view downloading = "データをダウンロードしています";
  const Row rows[] = {
      {ErrorCodeFormat,
       {"エラーコード：{0}", "エラーコード：{0}", "エラーコード：{0}", "错误代码：{0}",
        "錯誤代碼：{0}"}},
      {Okay, {"OK", "OK", "OK", "确定", "OK"}},
      {TX_HOME_ACCOUNT_LINK_TITLE, {"連携する", "連携", "連携", "同步", "同步"}},
      {TX_SIGNUP_GO, {"スタート", "スタート", "スタート", "开始", "START"}},
      {TX_DOWNLOADING,
       {"データをダウンロードしています。", downloading, downloading, "正在下载数据..",
        "正在下載資料"}},
      {TX_HOME_ACCOUNT_LINK_FACEBOOK,
       {"Facebookでログイン", "Log in with Facebook", "Facebookでログイン", "Facebookでログイン",
        "使用Facebook登入"}},
      {TX_HOME_ACCOUNT_UNLINK_FACEBOOK,
       {"Facebookからログアウト", "Log out", "Facebookからログアウト", "Facebookからログアウト",
        "從Facebook登出"}},
      {TX_HOME_RESUME_FAILED,
       {"認証に失敗しました\n\n改善されない場合、\nアプリをタスクキルした後に\n通信環境の良い場所で"
        "再度お試しください\n\n",
        "", "", "",
        "認證失敗\n\n如無法改善問題、\n請關閉遊戲進程後\n在良好的網絡環境下重新嘗試\n\n "}},
      {TX_HOME_DATARESCUE_BUTTON_NAME,
       {"データ復旧の\nお問い合わせ", "データ復旧の\nお問い合わせ", "データ復旧の\nお問い合わせ",
        "データ復旧の\nお問い合わせ", "データ復旧の\nお問い合わせ"}},
  };
  for (const Row& row : rows) {
    for (const Language country : {JP, US, KR, CN_S, CN_T}) {
      EXPECT_EQ(SystemTextMaster::GetText(country, row.id, JP),
                row.texts.at(static_cast<size_t>(country)))
          << EnumName(row.id) << " " << static_cast<int>(country);
    }
  }
  // The build's language decides whatever the second choice.
  EXPECT_EQ(SystemTextMaster::GetText(Okay, CN_S), "OK");
  // "START" stands only in the CN_T column, so that is the language the build answers in. The US
  // column would give another word.
  EXPECT_EQ(SystemTextMaster::GetText(TX_SIGNUP_GO, US), "START");
  // A language outside the five falls to the second choice.
  EXPECT_EQ(SystemTextMaster::GetText(static_cast<Language>(7), Okay, CN_S), "确定");
}

TEST(SystemTextTest, ThirteenIdsHaveNoTextInAnyLanguage) {
  using enum Language;
  // These two pin the numbering: the list of missing ids below holds plain numbers, and the loop
  // ends at 88. An id inserted in between would shift both.
  EXPECT_EQ(static_cast<int>(TX_TUTORIAL_ATTACK), 34);
  EXPECT_EQ(static_cast<int>(TX_HOME_DATARESCUE_BUTTON_NAME), 88);
  std::vector<int> missing;
  for (int id = 0; id <= 88; ++id) {
    const auto textId = static_cast<SystemTextMaster::SystemTextId>(id);
    const std::string japanese = SystemTextMaster::GetText(JP, textId, JP);
    if (japanese != "SYSTEM_TEXT_NOT_EXISTS") continue;
    missing.push_back(id);
    // Each language is its own second choice here, so words from another language cannot hide a
    // gap.
    for (const Language country : {US, KR, CN_S, CN_T})
      EXPECT_EQ(SystemTextMaster::GetText(country, textId, country), japanese) << id;
  }
  EXPECT_THAT(missing, testing::ElementsAre(23, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44));
}

TEST(SystemInfoTest, OldSystemsAndWeakMaliChipsAreForcedToTheLowestTier) {
  // An API level below 23 forces the lowest tier whatever the chip, and so does 0, which stands
  // for a level that could not be read. From 23 on the chip decides: T720 and T760 are forced,
  // while T880 and the two-digit T62 are not.
  for (const auto& [api, chip, forced] : {std::tuple(23, "ARM Mali-T760 MP8", true),
                                          {23, "Mali-T880 MP12", false},
                                          {23, "Mali-T720", true},
                                          {22, "Adreno 530", true},
                                          {0, "Adreno 530", true},
                                          {23, "Adreno 530", false},
                                          {30, "Mali-T62", false}}) {
    EXPECT_EQ(SystemInfoEx::IsForceTier1Device(api, chip), forced) << api << " " << chip;
  }
  // The level is the number that follows "API-", wherever that stands in the text. A later "API-"
  // without digits does not disturb it, and a text with no number gives 0.
  for (const auto& [system, level] : {std::pair("Android OS 7.1.1 / API-25 (NMF26X/4170)", 25),
                                      {"Linux 6.1", 0},
                                      {"Android OS 6.0 / API-23 (MRA58K/API-beta)", 23},
                                      {"API-", 0},
                                      {"", 0},
                                      {"xAPI-31y", 31}}) {
    EXPECT_EQ(SystemInfoEx::GetAndroidApiLevel(system), level) << system;
  }
  EXPECT_EQ(SystemInfoEx::Dump(true), "");
  // The facts by name, each right-aligned to the longest name.
  const std::vector<std::string> lines = Split(SystemInfoEx::Dump(false), '\n', EmptyParts::Drop);
  ASSERT_GE(lines.size(), 4u);
  // The first line sets the column for the others. Since names are padded to the longest one, this
  // position must equal the longest trimmed name, as checked below.
  const size_t width = lines.front().find(" : ");
  std::vector<std::string> names;
  // The last three lines are laid out differently and stay out of the loop. The size check above
  // leaves at least one line for it.
  for (size_t i = 0; i + 3 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find(" : "), width) << lines[i];
    names.push_back(Trim(lines[i].substr(0, width)));
  }
  EXPECT_TRUE(std::ranges::is_sorted(names));
  EXPECT_EQ(std::ranges::max(names, {}, &std::string::size).size(), width);
  EXPECT_TRUE(lines[lines.size() - 3].starts_with("supported render texture : "));
  EXPECT_EQ(lines[lines.size() - 2].find("  supported texture : "), 0u);
}

TEST(TextUtilityTest, ReplacesTags) {
  EntryPoint::StartOffline();
  // Read from the master data, so the expected names follow the hero table.
  const std::string hero = AcMasterDataHero::GetById(40)->NameShortcut();
  EXPECT_EQ(AcTextUtility::GetHeroTemplateName(40), "Hero/" + hero);
  EXPECT_EQ(AcTextUtility::GetHeroIconName(40, 2), "Varnex/ui_game_vnx_" + hero + "_e");
  // The values 20 and 10 are used up in order by the attribute tags: water, then fire, then
  // nothing for the third. A single percent sign stays as it is, while an empty or unknown tag
  // disappears.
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
