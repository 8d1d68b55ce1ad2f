#pragma once

// The one preset controller, shared by every feature; made at start-up and
// destroyed at shutdown. Its preset commands come with the preset windows.
class PresetCtrlr {};
