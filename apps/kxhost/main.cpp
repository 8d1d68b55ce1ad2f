// kxhost: the command-line host. Loads one plug-in build, starts it, sends the
// application notifications, shuts it down and unloads it, printing what the
// plug-in did. On request it lists what the plug-in registered and, once the
// application has started, plays the user's steps in the order given.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "AIFolders.h"
#include "AlertText.h"
#include "filesave/FileText.h"
#include "HomeFolder.h"
#include "Host.h"
#include "NameChoices.h"
#include "PresetSetupReport.h"
#include "RegistrationReport.h"
#include "script/AlertExpectations.h"
#include "script/ScriptRunner.h"
#include "script/UserChoices.h"

namespace {

namespace fs = std::filesystem;

// A default folder within the current folder named from it, as a file given
// on the command line is, so that what a run prints does not depend on the
// machine; one elsewhere by its whole name (which shownPath names from the
// build folder), never by a climb out of here.
fs::path nearName(const fs::path& folder) {
  std::error_code error;
  const fs::path here = fs::current_path(error);
  if (error) return folder;
  const fs::path near = folder.lexically_relative(here);
  return near.empty() || *near.begin() == ".." ? folder : near;
}

// A path as what kxhost prints names it: one in a default folder that lies
// outside the current folder from the build folder ("<build>/plugins/..."),
// any other as it is, as the user gave it.
std::string shownPath(const fs::path& path) {
  if (path.is_absolute())
    for (const char* folder : {KX_PLUGIN_ROOT, KX_DEFAULT_HOME})
      if (const fs::path below = path.lexically_relative(folder); !below.empty() && *below.begin() != "..")
        return (fs::path("<build>") / path.lexically_relative(KX_BUILD_DIR)).string();
  return path.string();
}

// What the user does once the application has started.
struct Step {
  enum class Kind { chooseMenuItem, selectTool };
  Kind kind;
  std::string target;
};

struct Arguments {
  std::string build = "KALDORIX5-CC";
  fs::path plugins = nearName(KX_PLUGIN_ROOT);
  fs::path root = nearName(KX_DEFAULT_HOME);
  fs::path script;
  fs::path open;
  bool quiet = false;
  bool list = false;
  bool noFlush = false;
  bool help = false;
  double displayScale = 1.0;
  std::chrono::milliseconds wait = kxhost::SaveOptions{}.lockWait;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, int>> failures;  // function, the call that fails (from 1)
};

const char* const kBuilds[] = {"KALDORIX5-CC", "KALDORIX5-CC2019", "KALDORIX5-CC2020", "KALDORIX5_CS6"};
const char* const kSinglePrecisionBuild = "KALDORIX5_CS6";

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: kxhost [--build NAME] [--plugins DIR] [--root DIR] [--quiet] [--list]\n"
               "              [--display-scale N] [--fail FUNCTION K]... [--no-flush] [--wait MS]\n"
               "              [--menu ITEM]... [--tool TOOL]... [--open FILE] [--script FILE]\n"
               "Loads a build of the plug-in, starts it, plays the steps given, quits it and\n"
               "says what the plug-in did; exits 0 when all went well, 1 when a step failed,\n"
               "2 for wrong arguments or files it cannot use: a script that cannot be read, a\n"
               "document that cannot be read or is damaged (the plug-in is not loaded then),\n"
               "or that names a plug-in class the plug-in did not register (a pipe or a\n"
               "device is read once, when it is opened, once the plug-in has started).\n"
               "  --build NAME   the build to load: KALDORIX5-CC (default), KALDORIX5-CC2019,\n"
               "                 KALDORIX5-CC2020 or KALDORIX5_CS6 (run by kxhost_cs6, which\n"
               "                 lies beside kxhost)\n"
               "  --plugins DIR  the folder holding one folder a build, each with the build's\n"
               "                 library and its settings and help folders beside it\n"
               "                 (default %s)\n"
               "  --root DIR     the home: the folder where the host keeps what it stores, the\n"
               "                 plug-in's user settings (its presets and last settings) and\n"
               "                 the host's preferences (panel places); made when missing. A\n"
               "                 run finds what the runs before it in the same home left.\n"
               "                 It must be the user's own: it, every folder above it and\n"
               "                 every link on the way the user's or root's, and none that\n"
               "                 others may write (a folder above it only where sticky; the\n"
               "                 user's private group, which holds the user alone, may).\n"
               "                 (default %s)\n"
               "  --quiet        leaves out the host's log (blocks allocated and freed,\n"
               "                 messages sent) and the preset files written at start-up\n"
               "  --list         prints what the plug-in registered\n"
               "  --display-scale N  device pixels per point of the screen (1 by default)\n"
               "  --fail FUNCTION K  the K-th call of the host function FUNCTION (by its name\n"
               "                 in its suite, AddTool; AllocateBlock: the block allocator)\n"
               "                 fails with -108; given again, each K counts from the host's\n"
               "                 start; each failure made is said, even when quiet, and a\n"
               "                 run that never made that call is an error\n"
               "  --no-flush     for tests that do not check what reaches the disk: saves\n"
               "                 (documents, copies, the preferences, the plug-in's preset\n"
               "                 files) still replace their file whole but do not wait for\n"
               "                 the disk, so a crash of the system may lose them\n"
               "  --wait MS      how long any save or open waits for another save of the\n"
               "                 same file, and the bound on the whole of any save or read of\n"
               "                 a pipe or a device: a document saved or opened, the script,\n"
               "                 a copy, the preferences; whole milliseconds from 1 to\n"
               "                 3600000 (60000 by default); the plug-in's preset files\n"
               "                 wait as long for another's lock\n"
               "  --menu ITEM    chooses the menu item of that name, or the one item showing\n"
               "                 that text\n"
               "  --tool TOOL    selects the tool of that name\n"
               "  --open FILE    opens a document saved by a script's save\n"
               "  --script FILE  runs the script once the application has started\n"
               "                 (see examples/ and apps/kxhost/script/ScriptRunner.h); the\n"
               "                 names of a panel's controls (applyPG, shadow_f) are their\n"
               "                 identifiers, which the line `panel TITLE controls` lists\n"
               "  --help, -h     prints this\n",
               shownPath(nearName(KX_PLUGIN_ROOT)).c_str(), shownPath(nearName(KX_DEFAULT_HOME)).c_str());
}

