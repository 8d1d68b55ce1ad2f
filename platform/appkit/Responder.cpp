/*
 * Looks up actions and outlets in the tables filled by addAction and addOutlet, and answers an
 * unknown name with false.
 */
#include "Responder.h"

namespace appkit {

bool Responder::performAction(std::string_view action, Object* sender) {
  auto it = actions_.find(action);
  if (it == actions_.end()) return false;
  auto run = it->second;  // the action may change this table
  run(sender);
  return true;
}

bool Responder::connectOutlet(std::string_view name, Object* object) {
  auto it = outlets_.find(name);
  // The outlet's setter decides whether the object is of its kind.
  return it != outlets_.end() && it->second(object);
}

}  // namespace appkit
