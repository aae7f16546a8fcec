#pragma once

#include <string>

#include "masterdata/records/text_id.h"

namespace varnex {

// The common words of the user interface. Each is a text of the common group, with a built-in word
// for when the group lacks it.
namespace AcTextSetter {

// As AcMasterDataText::GetText.
std::string GetText(TEXT_GROUP_INDEX group, TextId key);

std::string GetHourText();
std::string GetDayText();
std::string GetMinuteText();
std::string GetLeftText();
std::string GetSheetText();
std::string GetGoToShop();
std::string GetFreeText();
std::string GetCloseText();
std::string GetFinsihText();
std::string GetDayBeforeText();
std::string GetHourBeforeText();
std::string GetMinuteBeforeText();
std::string GetCommonBeforeText();
std::string GetYYYYMMDDText();
std::string GetLimitText();
std::string GetToLimitAbilityText();
std::string GetA();
std::string GetB();
std::string GetC();
std::string GetD();
std::string GetE();
std::string GetF();
std::string GetS1();
std::string GetS2();
std::string GetS3();
std::string GetS4();
std::string GetS5();
std::string GetS6();
std::string GetFollowText();
std::string GetToFollowText();
std::string GetRemoveFollow();
std::string GetRelease();
std::string GetTweet();
std::string GetComment();
std::string GetDevice();
std::string GetClose();
std::string GetCopy();
std::string GetReCalc();

}  // namespace AcTextSetter

}  // namespace varnex
