/*
 * Keeps a grid of cells row by row in one vector, together with the selected position. A click
 * selects its cell before it sends the action, so the target finds the new selection in place.
 */
#include "Matrix.h"

#include <stdexcept>

#include "Application.h"

namespace appkit {

void Matrix::renewRows(long rows, long columns) {
  rows_ = rows > 0 ? rows : 0;
  columns_ = columns > 0 ? columns : 0;
  // Old cells are discarded, so references to them become invalid; negative counts have become 0
  // and give an empty grid.
  cells_.assign(static_cast<size_t>(rows_ * columns_), MatrixCell{});
  // In a grid of 2 rows and 3 columns, row 1, column 0 gets tag 3.
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i].tag = static_cast<long>(i);
  selectedRow_ = selectedColumn_ = -1;
}

MatrixCell& Matrix::cellAtRow(long row, long column) {
  if (!inside(row, column)) throw std::out_of_range("no such matrix cell");
  return cells_[static_cast<size_t>(row * columns_ + column)];
}

void Matrix::selectCellAtRow(long row, long column) {
  for (MatrixCell& cell : cells_) cell.state = ControlState::off;
  // A position outside the grid clears the selection instead of throwing.
  if (!inside(row, column)) {
    selectedRow_ = selectedColumn_ = -1;
    return;
  }
  cellAtRow(row, column).state = ControlState::on;
  selectedRow_ = row;
  selectedColumn_ = column;
}

MatrixCell* Matrix::selectedCell() {
  return inside(selectedRow_, selectedColumn_) ? &cellAtRow(selectedRow_, selectedColumn_) : nullptr;
}

bool Matrix::clickCell(long row, long column) {
  if (!canBeOperated() || !inside(row, column) || !cellAtRow(row, column).enabled) return false;
  selectCellAtRow(row, column);
  Application::ClickScope click;
  sendAction();
  return true;
}

}  // namespace appkit
