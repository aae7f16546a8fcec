/*
 * Turns numbers, optional text ids and the server's time into values that table code can use
 * directly.
 */
#include "masterdata/table/table_helpers.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"

namespace varnex {

DateTicks ServerTicks() { return Network::WebSocket::ServerDateTime::Now().Ticks(); }

// The remainder is taken before std::abs, so the lowest int is no trouble: -2147483648 leaves -48
// and gives "-48". The sign comes from the whole number, so -100 gives "-00".
std::string LastTwoDigits(int number) {
  return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number % 100));
}

std::string OptionalText(TEXT_GROUP_INDEX group, TextId id) {
  return id == 0 ? "" : AcMasterDataText::GetText(group, id);
}

std::string OptionalLines(TEXT_GROUP_INDEX group, TextId id) {
  return ReplaceAll(OptionalText(group, id), "\r", "\n");
}

}  // namespace varnex
