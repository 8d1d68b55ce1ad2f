// A matrix of radio cells: exactly one cell (or none) is selected. A person
// clicking an enabled cell of an enabled matrix selects it, then the action
// is sent.
#pragma once
#include <string>
#include <vector>

#include "Control.h"

namespace appkit {

struct MatrixCell {
  std::string title;
  long tag = 0;
  bool enabled = true;
  ControlState state = ControlState::off;
};

class Matrix : public Control {
 public:
  // Sets the number of rows and columns, with fresh cells tagged by position.
  void renewRows(long rows, long columns);
  long numberOfRows() const { return rows_; }
  long numberOfColumns() const { return columns_; }
  // Throws std::out_of_range outside the matrix.
  MatrixCell& cellAtRow(long row, long column);

  // A row or column outside the matrix (as -1, -1) selects nothing.
  void selectCellAtRow(long row, long column);
  long selectedRow() const { return selectedRow_; }
  long selectedColumn() const { return selectedColumn_; }
  MatrixCell* selectedCell();

  bool clickCell(long row, long column);

 private:
  bool inside(long row, long column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

  long rows_ = 0;
  long columns_ = 0;
  std::vector<MatrixCell> cells_;
  long selectedRow_ = -1;
  long selectedColumn_ = -1;
};

}  // namespace appkit
