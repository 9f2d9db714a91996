#pragma once
// Reads and writes the system's own comma-separated dialect: a comma inside a value is written as
// `","`, a double quote as two, and a row that contains COMMENT_KEY anywhere is dropped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/OrderedMap.h"
#include "util/CsvGrid.h"

namespace tapfit {

class CSVReader {
 public:
  CSVReader() = delete;

  static constexpr std::string_view COMMENT_KEY = "[@comment]";

  // The rows between line feeds, comments left out; a carriage return stays at the end of its row.
  static std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
  // The fields of one row. A comma right after a double quote belongs to the value, and a comma that
  // ends the line stays on the last field: a,b, -> "a", "b,".
  static std::vector<std::string> SplitCsvLine(std::string_view line);
  static CsvGrid SplitCsvGrid(std::string_view csvText);
  // Escapes `json` for one field: double quotes doubled, then every comma written as `","`. Written after
  // a key and a comma, the text splits back unchanged unless it is empty or has two commas with only
  // double quotes between them (",," reads back as ",,\""): the dialect cannot tell whose quote is whose.
  static std::string GetJsonStringWithCsvFormat(std::string_view json);
  // Logs each row whose first cell is filled, every cell followed by ", ".
  static void DebugOutputGrid(const CsvGrid& grid);

  // Editor-time writers: one "key,value" line per entry, nothing escaped. Both log an error and return
  // false when the file cannot be written.
  static bool SaveCSV(const engine::OrderedMap<std::string, std::string>& keysData, const std::string& path);
  // Appends to Resources/Texts/<fileName>.csv in the data folder (the project's Assets folder), creating
  // the folder when needed. `fileName` must be a plain name: no separators, no "..", and the file must not
  // resolve outside the data folder through a symbolic link; a refusal is logged in every build.
  static bool SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);
};

}  // namespace tapfit
