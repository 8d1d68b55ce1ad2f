// Base of the four effect filter controllers. Each runs on its working record
// embedded in the globals. Until an effect's engine and dialog exist, its
// operations answer kNotAvailableErr.
#pragma once
#include "AITypes.h"
#include "core/KALDORIX4Ctrlr.h"

struct AIFilterMessage;
struct AILiveEffectEditParamMessage;
struct AILiveEffectGoMessage;
struct AILiveEffectInterpParamMessage;

class EffectCtrlr : public KALDORIX4DialogCtrlr {
 public:
  ~EffectCtrlr() override = default;
  virtual AIErr ShowDialog();
  virtual AIErr PreviewEffect(unsigned char on);
  virtual AIErr getFilterParameters(AIFilterMessage* message);
  virtual AIErr getEffectParameters(AILiveEffectEditParamMessage* message);
  virtual AIErr goFilter(AIFilterMessage* message);
  virtual AIErr goLiveEffect(AILiveEffectGoMessage* message);
  virtual AIErr liveEffectInterpolate(AILiveEffectInterpParamMessage* message);
};

class FractalizeEffectCtrlr : public EffectCtrlr {};
class WarpEffectCtrlr : public EffectCtrlr {};
class WaveEffectCtrlr : public EffectCtrlr {};
class LensEffectCtrlr : public EffectCtrlr {};
