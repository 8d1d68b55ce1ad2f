// A table of rows and columns fed by a data source. A single click selects a
// row (Command adds or removes a row, Shift extends a range, when several rows
// may be selected) after the delegate has had its say, then sends the action;
// a double click sends the double action. Rows can be dragged with the drag
// pasteboard and dropped on a table registered for one of its types.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Control.h"
#include "IndexSet.h"
#include "Pasteboard.h"

namespace appkit {

class TableView;

enum class DropOperation { on, above };
enum class DragOperation { none, copy, move };

struct TableColumn {
  std::string identifier;
  std::string title;
};

struct DraggingInfo {
  Pasteboard& pasteboard;
  // The table the rows come from; null for a drag from elsewhere.
  TableView* source;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual long numberOfRows(TableView& table) = 0;
  // What a cell shows; nothing for no value.
  virtual std::optional<std::string> objectValue(TableView& table, const TableColumn& column, long row) = 0;
  // Puts the rows on the pasteboard; false refuses the drag.
  virtual bool writeRows(TableView&, const IndexSet&, Pasteboard&) { return false; }
  // May retarget the drop with TableView::setDropRow.
  virtual DragOperation validateDrop(TableView&, const DraggingInfo&, long, DropOperation) {
    return DragOperation::none;
  }
  virtual bool acceptDrop(TableView&, const DraggingInfo&, long, DropOperation) { return false; }
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual IndexSet selectionIndexesForProposedSelection(TableView&, const IndexSet& proposed) { return proposed; }
  virtual void selectionDidChange(TableView&) {}
};

class TableView : public Control {
 public:
  static constexpr double kRowHeight = 17;

  TableColumn& addTableColumn(std::string identifier, std::string title = {});
  const std::vector<TableColumn>& tableColumns() const { return columns_; }
  TableViewDataSource* dataSource() const { return dataSource_; }
  void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
  TableViewDelegate* delegate() const { return delegate_; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  const std::string& doubleAction() const { return doubleAction_; }
  void setDoubleAction(std::string action) { doubleAction_ = std::move(action); }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

  long numberOfRows() const;
  // What the cell shows, as the data source gives it.
  std::optional<std::string> displayedValue(long row, long column) const;
  // Drops selected rows that no longer exist.
  void reloadData();
  void noteNumberOfRowsChanged() { reloadData(); }

  const IndexSet& selectedRowIndexes() const { return selection_; }
  // The last row selected, or -1.
  long selectedRow() const { return selection_.empty() ? -1 : lastSelected_; }
  bool isRowSelected(long row) const { return selection_.contains(row); }
  void selectRowIndexes(const IndexSet& rows, bool extend);
  void deselectAll();
  // The row of the last click, -1 for a click below the rows.
  long clickedRow() const { return clickedRow_; }
  long rowAtPoint(Point point) const;

  void registerForDraggedTypes(std::vector<std::string> types) { draggedTypes_ = std::move(types); }
  const std::vector<std::string>& registeredDraggedTypes() const { return draggedTypes_; }
  // During validation: where the drop will land.
  void setDropRow(long row, DropOperation operation);

  // A click at a point of the table (rows top down from y = 0).
  void mouseDown(const Event& event) override;

  // What a person does: clicks a row (-1 below the rows), drags rows onto a
  // table, or drops something dragged from elsewhere. The drag functions
  // answer whether the drop was accepted.
  bool clickRow(long row, long clickCount = 1);
  bool dragRows(const IndexSet& rows, TableView& destination, long row, DropOperation operation);
  bool receiveDrop(const DraggingInfo& info, long row, DropOperation operation);

 private:
  void changeSelection(IndexSet proposed);

  std::vector<TableColumn> columns_;
  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  std::string doubleAction_;
  bool allowsMultipleSelection_ = false;
  IndexSet selection_;
  long lastSelected_ = -1;
  long clickedRow_ = -1;
  std::vector<std::string> draggedTypes_;
  long dropRow_ = -1;
  DropOperation dropOperation_ = DropOperation::on;
};

}  // namespace appkit
