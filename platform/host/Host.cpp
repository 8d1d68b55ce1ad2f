/*
 * Runs one plug-in through its entry point, from start-up to unloading, and keeps what it acquires
 * and registers on the way. The suites are plain C tables and find their host through gCurrent,
 * which the constructor sets and send() sets again while a message runs. loadPlugin and
 * attachPlugin both lead to startPlugin; from then on a non-null entry_ means that a plug-in is
 * there. Notifications go out through postNotification and send, which settles the document around
 * an outermost message. quitApplication ends in dropPlugin, which lets go of what the plug-in left
 * and then closes its library.
 */
#include "Host.h"

#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

#include "AINotifier.h"
#include "AIPanel.h"
#include "HomeFolder.h"
#include "Suites.h"
#include "appkit/Application.h"
#include "appkit/EventHandling.h"
#include "appkit/Screen.h"

namespace kxhost {
namespace {

// The host made last or, while send() runs, the one sending; null once the host it names is
// destroyed.
Host* gCurrent = nullptr;

// The one plug-in the host holds is known to it by this address.
struct PluginTag {};
PluginTag gPluginTag;

[[nodiscard]] AIErr basicAcquire(const char* name, int32_t version, const void** suite) {
  return gCurrent ? gCurrent->acquireSuite(name, version, suite) : kCantHappenErr;
}
[[nodiscard]] AIErr basicRelease(const char* name, int32_t version) {
  return gCurrent ? gCurrent->releaseSuite(name, version) : kCantHappenErr;
}
ASBoolean basicIsEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// The application keeps the memory it frees for its next use, as a drawing
// application's allocator does. Left to the C library, freeing a document's
// paths hands their pages back to the system, and the next regeneration of
// the same size faults every one of them in again.
void keepFreedMemory() {
  // mallopt sets the whole process, so one call serves however many hosts are made.
  static std::once_flag once;
  std::call_once(once, [] {
#ifdef M_TRIM_THRESHOLD
    // Both limits are needed: a block above the mmap threshold gets a mapping of its own, which
    // goes back to the system when freed, whatever the trim threshold says.
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
  });
}

// The blocks whose dispose was refused, or refused not, as the log names them.
std::string describe(const std::vector<BlockInfo>& blocks, bool disposeRefused) {
  std::string out;
  for (const BlockInfo& b : blocks)
    if (b.disposeRefused == disposeRefused) out += " \"" + b.name + "\" (" + std::to_string(b.size) + " bytes)";
  return out;
}

// The system log's lines with each address ("0x55d1c2a0") as a bare "0x...":
// an address differs from run to run and says nothing to the reader.
std::string withoutAddresses(const std::string& line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    // In "at 0x55d1 now" the scan ends 6 characters after the 0, and all 6 become "0x...". A "0x"
    // with no hex digit after it ends at 2 and is copied as it stands.
    size_t end = i;
    if (line.compare(i, 2, "0x") == 0)
      for (end = i + 2; end < line.size() && std::isxdigit(static_cast<unsigned char>(line[end]));) ++end;
    if (end - i > 2) {
      out += "0x...";
      i = end;
    } else {
      out += line[i++];
    }
  }
  return out;
}

}  // namespace

// The destructor leaves this set, so a thread that made one host still counts as a host's thread
// after that host is gone.
constinit thread_local bool tOnHostThread = false;

// Members are built in the order Host.h declares them, options_ first. The preferences therefore
// read options_, not the parameter, which has been moved from by then.
Host::Host(HostOptions options)
    : options_(std::move(options)),
      preferences_(hostFolder(options_.root, kAIPreferencesFolderType) / "KXHost Preferences.txt", options_.durability,
                   options_.wait),
      offers_(hostSuiteOffers()),
      basic_{basicAcquire, basicRelease, basicIsEqual} {
  gCurrent = this;
  tOnHostThread = true;
  // Folders an earlier version left open to others.
  for (const int32_t type : kHostFolderTypes) keptPrivate(folder(type));
  keepFreedMemory();
  // A new session of the toolkit: no keys held, nothing queued.
  appkit::Application::shared().reset();
  // The sink holds this host's address, as the event observer below does, so the destructor has to
  // take both away.
  appkit::Application::shared().setLogSink([this](const std::string& line) { log("log: " + withoutAddresses(line)); });
  appkit::Screen::setMainScreen(appkit::Screen{.backingScaleFactor = options_.displayScaling});
  user_.watchShown(options_.watchShown);
  // Said before the put below writes the preferences anew: a start killed in
  // between leaves nothing in them that the next start would say.
  if (!preferences_.putBack().empty()) user_.showMessage(preferences_.putBack());
  noticeShown(preferences_.said());
  // A write that fails has shown its alert inside putPreference, and the host starts all the same.
  ignoreError(putPreference(kAIDisplayScalingPreferencePrefix, kAIDisplayScalingPreferenceKey, options_.displayScaling),
              DropReason::reportedAlready);
  appkit::setEventHandlingObserver([this](bool starts) { starts ? beginUserAction() : endUserAction(); });
  if (!preferences_.unreadable().empty())
    user_.showMessage("The preferences '" + preferences_.file().string() + "' could not be read (" +
                      preferences_.unreadable() +
                      "): the file is left as it is, and this session's preferences are written to it only once it "
                      "can be read.");
}

