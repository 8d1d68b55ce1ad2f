// The live effects' block functions take their own record type and a name
// switch; the preset store and the live objects call through untyped rows.
// These adapt one to the other, the same way for every effect.
#pragma once
#include "core/PresetIndex.h"

template <class Record, void (*write)(char*, Record*, unsigned char)>
void writeNamedBlock(char* text, void* record) {
  write(text, static_cast<Record*>(record), 1);
}

template <class Record, void (*write)(char*, Record*, unsigned char)>
void writeUnnamedBlock(char* text, void* record) {
  write(text, static_cast<Record*>(record), 0);
}

template <class Record, void (*read)(char*, Record*, short)>
void readPresetBlock(char* text, void* record, PresetIndex index) {
  read(text, static_cast<Record*>(record), index);
}

// The other live effects' readers take no mode.
template <class Record, void (*read)(char*, Record*, short)>
void readLiveObjectBlock(char* text, void* record, PresetIndex index, unsigned char) {
  read(text, static_cast<Record*>(record), index);
}

// The seeded effects' readers (Explosion, Galaxy, Tiling) take a seedOnly
// switch last: a preset is always read whole, a live object's text in the
// mode its reader's caller asked for.
template <class Record, void (*read)(char*, Record*, short, unsigned char)>
void readSeededPresetBlock(char* text, void* record, PresetIndex index) {
  read(text, static_cast<Record*>(record), index, 0);
}

template <class Record, void (*read)(char*, Record*, short, unsigned char)>
void readSeededLiveObjectBlock(char* text, void* record, PresetIndex index, unsigned char seedOnly) {
  read(text, static_cast<Record*>(record), index, seedOnly);
}
