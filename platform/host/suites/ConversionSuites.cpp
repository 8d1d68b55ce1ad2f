// Colour conversion and expanding art.
#include <algorithm>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"
#include "document/ColorConversion.h"
#include "document/Expand.h"

namespace kxhost {
namespace {

// Limits a component to the range 0 to 1: 1.2 becomes 1 and -0.1 becomes 0. The limits are float
// literals because std::clamp needs all three arguments to have one type.
AISampleComponent clamped(AISampleComponent v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

extern const AIColorConversionSuite kColorConversionSuite = {
    [](int32_t srcSpace, const AISampleComponent* src, int32_t dstSpace, AISampleComponent* dst) {
      // RGB is the only target. src must hold one value for gray, three for RGB or four for CMYK,
      // and dst needs room for three.
      if (!src || !dst || dstSpace != kAIRGBColorSpace) return kBadParameterErr;
      // No document or art is involved, so this entry asks failures() itself.
      if (AIErr err = host().failures().take("ConvertSampleColor")) return err;
      doc::Rgb rgb{};
      switch (srcSpace) {
        case kAIGrayColorSpace:
          // Gray is an amount of ink, the reverse of light: 0 gives white, 1 gives black, and 0.25
          // gives 0.75 in each channel.
          rgb.red = rgb.green = rgb.blue = 1 - clamped(src[0]);
          break;
        case kAIRGBColorSpace:
          rgb = {clamped(src[0]), clamped(src[1]), clamped(src[2])};
          break;
        case kAICMYKColorSpace:
          rgb = doc::fourColorToRgb({clamped(src[0]), clamped(src[1]), clamped(src[2]), clamped(src[3])});
          break;
        default:
          return kBadParameterErr;
      }
      // The whole colour is worked out before the first write, so src and dst may be the same
      // array, and an unknown source space leaves dst untouched.
      dst[0] = AISampleComponent(rgb.red);
      dst[1] = AISampleComponent(rgb.green);
      dst[2] = AISampleComponent(rgb.blue);
      return kNoErr;
    },
};

extern const AIExpandSuite kExpandSuite = {
    [](AIArtHandle art, int32_t flags, int32_t steps) {
      if (steps < 1) return kBadParameterErr;
      return withArt("Expand", art, [&](doc::Document& d, doc::ArtId id) { return doc::expandArt(d, id, flags); });
    },
};

}  // namespace kxhost