// The plug-in quits first, while gCurrent still leads its suite calls here and the log sink is in
// place. Another host that has become current meanwhile stays current.
Host::~Host() {
  if (entry_) ignoreError(quitApplication(), DropReason::nobodyToAnswer);
  appkit::setEventHandlingObserver(nullptr);
  appkit::Application::shared().setLogSink(nullptr);
  if (gCurrent == this) gCurrent = nullptr;
}

Host* Host::current() { return gCurrent; }

void Host::callOffHostThread(const char* function) {
  std::fprintf(stderr,
               "kxhost: %s was called from a thread other than the host's; the document and art suites "
               "answer only on the host's thread\n",
               function);
  std::abort();
}

// The handle is an address to compare, not to read. It is null while no plug-in is loaded, so
// isPlugin() then refuses every handle.
SPPluginRef Host::pluginRef() const {
  return entry_ ? reinterpret_cast<SPPluginRef>(const_cast<PluginTag*>(&gPluginTag)) : nullptr;
}

std::filesystem::path Host::folder(int32_t type) const { return hostFolder(options_.root, type); }

AIErr Host::putPreference(const std::string& prefix, const std::string& key, Preferences::Value value) {
  const SaveAnswer answer = preferences_.put(prefix, key, value);
  if (answer.err && !preferencesUnsaved_)
    user_.showError("Cannot write the preferences '" + preferences_.file().string() + "': " + answer.reason + "\n" +
                    codeWord(answer.err));
  tellOfSave(answer);
  // Set after the test above, which needs the outcome of the write before. Writes that fail, fail,
  // succeed and fail show two error alerts, for the first and the last.
  preferencesUnsaved_ = answer.err != kNoErr;
  return answer.err;
}

void Host::tellOfSave(const SaveAnswer& answer) {
  if (!answer.putBack.empty()) user_.showMessage(answer.putBack);
  noticeShown(answer.said);
  if (!answer.warning.empty()) user_.showMessage(answer.warning);
}

AIErr Host::acquireSuite(const char* name, int32_t version, const void** suite) {
  if (!name || !suite) return kBadParameterErr;
  *suite = nullptr;
  // A refusal goes before any offer and answers the code of a suite that is not offered, so the
  // plug-in cannot tell the two apart.
  auto refusal = std::find_if(refused_.begin(), refused_.end(), [&](const auto& r) {
    return r.first == name && (r.second == 0 || r.second == version);
  });
  if (refusal != refused_.end()) {
    log(std::string("refused suite ") + name + " version " + std::to_string(version));
    return kSuiteNotFoundErr;
  }
  for (const SuiteOffer& offer : offers_) {
    // Both ends count: an offer of 2 to 3, such as folderDialogSuiteOffer(), gives versions 2 and
    // 3 the same table and does not match 4.
    if (offer.name == name && version >= offer.minVersion && version <= offer.maxVersion) {
      *suite = offer.table;
      acquisitions_.emplace_back(name, version);
      return kNoErr;
    }
  }
  return kSuiteNotFoundErr;
}

AIErr Host::releaseSuite(const char* name, int32_t version) {
  if (!name) return kBadParameterErr;
  // One matching entry goes per release, so the list counts uses: a suite acquired twice takes two
  // releases, and a third answers kBadParameterErr. The version must be the one it was acquired
  // with.
  auto it = std::find(acquisitions_.begin(), acquisitions_.end(), std::pair<std::string, int32_t>(name, version));
  if (it == acquisitions_.end()) return kBadParameterErr;
  acquisitions_.erase(it);
  return kNoErr;
}

