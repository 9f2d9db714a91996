// Feeds arbitrary text to the CSV splitters and checks the escaping round trip where it is sound.
//
// The round trip "key," + GetJsonStringWithCsvFormat(s) -> {"key", s} does not hold for every s: an empty
// s leaves "key," as one field (a comma that ends the line stays on it), and two commas with nothing but
// double quotes between them share the quotes that should have marked each of them (",," comes back as
// ",,\""). Only texts free of both are checked; every other text still goes through every splitter.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "util/CSVReader.h"

namespace {

using tapfit::CSVReader;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool HasCommasSeparatedOnlyByQuotes(std::string_view s) {
  bool afterComma = false;
  for (const char c : s) {
    if (c == ',') {
      if (afterComma) return true;
      afterComma = true;
    } else if (c != '"') {
      afterComma = false;
    }
  }
  return false;
}

void CheckRoundTrip(std::string_view s) {
  if (s.empty() || HasCommasSeparatedOnlyByQuotes(s)) return;
  const std::string line = "key," + CSVReader::GetJsonStringWithCsvFormat(s);
  const std::vector<std::string> fields = CSVReader::SplitCsvLine(line);
  Require(fields.size() == 2 && fields[0] == "key" && fields[1] == s);

  // As a whole text it is one row, unless a line feed splits it or the comment key drops it.
  if (s.find('\n') != std::string_view::npos || line.find(CSVReader::COMMENT_KEY) != std::string::npos)
    return;
  const tapfit::CsvGrid grid = CSVReader::SplitCsvGrid(line);
  Require(grid.ColumnCount() == 3 && grid.RowCount() == 2);
  Require(grid[0][0] == "key" && grid[1][0] == s && grid[2][0].empty() && grid[0][1].empty());
}

void CheckShapes(std::string_view text) {
  const std::vector<std::string> rows = CSVReader::SplitCsvGridByRows(text);
  const tapfit::CsvGrid grid = CSVReader::SplitCsvGrid(text);
  Require(grid.RowCount() == rows.size() + 1);
  std::size_t widest = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    Require(rows[row].find('\n') == std::string::npos);
    const std::vector<std::string> fields = CSVReader::SplitCsvLine(rows[row]);
    Require(!fields.empty());
    widest = std::max(widest, fields.size());
    Require(grid[0][row] == fields[0] && grid[fields.size() - 1][row] == fields.back());
  }
  Require(grid.ColumnCount() == widest + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckShapes(text);
  CheckRoundTrip(text);
  return 0;
}
