/*
 * Finds the art of a document that meets a set of specs and hands the handles back in one host
 * block. Both suite calls go through match, which checks the arguments and clears the outputs
 * before it asks the document. An empty search, or one that fails after those checks, therefore
 * leaves a null list and a count of 0.
 */
#include <vector>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Document;

// The list is one block: a pointer to the handles, then the handles.
[[nodiscard]] AIErr makeList(Document& d, const std::vector<ArtId>& found, AIArtHandle*** matches, int32_t* count) {
  // No block is made for an empty result; the outputs stay as match cleared them.
  if (found.empty()) return kNoErr;
  void* block = nullptr;
  // Three matches take one pointer plus three handles.
  size_t size = sizeof(AIArtHandle*) + found.size() * sizeof(AIArtHandle);
  if (AIErr err = host().blocks().allocate(size, "matching art", &block)) return err;
  auto* handles = reinterpret_cast<AIArtHandle*>(static_cast<char*>(block) + sizeof(AIArtHandle*));
  for (size_t i = 0; i < found.size(); ++i) handles[i] = d.handle(found[i]);
  *static_cast<AIArtHandle**>(block) = handles;
  *matches = static_cast<AIArtHandle**>(block);
  *count = static_cast<int32_t>(found.size());
  return kNoErr;
}

[[nodiscard]] AIErr match(const char* call, const AIMatchingArtSpec* specs, int16_t specCount, AIArtHandle*** matches,
            int32_t* count) {
  // A null specs pointer is accepted when specCount is 0. A refused call leaves the outputs
  // untouched.
  if (!matches || !count || specCount < 0 || (specCount && !specs)) return kBadParameterErr;
  *matches = nullptr;
  *count = 0;
  return withDocument(call, [&](Document& d) { return makeList(d, d.matching(specs, specCount), matches, count); });
}

}  // namespace

extern const AIMatchingArtSuite kMatchingArtSuite = {
    [](AIArtHandle*** matches, int32_t* count) {
      const AIMatchingArtSpec selected{kAnyArt, kArtSelected, kArtSelected};
      return match("GetSelectedArt", &selected, 1, matches, count);
    },
    [](const AIMatchingArtSpec* specs, int16_t specCount, AIArtHandle*** matches, int32_t* count) {
      return match("GetMatchingArt", specs, specCount, matches, count);
    },
};

}  // namespace kxhost
