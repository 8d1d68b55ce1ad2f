// The symbol path record's block text, for preset files and symbol path
// objects alike, its defaults, and the filling of the working record from its
// preset file.
#pragma once
#include "AIColor.h"
#include "AITypes.h"
#include "MetaBrushPGParams.h"

// The fade colour is process white and the seed -1 here; the defaults a
// person gets take white in the document's model and a seed from the clock.
extern const MetaBrushPGParams kMetaBrushPGDefaults;

// White in the document's colour model (gray 0, RGB 1 1 1, process 0 0 0 0);
// a model the host cannot tell leaves the colour as it is (takeDocumentWhite).
void getDefaultFadeColor_Mbr(AIColor* color);

// From the "Last Setting" block of the record's preset file over the
// defaults; without that block the file is made anew from them, and that
// answer is returned.
[[nodiscard]] AIErr setupDefaultParms_MetaBrushPG(SPPluginRef plugin, MetaBrushPGParams* rec);
// A to L, M only for an object (forPreset 0), then O to V, the sources W..g,
// the flags h..N2, and O2 Q2 S2 S3 S4 T2 V2 W2 X2 Y2 Z2 a2 b2 c2 d2 e2 f2 f3 f4.
void setPresetBlockData_MetaBrushPG(char* text, MetaBrushPGParams* rec, unsigned char forPreset);
// The Default Setting block (-2) gives the defaults with a seed from the
// clock, without reading the text. Otherwise M (missing: -1) and S4 (missing:
// -1), and with countAndSeedOnly nothing more; then every other tag, a missing
// one leaving its field, except S3 and f3 (missing: 0) and f4 (missing: 1).
// Q2 keeps the low 32 bits of its unsigned number. Every value read is held
// to the panel's ranges; a choice, source or fade colour kind outside its
// table takes its default.
void getPresetBlockData_MetaBrushPG(char* text, MetaBrushPGParams* rec, short index, unsigned char countAndSeedOnly);
// The seed rule of a stored object: the working record's seed when
// reproducible, a fresh one otherwise; the arranged count starts at 0.
void completeMetaBrushObjectData(void* record);
