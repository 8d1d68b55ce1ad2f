/*
 * Reads and changes the data that a plug-in object carries: its group entry, version and raw
 * bytes, and the handles of its edit and result art. Each call passes through withPluginArt, which
 * refuses other kinds of art. Reads go straight to the node's props, while changes go through
 * editData, which also marks the object for an update. Arguments are checked before editData is
 * reached, so a refused call marks nothing.
 */
#include "PluginArt.h"

#include <algorithm>
#include <cmath>

#include "../SuiteSupport.h"
#include "document/DocumentLimits.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;

template <typename F>
[[nodiscard]] AIErr withPluginArt(const char* call, AIArtHandle art, F&& f) {
  return withArt(call, art, [&](Document& d, ArtId id) -> AIErr {
    // Must precede the body, which takes the plug-in fields of the node as given.
    if (d.node(id).kind != kPluginArt) return kWrongArtTypeErr;
    return f(d, id);
  });
}

// The object's data to change: its edit marks the object for an update.
doc::PluginObjectData& editData(Document& d, ArtId id) {
  // Calling this is itself a change, even if the caller then writes the same value, so reach for
  // it after the last check.
  d.markForUpdate(id);
  return d.editProps(id).plugin;
}

// The member pointer picks which child the shared body reads: edit for one caller, result for the
// other.
[[nodiscard]] AIErr partOf(const char* call, AIArtHandle art, AIArtHandle* part, ArtId doc::ArtNode::*which) {
  if (!part) return kBadParameterErr;
  return withPluginArt(call, art, [&](Document& d, ArtId id) {
    *part = d.handle(d.node(id).*which);
    return kNoErr;
  });
}

}  // namespace

AIErr useAIPluginGroup(AIArtHandle art, AIPluginGroupHandle entry) {
  return withPluginArt("UseAIPluginGroup", art, [&](Document& d, ArtId id) {
    // The entry must be a registered class at the time of the call; an unknown one leaves the
    // object with its old group.
    if (!host().registrations().classes.find(entry)) return kBadParameterErr;
    editData(d, id).pluginGroup = entry;
    return kNoErr;
  });
}

AIErr getPluginArtPluginGroup(AIArtHandle art, AIPluginGroupHandle* entry) {
  if (!entry) return kBadParameterErr;
  return withPluginArt("GetPluginArtPluginGroup", art, [&](Document& d, ArtId id) {
    *entry = d.node(id).props->plugin.pluginGroup;
    return kNoErr;
  });
}

AIErr getPluginArtEditArt(AIArtHandle art, AIArtHandle* editArt) {
  return partOf("GetPluginArtEditArt", art, editArt, &doc::ArtNode::edit);
}

AIErr getPluginArtResultArt(AIArtHandle art, AIArtHandle* resultArt) {
  return partOf("GetPluginArtResultArt", art, resultArt, &doc::ArtNode::result);
}

AIErr getPluginArtVersion(AIArtHandle art, AIReal* version) {
  if (!version) return kBadParameterErr;
  return withPluginArt("GetPluginArtVersion", art, [&](Document& d, ArtId id) {
    *version = d.node(id).props->plugin.version;
    return kNoErr;
  });
}

AIErr setPluginArtVersion(AIArtHandle art, AIReal version) {
  // Infinity and NaN are refused before the art is looked up.
  if (!std::isfinite(version)) return kBadParameterErr;
  return withPluginArt("SetPluginArtVersion", art, [&](Document& d, ArtId id) {
    editData(d, id).version = version;
    return kNoErr;
  });
}

AIErr getPluginArtDataCount(AIArtHandle art, size_t* count) {
  if (!count) return kBadParameterErr;
  return withPluginArt("GetPluginArtDataCount", art, [&](Document& d, ArtId id) {
    *count = d.node(id).props->plugin.bytes.size();
    return kNoErr;
  });
}

AIErr setPluginArtDataCount(AIArtHandle art, size_t count) {
  // Caps the size before any memory is taken for it.
  if (count > doc::kMaxPluginDataBytes) return kBadParameterErr;
  return withPluginArt("SetPluginArtDataCount", art, [&](Document& d, ArtId id) {
    // Growing fills the new bytes with 0 and keeps the old ones; shrinking drops the tail. Going
    // from 4 to 6 bytes adds two zeros.
    editData(d, id).bytes.resize(count, 0);
    return kNoErr;
  });
}

AIErr getPluginArtDataRange(AIArtHandle art, void* data, size_t start, size_t count) {
  return withPluginArt("GetPluginArtDataRange", art, [&](Document& d, ArtId id) {
    const std::vector<char>& bytes = d.node(id).props->plugin.bytes;
    // Compares count with what is left after start, since start + count could overflow. With 10
    // bytes and start 8, a count of 3 exceeds the remaining 2 and fails. The subtraction can't
    // wrap, because start was tested first.
    if ((count && !data) || start > bytes.size() || count > bytes.size() - start) return kBadParameterErr;
    std::copy_n(bytes.begin() + start, count, static_cast<char*>(data));
    return kNoErr;
  });
}

AIErr setPluginArtDataRange(AIArtHandle art, const void* data, size_t start, size_t count) {
  return withPluginArt("SetPluginArtDataRange", art, [&](Document& d, ArtId id) {
    const std::vector<char>& bytes = d.node(id).props->plugin.bytes;
    if ((count && !data) || start > bytes.size() || count > bytes.size() - start) return kBadParameterErr;
    // Writes through the data that editData returns; the reference above serves for the range
    // check. The byte count stays as it was. A count of 0 with a valid start copies nothing but
    // still marks the object.
    std::copy_n(static_cast<const char*>(data), count, editData(d, id).bytes.begin() + start);
    return kNoErr;
  });
}

}  // namespace kxhost
