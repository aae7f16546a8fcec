#pragma once

#include <string>

#include "masterdata/records/row.h"

namespace varnex {

// The server clock's present moment, as the tables store dates.
DateTicks ServerTicks();

// Exactly two digits, the lowest, after the sign: 7 is "07", 123 is "23" and -1 is "-01".
std::string LastTwoDigits(int number);

// The text of an optional column: empty for id 0, without asking the text table.
std::string OptionalText(TEXT_GROUP_INDEX group, TextId id);
// The same with every carriage return turned into a line feed.
std::string OptionalLines(TEXT_GROUP_INDEX group, TextId id);

}  // namespace varnex
