// The pieces a generator works from: the converted copy of the source, then
// each sibling that follows it in the edit art, unconverted.
#pragma once
#include "LiveEffect.h"
#include "framework/Suites.h"

template <class Each>
AIErr forEachPiece(const GeneratorArt& art, Each each) {
  for (AIArtHandle piece = art.copy; piece;) {
    if (AIErr err = each(piece)) return err;
    if (AIErr err = sAIArt->GetArtSibling(piece, &piece)) return err;
  }
  return kNoErr;
}
