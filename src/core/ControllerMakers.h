// Which controller shows a live effect or a tool: one maker per PGTitleIndex
// and per ToolIndex, each feature filling its own row. A row left empty makes
// no controller.
#pragma once
#include <span>

class PGCtrlr;
class ToolCtrlr;

// Given the effect's working record.
using PGCtrlrMaker = PGCtrlr* (*)(void* record);
// Given the tool's entry of the globals' toolParams, through which it
// publishes the record it creates; the 3D rotate tool is given null.
using ToolCtrlrMaker = ToolCtrlr* (*)(void** published);

// Null for an index outside the table or an empty row.
PGCtrlrMaker pgCtrlrMaker(short pgTitleIndex);
ToolCtrlrMaker toolCtrlrMaker(short toolIndex);

// Tests put makers of their own in place (by index); an empty table puts the
// features' back.
void usePGCtrlrMakers(std::span<const PGCtrlrMaker> makers);
void useToolCtrlrMakers(std::span<const ToolCtrlrMaker> makers);
