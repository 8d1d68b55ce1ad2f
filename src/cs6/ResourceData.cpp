/*
 * Reads one resource through a host data filter into a fresh buffer, which passes to the caller on
 * success and is freed here on failure.
 */
#include "ResourceData.h"

#include "core/KALDORIX4Plugin.h"
#include "framework/Suites.h"

bool getResourceData(long type, int id, char*& data, int& length) {
  data = nullptr;
  length = 0;
  if (!sAIDataFilter) return false;
  AIDataFilterHandle filter = nullptr;
  const SPPluginRef plugin = gPlugin ? gPlugin->GetPluginRef() : nullptr;
  if (sAIDataFilter->NewResourceDataFilter(plugin, static_cast<int32_t>(type), id, "", &filter) || !filter)
    return false;
  data = new char[kResourceReadLimit];
  size_t count = kResourceReadLimit;
  const AIErr readErr = sAIDataFilter->ReadDataFilter(filter, data, &count);
  // Runs before readErr is looked at, so a failed read also takes the filters down. Each unlink
  // gives the next filter; an error ends the loop.
  while (filter) {
    AIDataFilterHandle next = nullptr;
    if (sAIDataFilter->UnlinkDataFilter(filter, &next)) break;
    filter = next;
  }
  if (!readErr) {
    length = static_cast<int>(count);
    return true;
  }
  // The caller must not be left holding the freed buffer.
  delete[] data;
  data = nullptr;
  return false;
}
