/*
 * Builds the display texts that the card and hero gachas share: remaining time, balloons and
 * prices.
 */
#include "masterdata/gacha/gacha_shapes.h"

#include "engine/base/strings.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "masterdata/text/ac_text_setter.h"

namespace varnex {

// The largest unit that fits is used: 1 day 3 hours gives 2 days, 5 hours 10 minutes gives 6
// hours, and 20 seconds gives 1 minute.
std::string GachaRemainingTime(TimeSpan timeSpan) {
  if (timeSpan.Days() >= 1) return std::to_string(timeSpan.Days() + 1) + AcTextSetter::GetDayText();
  if (timeSpan.Hours() >= 1)
    return std::to_string(timeSpan.Hours() + 1) + AcTextSetter::GetHourText();
  return std::to_string(timeSpan.Minutes() + 1) + AcTextSetter::GetMinuteText();
}

std::string GachaBalloon(TextId text, int param1, TimeSpan timeSpan, int count) {
  std::string balloon = OptionalText(TEXT_GROUP_INDEX::GACHATEXT, text);
  balloon = ReplaceAll(balloon, "#Param1", std::to_string(param1));
  balloon = ReplaceAll(balloon, "#Time", GachaRemainingTime(timeSpan));
  balloon = ReplaceAll(balloon, "#Cnt", std::to_string(count));
  // Line breaks come last, so a "<br>" in an inserted text is converted too.
  return ReplaceAll(balloon, "<br>", "\n");
}

std::string GachaPriceText(int priceType, int price, int ticketType) {
  using namespace MASTER_GACHA_ID;
  // Free is tested before the price, so it shows its text even at price 0.
  if (priceType == GACHA_MB_FREE) return AcTextSetter::GetFreeText();
  const bool hasPrice =
      priceType == GACHA_MB_NORMAL || priceType == GACHA_MB_PAID || priceType == ticketType;
  return hasPrice && price != 0 ? std::to_string(price) : "";
}

}  // namespace varnex
