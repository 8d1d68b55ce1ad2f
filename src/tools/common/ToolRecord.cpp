/*
 * Allocates, fills and finally saves the block behind ToolRecord, whose constructor and destructor
 * call these functions in that order.
 */
#include "ToolRecord.h"

#include <cstdio>

#include "core/KALDORIX4Plugin.h"
#include "core/PresetData.h"
#include "core/PresetRecordHeader.h"
#include "core/RecordSetUp.h"
#include "framework/Error.h"
#include "framework/Suites.h"

void* allocateToolRecord(const ToolRecordKind& kind, size_t size) {
  void* block = nullptr;
  ai::check(sAIBlockAlloc->AllocateBlock(size, kind.typeName, &block));
  return block;
}

void fillToolRecord(const ToolRecordKind& kind, void* record) {
  auto& header = *static_cast<PresetRecordHeader*>(record);
  // The set-up finds its preset file through this name, so it is written first; a longer name is
  // cut to fit.
  std::snprintf(header.fileName, sizeof header.fileName, "%s", gPresetFileName[kind.file]);
  setUpRecord(kind.setupDefaultParms, record);
}

void saveAndFreeToolRecord(void* record) {
  keepLastSetting(gPlugin->GetPluginRef(), record);
  ignoreError(sAIBlockAlloc->DisposeBlock(record), DropReason::nobodyToAnswer);
}
