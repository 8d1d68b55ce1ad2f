// What the suite tables share: reaching the host and its document from a plain
// C function, injected faults, and copying text out.
#pragma once
#include <cstring>
#include <new>
#include <string>

#include "AIArt.h"
#include "Host.h"

namespace kxhost {

inline Host& host() { return *Host::current(); }

[[nodiscard]] inline AIErr copyOut(const std::string& text, char* out, size_t capacity) {
  if (!out || capacity == 0) return kBadParameterErr;
  if (text.size() + 1 > capacity) return kOutputTooShortErr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return kNoErr;
}

// Runs f on the open document for the call named call: a call from another
// thread than the host's ends the process (Host.h), an injected fault is
// answered first, kNoDocumentErr without a document, and nothing thrown gets
// out (memory exhaustion is the host's memory error).
template <typename F>
[[nodiscard]] AIErr withDocument(const char* call, F&& f) {
  if (!Host::onHostThread()) [[unlikely]] Host::callOffHostThread(call);
  Host* h = Host::current();
  if (!h) return kCantHappenErr;
  if (AIErr err = h->failures().takeOnHostThread(call)) return err;
  doc::Document* d = h->document();
  if (!d) return kNoDocumentErr;
  try {
    return f(*d);
  } catch (const std::bad_alloc&) {
    return kOutOfMemoryErr;
  } catch (...) {
    return kCantHappenErr;
  }
}

// As withDocument, with the art of a handle resolved (kInvalidArtErr when it
// is not live art of the document).
template <typename F>
[[nodiscard]] AIErr withArt(const char* call, AIArtHandle art, F&& f) {
  return withDocument(call, [&](doc::Document& d) -> AIErr {
    doc::ArtId id = d.resolve(art);
    if (id == doc::kNoArt) return kInvalidArtErr;
    return f(d, id);
  });
}

}  // namespace kxhost
