// A table that tells its delegate about a single Option-click on a row.
#pragma once
#include "appkit/TableView.h"

// What the table's delegate can also be told.
class TvLmKdX5TableViewDelegate {
 public:
  virtual ~TvLmKdX5TableViewDelegate() = default;
  // After the click has selected the row.
  virtual void tableViewDidOptionClick(appkit::TableView* table) = 0;
};

class TvLmKdX5TableView : public appkit::TableView {
 public:
  void mouseDown(const appkit::Event& event) override;
};
