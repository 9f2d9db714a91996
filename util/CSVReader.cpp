/*
 * Turns CSV text into a grid and writes simple key and value lines to files. Reading goes from the
 * whole text to rows, from each row to its fields, and from there into a CsvGrid that takes over
 * the fields. The JSON escaping is the counterpart of the field splitting, so a change to one has
 * to be matched in the other. The two writers do no escaping; one replaces a file and the other
 * appends to a file whose name and final location are checked first.
 */
#include "util/CSVReader.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/debug/CustomDebug.h"
#include "util/PathUtils.h"

namespace tapfit {

namespace {

// Where SaveLineToCSV writes, inside the data folder (the project's Assets folder).
constexpr std::string_view kTextsFolder = "Resources/Texts";

// One left-to-right pass, matches never overlapping; linear in the text.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
    result.append(text, start, found - start);
    result += to;
    // The search goes on after the match in the source, so inserted text is not looked at again:
    // four double quotes become two, not one.
    start = found + from.size();
  }
  result.append(text, start);
  return result;
}

// The explicit length 3 is needed because the literal contains a null character, where a plain
// conversion would stop. Two dots are refused anywhere in the name, so "a..b" is refused too.
bool IsPlainFileName(std::string_view fileName) {
  return !fileName.empty() && fileName.find("..") == std::string_view::npos &&
         fileName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view csvText) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = csvText.find('\n', start);
    // For the last row npos is passed on as the length, and substr cuts it to the rest of the
    // text.
    const std::string_view row = csvText.substr(start, end == std::string_view::npos ? end : end - start);
    // A dropped row leaves no gap, so row numbers in the grid count the kept rows, not the lines
    // of the text.
    if (row.find(COMMENT_KEY) == std::string_view::npos) rows.emplace_back(row);
    // The test comes after the row is added, so the text "a\n" gives "a" and an empty row, and an
    // empty text gives one empty row.
    if (end == std::string_view::npos) return rows;
    start = end + 1;
  }
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  // Doubled quotes are folded before the split, so that afterwards a quote in front of a comma
  // marks it as part of a value. Fields are cut from this copy, not from the line.
  const std::string text = ReplaceAll(line, "\"\"", "\"");
  std::vector<std::string> fields;
  std::size_t fieldStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For k,x","y the comma at index 1 splits, while the one at index 4 follows a quote and stays.
    // The last field x","y then turns into x,y. The check on i keeps a comma at the very start
    // from reading before the text; it yields an empty first field.
    if (text[i] != ',' || (i > 0 && text[i - 1] == '"')) continue;
    // A comma that ends the line stays on the last field.
    if (i + 1 == text.size()) break;
    fields.push_back(ReplaceAll(std::string_view(text).substr(fieldStart, i - fieldStart), "\",\"", ","));
    fieldStart = i + 1;
  }
  // What remains is added even when it is empty, so an empty row still has one field.
  fields.push_back(ReplaceAll(std::string_view(text).substr(fieldStart), "\",\"", ","));
  return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
  const std::vector<std::string> rows = SplitCsvGridByRows(csvText);
  std::vector<std::vector<std::string>> fields;
  fields.reserve(rows.size());
  for (const std::string& row : rows)
    fields.push_back(SplitCsvLine(row));
  return CsvGrid(std::move(fields));
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
  std::string result;
  result.reserve(json.size());
  // Working character by character keeps the quotes added around a comma from being doubled in
  // turn: a,"b" becomes a","""b"".
  for (const char c : json) {
    if (c == '"') {
      result += "\"\"";
    } else if (c == ',') {
      result += "\",\"";
    } else {
      result += c;
    }
  }
  return result;
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
  if (!CustomDebug::Enable()) return;
  for (std::size_t row = 0; row < grid.RowCount(); ++row) {
    // This also skips the extra last row of the grid, whose cells are empty.
    if (grid.At(0, row).empty()) continue;
    std::string text;
    // The count includes the grid's extra column, so each logged line ends with one more empty
    // cell and its ", ".
    for (std::size_t column = 0; column < grid.ColumnCount(); ++column) {
      text += grid.At(column, row);
      text += ", ";
    }
    CustomDebug::Log(text);
  }
}

bool CSVReader::SaveCSV(const engine::OrderedMap<std::string, std::string>& keysData,
                        const std::string& path) {
  // Earlier content is discarded. Binary mode keeps the line feed as one byte on every platform.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const auto& [key, value] : keysData)
    file << key << ',' << value << '\n';
  file.close();
  // Checked after close(), which flushes, so one test covers a failed open, a failed write and a
  // failed flush.
  if (!file) {
    CustomDebug::LogError("Could not write the CSV file \"" + path + "\"");
    return false;
  }
  return true;
}

bool CSVReader::SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
  // The name comes from editor tools; it must not reach outside the texts folder.
  if (!IsPlainFileName(fileName)) {
    // Straight to the engine log: an unsafe path is reported in every build, not only behind the gate.
    engine::Log::Error("Refused the CSV file name \"" + std::string(fileName) +
                       "\": it must be a plain name inside " + std::string(kTextsFolder));
    return false;
  }
  const std::string& dataPath = engine::Application::DataPath();
  if (dataPath.empty()) {
    CustomDebug::LogError("Could not write to the CSV file \"" + std::string(fileName) +
                          "\": the data folder is not set");
    return false;
  }
  // The extension is added to whatever name is given: "a.b" becomes "a.b.csv".
  const std::string relative = PathUtils::AppendPathExtension(
      PathUtils::AppendPathComponent(kTextsFolder, fileName), PathUtils::CSV_EXTENSION);
  const std::string path = PathUtils::AppendPathComponent(dataPath, relative);
  // Checked before any folder is made, so a linked folder that leads elsewhere gains nothing either.
  const std::optional<std::filesystem::path> resolved = engine::ResourcePath::Confine(dataPath, relative);
  if (!resolved) {
    engine::Log::Error("Refused the CSV file \"" + path + "\": it would lead outside the data folder");
    return false;
  }
  std::error_code error;
  // The error is not read here: without the folder the stream below fails to open, and that is
  // reported.
  std::filesystem::create_directories(resolved->parent_path(), error);
  // The file is opened through the resolved path, the one that was checked; the unresolved path
  // serves the messages.
  std::ofstream file(*resolved, std::ios::binary | std::ios::app);
  file << key << ',' << value << '\n';
  file.close();
  if (!file) {
    CustomDebug::LogError("Could not append to the CSV file \"" + path + "\"");
    return false;
  }
  return true;
}

}  // namespace tapfit
