#pragma once
// The cells of a CSV text, read as grid[column][row]. The grid is one column wider than the widest row
// and one row taller than the text; cells that no field filled read as "".
//
// Only the fields are stored: a dense table would grow with width times height, so a short text of many
// commas and many line feeds could ask for gigabytes.

#include <cstddef>
#include <string>
#include <vector>

namespace tapfit {

class CsvGrid {
 public:
  class Column {
   public:
    // Throws std::out_of_range outside the grid.
    const std::string& operator[](std::size_t row) const { return grid_->At(column_, row); }
    std::size_t size() const { return grid_->RowCount(); }

   private:
    friend class CsvGrid;
    Column(const CsvGrid* grid, std::size_t column) : grid_(grid), column_(column) {}
    const CsvGrid* grid_;
    std::size_t column_;
  };

  // A 1 by 1 grid of one empty cell, as from a text of no rows.
  CsvGrid() = default;
  // `rows` holds the fields of each row, in order.
  explicit CsvGrid(std::vector<std::vector<std::string>> rows);

  std::size_t ColumnCount() const { return columnCount_; }
  std::size_t RowCount() const { return rows_.size() + 1; }

  // Throws std::out_of_range outside the grid.
  const std::string& At(std::size_t column, std::size_t row) const;
  Column operator[](std::size_t column) const { return Column(this, column); }

 private:
  std::vector<std::vector<std::string>> rows_;
  std::size_t columnCount_ = 1;
};

}  // namespace tapfit
