/*
 * Ends an object's notification registrations when it is destroyed, so that no handler runs for a
 * dead observer.
 */
#include "Object.h"

#include "NotificationCenter.h"

namespace appkit {

Object::~Object() { NotificationCenter::defaultCenter().removeObserver(*this); }

}  // namespace appkit
