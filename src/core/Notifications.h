// The plug-in's own notification and what it asks of the front document.
#pragma once
#include "AITypes.h"

inline constexpr const char* kInternalNotifierType = "TvLm KALDORIX4 Internal Notifier";
// The internal notification's data after a tool drag changed a value the tool
// panel shows.
inline constexpr const char* kToolSendData = "Tool Send Data";

// Posts "Tool Send Data", so that the shown tool panel re-reads its values; 0.
[[nodiscard]] AIErr notifyForSendDataToFlashUI();
// The front document's colour model, -1 when the host cannot tell.
void getCurrentDocColorModel(short* model);
