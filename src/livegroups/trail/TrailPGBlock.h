// The Trail record's block text, for preset files and Trail objects alike,
// and the filling of the working record from its preset file.
#pragma once
#include "AITypes.h"
#include "TrailPGParams.h"

// The built-in defaults; the targets gray white (a document's model is set
// over them where there is one).
extern const TrailPGParams kTrailPGDefaults;
// From the "Last Setting" block of the record's preset file over the defaults;
// without that block the file is made anew from the defaults (the targets
// white in the document's model), and that answer is returned.
[[nodiscard]] AIErr setupDefaultParms_TrailPG(SPPluginRef plugin, TrailPGParams* rec);
// Lines in tag order A..S; the header line carries the record's preset name
// only with withName.
void setPresetBlockData_TrailPG(char* text, TrailPGParams* rec, unsigned char withName);
// Every tag present is read, whatever the index; a missing tag leaves its
// field, but a missing H makes both targets white in the document's model, a
// missing R the opacity 1 and a missing S the cross hairs on. Values are then
// held to the setters' ranges, and the two vectors made anew from the angles
// and lengths (the tags P and Q are never trusted).
void getPresetBlockData_TrailPG(char* text, TrailPGParams* rec, short index);
// Holds the record's values to the ranges the setters enforce, and what the
// generator would read otherwise to the value it makes of it: a stacking,
// spacing curve or mode outside its table, and a colour no text can carry.
void holdTrailToRanges(TrailPGParams& rec);
// The two vectors from their angles and lengths.
void updateTrailVectors(TrailPGParams& rec);
