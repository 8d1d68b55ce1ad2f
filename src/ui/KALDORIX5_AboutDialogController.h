// The About window: the plug-in's version, a button whose title is the web
// page it opens in the user's browser, and OK. Runs modally.
#pragma once
#include "appkit/Button.h"
#include "appkit/TextField.h"
#include "appkit/WindowController.h"

inline constexpr const char* kAboutVersionText =
    "Version 5.2.5 Copyright (C) 2009-2020 The KALDORIX Project. All rights reserved.";
inline constexpr const char* kAboutWebPage = "https://kaldorix5.example.org/";

class KALDORIX5_AboutDialogController : public appkit::WindowController {
 public:
  explicit KALDORIX5_AboutDialogController(const appkit::Bundle* bundle);

  // Opens the sender's title as a web address, when the host can.
  void openURLAction(appkit::Object* sender);
  void okAction(appkit::Object* sender);

  appkit::TextField* versionLabel() const { return versionLabel_; }

 protected:
  void windowDidLoad() override;

 private:
  appkit::TextField* versionLabel_ = nullptr;
};

// The nib "AboutDialogController_US".
void addAboutDialogControllerNib(appkit::Bundle& bundle);
