/*
 * Drives a table view with clicks and row drags against a small list that is both its data source
 * and its delegate. A click proposes a selection, which the delegate may replace before it takes
 * effect. A drag writes the row indexes to a pasteboard as archived text, has the drop row
 * validated, and then lets the list reorder itself and reload the table. Row numbers in a drop
 * mean the gap above that row, so the row count itself stands for the end.
 */
#include <optional>
#include <string>
#include <vector>

#include "AppkitTest.h"
#include "appkit/IndexSet.h"
#include "appkit/TableView.h"

using appkit::DragOperation;
using appkit::DropOperation;
using appkit::IndexSet;
using appkit::TableView;

namespace {

constexpr const char* kRowsType = "rows";

// A list that can be reordered by dragging one row, as the preset list is.
class NameList : public appkit::TableViewDataSource, public appkit::TableViewDelegate {
 public:
  std::vector<std::string> names{"A", "B", "C", "D"};
  bool refuseEmptySelection = false;
  int selectionChanges = 0;

  long numberOfRows(TableView&) override { return static_cast<long>(names.size()); }
  // The row is used as an index without a check, so the table must ask only for rows below
  // numberOfRows. Columns other than MainCell have no value.
  std::optional<std::string> objectValue(TableView&, const appkit::TableColumn& column, long row) override {
    if (column.identifier != "MainCell") return std::nullopt;
    return names[static_cast<size_t>(row)];
  }
  bool writeRows(TableView&, const IndexSet& rows, appkit::Pasteboard& pasteboard) override {
    pasteboard.declareTypes({kRowsType});
    return pasteboard.setData(appkit::archiveIndexSet(rows), kRowsType);
  }
  // A row equal to the count is allowed, as it means a drop after the last row. Whatever operation
  // was proposed, the drop is turned into one above the row, since acceptDrop inserts between
  // rows.
  DragOperation validateDrop(TableView& table, const appkit::DraggingInfo&, long row, DropOperation) override {
    if (row > numberOfRows(table)) return DragOperation::none;
    table.setDropRow(row, DropOperation::above);
    return DragOperation::move;
  }
  bool acceptDrop(TableView& table, const appkit::DraggingInfo& info, long row, DropOperation) override {
    auto data = info.pasteboard.dataForType(kRowsType);
    auto rows = data ? appkit::unarchiveIndexSet(*data) : std::nullopt;
    // Data of the right type may still not be an index set, and an empty set has no first row to
    // read below.
    if (!rows || rows->empty()) return false;
    // Only the lowest index is used, so one row moves even if more were written.
    long from = *rows->begin();
    if (from == row || from >= numberOfRows(table)) return false;
    std::string moved = names[static_cast<size_t>(from)];
    names.erase(names.begin() + from);
    // Erasing shifts the later rows up by one, so a target below the source needs one less. Moving
    // row 0 to the gap above 3 leaves B, C, D and inserts at 2, giving B, C, A, D. A target above
    // the source is not shifted.
    names.insert(names.begin() + (from < row ? row - 1 : row), moved);
    table.reloadData();
    return true;
  }
  IndexSet selectionIndexesForProposedSelection(TableView& table, const IndexSet& proposed) override {
    // Giving back the present selection turns an empty proposal into no change.
    return refuseEmptySelection && proposed.empty() ? table.selectedRowIndexes() : proposed;
  }
  void selectionDidChange(TableView&) override { ++selectionChanges; }
};

class Table : public AppkitTest {
 protected:
  void SetUp() override {
    AppkitTest::SetUp();
    table.addTableColumn("MainCell");
    table.setDataSource(&list);
    table.setDelegate(&list);
    table.setTarget(&target);
    table.setDoubleAction("open:");
    table.registerForDraggedTypes({kRowsType});
  }
  // The table is given the address of this list, which is declared first so that it is destroyed
  // after the table.
  NameList list;
  TableView table;
  ActionRecorder target{{"open:"}};
};

TEST_F(Table, ShowsWhatTheDataSourceGives) {
  EXPECT_EQ(table.numberOfRows(), 4);
  EXPECT_EQ(table.displayedValue(2, 0), "C");
  EXPECT_EQ(table.displayedValue(4, 0), std::nullopt);
  table.addTableColumn("Other");
  EXPECT_EQ(table.displayedValue(0, 1), std::nullopt);
}

TEST_F(Table, AClickSelectsOneRow) {
  table.clickRow(1);
  table.clickRow(3);
  EXPECT_EQ(table.selectedRowIndexes(), IndexSet{3});
  EXPECT_EQ(table.clickedRow(), 3);
  EXPECT_EQ(list.selectionChanges, 2);
  // Row -1 stands for a click outside the rows, which clears the selection.
  table.clickRow(-1);
  EXPECT_TRUE(table.selectedRowIndexes().empty());
  EXPECT_EQ(table.clickedRow(), -1);
}

TEST_F(Table, CommandAndShiftClicksExtendAMultipleSelection) {
  table.setAllowsMultipleSelection(true);
  table.clickRow(0);
  // The flags stay set on the shared application until replaced, so both of the next clicks are
  // command clicks. The first adds row 2, and the second takes row 0 out again.
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::command);
  table.clickRow(2);
  EXPECT_EQ(table.selectedRowIndexes(), (IndexSet{0, 2}));
  table.clickRow(0);
  EXPECT_EQ(table.selectedRowIndexes(), IndexSet{2});
  appkit::Application::shared().setModifierFlags(appkit::ModifierFlag::shift);
  // The shift click fills the range between the selected row 2 and row 0.
  table.clickRow(0);
  EXPECT_EQ(table.selectedRowIndexes(), (IndexSet{0, 1, 2}));
}