// A wrong argument: named on one line; the usage follows when it helps.
struct ArgumentError {
  std::string message;
  bool showUsage;
};

double positiveNumber(const std::string& option, const std::string& text, double high) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !(v > 0) || v > high)
    throw ArgumentError{option + " needs a number above 0 and at most " + std::to_string(int(high)) + ", not '" +
                            text + "'",
                        false};
  return v;
}

// The longest wait --wait takes: an hour.
constexpr int64_t kMaxWaitMilliseconds = 3600000;

// A wait in whole milliseconds, from 1: a fraction would wait less than asked.
int64_t wholeMilliseconds(const std::string& option, const std::string& text) {
  int64_t v = 0;
  const bool digits = !text.empty() && text.size() <= 7 && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (digits) v = std::stoll(text);
  if (!digits || v < 1 || v > kMaxWaitMilliseconds)
    throw ArgumentError{option + " needs whole milliseconds from 1 to " + std::to_string(kMaxWaitMilliseconds) +
                            ", not '" + text + "'",
                        false};
  return v;
}

// What each option that takes values is followed by.
const std::map<std::string, std::string> kValueNames = {
    {"--build", "NAME"}, {"--plugins", "DIR"}, {"--root", "DIR"},        {"--script", "FILE"},     {"--open", "FILE"},
    {"--menu", "ITEM"},  {"--tool", "TOOL"},   {"--display-scale", "N"}, {"--fail", "FUNCTION K"}, {"--wait", "MS"},
};

// A bare word is no option; a file name there was meant for --script or --open.
ArgumentError bareWord(const std::string& word) {
  const bool document = fs::path(word).extension() == ".svg";
  const std::string meant = document ? "open a document, give --open " : "run a script, give --script ";
  if (document || word.ends_with(".kx")) return {"'" + word + "' is no option; to " + meant + word, true};
  return {"unknown option '" + word + "'", true};
}

