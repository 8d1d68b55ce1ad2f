/*
 * Holds no rows itself: each operation asks the data source for the current row count and checks
 * row numbers against it. Clicks go from clickRow through mouseDown to changeSelection, where the
 * delegate may alter the proposal, while selectRowIndexes, deselectAll and reloadData change the
 * selection without telling the delegate. All of these keep lastSelected_ on a selected row, or at
 * -1 when none is. A drag passes from the source table's dragRows to the destination's receiveDrop
 * by way of the drag pasteboard.
 */
#include "TableView.h"

#include <algorithm>
#include <cmath>

#include "Application.h"

namespace appkit {

TableColumn& TableView::addTableColumn(std::string identifier, std::string title) {
  columns_.push_back({std::move(identifier), std::move(title)});
  return columns_.back();
}

long TableView::numberOfRows() const {
  if (!dataSource_) return 0;
  // The data source takes a non-const table, hence the cast. A negative count is read as no rows.
  return std::max(0L, dataSource_->numberOfRows(const_cast<TableView&>(*this)));
}

std::optional<std::string> TableView::displayedValue(long row, long column) const {
  if (!dataSource_ || row < 0 || row >= numberOfRows() || column < 0 || column >= static_cast<long>(columns_.size()))
    return std::nullopt;
  return dataSource_->objectValue(const_cast<TableView&>(*this), columns_[static_cast<size_t>(column)], row);
}

void TableView::reloadData() {
  long rows = numberOfRows();
  std::erase_if(selection_, [&](long row) { return row >= rows; });
  // When the last selected row is gone, the highest remaining one takes its place.
  if (!selection_.contains(lastSelected_)) lastSelected_ = selection_.empty() ? -1 : *selection_.rbegin();
}

// Rows outside the table are skipped. Without extend, a set with no valid row therefore clears the
// selection; with extend it leaves it as it was.
void TableView::selectRowIndexes(const IndexSet& rows, bool extend) {
  long count = numberOfRows();
  IndexSet chosen = extend ? selection_ : IndexSet{};
  for (long row : rows) {
    if (row < 0 || row >= count) continue;
    // In single selection each valid row displaces the one before, so the last valid row in the
    // set wins, even when extending.
    if (!allowsMultipleSelection_) chosen.clear();
    chosen.insert(row);
    lastSelected_ = row;
  }
  selection_ = std::move(chosen);
  if (!selection_.contains(lastSelected_)) lastSelected_ = selection_.empty() ? -1 : *selection_.rbegin();
}

void TableView::deselectAll() {
  selection_.clear();
  lastSelected_ = -1;
}

long TableView::rowAtPoint(Point point) const {
  // Tested apart because a negative y would give a negative row, which passes the comparison with
  // the row count below.
  if (point.y < 0) return -1;
  long row = static_cast<long>(std::floor(point.y / kRowHeight));
  return row < numberOfRows() ? row : -1;
}

void TableView::setDropRow(long row, DropOperation operation) {
  dropRow_ = row;
  dropOperation_ = operation;
}

// Expects clickedRow_ to be set already, as it decides which row counts as last selected.
void TableView::changeSelection(IndexSet proposed) {
  if (delegate_) proposed = delegate_->selectionIndexesForProposedSelection(*this, proposed);
  long count = numberOfRows();
  // The delegate may answer with any rows, so its answer is filtered too.
  std::erase_if(proposed, [&](long row) { return row < 0 || row >= count; });
  if (proposed == selection_) return;
  selection_ = std::move(proposed);
  // The clicked row can be missing when Command has just removed it or the delegate refused it.
  if (!selection_.contains(clickedRow_))
    lastSelected_ = selection_.empty() ? -1 : *selection_.rbegin();
  else
    lastSelected_ = clickedRow_;
  if (delegate_) delegate_->selectionDidChange(*this);
}

void TableView::mouseDown(const Event& event) {
  long row = rowAtPoint(event.location);
  // Recorded before the enabled test and before any action, so a receiver can ask which row was
  // clicked.
  clickedRow_ = row;
  if (!isEnabled()) return;
  // The first click of the pair has already made the selection, so the second leaves it alone.
  if (event.clickCount >= 2) {
    if (!doubleAction_.empty()) sendAction(doubleAction_, target());
    return;
  }
  bool command = allowsMultipleSelection_ && (event.modifierFlags & ModifierFlag::command);
  bool shift = allowsMultipleSelection_ && (event.modifierFlags & ModifierFlag::shift);
  IndexSet proposed;
  if (row >= 0 && command) {
    proposed = selection_;
    if (!proposed.erase(row)) proposed.insert(row);
  } else if (row >= 0 && shift && lastSelected_ >= 0) {
    proposed = selection_;
    // With row 2 last selected, a Shift click on row 5 adds rows 2 to 5 and keeps the rest. Row 5
    // then becomes the start of the next range.
    for (long r = std::min(row, lastSelected_); r <= std::max(row, lastSelected_); ++r) proposed.insert(r);
  } else if (row >= 0) {
    proposed = {row};
  }
  // A plain click below the rows arrives here with an empty proposal, which clears the selection
  // unless the delegate objects. The action follows even when nothing changed.
  changeSelection(std::move(proposed));
  sendAction();
}

bool TableView::clickRow(long row, long clickCount) {
  if (!canBeOperated()) return false;
  long below = std::max(0L, numberOfRows());
  // One point inside the row's top edge: row 2 gives y = 35, which rowAtPoint turns back into 2. A
  // negative row is placed just past the last one.
  Point location{1, (row >= 0 ? static_cast<double>(row) : static_cast<double>(below)) * kRowHeight + 1};
  // A double click is played as two events with counts 1 and 2, so the row is selected before the
  // double action is sent.
  for (long click = 1; click <= clickCount; ++click) {
    Event event = Event::mouseDown(location, click, Application::shared().modifierFlags());
    Application::EventScope scope(event);
    mouseDown(event);
  }
  return true;
}

bool TableView::dragRows(const IndexSet& rows, TableView& destination, long row, DropOperation operation) {
  long count = numberOfRows();
  // The emptiness test has to precede the looks at the first and last row.
  if (!canBeOperated() || rows.empty() || *rows.begin() < 0 || *rows.rbegin() >= count || !dataSource_) return false;
  Pasteboard& pasteboard = Pasteboard::drag();
  pasteboard.declareTypes({});
  if (!dataSource_->writeRows(*this, rows, pasteboard)) return false;
  return destination.receiveDrop({pasteboard, this}, row, operation);
}

bool TableView::receiveDrop(const DraggingInfo& info, long row, DropOperation operation) {
  if (!canBeOperated() || !dataSource_) return false;
  bool wanted = std::any_of(info.pasteboard.types().begin(), info.pasteboard.types().end(), [&](const auto& type) {
    return std::find(draggedTypes_.begin(), draggedTypes_.end(), type) != draggedTypes_.end();
  });
  if (!wanted) return false;
  // Stored before validation so that validateDrop can overwrite it; acceptDrop then gets the
  // stored target, not the arguments.
  setDropRow(row, operation);
  if (dataSource_->validateDrop(*this, info, row, operation) == DragOperation::none) return false;
  return dataSource_->acceptDrop(*this, info, dropRow_, dropOperation_);
}

}  // namespace appkit
