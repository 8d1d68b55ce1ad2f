// Every document an example script saves opens again and saves to the same
// bytes: symbols and their instances, live 3D paths, Trail objects, the area
// tools' work and every other example's live objects.
#include <algorithm>
#include <vector>

#include "ExampleScriptTest.h"

namespace {

class DocumentRoundTrip : public StartedExampleScript, public ::testing::WithParamInterface<std::string> {};

TEST_P(DocumentRoundTrip, EverySavedDocumentOpensAndSavesToTheSameBytes) {
  run(GetParam() + ".kx");
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(plugin.home.path()))
    if (entry.path().extension() == ".svg") saved.push_back(entry.path());
  ASSERT_FALSE(saved.empty()) << "the example saves nothing";
  std::sort(saved.begin(), saved.end());
  for (const auto& file : saved) {
    plugin.host.openDocument(file);
    const auto again = plugin.home.path() / "again.kxsvg";
    ASSERT_EQ(plugin.host.saveDocument(again), kNoErr);
    EXPECT_EQ(readFile(again), readFile(file)) << file.filename();
  }
}

std::vector<std::string> examplesThatSave() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(KX_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kx") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\nsave ") != std::string::npos) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Examples, DocumentRoundTrip, ::testing::ValuesIn(examplesThatSave()), [](const auto& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
