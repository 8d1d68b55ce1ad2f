/*
 * Converts a buffer between two encodings with iconv. The output is built in a buffer of its own
 * and copied to the caller at the end, together with the number of bytes made, even when the
 * conversion stops early.
 */
#include "TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "AICharacterEncoding.h"
#include "AIErrors.h"

namespace kxhost {
namespace {

// A null name marks an encoding that cannot be converted, which the caller reports as a bad
// parameter.
const char* iconvName(int32_t encoding) {
  switch (encoding) {
    case kAIUTF8CharacterEncoding: return "UTF-8";
    case kAIJapaneseCharacterEncoding: return "CP932";
    default: return nullptr;
  }
}

}  // namespace

AIErr convertEncoding(const void* src, size_t srcLength, int32_t srcEncoding, void* dst, size_t dstCapacity,
                      int32_t dstEncoding, size_t* dstLength, bool errorIfCantMap) {
  const char* from = iconvName(srcEncoding);
  const char* to = iconvName(dstEncoding);
  // A null buffer is accepted as long as its length is 0.
  if (!dstLength || (!src && srcLength) || (!dst && dstCapacity) || !from || !to) return kBadParameterErr;
  *dstLength = 0;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return kBadParameterErr;

  std::vector<char> in(static_cast<const char*>(src), static_cast<const char*>(src) + srcLength);
  std::vector<char> out(dstCapacity);
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  AIErr err = kNoErr;
  // iconv moves the pointers and counts past what it has converted, so each round resumes exactly
  // where the last one stopped.
  while (inLeft > 0) {
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      err = kOutputTooShortErr;
      break;
    }
    // An invalid or unmappable byte sequence.
    if (errorIfCantMap || errno == EINVAL) {
      err = kCantMapCharErr;
      break;
    }
    if (outLeft == 0) {
      err = kOutputTooShortErr;
      break;
    }
    *outPtr++ = '?';
    --outLeft;
    ++inPtr;
    --inLeft;
  }
  iconv_close(cd);
  *dstLength = out.size() - outLeft;
  if (*dstLength) std::memcpy(dst, out.data(), *dstLength);
  return err;
}

}  // namespace kxhost