Arguments parse(int argc, char** argv) {
  Arguments args;
  std::map<std::string, std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const std::string& what) -> std::string {
      const std::string meant = a + " " + kValueNames.at(a);
      if (i + 1 >= argc) throw ArgumentError{a + " needs " + what + ": " + meant, true};
      const std::string v = argv[++i];
      if (v.starts_with("--"))
        throw ArgumentError{a + " needs " + what + ", not the option " + v + ": " + meant, true};
      return v;
    };
    // An option that holds one value, given once.
    auto single = [&]() -> std::string {
      const std::string v = value("a value");
      if (const auto [at, first] = given.emplace(a, v); !first)
        throw ArgumentError{a + " is given twice ('" + at->second + "' and '" + v + "'); give it once", false};
      return v;
    };
    if (a == "--help" || a == "-h") {
      args.help = true;
      return args;
    }
    if (a == "--build") args.build = single();
    else if (a == "--plugins") args.plugins = single();
    else if (a == "--root") args.root = single();
    else if (a == "--quiet") args.quiet = true;
    else if (a == "--list") args.list = true;
    else if (a == "--no-flush") args.noFlush = true;
    else if (a == "--menu") args.steps.push_back({Step::Kind::chooseMenuItem, value("a value")});
    else if (a == "--tool") args.steps.push_back({Step::Kind::selectTool, value("a value")});
    else if (a == "--script") args.script = single();
    else if (a == "--open") args.open = single();
    else if (a == "--display-scale") args.displayScale = positiveNumber(a, single(), 8);
    else if (a == "--wait") args.wait = std::chrono::milliseconds(wholeMilliseconds(a, single()));
    else if (a == "--fail") {
      const std::string function = value("a function");
      const double k = positiveNumber(a + " " + function, value("the count K of the call that fails"), 1e9);
      if (k != std::floor(k)) throw ArgumentError{a + " needs a whole count of calls, not " + argv[i], false};
      args.failures.push_back({function, int(k)});
    } else if (!a.starts_with("-")) {
      throw bareWord(a);
    } else {
      throw ArgumentError{"unknown option '" + a + "'", true};
    }
  }
  for (const char* b : kBuilds)
    if (args.build == b) return args;
  throw ArgumentError{"unknown build '" + args.build +
                          "' (one of KALDORIX5-CC, KALDORIX5-CC2019, KALDORIX5-CC2020, KALDORIX5_CS6)",
                      false};
}

#ifdef KX_REAL_IS_FLOAT
const char* const kOtherHost = "kxhost";
bool otherRealType(const std::string& build) { return build != kSinglePrecisionBuild; }
#else
const char* const kOtherHost = "kxhost_cs6";
bool otherRealType(const std::string& build) { return build == kSinglePrecisionBuild; }
#endif

// A build of the other real type runs in the host built to match it, beside this one.
int handOver(int argc, char** argv) {
  fs::path self = fs::read_symlink("/proc/self/exe");
  fs::path other = self.parent_path() / kOtherHost;
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  execv(other.c_str(), args.data());
  std::fprintf(stderr, "kxhost: cannot run %s: %s\n", other.c_str(), std::strerror(errno));
  return 2;
}

[[nodiscard]] AIErr play(kxhost::Host& host, const Step& step) {
  const bool menu = step.kind == Step::Kind::chooseMenuItem;
  std::printf("%s \"%s\"\n", menu ? "choosing menu item" : "selecting tool", step.target.c_str());
  const AIErr err = menu ? host.chooseMenuItem(step.target) : host.selectTool(step.target);
  const std::string refusal =
      menu ? kxscript::menuItemRefusal(host, step.target, err) : kxscript::toolRefusal(host, step.target);
  if (!refusal.empty())
    std::fprintf(stderr, "kxhost: %s\n", refusal.c_str());
  else if (err)
    std::printf("  answered %s\n", kxhost::codeText(err).c_str());
  return err;
}

fs::path pluginFile(const Arguments& args) { return args.plugins / args.build / (args.build + ".so"); }

kxhost::Durability durabilityOf(const Arguments& args) {
  return args.noFlush ? kxhost::Durability::unflushed : kxhost::Durability::flushed;
}

// A document file named on the command line, read before the plug-in starts:
// all but the plug-in's class names, which it registers when it starts. It is
// read again when opened, never held whole. A document a killed save changed
// is put back here, and said so: what is said, the open does not say again. A
// kept journal is marked told once its notice is printed, so that a run
// ended before has a later one say it.
// A pipe or a device is read once, by the open: what a read here took from it
// would be gone.
std::string checkDocument(const fs::path& file, const Arguments& args) {
  std::error_code unknown;
  if (fs::is_other(file, unknown)) return {};
  try {
    kxhost::FileNotice notice;
    kxhost::checkDocumentFile(file, {.asideFolder = args.root, .durability = durabilityOf(args), .lockWait = args.wait},
                              &notice);
    if (notice.text.empty()) return {};
    // Told once printed: a notice that could not be printed is said again by
    // the next open or save.
    if (std::printf("--open %s: %s\n", file.c_str(), notice.text.c_str()) < 0 || std::fflush(stdout) != 0) return {};
    kxhost::noticeShown(notice.said);
    return notice.text;
  } catch (const kxhost::DocumentFileError& e) {
    throw kxhost::FileReadError("cannot open '" + file.string() + "': " + e.what());
  }
}