AIErr Host::send(const char* caller, const char* selector, SPMessageData* message) {
  if (!entry_) return kCantHappenErr;
  // Put back at the end, so that a message sent while another host is current leaves the suites
  // with that host afterwards.
  Host* previous = gCurrent;
  gCurrent = this;
  message->SPCheck = kSPValidSPMessageData;
  message->self = pluginRef();
  message->globals = pluginGlobals_;
  message->basic = &basic_;
  // Raised before the first settle(), so a message sent from there counts as nested and does not
  // settle again. That first call keeps earlier changes out of this message's undo context.
  bool outermost = sendDepth_++ == 0;
  if (outermost) settle();
  AIErr err = entry_(caller, selector, message);
  // The plug-in may set its globals while it handles a message; they are kept here to be handed
  // back with the next.
  pluginGlobals_ = message->globals;
  --sendDepth_;
  if (outermost) settle();
  gCurrent = previous;
  return err;
}

AIErr Host::loadPlugin(const std::filesystem::path& file) {
  if (entry_) return kBadParameterErr;
  // RTLD_NOW makes a library with an unresolved function fail here, not in the middle of a later
  // message.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    log(std::string("cannot load ") + file.string() + ": " + dlerror());
    return kFileNotFoundErr;
  }
  auto entry = reinterpret_cast<PluginMainProc>(dlsym(library, kPluginMainName));
  if (!entry) {
    dlclose(library);
    log("no " kPluginMainName " in " + file.string());
    return kBadParameterErr;
  }
  // Kept before the start-up message, because a start-up that fails ends in dropPlugin(), which
  // closes the library. A flag the plug-in does not export comes back null from dlsym, and
  // startPlugin passes over it.
  library_ = library;
  return startPlugin(entry, file, static_cast<bool*>(dlsym(library, kPluginFilesSyncedName)),
                     static_cast<int*>(dlsym(library, kPluginLockWaitName)));
}

AIErr Host::attachPlugin(PluginMainProc entry, const std::filesystem::path& file, bool* filesSynced, int* lockWait) {
  if (entry_ || !entry) return kBadParameterErr;
  // No library is held for a linked plug-in, so dropPlugin() has none to close.
  return startPlugin(entry, file, filesSynced, lockWait);
}

AIErr Host::startPlugin(PluginMainProc entry, const std::filesystem::path& file, bool* filesSynced, int* lockWait) {
  if (filesSynced) *filesSynced = durability() == Durability::flushed;
  // The wait is counted in 64 bits and the plug-in's number is an int: 5000000000 ms is handed
  // over as 2147483647.
  if (lockWait) *lockWait = int(std::min<int64_t>(options_.wait.count(), std::numeric_limits<int>::max()));
  // Set before the start-up message, since send() refuses to run without an entry point.
  entry_ = entry;
  // Made absolute now, so that a later change of the working directory does not move the plug-in's
  // place.
  pluginFile_ = std::filesystem::absolute(file);
  pluginGlobals_ = nullptr;

  SPInterfaceMessage message{};
  AIErr err = send(kSPInterfaceCaller, kSPInterfaceStartupSelector, &message.d);
  if (err) {
    log("start-up failed with " + codeText(err) + "; the plug-in is dropped");
    dropPlugin();
  }
  return err;
}

AIErr Host::startApplication() { return postNotification(kAIApplicationStartedNotifier); }

AIErr Host::quitApplication() {
  if (!entry_) return kNoErr;
  AIErr err = postNotification(kAIApplicationShutdownNotifier);
  SPInterfaceMessage message{};
  AIErr shutdownErr = send(kSPInterfaceCaller, kSPInterfaceShutdownSelector, &message.d);
  dropPlugin();
  // An error from a notifier stops neither the shutdown message nor the unloading. Where both
  // fail, the notification's error is the one answered.
  return err ? err : shutdownErr;
}

