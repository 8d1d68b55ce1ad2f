// kxhost: the command-line host. Loads one plug-in build, starts it, sends the
// application notifications, shuts it down and unloads it, printing what the
// plug-in did. On request it lists what the plug-in registered and, once the
// application has started, plays the user's steps in the order given.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "AIFolders.h"
#include "Host.h"
#include "PresetSetupReport.h"
#include "RegistrationReport.h"
#include "script/ScriptRunner.h"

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
  double displayScale = 1.0;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, int>> failures;  // function, the call that fails (from 1)
};

const char* const kBuilds[] = {"KALDORIX5-CC", "KALDORIX5-CC2019", "KALDORIX5-CC2020", "KALDORIX5_CS6"};
const char* const kSinglePrecisionBuild = "KALDORIX5_CS6";

void usage() {
  std::fprintf(stderr,
               "usage: kxhost [--build NAME] [--plugins DIR] [--root DIR] [--quiet] [--list]\n"
               "              [--display-scale N] [--fail FUNCTION K]\n"
               "              [--menu ITEM]... [--tool TOOL]... [--open FILE] [--script FILE]\n"
               "  NAME is one of KALDORIX5-CC (default), KALDORIX5-CC2019, KALDORIX5-CC2020, KALDORIX5_CS6\n"
               "  --list       print what the plug-in registered\n"
               "  --display-scale N  device pixels per point of the screen (1 by default)\n"
               "  --fail FUNCTION K  the K-th call of the host function FUNCTION (AllocateBlock: the block\n"
               "               allocator) fails with -108; given again, each K counts from the host's start\n"
               "  --menu ITEM  choose the menu item of that name or text\n"
               "  --tool TOOL  select the tool of that name\n"
               "  --open FILE  open a document saved by a script's save\n"
               "  --script FILE  run the script once the application has started (see examples/)\n");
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

AIErr play(kxhost::Host& host, const Step& step) {
  if (step.kind == Step::Kind::chooseMenuItem) {
    std::printf("choosing menu item \"%s\"\n", step.target.c_str());
    AIErr err = host.chooseMenuItem(step.target);
    if (err == kBadParameterErr) std::fprintf(stderr, "kxhost: no menu item '%s'\n", step.target.c_str());
    if (err == kxhost::kMenuItemNotChoosableErr)
      std::fprintf(stderr, "kxhost: the menu item '%s' cannot be chosen now\n", step.target.c_str());
    return err;
  }
  std::printf("selecting tool \"%s\"\n", step.target.c_str());
  AIErr err = host.selectTool(step.target);
  if (err == kBadParameterErr) std::fprintf(stderr, "kxhost: no tool '%s'\n", step.target.c_str());
  return err;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines reach a pipe in the order they are printed, the errors on stderr included.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Arguments args;
  try {
    args = parse(argc, argv);
  } catch (const ArgumentError& e) {
    std::fprintf(stderr, "kxhost: %s\n", e.message.c_str());
    if (e.showUsage) usage();
    return 2;
  }
  if (otherRealType(args.build)) return handOver(argc, argv);
  fs::path file = args.plugins / args.build / (args.build + ".so");
  if (!fs::exists(file)) {
    std::fprintf(stderr, "kxhost: no plug-in build at %s\n", file.c_str());
    return 2;
  }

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
  for (const Step& step : args.steps) {
    if (AIErr err = play(host, step)) {
      std::printf("  answered %s\n", kxhost::codeText(err).c_str());
      failed = true;
    }
  }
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
  if (opened && !args.script.empty() && !kxscript::runScriptFile(host, args.script, std::cout, std::cerr)) failed = true;
  std::printf("quitting\n");
  AIErr err = host.quitApplication();
  if (err) std::fprintf(stderr, "kxhost: shutdown: %s\n", kxhost::codeText(err).c_str());
  for (const auto& alert : host.user().shown()) std::printf("alert shown: %s\n", alert.text.c_str());
  if (!host.leakedBlocks().empty()) {
    std::fprintf(stderr, "kxhost: %zu block(s) not freed by the plug-in\n", host.leakedBlocks().size());
    return 1;
  }
  std::printf("no leaked blocks\n");
  return err || failed ? 1 : 0;
}
