#include "EffectCtrlr.h"

#include "AIErrors.h"

AIErr EffectCtrlr::ShowDialog() { return kNotAvailableErr; }
AIErr EffectCtrlr::PreviewEffect(unsigned char) { return kNotAvailableErr; }
AIErr EffectCtrlr::getFilterParameters(AIFilterMessage*) { return kNotAvailableErr; }
AIErr EffectCtrlr::getEffectParameters(AILiveEffectEditParamMessage*) { return kNotAvailableErr; }
AIErr EffectCtrlr::goFilter(AIFilterMessage*) { return kNotAvailableErr; }
AIErr EffectCtrlr::goLiveEffect(AILiveEffectGoMessage*) { return kNotAvailableErr; }
AIErr EffectCtrlr::liveEffectInterpolate(AILiveEffectInterpParamMessage*) { return kNotAvailableErr; }
