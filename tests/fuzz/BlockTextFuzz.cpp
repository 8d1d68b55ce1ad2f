// The block text reader and the header writer on arbitrary text. Each field is
// a heap block of exactly its type's size, so that any overrun is caught.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AIColor.h"
#include "FuzzPlugin.h"
#include "core/BlockData.h"

namespace {

size_t fieldSize(short type) {
  switch (type) {
    case kTagLong:
    case kTagUnsignedLong:
      return 8;
    case kTagShort:
      return 2;
    case kTagText:
      return kBlockValueSize;
    case kTagConvertedText:
      return kLongTextSize + 1;
    case kTagPascalText:
    case kTagConvertedPascalText:
      return 256;
    case kTagFloat:
    case kTagFixed:
    case kTagInt:
      return 4;
    case kTagDouble:
      return sizeof(AIReal);
    case kTagPoint:
      return sizeof(AIRealPoint);
    case kTagColor:
      return sizeof(AIColor);
    default:
      return 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzPlugin();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* tag : {"", "A", "F2", "k", "$"}) {
    for (short type = -1; type <= 14; ++type) {
      std::vector<char> field(fieldSize(type));
      getTagValue_fromBlockData(text.c_str(), tag, type, field.data());
    }
    std::vector<char> small(4);
    getTagValue_fromBlockData(text.c_str(), tag, kTagText, small.data(), small.size());
  }
  std::vector<char> block(kBlockDataSize);
  setHeader_toBlockData(block.data(), text.c_str());
  for (int k = 0; k < 80; ++k) setTagValue_toBlockData(block.data(), "T", kTagText, text.c_str());
  return 0;
}