TEST_F(Table, TheDelegateHasTheLastWordOnTheSelection) {
  list.refuseEmptySelection = true;
  table.clickRow(1);
  table.clickRow(-1);
  EXPECT_EQ(table.selectedRowIndexes(), IndexSet{1});
}

TEST_F(Table, ADoubleClickSendsTheDoubleActionAfterSelecting) {
  table.clickRow(2, 2);
  EXPECT_EQ(table.selectedRowIndexes(), IndexSet{2});
  EXPECT_EQ(table.clickedRow(), 2);
  EXPECT_EQ(target.received, std::vector<std::string>{"open:()"});
}

TEST_F(Table, ReloadingDropsRowsThatAreGone) {
  table.setAllowsMultipleSelection(true);
  table.selectRowIndexes({1, 3}, false);
  // Two rows remain, 0 and 1, so the reload drops 3 from the selection and keeps 1.
  list.names.resize(2);
  table.reloadData();
  EXPECT_EQ(table.selectedRowIndexes(), IndexSet{1});
  EXPECT_EQ(table.selectedRow(), 1);
}

struct RowMove {
  long from;
  // Counted before the row is taken out, so 4 means the end of the four names.
  long dropRow;
  std::vector<std::string> after;
  bool accepted;
};

class RowDrags : public Table, public ::testing::WithParamInterface<RowMove> {};

TEST_P(RowDrags, MoveOneRowAboveTheDropRow) {
  // The drag proposes a drop on the row, so the accepted moves also show that validateDrop changed
  // it to one above.
  EXPECT_EQ(table.dragRows({GetParam().from}, table, GetParam().dropRow, DropOperation::on), GetParam().accepted);
  EXPECT_EQ(list.names, GetParam().after);
}

// Row 2 dropped on itself is refused by acceptDrop and row 5 by validateDrop, both with the names
// untouched. Row 1 dropped at 4 goes in at 3 once B is out, which is the end.
INSTANTIATE_TEST_SUITE_P(Moves, RowDrags,
                         ::testing::Values(RowMove{0, 3, {"B", "C", "A", "D"}, true},
                                           RowMove{3, 0, {"D", "A", "B", "C"}, true},
                                           RowMove{2, 2, {"A", "B", "C", "D"}, false},
                                           RowMove{1, 4, {"A", "C", "D", "B"}, true},
                                           RowMove{1, 5, {"A", "B", "C", "D"}, false}));

TEST_F(Table, RowsOutsideTheTableCannotBeDragged) {
  EXPECT_FALSE(table.dragRows({7}, table, 0, DropOperation::above));
  EXPECT_FALSE(table.dragRows({}, table, 0, DropOperation::above));
}

TEST_F(Table, AForeignDragIsRefused) {
  appkit::Pasteboard& other = appkit::Pasteboard::named("elsewhere");
  other.declareTypes({"text"});
  other.setData("hello", "text");
  // The first drop offers no type the table is registered for. The second offers the right type
  // with text that cannot be unarchived, so it is refused as well.
  EXPECT_FALSE(table.receiveDrop({other, nullptr}, 1, DropOperation::above));
  other.declareTypes({kRowsType});
  other.setData("not rows", kRowsType);
  EXPECT_FALSE(table.receiveDrop({other, nullptr}, 1, DropOperation::above));
  EXPECT_EQ(list.names, (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(IndexSetArchive, RoundTripsAndRefusesWhatItDidNotWrite) {
  EXPECT_EQ(appkit::unarchiveIndexSet(appkit::archiveIndexSet({0, 5, 17})), (IndexSet{0, 5, 17}));
  // An empty set must come back as an empty set, distinct from the missing value that stands for
  // unreadable text. The junk below includes a list without the prefix, a trailing comma, a
  // negative index and a letter.
  EXPECT_EQ(appkit::unarchiveIndexSet(appkit::archiveIndexSet({})), IndexSet{});
  for (const char* junk : {"", "0,1", "kxarchive:indexset:1,", "kxarchive:indexset:-1", "kxarchive:indexset:a"})
    EXPECT_EQ(appkit::unarchiveIndexSet(junk), std::nullopt) << junk;
}

}  // namespace
