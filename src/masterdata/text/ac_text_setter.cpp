/*
 * Looks up interface words by fixed keys in the common text group. The named functions hand a key
 * and a built-in word to Word, which asks AcMasterDataText anew at each call and stores nothing,
 * so the answer follows what the table holds at that moment. The words come back bare: joining
 * them with numbers is left to the caller, as in the date texts. The general GetText goes past
 * Word and has no built-in word to fall back on.
 */
#include "masterdata/text/ac_text_setter.h"

#include "masterdata/text/text_table.h"

namespace varnex {

namespace AcTextSetter {
namespace {

// An empty answer counts as a missing text, so a text left blank in the table still shows the
// fallback. The fallback is copied into the result, which does not depend on the caller's storage.
std::string Word(TextKey key, std::string_view fallback) {
  const std::string text = AcMasterDataText::GetText(key);
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace

// What the table answers is returned unchanged, even when it is empty.
std::string GetText(TEXT_GROUP_INDEX group, TextId key) {
  return AcMasterDataText::GetText(group, key);
}

// A unit that goes straight after a number: 3 becomes "3時間".
std::string GetHourText() { return Word(TEXT_ID_COMMON(68437629), "時間"); }
std::string GetDayText() { return Word(TEXT_ID_COMMON(-1937459261), "日"); }
std::string GetMinuteText() { return Word(TEXT_ID_COMMON(-117437893), "分"); }
// Goes in front of a length, unlike the units: "あと3時間".
std::string GetLeftText() { return Word(TEXT_ID_COMMON(531686894), "あと"); }
std::string GetSheetText() { return Word(TEXT_ID_COMMON(2131500998), "枚"); }
std::string GetGoToShop() { return Word(TEXT_ID_COMMON(-401762471), "ショップへ行く"); }
std::string GetFreeText() { return Word(TEXT_ID_COMMON(68380421), "無料"); }
std::string GetCloseText() { return Word(TEXT_ID_COMMON(10867642), "閉じる"); }
// Format04 returns this in place of a length once the time has run out.
std::string GetFinsihText() { return Word(TEXT_ID_COMMON(-317853510), "終了"); }
// Unit and "ago" are one text under a key of its own, not GetDayText with something added, so a
// translation can word the two freely: 3 becomes "3日前".
std::string GetDayBeforeText() { return Word(TEXT_ID_COMMON(1150404475), "日前"); }
std::string GetHourBeforeText() { return Word(TEXT_ID_COMMON(-436296794), "時間前"); }
std::string GetMinuteBeforeText() { return Word(TEXT_ID_COMMON(1967075416), "分前"); }
// Stands alone, without a number, for an age of less than a minute.
std::string GetCommonBeforeText() { return Word(TEXT_ID_COMMON(1162594776), "ちょっと前"); }
// This is a pattern for DateTime::ToString and not a finished text. Format06 has the year, month
// and day filled in, so a replacement in the table has to keep those pattern letters.
std::string GetYYYYMMDDText() { return Word(TEXT_ID_COMMON(-433777941), "yyyy/MM/dd まで"); }
// Has the same built-in word as GetToLimitAbilityText but another key, so the table can word the
// two differently.
std::string GetLimitText() { return Word(TEXT_ID_COMMON(-1429267216), "限界突破"); }
std::string GetToLimitAbilityText() { return Word(TEXT_ID_COMMON(1474827451), "限界突破"); }
std::string GetA() { return Word(TEXT_ID_COMMON(-462350776), "A"); }
std::string GetB() { return Word(TEXT_ID_COMMON(-462350775), "B"); }
std::string GetC() { return Word(TEXT_ID_COMMON(-462350774), "C"); }
std::string GetD() { return Word(TEXT_ID_COMMON(-462350773), "D"); }
std::string GetE() { return Word(TEXT_ID_COMMON(-462350772), "E"); }
std::string GetF() { return Word(TEXT_ID_COMMON(-462350771), "F"); }
std::string GetS1() { return Word(TEXT_ID_COMMON(-1447971561), "S1"); }
std::string GetS2() { return Word(TEXT_ID_COMMON(-1447971560), "S2"); }
std::string GetS3() { return Word(TEXT_ID_COMMON(-1447971559), "S3"); }
std::string GetS4() { return Word(TEXT_ID_COMMON(-1447971558), "S4"); }
std::string GetS5() { return Word(TEXT_ID_COMMON(-1447971557), "S5"); }
std::string GetS6() { return Word(TEXT_ID_COMMON(-1447971556), "S6"); }
std::string GetFollowText() { return Word(TEXT_ID_COMMON(1286522378), "フォローしよう"); }
std::string GetToFollowText() { return Word(TEXT_ID_COMMON(-1523871492), "フォローします"); }
std::string GetRemoveFollow() { return Word(TEXT_ID_COMMON(460400467), "フォロー解除"); }
std::string GetRelease() { return Word(TEXT_ID_COMMON(-1293883218), "解除する"); }
std::string GetTweet() { return Word(TEXT_ID_COMMON(994143002), "つぶやく"); }
std::string GetComment() { return Word(TEXT_ID_COMMON(-1434079482), "コメントする"); }
std::string GetDevice() { return Word(TEXT_ID_COMMON(1220323503), "デバイス情報"); }
// Separate from GetCloseText in both key and fallback, so the two are not interchangeable.
std::string GetClose() { return Word(TEXT_ID_COMMON(2116853855), "CLOSE"); }
std::string GetCopy() { return Word(TEXT_ID_COMMON(68288526), "コピー"); }
std::string GetReCalc() { return Word(TEXT_ID_COMMON(-1678121953), "再計算"); }

}  // namespace AcTextSetter

}  // namespace varnex