// The home must be its user's own, and a folder the host can make its files
// and folders in, and so must every folder the host and the plug-in write
// there (writtenFoldersRefusal): what else the home holds is not the host's
// to judge. One it makes is its user's alone. A refusal says what to do.
void prepareHome(const fs::path& root) {
  const auto refuse = [&root](const std::string& reason) {
    return ArgumentError{"cannot use the home " + shownPath(root) + ": " + reason +
                             "; name with --root a folder of your own that you can write and no other user can",
                         false};
  };
  if (const std::string refusal = kxhost::homeRefusal(root); !refusal.empty()) throw refuse(refusal);
  try {
    kxhost::checkCanWriteIn(root);
  } catch (const kxhost::FileWriteError& e) {
    throw refuse(e.what());
  }
  const fs::path userSettings = kxhost::hostFolder(root, kAIUserSupportFolderType) / kUserSettingsFolder;
  if (const std::string refusal = kxhost::writtenFoldersRefusal(root, {userSettings}, shownPath); !refusal.empty())
    throw refuse(refusal);
}

// A failure asked for with --fail that never happened: a misspelt function,
// or fewer calls than K. The run did not test what was asked.
bool reportFailuresNotMade(const Arguments& args, const kxhost::InjectedFailures& failures) {
  bool missed = false;
  for (const auto& [function, k] : args.failures) {
    const auto& counts = failures.callCounts();
    const auto found = counts.find(function);
    const int made = found == counts.end() ? 0 : found->second;
    if (made >= k) continue;
    missed = true;
    if (made > 0) {
      std::fprintf(stderr, "kxhost: --fail %s %d: the host made only %d call(s) of %s, so none failed\n",
                   function.c_str(), k, made, function.c_str());
      continue;
    }
    std::vector<std::string> called;
    for (const auto& [name, count] : counts)
      if (count > 0) called.push_back(name);
    const std::string near = kxhost::nearestName(function, called);
    std::fprintf(stderr, "kxhost: --fail %s %d: the host made no call of a function %s%s\n", function.c_str(), k,
                 function.c_str(), near.empty() ? "" : (" (did you mean '" + near + "'?)").c_str());
  }
  return missed;
}

// The files the arguments name, read.
struct Files {
  std::string script;
  // What the check of the document to open told of a save of it that did not finish.
  std::string openNotice;
};

// The arguments, and every file they name read, before the plug-in starts.
std::optional<int> prepare(int argc, char** argv, Arguments& args, Files& files) {
  try {
    args = parse(argc, argv);
    if (args.help) {
      usage(stdout);
      return 0;
    }
    if (otherRealType(args.build)) return handOver(argc, argv);
    const fs::path file = pluginFile(args);
    if (!fs::exists(file)) throw ArgumentError{"no plug-in build at " + shownPath(file), false};
    prepareHome(args.root);
    if (!args.script.empty()) files.script = kxscript::readScript(args.script, args.wait);
    if (!args.open.empty()) files.openNotice = checkDocument(args.open, args);
    return std::nullopt;
  } catch (const ArgumentError& e) {
    std::fprintf(stderr, "kxhost: %s\n", e.message.c_str());
    if (e.showUsage) usage(stderr);
  } catch (const kxhost::FileReadError& e) {
    std::fprintf(stderr, "kxhost: %s\n", e.what());
  }
  return 2;
}