void Host::dropPlugin() {
  const PanelRegistry::PanelsLeft panelsLeft = panels_.clear();
  if (!panelsLeft.notDestroyed.empty())
    log("panels not destroyed by the plug-in: " + std::to_string(panelsLeft.notDestroyed.size()));
  if (!panelsLeft.destroyRefused.empty())
    log("panels kept because an injected failure of Destroy refused to destroy them: " +
        std::to_string(panelsLeft.destroyRefused.size()));
  notifiers_.clear();
  registrations_ = Registrations();
  appContexts_.clear();
  acquisitions_.clear();
  leaked_ = blocks_.reclaimAll();
  if (const std::string left = describe(leaked_, false); !left.empty()) log("blocks not freed by the plug-in:" + left);
  if (const std::string kept = describe(leaked_, true); !kept.empty())
    log("blocks kept because an injected failure of DisposeBlock refused to free them:" + kept);
  // Closed after the panels, notifiers and registrations are cleared, as these may still refer to
  // the plug-in's code, which dlclose can unmap.
  if (library_) dlclose(library_);
  library_ = nullptr;
  entry_ = nullptr;
  pluginGlobals_ = nullptr;
}

AIErr Host::postNotification(const std::string& type, void* data) {
  // The handles are gathered first because a delivery may add or remove notifiers, which would
  // upset a loop over notifiers_ itself. A notifier added during the deliveries waits for the next
  // notification.
  std::vector<AINotifierHandle> targets;
  for (const auto& n : notifiers_)
    if (n->active && n->type == type) targets.push_back(reinterpret_cast<AINotifierHandle>(n.get()));
  for (AINotifierHandle handle : targets) {
    if (!notifier(handle)) continue;  // dropped by an earlier delivery
    AINotifierMessage message{};
    message.notifier = handle;
    message.type = notifier(handle)->type.c_str();
    message.notifyData = data;
    if (AIErr err = send(kCallerAINotify, kSelectorAINotify, &message.d)) return err;
  }
  return kNoErr;
}

AIErr Host::addNotifier(SPPluginRef plugin, const char* name, const char* type, AINotifierHandle* handle) {
  if (!isPlugin(plugin) || !name || !type || !handle) return kBadParameterErr;
  // Held by pointer, so the address given out as the handle stays good when the vector grows.
  notifiers_.push_back(std::make_unique<Notifier>(Notifier{name, type, true}));
  *handle = reinterpret_cast<AINotifierHandle>(notifiers_.back().get());
  return kNoErr;
}

// Addresses are compared before anything is read through them, so a handle the host does not hold
// gives null.
Notifier* Host::notifier(AINotifierHandle handle) {
  for (const auto& n : notifiers_)
    if (reinterpret_cast<AINotifierHandle>(n.get()) == handle) return n.get();
  return nullptr;
}

std::vector<Notifier> Host::notifiers() const {
  std::vector<Notifier> out;
  for (const auto& n : notifiers_) out.push_back(*n);
  return out;
}

AIErr Host::createCursorManager(SPPluginRef plugin, AIResourceManagerHandle* manager) {
  if (!isPlugin(plugin) || !manager) return kBadParameterErr;
  // Handles are numbers counted from 1, so none is null, and a number is not used again: after
  // manager 1 is disposed of, the next is 2.
  ++cursorManagersMade_;
  *manager = reinterpret_cast<AIResourceManagerHandle>(static_cast<intptr_t>(cursorManagersMade_));
  cursorManagers_.insert(*manager);
  return kNoErr;
}

AIErr Host::disposeCursorManager(AIResourceManagerHandle manager) {
  return cursorManagers_.erase(manager) ? kNoErr : kBadParameterErr;
}

AIErr Host::setCursor(int32_t cursorID, AIResourceManagerHandle manager) {
  if (!cursorManagers_.count(manager)) return kBadParameterErr;
  cursorsShown_.push_back(cursorID);
  return kNoErr;
}

AIErr Host::pushAppContext(SPPluginRef plugin, AIAppContextHandle* context) {
  if (!isPlugin(plugin) || !context) return kBadParameterErr;
  *context = reinterpret_cast<AIAppContextHandle>(++appContextsMade_);
  appContexts_.push_back(*context);
  return kNoErr;
}

AIErr Host::popAppContext(AIAppContextHandle context) {
  // With contexts 1 and 2 open, closing 1 answers kBadParameterErr until 2 is closed.
  if (appContexts_.empty() || appContexts_.back() != context) return kBadParameterErr;
  appContexts_.pop_back();
  return kNoErr;
}

}  // namespace kxhost
