// A clean window layer for each test: the library's resources, an empty queue and message-box
// log, a scripted user, and a host frame window the way the host gives one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/cwnd.h"
#include "framework/scripted_user.h"

// A window that hosts controls and writes down the commands they send it ("id:code").
class CommandRecorder : public CWnd {
 public:
  std::vector<std::string> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
    return CWnd::OnCommand(wParam, lParam);
  }
};

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest();
  ~FrameworkTest() override;

  // A visible top-level frame, made the host's main window.
  CWnd& HostFrame();
  // Writes a render where a person can look at it (the folder of the test's renders).
  static std::string SaveRender(const std::string& name, const std::string& svg);

  framework::ScriptedUser user;

 private:
  CWnd frame_;
};
