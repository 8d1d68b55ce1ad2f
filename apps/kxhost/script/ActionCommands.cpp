/*
 * Carries out the script commands that record, list and replay plug-in actions. The recordings
 * live in the host's actions() and the titles and key labels in its registrations, so listing
 * joins the two by event name. Replaying needs an event that is both registered and already
 * recorded. Bad usage and failed replays leave as a ScriptError.
 */
#include "ActionCommands.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "NameChoices.h"
#include "ScriptError.h"

namespace kxscript {
namespace {

// Returns the first registered event whose name or title matches, and never null: with no match it
// throws, passing on the names and titles gathered on the way.
const kxhost::ActionEvent* eventCalled(kxhost::Host& host, const std::string& name) {
  std::vector<std::string> names, titles;
  for (const kxhost::ActionEvent* event : host.registrations().actionEvents.all()) {
    if (event->name == name || event->title == name) return event;
    names.push_back(event->name);
    titles.push_back(event->title);
  }
  throw ScriptError(kxhost::refusalWithNames("no action event named '" + name + "'", name, names, "the events",
                                             "no action event is registered", titles));
}

std::string unitText(ActionParamUnitID unit) {
  if (unit == kActionPercentUnit) return " %";
  if (unit == kActionAngleUnit) return " deg";
  if (unit == kActionDistanceUnit) return " pt";
  return "";
}

// Reals show six significant digits, so 33.333333 with the percent unit prints as "33.3333 %".
// Booleans and enums keep their value in integer, and an enum adds its text when it has one: 2
// "Round". Other types print as quoted text.
std::string valueText(const kxhost::ActionValue& v) {
  std::ostringstream text;
  if (v.type == kActionRealType)
    text << std::setprecision(6) << v.real << unitText(v.unit);
  else if (v.type == kActionBooleanType)
    text << (v.integer ? "on" : "off");
  else if (v.type == kActionIntegerType)
    text << v.integer;
  else if (v.type == kActionEnumType)
    text << v.integer << (v.text.empty() ? "" : " \"" + v.text + "\"");
  else
    text << '"' << v.text << '"';
  return text.str();
}

// The key's label as registered, or its four characters when it has none.
std::string labelOf(const kxhost::ActionEvent* event, ActionParamKeyID key) {
  // The event is null when the recorded name is not registered. A registered label is returned
  // unchanged and the value follows it directly, so any separator must be part of the label.
  if (event)
    for (const kxhost::ActionKey& k : event->keys)
      if (k.key == key && !k.name.empty()) return k.name;
  return kxhost::fourCharacters(key) + ": ";
}

}  // namespace

void setRecording(kxhost::Host& host, const Words& w) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) throw ScriptError("usage: record on|off");
  host.actions().setRecording(w[1] == "on");
}

void listRecordedActions(kxhost::Host& host, std::ostream& out) {
  for (const kxhost::RecordedAction& action : host.actions().recorded()) {
    const kxhost::ActionEvent* event = host.registrations().actionEvents.findNamed(action.eventName);
    out << (event ? event->title : action.eventName) << "\n";
    for (const auto& [key, value] : action.values.entries())
      out << "  " << labelOf(event, key) << valueText(value) << "\n";
  }
}

void playRecordedAction(kxhost::Host& host, const Words& w) {
  if (w.size() != 2) throw ScriptError("usage: play EVENT");
  const kxhost::ActionEvent* event = eventCalled(host, w[1]);
  // Looked up by event->name, since the script may have given the title.
  if (!host.actions().lastOf(event->name))
    throw ScriptError("nothing of '" + w[1] + "' was recorded to play back (say 'record on' before the step that " +
                      "applies it)");
  if (AIErr err = host.playAction(event->name))
    throw ScriptError("the plug-in could not play '" + w[1] + "' back (error " + kxhost::codeText(err) + ")");
}

}  // namespace kxscript
