/*
 * Reads CSV text with a cursor that only moves forward, and writes lines that it can read again.
 * ParseCsv alternates SkipToNextLine and ReadLine; the first line found becomes the header, whose
 * width bounds the others. The reader counts line feeds as it goes, so that errors can name a
 * line.
 */
#include "masterdata/records/csv.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/data_node.h"
#include "engine/base/strings.h"

namespace varnex {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Holds views only, so the text and the file name must outlive it.
class CsvReader {
 public:
  CsvReader(std::string_view text, std::string_view file) : m_rest(text), m_file(file) {
    if (m_rest.starts_with(kByteOrderMark)) m_rest.remove_prefix(kByteOrderMark.size());
  }

  bool SkipToNextLine() {
    // ReadLine stops in front of its line feed, so this loop also consumes the end of the line
    // just read.
    for (SkipBlanks(); m_rest.starts_with('#') || m_rest.starts_with('\n'); SkipBlanks()) {
      TakeUntil("\n");
      if (Take('\n')) ++m_line;
    }
    return !m_rest.empty();
  }

  // The cell at `greedyColumn` runs to the end of the line.
  Sheet::Line ReadLine(size_t greedyColumn) {
    // The number is taken before the cells, so a line with feeds inside quotes is known by where
    // it begins.
    Sheet::Line line{.number = m_line};
    do {
      SkipBlanks();
      // The count of cells read so far is the index of the next one. With greedy column 2,
      // "a,b,c,d" gives "a", "b" and "c,d". A quoted cell still ends at its closing quote.
      const bool isGreedy = line.cells.size() == greedyColumn;
      line.cells.push_back(Take('"') ? ReadQuoted() : ReadPlain(isGreedy ? "\n" : ",\n"));
    } while (Take(','));
    if (!m_rest.empty() && !m_rest.starts_with('\n')) Fail("text follows a closing quote");
    return line;
  }

  [[noreturn]] void Fail(std::string_view why) const {
    throw ContentError(fmt::format("{}:{}: {}", m_file, m_line, why));
  }

 private:
  void SkipBlanks() {
    // When only blanks remain the search gives npos, and the minimum turns that into the whole
    // rest.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size()));
  }

  bool Take(char c) {
    if (!m_rest.starts_with(c)) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  std::string ReadPlain(std::string_view stops) {
    const std::string_view cell = TakeUntil(stops);
    // For a cell of blanks npos + 1 wraps to 0, which gives an empty cell. The carriage return of
    // a Windows line ending goes here too.
    return std::string(cell.substr(0, cell.find_last_not_of(kBlanks) + 1));
  }

  std::string ReadQuoted() {
    std::string cell;
    while (true) {
      cell += TakeUntil("\"");
      if (!Take('"')) Fail("a quote is never closed");
      // A second quote right after the first stands for one quote in the cell: "a""b" gives a"b.
      if (!Take('"')) break;
      cell += '"';
    }
    // Counted only after the closing quote, so the error for an unclosed one names the line where
    // the cell opens.
    m_line += static_cast<int>(std::ranges::count(cell, '\n'));
    SkipBlanks();
    return cell;
  }

  std::string_view m_rest;
  std::string_view m_file;
  int m_line = 1;
};

std::string Quoted(const std::string& cell) {
  // Quotes whatever the reader would split, trim or take for a comment.
  const bool isPlain = cell.find_first_of(",\"#\n\r\t") == std::string::npos &&
                       !cell.starts_with(' ') && !cell.ends_with(' ');
  return isPlain ? cell : '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
}

}  // namespace

std::string Sheet::Place(const Line& line) const { return fmt::format("{}:{}", file, line.number); }

Sheet ParseCsv(std::string_view text, std::string_view file, ExtraCommas extraCommas) {
  Sheet sheet{.file = std::string(file)};
  CsvReader reader(text, file);
  if (!reader.SkipToNextLine()) return sheet;
  sheet.header = reader.ReadLine(std::string::npos);
  const size_t width = sheet.header.cells.size();
  // A header has at least one cell, since ReadLine adds one before it looks for a comma, so width
  // - 1 cannot wrap.
  const size_t greedyColumn = extraCommas == ExtraCommas::Refuse ? std::string::npos : width - 1;
  while (reader.SkipToNextLine()) {
    const size_t count = sheet.lines.emplace_back(reader.ReadLine(greedyColumn)).cells.size();
    if (count > width) reader.Fail(fmt::format("{} cells under {} columns", count, width));
  }
  return sheet;
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::vector<std::string> quoted;
  for (const std::string& cell : cells) quoted.push_back(Quoted(cell));
  while (!quoted.empty() && quoted.back().empty()) quoted.pop_back();
  // A row of defaults must not look like a blank line.
  return quoted.empty() ? "\"\"\n" : Join(quoted, ",") + '\n';
}

}  // namespace varnex
