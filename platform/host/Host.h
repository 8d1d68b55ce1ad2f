// The stand-in host. It loads one plug-in build as a shared library, drives it
// only through its entry point, and offers it the host's suites. It plays the
// user too (see ScriptedUser). One Host is current at a time: the suites, being
// plain C tables, reach it through Host::current().
//
// One thread for the document: the document and art suites (the dictionaries
// too) answer only on the host's thread, a thread that made a Host. Called from
// any other thread (a plug-in's worker), such a function touches nothing: the
// host names it on stderr and aborts, so that the fault cannot pass unnoticed
// in any build, as a data race the sanitizers might not see would. A plug-in's
// workers get values, never the globals or a suite.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AIAppContext.h"
#include "AIDocumentView.h"
#include "AILiveEffect.h"
#include "AIErrors.h"
#include "ActionValues.h"
#include "AnnotationDrawer.h"
#include "BlockAllocator.h"
#include "DictionaryRefs.h"
#include "InjectedFailures.h"
#include "Panels.h"
#include "Preferences.h"
#include "RandomGenerator.h"
#include "Registrations.h"
#include "SPMessages.h"
#include "ScriptedUser.h"
#include "docfile/DocumentFile.h"
#include "document/Document.h"

namespace kxhost {

// Set on a thread that made a Host. The initial-exec model keeps the check a
// single load: the host is linked into programs, never into a loaded library.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local bool tOnHostThread;

// Once a host exists, blocks up to kHeapBlockBytes come from the process's
// heap, and up to kKeptFreeBytes of freed heap stay with the process for the
// next use instead of going back to the system.
inline constexpr int kHeapBlockBytes = 32 << 20;
inline constexpr int kKeptFreeBytes = 512 << 20;

// The flag a plug-in may export to follow the host's durability, and the
// number of milliseconds it may export to follow the host's lock wait (loadPlugin).
inline constexpr const char* kPluginFilesSyncedName = "presetFilesSynced";
inline constexpr const char* kPluginLockWaitName = "presetFileLockWait";

struct HostOptions {
  // Everything the host keeps on disk lives below root (its folders, its
  // preferences), its user's alone (HomeFolder.h).
  std::filesystem::path root;
  int32_t appMajorVersion = 17;
  // Device pixels per point of the main screen; the host also keeps it as the
  // preference kAIDisplayScalingPreferencePrefix/Key.
  double displayScaling = 1.0;
  // What every save of the host waits for (FileSave.h): its preferences, a
  // document, a script's copy.
  Durability durability = Durability::flushed;
  // Watches every alert from the host's start on (ScriptedUser::watchShown):
  // what the start says of its preferences reaches the user before anything
  // writes them.
  ScriptedUser::ShownWatcher watchShown = nullptr;
  // How long each of its saves and opens (the document's, the preferences',
  // a copy's) waits for another save of the same file, and the bound on the
  // whole of each save or read of a pipe or a device (FileSave.h); a
  // script's read too.
  std::chrono::milliseconds wait = SaveOptions{}.lockWait;
};

struct Notifier {
  std::string name;
  std::string type;
  bool active = true;
};

// An error code as a person reads it: its four printable characters ('STOP')
// or the number (-108), then what the code means ('PARM' (bad parameter)), for
// every code the host or the plug-in defines.
std::string codeText(AIErr err);
// The code as the last line of an error alert carries it: its four
// characters, or the number.
std::string codeWord(AIErr err);

class Host {
 public:
  explicit Host(HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host* current();
  // Whether the calling thread is the host's, and the end of a document or art
  // suite's function called from another one.
  [[gnu::always_inline]] static bool onHostThread() { return tOnHostThread; }
  [[noreturn, gnu::cold]] static void callOffHostThread(const char* function);

  // Opens the library, finds PluginMain and sends the start-up message. A start-up
  // that fails drops the plug-in with everything it registered; the plug-in's
  // code is returned. Loading a second plug-in fails with kBadParameterErr.
  // Stand-in behaviour: a plug-in that exports the flag kPluginFilesSyncedName
  // (a bool) gets the host's durability there before its start-up, true when
  // flushed, so that the files it writes itself wait for the disk as the
  // host's saves do, or not at all; one that exports kPluginLockWaitName (an
  // int) gets the host's lock wait there in milliseconds, so that it waits
  // for a lock on its files as long as the host's saves do.
  [[nodiscard]] AIErr loadPlugin(const std::filesystem::path& file);
  // The same for a plug-in linked into the caller (tests): file is where the
  // plug-in is taken to lie, so the folders beside it are found; filesSynced
  // and lockWait, when given, are its values of those names.
  [[nodiscard]] AIErr attachPlugin(PluginMainProc entry, const std::filesystem::path& file,
                                   bool* filesSynced = nullptr, int* lockWait = nullptr);
  bool pluginLoaded() const { return entry_ != nullptr; }
  // Posts the application-started notification to every notifier of that type.
  [[nodiscard]] AIErr startApplication();
  // Posts the application-shutdown notification, then sends the shutdown message
  // and unloads. Blocks left allocated are freed and listed in leakedBlocks()
  // (marked when an injected failure refused to free them).
  [[nodiscard]] AIErr quitApplication();

  // Sends one notification to every active notifier registered for type; stops at
  // the first error and returns it.
  [[nodiscard]] AIErr postNotification(const std::string& type, void* data = nullptr);
  // Sends a message through the entry point with the message data filled in.
  [[nodiscard]] AIErr send(const char* caller, const char* selector, SPMessageData* message);

  // Suites by name: the lowest and highest version offered, and the table.
  struct SuiteOffer {
    std::string name;
    int32_t minVersion;
    int32_t maxVersion;
    const void* table;
  };
  // The next acquisitions of (name, version) are refused; version 0 refuses all.
  void refuseSuite(const std::string& name, int32_t version = 0) { refused_.push_back({name, version}); }
  [[nodiscard]] AIErr acquireSuite(const char* name, int32_t version, const void** suite);
  // The basic suite as the plug-in receives it in every message.
  SPBasicSuite* basicSuite() { return &basic_; }
  [[nodiscard]] AIErr releaseSuite(const char* name, int32_t version);
  const std::vector<std::pair<std::string, int32_t>>& acquisitions() const { return acquisitions_; }

  // Registrations.
  [[nodiscard]] AIErr addNotifier(SPPluginRef plugin, const char* name, const char* type, AINotifierHandle* handle);
  Notifier* notifier(AINotifierHandle handle);
  std::vector<Notifier> notifiers() const;

  // Facts about the loaded plug-in.
  bool isPlugin(SPPluginRef plugin) const { return plugin && plugin == pluginRef(); }
  const std::filesystem::path& pluginFile() const { return pluginFile_; }
  std::string pluginName;
  int32_t pluginOptions = 0;

  std::filesystem::path folder(int32_t type) const;
  // Where a save keeps the journal of a file whose folder the user cannot
  // write, while it writes the file in place, and where an open looks for it
  // (FileSave.h).
  const std::filesystem::path& saveAsideFolder() const { return options_.root; }
  // What every save and open of the host's files goes by (FileSave.h).
  SaveOptions saveOptions() const {
    return {.asideFolder = saveAsideFolder(), .durability = durability(), .lockWait = options_.wait};
  }
  // What the user is told of a save done: a killed save's document it put
  // back first, a last step that failed after the file was in place.
  void tellOfSave(const SaveAnswer& answer);
  int32_t appMajorVersion() const { return options_.appMajorVersion; }
  double displayScaling() const { return options_.displayScaling; }
  Durability durability() const { return options_.durability; }

  BlockAllocator& blocks() { return blocks_; }
  const Preferences& preferences() const { return preferences_; }
  // Stores a preference and writes the preferences file. A write that fails
  // shows the host's error alert naming the file, the reason and the code,
  // once until a write succeeds again, and answers the code.
  [[nodiscard]] AIErr putPreference(const std::string& prefix, const std::string& key, Preferences::Value value);
  ScriptedUser& user() { return user_; }
  // The panels and flyout menus the plug-in made; those it leaves are destroyed
  // before it is unloaded.
  PanelRegistry& panels() { return panels_; }
  const std::vector<BlockInfo>& leakedBlocks() const { return leaked_; }
  int32_t cursorManagersMade() const { return cursorManagersMade_; }
  int32_t cursorManagersLive() const { return static_cast<int32_t>(cursorManagers_.size()); }
  [[nodiscard]] AIErr createCursorManager(SPPluginRef plugin, AIResourceManagerHandle* manager);
  [[nodiscard]] AIErr disposeCursorManager(AIResourceManagerHandle manager);

  // The open document, or null. Each outermost message is one undo context;
  // when it returns, the host announces what changed (see idle()).
  doc::Document* document() { return document_.get(); }
  doc::Document& newDocument(const doc::DocumentSettings& settings = {});
  void closeDocument();
  // The document file (docfile/DocumentFile.h), the plug-in's classes by their
  // registered names. Opening replaces the open document only when the whole
  // file could be read; otherwise it throws docfile's error and changes nothing.
  // What the user was told of a save of the file that did not finish, by a
  // read of it just before (kxhost's check of --open), is not told again.
  void openDocument(const std::filesystem::path& file, const std::string& toldBefore = {});
  // A save that is done but warns (FileSave.h) shows its warning as a message alert.
  SaveAnswer saveDocument(const std::filesystem::path& file);
  // Closes the current undo context and posts the notifications of what changed
  // (selection, ruler units, colour model, document): what the host does when a
  // message returns and when it is idle. Live effects run again on what changed,
  // also after each step of a tool's drag, whose context stays open. Answers the
  // first error the plug-in answered to those messages since the last call, those
  // sent when an earlier message returned included, so that none goes unreported.
  [[nodiscard]] AIErr idle();
  // A person's action outside any message: a click or a key in a panel or a
  // flyout item (the toolkit's outermost event, see appkit/EventHandling.h).
  // Everything it does, the messages it causes and their plug-in object
  // updates included, is one undo context: messages returning inside it send
  // the updates and run the live effects but close nothing; the context
  // closes and the changes are announced when the action ends.
  void beginUserAction();
  void endUserAction();
  bool userActionOpen() const { return userActionDepth_ > 0; }
  class UserAction {
   public:
    explicit UserAction(Host& host) : host_(host) { host_.beginUserAction(); }
    ~UserAction() { host_.endUserAction(); }
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

   private:
    Host& host_;
  };
  // The user's Undo: closes the current context, reverts the last undo step,
  // and has the live effects draw anew what it changed; the notifications
  // the change implies (selection, symbol set, document) are posted at the
  // next announcement. False when there is nothing to undo.
  bool undoLastStep();
  // Sends the update message to every plug-in object marked for one, once per
  // object, the objects marked while doing so included; answers the first error.
  // A plug-in may also rebuild an object's result art outside an update (a
  // tool's mouse-up does): changes to result art mark nothing.
  [[nodiscard]] AIErr sendPluginGroupUpdates();
  // Suite calls a test wants to fail, by function name.
  InjectedFailures& failures() { return failures_; }
  RandomGenerator& random() { return random_; }
  DictionaryRefs& dictionaries() { return dictionaries_; }

  // Everything else the plug-in registered (classes, menus, filters, live
  // effects, tools, annotators, actions).
  Registrations& registrations() { return registrations_; }
  const Registrations& registrations() const { return registrations_; }
  // The handle of the front document's one view.
  static AIDocumentViewHandle frontView() { return reinterpret_cast<AIDocumentViewHandle>(uintptr_t(1)); }

  // The user at the menus (HostMenus.cpp). Before a menu shows, the host sets the
  // automatically updated items from the conditions, then sends the update
  // message for every plug-in item that asked for it.
  std::function<MenuConditionFacts()> menuConditions = [] { return MenuConditionFacts{}; };
  // The facts of the open document: the kinds of art in it and selected
  // (kIfGroup, kIfPath), what a host with a person at it goes by.
  MenuConditionFacts documentMenuFacts() const;
  [[nodiscard]] AIErr updateMenus();
  // Chooses the item of that name (or the one item showing that text): a
  // plug-in item gets the menu message, a filter's item the filter's parameter
  // and go messages, a live effect's item the edit message of a new instance.
  [[nodiscard]] AIErr chooseMenuItem(const std::string& key);

  // The user at the toolbox and the mouse (HostTools.cpp). Selecting another tool
  // deselects the one selected; selecting the selected tool selects it again.
  [[nodiscard]] AIErr selectTool(const std::string& name);
  // The same by handle, as the tool suite's SetSelectedTool does.
  [[nodiscard]] AIErr selectTool(AIToolHandle tool);
  [[nodiscard]] AIErr deselectTool();
  // A double-click on the tool: selects it, then asks for its options.
  [[nodiscard]] AIErr editToolOptions(const std::string& name);
  // Mouse events for the selected tool, each stamped with the clock, which then
  // advances a tick; the track-cursor message comes first, with the same event.
  // After a mouse message the active annotators draw.
  // Mouse-down opens a tool operation, one undo context until mouse-up has
  // returned: the host first closes the context of what came before, and until
  // mouse-up it sends the plug-in object updates when a message returns but
  // neither closes the context nor announces changes. So UndoChanges in a drag
  // reverts everything since mouse-down, and a kept drag is one undo step.
  // Selecting or deselecting a tool ends an operation left open.
  [[nodiscard]] AIErr moveMouse(AIRealPoint point, int32_t modifiers = 0);
  [[nodiscard]] AIErr mouseDown(AIRealPoint point, int32_t modifiers = 0);
  [[nodiscard]] AIErr mouseDrag(AIRealPoint point, int32_t modifiers = 0);
  [[nodiscard]] AIErr mouseUp(AIRealPoint point, int32_t modifiers = 0);
  // The button let go where the mouse last was, as the real host sends it
  // whatever happened between: ends a tool operation a mouse-down opened and no
  // mouse-up closed; without one, nothing is sent.
  [[nodiscard]] AIErr releaseButton();
  void advanceClock(uint32_t ticks) { clock_ += ticks; }
  uint32_t clock() const { return clock_; }
  bool toolOperationOpen() const { return toolOperationOpen_; }
  [[nodiscard]] AIErr setCursor(int32_t cursorID, AIResourceManagerHandle manager);
  // Every cursor shown, in order; 0 before the first.
  const std::vector<int32_t>& cursorsShown() const { return cursorsShown_; }
  int32_t cursor() const { return cursorsShown_.empty() ? 0 : cursorsShown_.back(); }

  // Annotations (HostAnnotations.cpp). A drawing pass sends the draw message to
  // every active annotator with a drawer cleared for it; its calls are kept
  // until the next.
  [[nodiscard]] AIErr drawAnnotations();
  [[nodiscard]] AIErr invalidateAnnotations();
  std::vector<std::string> annotationDrawing() const { return annotationDrawing_.calls(); }
  // The drawer handed out, during a drawing pass only.
  AnnotationDrawer* currentDrawer() { return drawing_ ? &annotationDrawing_ : nullptr; }
  std::vector<AIRect>& invalidatedRects() { return invalidatedRects_; }

  // Plays the last recorded event of that name back with its values
  // (HostActions.cpp); an event never recorded plays with no values.
  [[nodiscard]] AIErr playAction(const std::string& eventName);
  // Plays the action's event with the action's values.
  [[nodiscard]] AIErr playAction(const RecordedAction& action);
  // Record mode, the recorded events and the values the plug-in is filling.
  ActionRecorder& actions() { return actions_; }

  // Live-effect instances on art (HostLiveEffects.cpp). Applying an effect
  // sends the edit message of a new instance with an empty dictionary; when it
  // answers 0 (not 'STOP') each target (Document::liveEffectTargets) gets an
  // instance with the dictionary the plug-in filled. Editing sends the
  // instance's own parameters; 0 writes them back. UpdateParameters does the
  // same while the message runs. Every change of the document or of
  // parameters runs the instances again, in order, on a detached copy of
  // their art, which the document then draws in the art's place; all of it
  // is undone with the message's context.
  [[nodiscard]] AIErr applyLiveEffect(AILiveEffectHandle effect);
  // kBadParameterErr when the art has no instance of that effect.
  [[nodiscard]] AIErr editLiveEffect(doc::ArtId art, const std::string& effect);
  [[nodiscard]] AIErr updateLiveEffectParameters(AILiveEffectParamContext context);
  [[nodiscard]] AIErr runLiveEffects(doc::ArtId art);
  // The effects of the art that changed since they last ran, or inside which
  // something did, in document order (Document::changedLiveEffectArt): what
  // the host runs after a message, a tool's event and an undo.
  [[nodiscard]] AIErr runChangedLiveEffects();
  // Every art's effects (a document just opened).
  [[nodiscard]] AIErr runAllLiveEffects();
  // Asks the effect for its parameters at t between the first instances of it
  // on start and on end; out gets what the plug-in wrote.
  [[nodiscard]] AIErr interpolateLiveEffect(const std::string& effect, doc::ArtId start, doc::ArtId end, double t,
                              doc::Dictionary* out);
  // Runs the last filter chosen again with its kept parameters: its go
  // message only (kBadParameterErr when none was chosen).
  [[nodiscard]] AIErr repeatFilter();

  // Application contexts, closed in the reverse order of opening.
  [[nodiscard]] AIErr pushAppContext(SPPluginRef plugin, AIAppContextHandle* context);
  [[nodiscard]] AIErr popAppContext(AIAppContextHandle context);
  size_t appContextDepth() const { return appContexts_.size(); }

  // What a person would want to see of the plug-in's doings (kxhost prints it).
  void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  void log(const std::string& line) const {
    if (log_) log_(line);
  }

 private:
  SPPluginRef pluginRef() const;
  PluginClassNames pluginClassNames() const;
  // Announces what changed, keeping the first error for idle() to answer.
  void settle();
  [[nodiscard]] AIErr announce();
  [[nodiscard]] AIErr toolEvent(const char* selector, AIRealPoint point, int32_t modifiers);
  [[nodiscard]] AIErr startPlugin(PluginMainProc entry, const std::filesystem::path& file, bool* filesSynced,
                                  int* lockWait);
  void dropPlugin();

  HostOptions options_;
  Preferences preferences_;
  bool preferencesUnsaved_ = false;
  BlockAllocator blocks_;
  ScriptedUser user_;
  PanelRegistry panels_;
  std::vector<SuiteOffer> offers_;
  std::vector<std::pair<std::string, int32_t>> refused_;
  std::vector<std::pair<std::string, int32_t>> acquisitions_;
  std::vector<std::unique_ptr<Notifier>> notifiers_;
  std::set<AIResourceManagerHandle> cursorManagers_;
  int32_t cursorManagersMade_ = 0;
  std::vector<BlockInfo> leaked_;
  std::function<void(const std::string&)> log_;
  Registrations registrations_;
  ActionRecorder actions_;
  InjectedFailures failures_;
  uint32_t clock_ = 0;
  bool toolOperationOpen_ = false;
  AIRealPoint lastCursor_{};
  std::vector<int32_t> cursorsShown_;
  AnnotationDrawer annotationDrawing_;
  bool drawing_ = false;
  std::vector<AIRect> invalidatedRects_;
  std::vector<AIAppContextHandle> appContexts_;
  intptr_t appContextsMade_ = 0;

  struct LiveEffectEdit {
    std::string effect;
    std::vector<std::pair<doc::ArtId, size_t>> targets;  // art and instance index (SIZE_MAX: new)
    AIDictionaryRef parameters = nullptr;
  };
  [[nodiscard]] AIErr sendLiveEffectEdit(AILiveEffectHandle effect, LiveEffectEdit edit, bool isNew);
  void writeLiveEffectInstances(LiveEffectEdit& edit);
  std::vector<LiveEffectEdit> liveEffectEdits_;
  AIFilterHandle lastFilter_ = nullptr;

  std::unique_ptr<doc::Document> document_;
  RandomGenerator random_;
  DictionaryRefs dictionaries_;
  int32_t sendDepth_ = 0;
  int32_t userActionDepth_ = 0;
  bool announcing_ = false;
  AIErr unreported_ = kNoErr;

  void* library_ = nullptr;
  PluginMainProc entry_ = nullptr;
  void* pluginGlobals_ = nullptr;
  std::filesystem::path pluginFile_;
  SPBasicSuite basic_;
};

}  // namespace kxhost
