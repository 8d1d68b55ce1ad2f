// The example script examples/document-file.kx: a document with a Live Border
// object saved, opened and edited. Both files it saves are kept;
// KX_UPDATE_GOLDEN=1 rewrites them after a change that is meant.
#include "ExampleScriptTest.h"

namespace {

using DocumentFileExample = ExampleScript;

TEST_F(DocumentFileExample, TheOpenedBorderObjectRegeneratesWhenItsSourceIsEdited) {
  EXPECT_EQ(run("document-file.kx"),
            "saved bordered.svg\n"
            "opened bordered.svg\n"
            "saved bordered-edited.svg\n");
  expectSvgAsKept("bordered.svg", "bordered-expected.svg");
  expectSvgAsKept("bordered-edited.svg", "bordered-edited-expected.svg");
}

}  // namespace
