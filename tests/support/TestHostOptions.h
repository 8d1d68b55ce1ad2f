// The options of a host in a test that does not check what reaches the disk:
// its saves replace their files as ever but wait for no flush, which would
// cost the test its time and check nothing. A test that checks durability
// makes its host with the flushed default instead.
#pragma once
#include "Host.h"

inline kxhost::HostOptions testHostOptions(kxhost::HostOptions options) {
  options.durability = kxhost::Durability::unflushed;
  return options;
}
