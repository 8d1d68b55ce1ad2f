// kxhost: the command-line host. Loads one plug-in build, starts it, sends the
// application notifications, shuts it down and unloads it, printing what the
// plug-in did. On request it lists what the plug-in registered and, once the
// application has started, plays the user's steps in the order given.
#include <unistd.h>

#include <cstdio>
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
  bool quiet = false;
  bool list = false;
  std::vector<Step> steps;
};

const char* const kBuilds[] = {"KALDORIX5-CC", "KALDORIX5-CC2019", "KALDORIX5-CC2020", "KALDORIX5_CS6"};

void usage() {
  std::fprintf(stderr,
               "usage: kxhost [--build NAME] [--plugins DIR] [--root DIR] [--quiet] [--list]\n"
               "              [--menu ITEM]... [--tool TOOL]... [--script FILE]\n"
               "  NAME is one of KALDORIX5-CC (default), KALDORIX5-CC2019, KALDORIX5-CC2020, KALDORIX5_CS6\n"
               "  --list       print what the plug-in registered\n"
               "  --menu ITEM  choose the menu item of that name or text\n"
               "  --tool TOOL  select the tool of that name\n"
               "  --script FILE  run the script once the application has started (see examples/)\n");
}

bool parse(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--build" && value(v)) args.build = v;
    else if (a == "--plugins" && value(v)) args.plugins = v;
    else if (a == "--root" && value(v)) args.root = v;
    else if (a == "--quiet") args.quiet = true;
    else if (a == "--list") args.list = true;
    else if (a == "--menu" && value(v)) args.steps.push_back({Step::Kind::chooseMenuItem, v});
    else if (a == "--tool" && value(v)) args.steps.push_back({Step::Kind::selectTool, v});
    else if (a == "--script" && value(v)) args.script = v;
    else return false;
  }
  for (const char* b : kBuilds)
    if (args.build == b) return true;
  std::fprintf(stderr, "kxhost: unknown build '%s'\n", args.build.c_str());
  return false;
}

#ifndef KX_REAL_IS_FLOAT
// The CS6 build has single-precision reals: it runs in the host built to match.
int runCs6Host(int argc, char** argv) {
  fs::path self = fs::read_symlink("/proc/self/exe");
  fs::path cs6 = self.parent_path() / "kxhost_cs6";
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  execv(cs6.c_str(), args.data());
  std::fprintf(stderr, "kxhost: cannot run %s: %s\n", cs6.c_str(), std::strerror(errno));
  return 2;
}
#endif

std::string codeText(AIErr err) {
  if (err >= -65536 && err <= 65535) return std::to_string(err);
  std::string s = "'";
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((static_cast<uint32_t>(err) >> shift) & 0xFF);
  return s + "'";
}

AIErr play(kxhost::Host& host, const Step& step) {
  if (step.kind == Step::Kind::chooseMenuItem) {
    std::printf("choosing menu item \"%s\"\n", step.target.c_str());
    return host.chooseMenuItem(step.target);
  }
  std::printf("selecting tool \"%s\"\n", step.target.c_str());
  return host.selectTool(step.target);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) {
    usage();
    return 2;
  }
#ifndef KX_REAL_IS_FLOAT
  if (args.build == "KALDORIX5_CS6") return runCs6Host(argc, argv);
#endif
  fs::path file = args.plugins / args.build / (args.build + ".so");
  if (!fs::exists(file)) {
    std::fprintf(stderr, "kxhost: no plug-in build at %s\n", file.c_str());
    return 2;
  }

  kxhost::Host host({args.root});
  host.menuConditions = [&host] { return host.documentMenuFacts(); };
  if (!args.quiet) host.setLog([](const std::string& line) { std::printf("  %s\n", line.c_str()); });

  std::printf("loading %s\n", file.c_str());
  const PresetSetupReport presets(file, host.folder(kAIUserSupportFolderType));
  if (AIErr err = host.loadPlugin(file)) {
    std::printf("start-up failed: %s\n", codeText(err).c_str());
    return 1;
  }
  std::printf("started %s\n", host.pluginName.c_str());
  for (const std::string& line : presets.afterStartUp())
    if (!args.quiet || line.rfind("wrote ", 0) != 0) std::printf("%s\n", line.c_str());
  if (args.list)
    for (const std::string& line : kxhost::describeRegistrations(host)) std::printf("%s\n", line.c_str());
  if (AIErr err = host.startApplication()) std::printf("application-started notification: %s\n", codeText(err).c_str());
  for (const Step& step : args.steps)
    if (AIErr err = play(host, step)) std::printf("  answered %s\n", codeText(err).c_str());
  bool scriptFailed = !args.script.empty() && !kxscript::runScriptFile(host, args.script, std::cout);
  std::printf("quitting\n");
  AIErr err = host.quitApplication();
  if (err) std::printf("shutdown: %s\n", codeText(err).c_str());
  for (const auto& alert : host.user().shown()) std::printf("alert shown: %s\n", alert.text.c_str());
  if (!host.leakedBlocks().empty()) {
    std::printf("%zu block(s) not freed by the plug-in\n", host.leakedBlocks().size());
    return 1;
  }
  std::printf("no leaked blocks\n");
  return err || scriptFailed ? 1 : 0;
}
