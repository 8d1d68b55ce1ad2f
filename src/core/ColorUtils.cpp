/*
 * Turns host colours into packed integers and passes picker and style requests on to the host.
 */
#include "ColorUtils.h"

#include <algorithm>
#include <cmath>

#include "PaintStyleSuite.h"
#include "framework/Suites.h"

namespace {

// Rounds before clamping: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and is held at 255.
int channel(double fraction) { return static_cast<int>(std::clamp<long>(std::lround(fraction * 255), 0, 255)); }

// Each argument must be within 0..255, or it would spill into the next channel.
int packed(int red, int green, int blue) { return red * 65536 + green * 256 + blue; }

}  // namespace

AIErr convertAIColor2RGB(AIColor& color, int* rgb) {
  switch (color.kind) {
    case kGrayColor: {
      // Gray counts ink, so it is inverted: 0.25 gives 191 in all three channels.
      int v = channel(1 - double(color.c.g.gray));
      *rgb = packed(v, v, v);
      return kNoErr;
    }
    case kThreeColor:
      *rgb = packed(channel(color.c.rgb.red), channel(color.c.rgb.green), channel(color.c.rgb.blue));
      return kNoErr;
    case kFourColor: {
      // The casts let the braces accept an AIReal wider than float.
      const AISampleComponent cmyk[4] = {float(color.c.f.cyan), float(color.c.f.magenta), float(color.c.f.yellow),
                                         float(color.c.f.black)};
      AISampleComponent out[3];
      if (AIErr err = sAIColorConversion->ConvertSampleColor(kAICMYKColorSpace, cmyk, kAIRGBColorSpace, out))
        return err;
      *rgb = packed(channel(out[0]), channel(out[1]), channel(out[2]));
      return kNoErr;
    }
    default:
      *rgb = packed(255, 255, 255);
      return kNoErr;
  }
}

bool DisplayColorPicker_qvr(AIColor* color) {
  // Stays false if the picker is not reached.
  ASBoolean accepted = false;
  AIErr err =
      withPaintStyleSuite([&](const AIPaintStyleSuite& suite) { return suite.DisplayColorPicker(color, &accepted); });
  return !err && accepted;
}

AIErr GetCurrentPathStyle_qvr(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef* advancedStroke) {
  return sAIPathStyle->GetCurrentPathStyle(style, map, advancedStroke);
}
