/*
 * Connects the Lens tool's panel with its record. The constructor sets up the record first and
 * starts the panel on it; from then on the numeric setters turn what the panel sends into the
 * record's units and hold it to the same limits that a loaded preset is held to.
 */
#include "LensToolCtrlr.h"

#include "core/Angles.h"
#include <memory>

#include "core/KALDORIX4Globals.h"
#include "tools/common/ToolPanel.h"
#include "tools/common/ToolPresetBlocks.h"
#include "tools/common/ToolSetters.h"
#include "ui/KALDORIX5_LensToolViewController.h"
#include "ui/PluginBundle.h"

namespace {

constexpr ToolRecordKind kRecord = {"LensToolParams", kPresetFileLensTool, setupDefaultParms_LensTool};

}  // namespace

LensToolCtrlr::LensToolCtrlr(void** entry) : record_(kRecord, gLnTpp, entry, params) {
  startToolPanel(*this, std::make_unique<KALDORIX5_LensToolViewController>(pluginBundle()));
}

// The view goes before the record is saved and freed.
LensToolCtrlr::~LensToolCtrlr() { endPanel(); }

void LensToolCtrlr::set_fishEyeAmount(double* percent) {
  // The range is in fractions while the panel sends percents: 50 is kept as 0.5.
  record_->fishEyeAmount = static_cast<AIReal>(heldPercent(*percent, kFishEyeAmountRange));
}

void LensToolCtrlr::set_lupeAmount(double* percent) {
  record_->lupeAmount = static_cast<AIReal>(heldPercent(*percent, kLupeAmountRange));
}

void LensToolCtrlr::set_twirlAmount(double* degrees) {
  // Held in degrees first and converted afterwards; kTwirlAmountRange is derived from the same
  // limits, so the largest value, 36000 degrees, also fits the record's range in radians.
  record_->twirlAmount = static_cast<AIReal>(radiansFromDegrees(heldValue(*degrees, kTwirlDegreesRange)));
}

void LensToolCtrlr::set_twirlCycle(long& cycles) {
  record_->twirlCycle = static_cast<int16_t>(heldCount(cycles, kTwirlCycleRange));
}

void LensToolCtrlr::set_opticalAmountH(double* percent) {
  record_->opticalAmount.h = static_cast<AIReal>(heldPercent(*percent, kOpticalAmountRange));
}

void LensToolCtrlr::set_opticalAmountV(double* percent) {
  record_->opticalAmount.v = static_cast<AIReal>(heldPercent(*percent, kOpticalAmountRange));
}

void LensToolCtrlr::set_areaSizeH(const std::string& text, int precision, std::string& out) {
  setLength(record_->areaSize.h, text, kLensAreaSizeRange, precision, out);
}

void LensToolCtrlr::set_areaSizeV(const std::string& text, int precision, std::string& out) {
  setLength(record_->areaSize.v, text, kLensAreaSizeRange, precision, out);
}

// A flag has no range, so it is stored as it comes.
void LensToolCtrlr::set_group_f(unsigned char on) { record_->group_f = on; }

AIErr LensToolCtrlr::getCurrentValuesInfo(ai::UnicodeString& text) {
  text =
      ai::UnicodeString((annotatedLength(record_->areaSize.h) + ",  " + annotatedLength(record_->areaSize.v)).c_str());
  return kNoErr;
}
