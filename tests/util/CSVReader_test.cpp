/*
 * Pins down how CSV text is split into fields, rows and a grid, and how entries are written back
 * to disk. The splitting tests work on plain strings. The writing tests use a fixture that makes a
 * temporary folder the engine's data path, then read the files back or look for the refusal in the
 * log.
 */
#include "util/CSVReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using tapfit::CSVReader;
using Fields = std::vector<std::string>;

// Doubled quotes become one quote, and a comma between quotes becomes a plain comma. In x","y,z
// the first comma follows a quote, so it stays in the field as x,y and only the second one
// separates, leaving z. In a,, the first comma separates and the last one ends the line, so the
// second field is a single comma.
TEST(CSVReaderTest, SplitCsvLineSeparatesOnlyCommasNotAfterAQuote) {
  struct Case {
    std::string line;
    Fields expected;
  };
  const Case cases[] = {
      {"a,b", {"a", "b"}},
      {"a,b,", {"a", "b,"}},  // a comma that ends the line stays on the last field
      {"abc", {"abc"}},
      {"", {""}},
      {",", {","}},
      {",a", {"", "a"}},
      {"a,,", {"a", ","}},
      {"x\",\"y,z", {"x,y", "z"}},
      {"a\"\"b,c", {"a\"b", "c"}},
      {"say \"\"hi\"\",x", {"say \"hi\",x"}},  // a value that ends in a quote swallows the next comma
      {"a,b\r", {"a", "b\r"}},
  };
  for (const auto& [line, expected] : cases)
    EXPECT_EQ(CSVReader::SplitCsvLine(line), expected) << line;
}

// Writing doubles each quote and wraps each comma in quotes: a",b turns into a"" then "," then b.
// Splitting undoes both steps, and the comma after key still separates because no quote stands
// before it.
TEST(CSVReaderTest, JsonWrittenForAFieldSplitsBackUnchanged) {
  const std::string jsons[] = {
      R"({"name":"a,b","list":[1,2,3],"quote":"\""})", R"(["a","b"])", R"({"x":","})", ",\"", "plain",
  };
  EXPECT_EQ(CSVReader::GetJsonStringWithCsvFormat("a\",b"), "a\"\"\",\"b");
  for (const std::string& json : jsons)
    EXPECT_EQ(CSVReader::SplitCsvLine("key," + CSVReader::GetJsonStringWithCsvFormat(json)),
              (Fields{"key", json}))
        << json;
}

// Only the line feed splits, so a carriage return stays on its row and a final line feed leaves an
// empty last row. The comment mark drops its whole row wherever it stands in it.
TEST(CSVReaderTest, RowsSplitAtLineFeedsWithoutComments) {
  EXPECT_EQ(CSVReader::SplitCsvGridByRows("a,b\r\nc,d\r\n"), (Fields{"a,b\r", "c,d\r", ""}));
  EXPECT_EQ(CSVReader::SplitCsvGridByRows("x\nnote [@comment] here\ny"), (Fields{"x", "y"}));
  EXPECT_EQ(CSVReader::SplitCsvGridByRows(""), (Fields{""}));
}

TEST(CSVReaderTest, GridHasAnEmptyColumnAndRowBeyondTheText) {
  // The commented row has five fields but is dropped before the width is measured, so it does not
  // widen the grid. Three columns and three rows, plus one spare of each, make 4 by 4.
  const tapfit::CsvGrid grid = CSVReader::SplitCsvGrid("a,b,c\r\nd\n[@comment],x,y,z,w\ne,f");
  // Rows "a,b,c\r", "d", "e,f": three wide at most.
  ASSERT_EQ(grid.ColumnCount(), 4u);
  ASSERT_EQ(grid.RowCount(), 4u);
  const Fields rows[] = {{"a", "b", "c\r", ""}, {"d", "", "", ""}, {"e", "f", "", ""}, {"", "", "", ""}};
  // The grid is indexed column first, then row, the reverse of the expected table.
  for (std::size_t row = 0; row < 4; ++row)
    for (std::size_t column = 0; column < 4; ++column)
      EXPECT_EQ(grid[column][row], rows[row][column]) << column << "," << row;
  EXPECT_THROW(grid.At(4, 0), std::out_of_range);
  EXPECT_THROW(grid[0][4], std::out_of_range);

  // Empty text still counts as one row with one empty field, and the spare column and row bring
  // that to 2 by 2.
  const tapfit::CsvGrid empty = CSVReader::SplitCsvGrid("");
  EXPECT_EQ(empty.ColumnCount(), 2u);
  EXPECT_EQ(empty.RowCount(), 2u);
}

using CSVReaderEngineTest = testsupport::EngineTest;

