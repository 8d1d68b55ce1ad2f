// The parameter record a tool controller owns while its tool is selected:
// taken from the host's block allocator under the record's type name, named
// after its preset file and filled from that file's "Last Setting" (or the
// defaults). It is published where the mouse handlers and the preset commands
// find it, and at the end saved as "Last Setting", unpublished and freed, so
// that no pointer to it outlives it.
#pragma once
#include <cstddef>
#include <new>

#include "AIErrors.h"
#include "AITypes.h"
#include "core/PresetFileNames.h"

struct ToolRecordKind {
  const char* typeName;
  PresetFileIndex file;
  AIErr (*setupDefaultParms)(SPPluginRef plugin, void* record) KX_NODISCARD;
};

// Allocates and names the block; throws the host's error when it cannot.
void* allocateToolRecord(const ToolRecordKind& kind, size_t size);
// Names the record after its preset file and fills it from that file
// (setUpRecord: a failure is shown, the record left at the tool's defaults).
void fillToolRecord(const ToolRecordKind& kind, void* record);
// Saves the record as "Last Setting" and frees its block.
void saveAndFreeToolRecord(void* record);

template <class Record>
class ToolRecord {
 public:
  // published is the tool's global pointer, entry the caller's toolParams
  // slot (may be null) and params the controller's preset record.
  ToolRecord(const ToolRecordKind& kind, Record*& published, void** entry, void*& params)
      : record_(new (allocateToolRecord(kind, sizeof(Record))) Record{}),
        published_(published),
        entry_(entry),
        params_(params) {
    fillToolRecord(kind, record_);
    published_ = record_;
    if (entry_) *entry_ = record_;
    params_ = record_;
  }
  ~ToolRecord() {
    if (published_ == record_) published_ = nullptr;
    if (entry_ && *entry_ == record_) *entry_ = nullptr;
    if (params_ == record_) params_ = nullptr;
    saveAndFreeToolRecord(record_);
  }
  ToolRecord(const ToolRecord&) = delete;
  ToolRecord& operator=(const ToolRecord&) = delete;

  Record& operator*() const { return *record_; }
  Record* operator->() const { return record_; }
  Record* get() const { return record_; }

 private:
  Record* record_;
  Record*& published_;
  void** entry_;
  void*& params_;
};
