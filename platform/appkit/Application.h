// The application: the modifier keys held, the event being handled, modal
// runs, the system log and the print jobs. One instance (shared()).
//
// Modal runs never wait for a person: each run takes the next queued
// ModalScript and plays it. A run with nothing queued, with a script for
// another window, whose step fails, or whose script ends while the window is
// still open ends at once with kModalResponseAbort and is listed in
// modalFailures().
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "ModalScript.h"

namespace appkit {

class Window;

constexpr long kModalResponseOK = 1;
constexpr long kModalResponseCancel = 0;
constexpr long kModalResponseStop = -1000;
constexpr long kModalResponseAbort = -1001;
constexpr long kModalResponseContinue = -1002;

struct ModalRun;
using ModalSession = ModalRun*;

struct PrintJob {
  std::string content;
  bool landscape;
};

class Application {
 public:
  static Application& shared();

  uint64_t modifierFlags() const { return modifierFlags_; }
  void setModifierFlags(uint64_t flags) { modifierFlags_ = flags; }
  // The event being handled; null outside event handling.
  const Event* currentEvent() const { return currentEvent_; }
  // Makes event the current event while the returned guard lives.
  class EventScope {
   public:
    explicit EventScope(const Event& event);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

   private:
    const Event* previous_;
  };
  // A click with the keys held now, current while the guard lives.
  class ClickScope {
   public:
    ClickScope() : event_(Event::mouseDown({}, 1, shared().modifierFlags())), scope_(event_) {}

   private:
    Event event_;
    EventScope scope_;
  };

  void queueModal(ModalScript script) { scripts_.push_back(std::move(script)); }
  size_t queuedModalCount() const { return scripts_.size(); }
  long runModalForWindow(Window& window);
  ModalSession beginModalSession(Window& window);
  // One step of the session's script per call: kModalResponseContinue while
  // the window stays open.
  long runModalSession(ModalSession session);
  void endModalSession(ModalSession session);
  // End the innermost run; ignored outside a modal run.
  void stopModal() { stopModalWithCode(kModalResponseStop); }
  void abortModal() { stopModalWithCode(kModalResponseAbort); }
  void stopModalWithCode(long code);
  Window* modalWindow() const;
  const std::vector<std::string>& modalFailures() const { return modalFailures_; }

  void log(const std::string& line);
  const std::vector<std::string>& logLines() const { return logLines_; }
  void setLogSink(std::function<void(const std::string&)> sink) { logSink_ = std::move(sink); }

  const std::vector<PrintJob>& printJobs() const { return printJobs_; }
  void recordPrintJob(PrintJob job) { printJobs_.push_back(std::move(job)); }

  // A fresh session: no keys held, nothing queued or recorded, the default
  // main screen, empty pasteboards.
  void reset();

 private:
  Application() = default;
  void fail(ModalRun& run, const std::string& why);
  long finish(ModalRun& run);

  uint64_t modifierFlags_ = 0;
  const Event* currentEvent_ = nullptr;
  std::deque<ModalScript> scripts_;
  std::vector<std::unique_ptr<ModalRun>> runs_;
  std::vector<std::string> modalFailures_;
  std::vector<std::string> logLines_;
  std::function<void(const std::string&)> logSink_;
  std::vector<PrintJob> printJobs_;
};

// The system log (NSLog).
inline void log(const std::string& line) { Application::shared().log(line); }

}  // namespace appkit
