// The core started in-process with an open document and the symbol path's
// working record at its defaults, under its preset file's name.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "core/BlockData.h"
#include "core/DocumentPlugin.h"
#include "core/KALDORIX4Globals.h"
#include "symbolpath/MetaBrushPGBlock.h"

// Puts the symbol path's working record at its defaults on top of an open document, and converts
// records to preset text and back. A derived fixture must call this SetUp before changing the
// record, since the whole record is assigned here.
class SymbolPathDocument : public DocumentPlugin {
 protected:
  void SetUp() override {
    DocumentPlugin::SetUp();
    *gMbrGpp = kMetaBrushPGDefaults;
    // The name goes in after the assignment above, which overwrites the header too.
    std::snprintf(gMbrGpp->header.fileName, sizeof gMbrGpp->header.fileName, "KALDORIX5_PST_SymbolPath.txt");
  }
  void TearDown() override {
    // Checked before the base TearDown, while the host is still up.
    EXPECT_TRUE(plugin.host.user().unanswered().empty());
    DocumentPlugin::TearDown();
  }

  static std::string written(MetaBrushPGParams rec, unsigned char forPreset) {
    std::vector<char> text(kBlockDataSize);
    setPresetBlockData_MetaBrushPG(text.data(), &rec, forPreset);
    return text.data();
  }
  // The parser takes a writable, null-terminated buffer, so the text is copied.
  static MetaBrushPGParams read(const std::string& text, MetaBrushPGParams rec = kMetaBrushPGDefaults,
                                short index = -3, unsigned char countAndSeedOnly = 0) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    getPresetBlockData_MetaBrushPG(buffer.data(), &rec, index, countAndSeedOnly);
    return rec;
  }
};
