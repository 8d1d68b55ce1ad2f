// The stand-in host. It loads one plug-in build as a shared library, drives it
// only through its entry point, and offers it the host's suites. It plays the
// user too (see ScriptedUser). One Host is current at a time: the suites, being
// plain C tables, reach it through Host::current().
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AIErrors.h"
#include "BlockAllocator.h"
#include "DictionaryRefs.h"
#include "InjectedFailures.h"
#include "Preferences.h"
#include "RandomGenerator.h"
#include "SPMessages.h"
#include "ScriptedUser.h"
#include "document/Document.h"

namespace kxhost {

struct HostOptions {
  // Everything the host keeps on disk lives below root (its folders, its preferences).
  std::filesystem::path root;
  int32_t appMajorVersion = 17;
};

struct Notifier {
  std::string name;
  std::string type;
  bool active = true;
};

class Host {
 public:
  explicit Host(HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host* current();

  // Opens the library, finds PluginMain and sends the start-up message. A start-up
  // that fails drops the plug-in with everything it registered; the plug-in's
  // code is returned. Loading a second plug-in fails with kBadParameterErr.
  AIErr loadPlugin(const std::filesystem::path& file);
  // The same for a plug-in linked into the caller (tests): file is where the
  // plug-in is taken to lie, so the folders beside it are found.
  AIErr attachPlugin(PluginMainProc entry, const std::filesystem::path& file);
  bool pluginLoaded() const { return entry_ != nullptr; }
  // Posts the application-started notification to every notifier of that type.
  AIErr startApplication();
  // Posts the application-shutdown notification, then sends the shutdown message
  // and unloads. Blocks left allocated are freed and listed in leakedBlocks().
  AIErr quitApplication();

  // Sends one notification to every active notifier registered for type; stops at
  // the first error and returns it.
  AIErr postNotification(const std::string& type, void* data = nullptr);
  // Sends a message through the entry point with the message data filled in.
  AIErr send(const char* caller, const char* selector, SPMessageData* message);

  // Suites by name: the lowest and highest version offered, and the table.
  struct SuiteOffer {
    std::string name;
    int32_t minVersion;
    int32_t maxVersion;
    const void* table;
  };
  // The next acquisitions of (name, version) are refused; version 0 refuses all.
  void refuseSuite(const std::string& name, int32_t version = 0) { refused_.push_back({name, version}); }
  AIErr acquireSuite(const char* name, int32_t version, const void** suite);
  // The basic suite as the plug-in receives it in every message.
  SPBasicSuite* basicSuite() { return &basic_; }
  AIErr releaseSuite(const char* name, int32_t version);
  const std::vector<std::pair<std::string, int32_t>>& acquisitions() const { return acquisitions_; }

  // Registrations.
  AIErr addNotifier(SPPluginRef plugin, const char* name, const char* type, AINotifierHandle* handle);
  Notifier* notifier(AINotifierHandle handle);
  std::vector<Notifier> notifiers() const;

  // Facts about the loaded plug-in.
  bool isPlugin(SPPluginRef plugin) const { return plugin && plugin == pluginRef(); }
  const std::filesystem::path& pluginFile() const { return pluginFile_; }
  std::string pluginName;
  int32_t pluginOptions = 0;

  std::filesystem::path folder(int32_t type) const;
  int32_t appMajorVersion() const { return options_.appMajorVersion; }

  BlockAllocator& blocks() { return blocks_; }
  Preferences& preferences() { return preferences_; }
  ScriptedUser& user() { return user_; }
  const std::vector<BlockInfo>& leakedBlocks() const { return leaked_; }
  int32_t cursorManagersMade() const { return cursorManagersMade_; }
  int32_t cursorManagersLive() const { return static_cast<int32_t>(cursorManagers_.size()); }
  AIErr createCursorManager(SPPluginRef plugin, AIResourceManagerHandle* manager);
  AIErr disposeCursorManager(AIResourceManagerHandle manager);

  // The open document, or null. Each outermost message is one undo context;
  // when it returns, the host announces what changed (see idle()).
  doc::Document* document() { return document_.get(); }
  doc::Document& newDocument(const doc::DocumentSettings& settings = {});
  void closeDocument();
  // Closes the current undo context and posts the notifications of what changed
  // (selection, ruler units, colour model, document): what the host does when a
  // message returns and when it is idle.
  AIErr idle();
  // Suite calls a test wants to fail, by function name.
  InjectedFailures& failures() { return failures_; }
  RandomGenerator& random() { return random_; }
  DictionaryRefs& dictionaries() { return dictionaries_; }

  // What a person would want to see of the plug-in's doings (kxhost prints it).
  void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  void log(const std::string& line) const {
    if (log_) log_(line);
  }

 private:
  SPPluginRef pluginRef() const;
  AIErr startPlugin(PluginMainProc entry, const std::filesystem::path& file);
  void dropPlugin();

  HostOptions options_;
  Preferences preferences_;
  BlockAllocator blocks_;
  ScriptedUser user_;
  std::vector<SuiteOffer> offers_;
  std::vector<std::pair<std::string, int32_t>> refused_;
  std::vector<std::pair<std::string, int32_t>> acquisitions_;
  std::vector<std::unique_ptr<Notifier>> notifiers_;
  std::set<AIResourceManagerHandle> cursorManagers_;
  int32_t cursorManagersMade_ = 0;
  std::vector<BlockInfo> leaked_;
  std::function<void(const std::string&)> log_;

  std::unique_ptr<doc::Document> document_;
  InjectedFailures failures_;
  RandomGenerator random_;
  DictionaryRefs dictionaries_;
  int32_t sendDepth_ = 0;
  bool announcing_ = false;

  void* library_ = nullptr;
  PluginMainProc entry_ = nullptr;
  void* pluginGlobals_ = nullptr;
  std::filesystem::path pluginFile_;
  SPBasicSuite basic_;
};

}  // namespace kxhost
