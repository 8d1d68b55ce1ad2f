// Printing. A print operation shows the print panel, a modal window titled
// "Print" with the buttons "print" and "cancel", and records a print job in
// the application when the person prints.
#pragma once
#include "View.h"

namespace appkit {

struct PrintInfo {
  bool landscape = false;
  static PrintInfo& shared();
};

class PrintOperation {
 public:
  PrintOperation(View& view, PrintInfo info) : view_(view), info_(info) {}
  // True when a job was printed.
  bool runOperation();

 private:
  View& view_;
  PrintInfo info_;
};

}  // namespace appkit
