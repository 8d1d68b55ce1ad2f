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

// The live effects' readers take no mode.
template <class Record, void (*read)(char*, Record*, short)>
void readLiveObjectBlock(char* text, void* record, PresetIndex index, unsigned char) {
  read(text, static_cast<Record*>(record), index);
}
