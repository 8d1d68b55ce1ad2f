// kxhost: the command-line host. Loads one plug-in build, starts it, sends the
// application notifications, shuts it down and unloads it, printing what the
// plug-in did. On request it lists what the plug-in registered and, once the
// application has started, plays the user's steps in the order given.
#include <unistd.h>

#include <algorithm>
#include <cmath>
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
#include "FileText.h"
#include "Host.h"
#include "PresetSetupReport.h"
#include "RegistrationReport.h"
#include "script/ScriptRunner.h"
#include "script/UserChoices.h"

namespace {

namespace fs = std::filesystem;

// What the user does once the application has started.
struct Step {
  enum class Kind { chooseMenuItem, selectTool };
  Kind kind;
  std::string target;
};

struct Arguments {
  std::string build = "KALDORIX5-CC";
  fs::path plugins = KX_PLUGIN_ROOT;
  fs::path root = KX_DEFAULT_HOME;
  fs::path script;
  fs::path open;
  bool quiet = false;
  bool list = false;
  bool help = false;
  double displayScale = 1.0;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, int>> failures;  // function, the call that fails (from 1)
};

const char* const kBuilds[] = {"KALDORIX5-CC", "KALDORIX5-CC2019", "KALDORIX5-CC2020", "KALDORIX5_CS6"};
const char* const kSinglePrecisionBuild = "KALDORIX5_CS6";

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: kxhost [--build NAME] [--plugins DIR] [--root DIR] [--quiet] [--list]\n"
               "              [--display-scale N] [--fail FUNCTION K]...\n"
               "              [--menu ITEM]... [--tool TOOL]... [--open FILE] [--script FILE]\n"
               "Loads a build of the plug-in, starts it, plays the steps given, quits it and\n"
               "says what the plug-in did; exits 0 when all went well, 1 when a step failed,\n"
               "2 for wrong arguments or files that cannot be read (the plug-in is not\n"
               "loaded then).\n"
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
               "                 (default %s)\n"
               "  --quiet        leaves out the host's log (blocks allocated and freed,\n"
               "                 messages sent) and the preset files written at start-up\n"
               "  --list         prints what the plug-in registered\n"
               "  --display-scale N  device pixels per point of the screen (1 by default)\n"
               "  --fail FUNCTION K  the K-th call of the host function FUNCTION (by its name\n"
               "                 in its suite, AddTool; AllocateBlock: the block allocator)\n"
               "                 fails with -108; given again, each K counts from the host's\n"
               "                 start; a run that never made that call is an error\n"
               "  --menu ITEM    chooses the menu item of that name, or the one item showing\n"
               "                 that text\n"
               "  --tool TOOL    selects the tool of that name\n"
               "  --open FILE    opens a document saved by a script's save\n"
               "  --script FILE  runs the script once the application has started\n"
               "                 (see examples/ and apps/kxhost/script/ScriptRunner.h)\n"
               "  --help, -h     prints this\n",
               KX_PLUGIN_ROOT, KX_DEFAULT_HOME);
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