int run(int argc, char** argv) {
  Arguments args;
  Files files;
  if (std::optional<int> done = prepare(argc, argv, args, files)) return *done;
  const fs::path file = pluginFile(args);

  // Alerts shown outside a script's lines, named with what was running; an
  // error alert among them fails the run unless the script expects it: the
  // expectations it begins with are in force from start-up, and those still
  // waiting at its end cover the alerts shown at quit.
  kxscript::AlertExpectations expected;
  expected.readAhead(files.script);
  std::string doing = "start-up";
  bool failed = false;
  const auto say = [&doing, &failed, &expected](const kxhost::ShownAlert& alert) {
    if (alert.kind == kxhost::ShownAlert::Kind::colorPicker) return;
    const std::string said = doing + ": " + kxhost::alertText(alert);
    if (alert.kind != kxhost::ShownAlert::Kind::error || expected.meet(alert)) {
      std::printf("%s\n", said.c_str());
      return;
    }
    std::fprintf(stderr, "kxhost: %s\n", said.c_str());
    failed = true;
  };
  // Printed as shown from the host's start on: what it says of its
  // preferences is read before anything writes them.
  kxhost::Host host(
      {.root = args.root, .displayScaling = args.displayScale, .durability = durabilityOf(args), .watchShown = say,
       .wait = args.wait});
  host.menuConditions = [&host] { return host.documentMenuFacts(); };
  if (!args.quiet) host.setLog([](const std::string& line) { std::printf("  %s\n", line.c_str()); });
  for (const auto& [function, k] : args.failures) host.failures().add(function, kOutOfMemoryErr, k - 1);
  // Said even when quiet: a failure the plug-in passes over in silence (a
  // panel's Destroy at quit) would otherwise leave no trace.
  host.failures().watchFailures([](const kxhost::InjectedFailures::Call& call, AIErr code) {
    std::printf("--fail %s %d: the host failed that call with %s\n", call.function.c_str(), call.ordinal,
                kxhost::codeText(code).c_str());
  });

  std::printf("loading %s\n", shownPath(file).c_str());
  const PresetSetupReport presets(file, host.folder(kAIUserSupportFolderType), shownPath);
  if (AIErr err = host.loadPlugin(file)) {
    std::fprintf(stderr, "kxhost: start-up failed: %s\n", kxhost::codeText(err).c_str());
    return 1;
  }
  std::printf("started %s\n", host.pluginName.c_str());
  for (const std::string& line : presets.afterStartUp())
    if (!args.quiet || line.rfind("wrote ", 0) != 0) std::printf("%s\n", line.c_str());
  if (args.list)
    for (const std::string& line : kxhost::describeRegistrations(host)) std::printf("%s\n", line.c_str());
  doing = "application start";
  if (AIErr err = host.startApplication()) {
    std::fprintf(stderr, "kxhost: application-started notification: %s\n", kxhost::codeText(err).c_str());
    failed = true;
  }
  for (const Step& step : args.steps) {
    doing = (step.kind == Step::Kind::chooseMenuItem ? "--menu \"" : "--tool \"") + step.target + "\"";
    if (play(host, step)) failed = true;
  }
  bool opened = true;
  if (!args.open.empty()) {
    doing = "--open " + args.open.string();
    try {
      host.openDocument(args.open, files.openNotice);
      std::printf("opened %s\n", args.open.c_str());
    } catch (const kxhost::DocumentFileError& e) {
      std::fprintf(stderr, "kxhost: cannot open '%s': %s\n", args.open.c_str(), e.what());
      opened = false;
    }
  }
  if (opened && !args.script.empty()) {
    std::istringstream in(files.script);
    if (!kxscript::ScriptRunner(host, std::cout, std::cerr, expected).run(in)) failed = true;
  }
  std::printf("quitting\n");
  doing = "quit";
  AIErr err = host.quitApplication();
  if (err) std::fprintf(stderr, "kxhost: shutdown: %s\n", kxhost::codeText(err).c_str());
  for (const std::string& said : expected.unmet()) {
    std::fprintf(stderr, "%s\n", said.c_str());
    failed = true;
  }
  if (reportFailuresNotMade(args, host.failures())) return 1;
  const size_t kept = std::ranges::count_if(host.leakedBlocks(), &kxhost::BlockInfo::disposeRefused);
  if (kept) std::printf("%zu block(s) kept: the injected failure of DisposeBlock refused to free them\n", kept);
  if (const size_t leaked = host.leakedBlocks().size() - kept) {
    std::fprintf(stderr, "kxhost: %zu block(s) not freed by the plug-in\n", leaked);
    return 1;
  }
  std::printf("no leaked blocks\n");
  // A file it cannot use is one whatever shows it: the plug-in's classes,
  // which a document names, are known only once it has started.
  if (!opened) return 2;
  return err || failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines reach a pipe in the order they are printed, the errors on stderr included.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // A save past the file-size limit fails with its reason ("File too large"),
  // as one on a full disk does, rather than ending the run.
  std::signal(SIGXFSZ, SIG_IGN);
  // A pipe's reader that closes early fails that save, saying so, rather
  // than ending the run.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kxhost: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "kxhost: an unexpected failure\n");
  }
  return 1;
}
