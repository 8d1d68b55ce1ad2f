// The host's list of selected art, disposed of with the list.
#pragma once
#include "AIMatchingArt.h"
#include "framework/Suites.h"

struct SelectedArtList {
  SelectedArtList() = default;
  // A copy would hold the same handles, and both destructors would dispose of the one block.
  SelectedArtList(const SelectedArtList&) = delete;
  SelectedArtList& operator=(const SelectedArtList&) = delete;
  ~SelectedArtList() {
    if (handles) ignoreError(sAIBlockAlloc->DisposeBlock(handles), DropReason::nobodyToAnswer);
  }
  [[nodiscard]] AIErr fetch() { return sAIMatchingArt->GetSelectedArt(&handles, &count); }
  // Nothing is checked here: k must lie from 0 to count - 1 after a fetch that succeeded.
  AIArtHandle operator[](int32_t k) const { return (*handles)[k]; }

  AIArtHandle** handles = nullptr;
  int32_t count = 0;
};