Arguments parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw ArgumentError{a + " needs a value", true};
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      args.help = true;
      return args;
    }
    if (a == "--build") args.build = value();
    else if (a == "--plugins") args.plugins = value();
    else if (a == "--root") args.root = value();
    else if (a == "--quiet") args.quiet = true;
    else if (a == "--list") args.list = true;
    else if (a == "--menu") args.steps.push_back({Step::Kind::chooseMenuItem, value()});
    else if (a == "--tool") args.steps.push_back({Step::Kind::selectTool, value()});
    else if (a == "--script") args.script = value();
    else if (a == "--open") args.open = value();
    else if (a == "--display-scale") args.displayScale = positiveNumber(a, value(), 8);
    else if (a == "--fail") {
      const std::string function = value();
      const double k = positiveNumber(a + " " + function, value(), 1e9);
      if (k != std::floor(k)) throw ArgumentError{a + " needs a whole count of calls, not " + argv[i], false};
      args.failures.push_back({function, int(k)});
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

// A document file named on the command line, looked at before the plug-in starts.
void checkDocumentReadable(const fs::path& file) {
  try {
    kxhost::checkReadable(file);
  } catch (const kxhost::FileReadError& e) {
    throw kxhost::FileReadError("cannot open '" + file.string() + "': " + e.what());
  }
}

// The home must be a folder the host can make its own folders in.
void prepareHome(const fs::path& root) {
  std::error_code error;
  fs::create_directories(root, error);
  if (!error && !fs::is_directory(root, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw ArgumentError{"cannot use the home " + root.string() + ": " + error.message(), false};
}

// How many single-letter edits turn a into b.
size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The function called whose name is nearest to a misspelt one, when it is near.
std::string nearestName(const std::string& name, const std::map<std::string, int>& called) {
  std::string nearest;
  size_t best = std::max<size_t>(2, name.size() / 4) + 1;
  for (const auto& [function, count] : called)
    if (const size_t d = editDistance(name, function); count > 0 && d < best) {
      best = d;
      nearest = function;
    }
  return nearest;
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
    const std::string near = nearestName(function, counts);
    std::fprintf(stderr, "kxhost: --fail %s %d: the host made no call of a function %s%s\n", function.c_str(), k,
                 function.c_str(), near.empty() ? "" : (" (did you mean " + near + "?)").c_str());
  }
  return missed;
}

// The arguments, and every file they name read or looked at, before the plug-in starts.
std::optional<int> prepare(int argc, char** argv, Arguments& args, std::string& script) {
  try {
    args = parse(argc, argv);
    if (args.help) {
      usage(stdout);
      return 0;
    }
    if (otherRealType(args.build)) return handOver(argc, argv);
    const fs::path file = pluginFile(args);
    if (!fs::exists(file)) throw ArgumentError{"no plug-in build at " + file.string(), false};
    prepareHome(args.root);
    if (!args.script.empty()) script = kxscript::readScript(args.script);
    if (!args.open.empty()) checkDocumentReadable(args.open);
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
  std::string script;
  if (std::optional<int> done = prepare(argc, argv, args, script)) return *done;
  const fs::path file = pluginFile(args);

  kxhost::Host host({.root = args.root, .displayScaling = args.displayScale});
  host.menuConditions = [&host] { return host.documentMenuFacts(); };
  if (!args.quiet) host.setLog([](const std::string& line) { std::printf("  %s\n", line.c_str()); });
  for (const auto& [function, k] : args.failures) host.failures().add(function, kOutOfMemoryErr, k - 1);

  std::printf("loading %s\n", file.c_str());
  const PresetSetupReport presets(file, host.folder(kAIUserSupportFolderType));
  if (AIErr err = host.loadPlugin(file)) {
    std::fprintf(stderr, "kxhost: start-up failed: %s\n", kxhost::codeText(err).c_str());
    return 1;
  }
  std::printf("started %s\n", host.pluginName.c_str());
  for (const std::string& line : presets.afterStartUp())
    if (!args.quiet || line.rfind("wrote ", 0) != 0) std::printf("%s\n", line.c_str());
  if (args.list)
    for (const std::string& line : kxhost::describeRegistrations(host)) std::printf("%s\n", line.c_str());
  bool failed = false;
  if (AIErr err = host.startApplication()) {
    std::fprintf(stderr, "kxhost: application-started notification: %s\n", kxhost::codeText(err).c_str());
    failed = true;
  }
  for (const Step& step : args.steps)
    if (play(host, step)) failed = true;
  bool opened = true;
  if (!args.open.empty()) {
    try {
      host.openDocument(args.open);
      std::printf("opened %s\n", args.open.c_str());
    } catch (const kxhost::DocumentFileError& e) {
      std::fprintf(stderr, "kxhost: cannot open '%s': %s\n", args.open.c_str(), e.what());
      failed = true;
      opened = false;
    }
  }
  if (opened && !args.script.empty()) {
    std::istringstream in(script);
    if (!kxscript::ScriptRunner(host, std::cout, std::cerr).run(in)) failed = true;
  }
  std::printf("quitting\n");
  AIErr err = host.quitApplication();
  if (err) std::fprintf(stderr, "kxhost: shutdown: %s\n", kxhost::codeText(err).c_str());
  for (const auto& alert : host.user().shown()) std::printf("alert shown: %s\n", alert.text.c_str());
  if (reportFailuresNotMade(args, host.failures())) return 1;
  if (!host.leakedBlocks().empty()) {
    std::fprintf(stderr, "kxhost: %zu block(s) not freed by the plug-in\n", host.leakedBlocks().size());
    return 1;
  }
  std::printf("no leaked blocks\n");
  return err || failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines reach a pipe in the order they are printed, the errors on stderr included.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kxhost: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "kxhost: an unexpected failure\n");
  }
  return 1;
}