TEST_F(CSVReaderEngineTest, DebugOutputGridLogsRowsWithAFirstCell) {
  // The grid is three columns wide, two plus the spare, and each cell is printed with a comma and
  // a space after it. The second row and the spare last row have an empty first cell and are
  // passed over.
  CSVReader::DebugOutputGrid(CSVReader::SplitCsvGrid("k,v\n,skipped\nx"));
  const auto entries = LogSink().Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].message, "k, v, , ");
  EXPECT_EQ(entries[1].message, "x, , , ");
}

class CSVWriterTest : public testsupport::EngineTest {
 protected:
  CSVWriterTest() {
    // mkdtemp replaces the X characters in place, so it needs a writable string. When it fails
    // root_ stays empty, which is why each test asserts on root_ first.
    std::string folder = (fs::temp_directory_path() / "tapfit-csv-XXXXXX").string();
    root_ = mkdtemp(folder.data()) ? fs::path(folder) : fs::path();
    Engine().GetApplication().SetDataPath(root_.string());
  }
  ~CSVWriterTest() override {
    std::error_code error;
    fs::remove_all(root_, error);
  }

  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path root_;
};

TEST_F(CSVWriterTest, SaveCSVOverwritesWithOneUnescapedLinePerEntry) {
  ASSERT_FALSE(root_.empty());
  const fs::path path = root_ / "keys.csv";
  std::ofstream(path) << "old content\n";
  // Entries keep the order given, b before a, and the comma and quotes in the values go out as
  // they are.
  EXPECT_TRUE(CSVReader::SaveCSV({{"b", "x,y"}, {"a", "\"q\""}}, path.string()));
  EXPECT_EQ(Read(path), "b,x,y\na,\"q\"\n");

  // The parent folders do not exist and SaveCSV does not make them, so the write fails.
  // SaveLineToCSV does create its Resources/Texts folder.
  EXPECT_FALSE(CSVReader::SaveCSV({{"a", "b"}}, (root_ / "no/such/folder.csv").string()));
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "Could not write the CSV file"));
}

TEST_F(CSVWriterTest, SaveLineToCSVAppendsInsideTheTextsFolder) {
  ASSERT_FALSE(root_.empty());
  EXPECT_TRUE(CSVReader::SaveLineToCSV("hello", "Hello, world", "en"));
  EXPECT_TRUE(CSVReader::SaveLineToCSV("bye", "Bye", "en"));
  EXPECT_EQ(Read(root_ / "Resources/Texts/en.csv"), "hello,Hello, world\nbye,Bye\n");
  EXPECT_EQ(LogSink().Count(), 0u);
}

TEST_F(CSVWriterTest, SaveLineToCSVRefusesNamesThatLeaveTheTextsFolder) {
  ASSERT_FALSE(root_.empty());
  // The explicit length of 3 keeps the zero character inside the last name; a plain literal would
  // stop at a.
  const std::string names[] = {"../escape",   "sub/name", "/tmp/abs",
                               "back\\slash", "",         std::string("a\0b", 3)};
  for (const std::string& name : names) {
    LogSink().Clear();
    EXPECT_FALSE(CSVReader::SaveLineToCSV("k", "v", name)) << name;
    EXPECT_TRUE(LogSink().Contains(LogType::Error, "Refused the CSV file name")) << name;
  }
  // The refusal has to come before any folder is made, not just before the file is written.
  EXPECT_FALSE(fs::exists(root_ / "Resources"));
  EXPECT_FALSE(fs::exists(root_ / "Resources/escape.csv"));
}

TEST_F(CSVWriterTest, SaveLineToCSVRefusesFilesLinkedFromOutsideTheDataFolder) {
  ASSERT_FALSE(root_.empty());
  const testsupport::TempFolder outside;
  const fs::path target = outside.Write("kept.csv", "kept\n");
  fs::create_directories(root_ / "Resources/Texts");
  // The name en is acceptable by itself, so the refusal has to come from where the link leads.
  fs::create_symlink(target, root_ / "Resources/Texts/en.csv");
  EXPECT_FALSE(CSVReader::SaveLineToCSV("k", "v", "en"));
  EXPECT_TRUE(LogSink().Contains(LogType::Error,
                                 "Refused the CSV file \"" + (root_ / "Resources/Texts/en.csv").string()));

  // A linked folder gains nothing either, not even a new file.
  fs::remove_all(root_ / "Resources");
  fs::create_directories(root_);
  // Here fr.csv does not exist yet and the link sits two levels above it, so the check must catch
  // the parent folder before Texts is created through it.
  fs::create_directory_symlink(outside.Path(), root_ / "Resources");
  EXPECT_FALSE(CSVReader::SaveLineToCSV("k", "v", "fr"));
  EXPECT_EQ(Read(target), "kept\n");
  EXPECT_FALSE(fs::exists(outside.Path() / "Texts"));
}

}  // namespace
