// Who wants to know when the toolkit starts and ends handling a person's
// event (a click, a key): the host, which makes each such event one undo
// context of its document. Events handled inside another are part of it.
#pragma once
#include <functional>

namespace appkit {

// Called with true as the outermost event starts being handled, with false
// once it has been; null for nobody.
void setEventHandlingObserver(std::function<void(bool starts)> observer);

}  // namespace appkit
