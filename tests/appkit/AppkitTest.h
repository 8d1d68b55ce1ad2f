// Shared by the toolkit's tests: a fresh application session per test, and a
// target that records the actions it receives.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "appkit/Application.h"
#include "appkit/Control.h"
#include "appkit/Responder.h"

class AppkitTest : public ::testing::Test {
 protected:
  void SetUp() override { appkit::Application::shared().reset(); }
  void TearDown() override { appkit::Application::shared().reset(); }
};

// Records each action it receives as "name(the sender's text)", then runs what
// was asked to happen on that action.
class ActionRecorder : public appkit::Responder {
 public:
  explicit ActionRecorder(const std::vector<std::string>& actions) {
    for (const std::string& name : actions) {
      addAction(name, [this, name](appkit::Object* sender) {
        auto* control = dynamic_cast<appkit::Control*>(sender);
        received.push_back(name + "(" + (control ? control->stringValue() : std::string()) + ")");
        if (auto it = reactions.find(name); it != reactions.end()) it->second(sender);
      });
    }
  }
  std::vector<std::string> received;
  std::map<std::string, std::function<void(appkit::Object*)>> reactions;
};
