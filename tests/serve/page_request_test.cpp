// Reading the page's requests: what a person's page sends becomes exactly that action;
// anything else is refused before it reaches the windows or the host.
#include "app/serve/page_request.h"

#include <gtest/gtest.h>

namespace app::serve {
namespace {

// Feeds ReadPageAction JSON bodies like those the page sends and checks the fields of the action
// it returns. It also runs a list of bodies that must each throw RequestError. std::get throws if
// a different alternative comes back, so each accepted body also checks which action it became.
// The refused cases sit at their edges: window 0, -1 and 2^32, a fractional or far coordinate, and
// a text or file one byte over its limit.
TEST(PageRequest, ReadsThePersonsMouseAndKeys) {
  const auto press = std::get<MouseAction>(
      ReadPageAction(R"({"do":"mouse","event":"down","window":7,"x":40,"y":-3,"button":"right","double":true})"));
  EXPECT_EQ(press.window, 7U);
  EXPECT_EQ(press.event, MouseAction::Event::kDown);
  EXPECT_EQ(press.point.x, 40);
  EXPECT_EQ(press.point.y, -3);
  EXPECT_EQ(press.button, framework::input::MouseButton::kRight);
  EXPECT_TRUE(press.doubleClick);
  // Modifiers left out of the body read as false, so control is false here though only shift was
  // sent.
  const auto key = std::get<KeyAction>(ReadPageAction(R"({"do":"key","key":"Escape","shift":true})"));
  EXPECT_EQ(key.virtualKey, VK_ESCAPE);
  EXPECT_TRUE(key.shift);
  EXPECT_FALSE(key.control);
  // Latin-1 letters are characters of the window system's code page.
  EXPECT_EQ(std::get<TextAction>(ReadPageAction(R"({"do":"text","text":"Gar\u00e7on 2"})")).text, "Gar\xE7on 2");
}

TEST(PageRequest, ReadsViewChangesAndHostCommands) {
  // Whole JSON numbers such as factor 2 are accepted for the double fields.
  const auto zoom = std::get<ZoomAction>(ReadPageAction(R"({"do":"view","how":"zoom","factor":2,"across":0.25,"down":1})"));
  EXPECT_DOUBLE_EQ(zoom.factor, 2.0);
  EXPECT_DOUBLE_EQ(zoom.across, 0.25);
  const auto orbit = std::get<OrbitAction>(ReadPageAction(R"({"do":"view","how":"orbit","yaw":-12.5,"pitch":3})"));
  EXPECT_DOUBLE_EQ(orbit.yawDegrees, -12.5);
  EXPECT_EQ(std::get<DisplayModeAction>(ReadPageAction(R"({"do":"display","mode":10})")).mode, 10);
  // A save without a file is accepted with an empty name, while an open needs a non-empty file, as
  // the refusals below show.
  EXPECT_EQ(std::get<SaveAction>(ReadPageAction(R"({"do":"save"})")).file, "");
  EXPECT_EQ(std::get<OpenAction>(ReadPageAction(R"({"do":"open","file":"/tmp/a b.pdx"})")).file, "/tmp/a b.pdx");
  EXPECT_TRUE(std::holds_alternative<Build2DAction>(ReadPageAction(R"({"do":"build-2d"})")));
}

TEST(PageRequest, RefusesWhatNoPageOfOursSends) {
  for (const char* body : {
           "", "[]", "null", R"({"do":1})", R"({"do":"shell","cmd":"rm"})", R"({"do":"mouse"})",
           R"({"do":"mouse","event":"down","window":0,"x":1,"y":1})",
           R"({"do":"mouse","event":"down","window":-1,"x":1,"y":1})",
           R"({"do":"mouse","event":"down","window":4294967296,"x":1,"y":1})",
           R"({"do":"mouse","event":"down","window":1,"x":1.5,"y":1})",
           R"({"do":"mouse","event":"down","window":1,"x":100000,"y":1})",
           R"({"do":"mouse","event":"up","window":1,"x":1,"y":1,"double":true})",
           R"({"do":"mouse","event":"down","window":1,"x":1,"y":1,"button":"fourth"})",
           R"({"do":"key","key":"F12"})", R"({"do":"key","key":"Enter","shift":"yes"})",
           R"({"do":"text","text":"line\nbreak"})", R"({"do":"text","text":"\u20ac"})", R"({"do":"text","text":"\u0085"})",
           R"({"do":"view","how":"zoom","factor":0,"across":0,"down":0})",
           R"({"do":"view","how":"zoom","factor":1e308,"across":0,"down":0})",
           R"({"do":"view","how":"orbit","yaw":"NaN","pitch":0})", R"({"do":"view","how":"spin"})",
           R"({"do":"display","mode":11})", R"({"do":"display","mode":-1})", R"({"do":"open"})", R"({"do":"open","file":""})",
           R"({"do":"save","file":"a\u0001.pdx"})", R"({"do":"open","file":42})"}) {
    // Streaming the body into the failure message names the case that did not throw.
    EXPECT_THROW(ReadPageAction(body), RequestError) << body;
  }
  // These bodies are built one byte past kMaxTextBytes and kMaxFileBytes; a body exactly at a
  // limit is not tried here.
  EXPECT_THROW(ReadPageAction(R"({"do":"text","text":")" + std::string(kMaxTextBytes + 1, 'a') + "\"}"), RequestError);
  EXPECT_THROW(ReadPageAction(R"({"do":"open","file":")" + std::string(kMaxFileBytes + 1, 'a') + "\"}"), RequestError);
}

}  // namespace
}  // namespace app::serve
