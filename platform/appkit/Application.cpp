/*
 * Tracks the event being handled and plays modal runs from queued scripts. Runs form a stack in
 * runs_: beginning one pushes it, stopping acts on the last, and ending erases it by address. A
 * stopped run keeps its code until runModalSession reports it, so callers begin a session, run it
 * until the answer is not kModalResponseContinue, then end it.
 */
#include "Application.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "EventHandling.h"
#include "Pasteboard.h"
#include "Print.h"
#include "Screen.h"
#include "Window.h"

namespace appkit {

// script stays empty only when nothing was queued; such a run is already stopped, so
// runModalSession returns before it reads script.
struct ModalRun {
  Window* window = nullptr;
  std::optional<ModalScript> script;
  bool stopped = false;
  long code = kModalResponseContinue;
};

Application& Application::shared() {
  // Never destroyed: a plug-in may still reach it while statics are torn down at exit.
  static auto* application = new Application;
  return *application;
}

namespace {

std::function<void(bool)>& eventHandlingObserver() {
  static auto* observer = new std::function<void(bool)>;
  return *observer;
}

}  // namespace

void setEventHandlingObserver(std::function<void(bool starts)> observer) {
  eventHandlingObserver() = std::move(observer);
}

Application::EventScope::EventScope(const Event& event) : previous_(shared().currentEvent_) {
  shared().currentEvent_ = &event;
  if (!previous_ && eventHandlingObserver()) eventHandlingObserver()(true);
}

Application::EventScope::~EventScope() {
  // Restored before the observer hears false, so currentEvent() is already null when the outermost
  // event is reported as ended.
  shared().currentEvent_ = previous_;
  if (!previous_ && eventHandlingObserver()) eventHandlingObserver()(false);
}

void Application::fail(ModalRun& run, const std::string& why) {
  modalFailures_.push_back(why);
  log("modal run failed: " + why);
  run.stopped = true;
  run.code = kModalResponseAbort;
}

ModalSession Application::beginModalSession(Window& window) {
  // Held by pointer, so a session stays valid when a nested run makes runs_ grow.
  runs_.push_back(std::make_unique<ModalRun>());
  runs_.back()->window = &window;
  ModalRun& run = *runs_.back();
  window.makeKeyAndOrderFront();
  if (scripts_.empty()) {
    fail(run, "nothing queued for the window \"" + window.title() + "\"");
  } else {
    run.script = std::move(scripts_.front());
    scripts_.pop_front();
    const std::string& expected = run.script->expectedTitle();
    // An empty expected title fits every window. A script that does not fit has still been taken
    // off the queue.
    if (!expected.empty() && expected != window.title())
      fail(run, "the script for \"" + expected + "\" met the window \"" + window.title() + "\"");
  }
  return &run;
}

long Application::runModalSession(ModalSession session) {
  if (session->stopped) return session->code;
  // Without this, a script that ends with its window open would keep runModalForWindow looping for
  // ever.
  if (session->script->done()) {
    fail(*session, "the window \"" + session->window->title() + "\" was left open");
    return session->code;
  }
  ModalScript::Step step = session->script->next();
  try {
    step(*session->window);
  } catch (const std::exception& e) {
    fail(*session, "a step in \"" + session->window->title() + "\" failed: " + e.what());
  }
  // The step may have stopped this run, so stopped is read again here.
  return session->stopped ? session->code : kModalResponseContinue;
}

void Application::endModalSession(ModalSession session) {
  std::erase_if(runs_, [&](const auto& run) { return run.get() == session; });
}

long Application::runModalForWindow(Window& window) {
  ModalSession session = beginModalSession(window);
  long code;
  while ((code = runModalSession(session)) == kModalResponseContinue) {
  }
  endModalSession(session);
  return code;
}

void Application::stopModalWithCode(long code) {
  // The first stop wins: a second one leaves the code alone. Only fail() overrides it, as when a
  // step stops the run and then throws.
  if (runs_.empty() || runs_.back()->stopped) return;
  runs_.back()->stopped = true;
  runs_.back()->code = code;
}

Window* Application::modalWindow() const { return runs_.empty() ? nullptr : runs_.back()->window; }

void Application::log(const std::string& line) {
  logLines_.push_back(line);
  if (logSink_) logSink_(line);
}

void Application::reset() {
  modifierFlags_ = 0;
  currentEvent_ = nullptr;
  scripts_.clear();
  // Frees the open runs, so sessions handed out earlier must not be used after this.
  runs_.clear();
  modalFailures_.clear();
  logLines_.clear();
  logSink_ = nullptr;
  printJobs_.clear();
  PrintInfo::shared() = PrintInfo{};
  Screen::setMainScreen(Screen{});
  Pasteboard::clearAll();
}

}  // namespace appkit
