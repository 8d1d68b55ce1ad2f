// The tables of the document's suites, offered by hostSuiteOffers(). Every call
// that would store a real that is not finite answers kBadParameterErr and
// changes nothing (document/Finite.h).
#pragma once
#include "AIArt.h"
#include "AIArtConverter.h"
#include "AIArtTag.h"
#include "AIBeautifulStrokes.h"
#include "AIBlendStyle.h"
#include "AIColorConversion.h"
#include "AICustomColor.h"
#include "AIDictionary.h"
#include "AIDocument.h"
#include "AIDocumentView.h"
#include "AIExpand.h"
#include "AIGradient.h"
#include "AIGroup.h"
#include "AIHitTest.h"
#include "AILayer.h"
#include "AIMatchingArt.h"
#include "AIPaintStyle.h"
#include "AIPath.h"
#include "AIPathStyle.h"
#include "AIRandom.h"
#include "AIRealMath.h"
#include "AISymbol.h"
#include "AITransformArt.h"
#include "AIUndo.h"

namespace kxhost {

// A const at namespace scope is private to its source file unless it is declared extern, so the
// keyword is what lets other files link to these tables.
extern const AIArtSuite kArtSuite;
extern const AIArtConverterSuite kArtConverterSuite;
extern const AIArtTagSuite kArtTagSuite;
extern const AIBeautifulStrokesSuite kBeautifulStrokesSuite;
extern const AIBlendStyleSuite kBlendStyleSuite;
// Defined in ConversionSuites.cpp together with kExpandSuite.
extern const AIColorConversionSuite kColorConversionSuite;
extern const AICustomColorSuite kCustomColorSuite;
// Also works on dictionaries of art, whose refs come from the GetDictionary entry of kArtSuite.
extern const AIDictionarySuite kDictionarySuite;
// Defined in DocumentSuite.cpp, as are the view, random and undo tables.
extern const AIDocumentSuite kDocumentSuite;
extern const AIDocumentViewSuite kDocumentViewSuite;
extern const AIExpandSuite kExpandSuite;
extern const AIGradientSuite kGradientSuite;
extern const AIGroupSuite kGroupSuite;
extern const AIHitTestSuite kHitTestSuite;
// Its layer handles are the art handles of layer groups under another type, so both suites must
// keep to that one representation.
extern const AILayerSuite kLayerSuite;
extern const AIMatchingArtSuite kMatchingArtSuite;
extern const AIPaintStyleSuite kPaintStyleSuite;
extern const AIPathSuite kPathSuite;
extern const AIPathStyleSuite kPathStyleSuite;
// Its entries use the host's generator and do not need a document.
extern const AIRandomSuite kRandomSuite;
extern const AIRealMathSuite kRealMathSuite;
extern const AISymbolSuite kSymbolSuite;
extern const AISymbolPaletteSuite kSymbolPaletteSuite;
extern const AITransformArtSuite kTransformArtSuite;
extern const AIUndoSuite kUndoSuite;

}  // namespace kxhost
