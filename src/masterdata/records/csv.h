#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnex {

// A CSV file: a header line and the lines below it.
struct Sheet {
  struct Line {
    int number = 0;
    std::vector<std::string> cells;
  };

  std::string file;
  Line header;
  std::vector<Line> lines;

  // "file:line"
  std::string Place(const Line& line) const;
};

// What a comma means once a line has reached its last column.
enum class ExtraCommas { Refuse, BelongToLastCell };

// Lines that are blank or start with "#" are skipped, and blanks around a cell are dropped. A
// quoted cell may hold anything, with "" for a quote. A line may stop short. Throws a ContentError.
Sheet ParseCsv(std::string_view text, std::string_view file,
               ExtraCommas extraCommas = ExtraCommas::Refuse);

// One line with its line feed, quoted so that ParseCsv gives the same cells back.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace varnex
