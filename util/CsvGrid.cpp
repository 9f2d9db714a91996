/*
 * Works out the size of the grid from its rows and reads cells by column and row, telling a cell
 * that no field filled from one outside the grid.
 */
#include "util/CsvGrid.h"

#include <algorithm>
#include <stdexcept>

namespace tapfit {

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {
  std::size_t widest = 0;
  for (const auto& row : rows_)
    widest = std::max(widest, row.size());
  columnCount_ = widest + 1;
}

const std::string& CsvGrid::At(std::size_t column, std::size_t row) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kEmpty;
  if (column >= ColumnCount() || row >= RowCount())
    throw std::out_of_range("CSV cell [" + std::to_string(column) + ", " + std::to_string(row) +
                            "] is outside a grid of " + std::to_string(ColumnCount()) + " by " +
                            std::to_string(RowCount()));
  // Still inside the grid here, so this is a short row or the extra row or column.
  if (row >= rows_.size() || column >= rows_[row].size()) return kEmpty;
  return rows_[row][column];
}

}  // namespace tapfit
