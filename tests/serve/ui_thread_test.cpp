// The UI thread: work from other threads runs on it in arrival order, and is answered when the
// thread waits for input again, inside a modal loop as at the top.
#include "app/serve/ui_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace app::serve {
namespace {

using namespace std::chrono_literals;

Reply Text(std::string text) { return Reply{200, std::move(text), "text/plain"}; }

class UiThreadTest : public ::testing::Test {
 protected:
  // The test's own thread is the UI thread; the work comes from a second one.
  template <typename Work>
  void RunWith(UiThread& ui, Work work) {
    std::thread caller([&] {
      work();
      ui.Stop();
    });
    ui.Run();
    caller.join();
  }
};

TEST_F(UiThreadTest, RunsWorkOnItsOwnThreadInArrivalOrder) {
  UiThread ui;
  std::vector<int> order;
  const std::thread::id uiThread = std::this_thread::get_id();
  std::vector<Reply> replies;
  RunWith(ui, [&] {
    for (int i = 0; i < 5; ++i) {
      replies.push_back(ui.Call([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), uiThread);
        order.push_back(i);
      }, [&, i] { return Text(std::to_string(i)); }, false));
    }
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_EQ(replies.size(), 5U);
  EXPECT_EQ(replies[4].body, "4");
}

// A click that opens a modal window is answered while the window waits; the next request
// closes it, and the work of the click then finishes.
TEST_F(UiThreadTest, AnswersWorkThatWaitsInAModalLoop) {
  UiThread ui;
  bool open = false;
  bool clickFinished = false;
  Reply clicked;
  Reply closed;
  RunWith(ui, [&] {
    clicked = ui.Call([&] {
      open = true;
      framework::RunModalLoop(HWND(), [&] { return !open; });
      clickFinished = true;
    }, [&] { return Text(open ? "dialog open" : "no dialog"); }, false);
    closed = ui.Call([&] { open = false; }, [&] { return Text(clickFinished ? "finished" : "waiting"); }, false);
  });
  EXPECT_EQ(clicked.body, "dialog open");
  EXPECT_EQ(closed.body, "finished");
}

TEST_F(UiThreadTest, WorkThatFailsOrChangesNothingSaysSo) {
  std::uint64_t screen = 1;
  UiThread ui([&] { return screen; });
  Reply failed;
  Reply unchanged;
  Reply changed;
  std::uint64_t versionBefore = 0;
  RunWith(ui, [&] {
    versionBefore = ui.Version();
    failed = ui.Call([] { throw std::runtime_error("that window is no longer open"); }, [] { return Text("state"); }, true);
    unchanged = ui.Call([] {}, [] { return Text("state"); }, true);
    EXPECT_EQ(ui.Version(), versionBefore);
    changed = ui.Call([&] { screen = 2; }, [] { return Text("state"); }, true);
  });
  EXPECT_EQ(failed.status, 409);
  EXPECT_NE(failed.body.find("that window is no longer open"), std::string::npos);
  EXPECT_EQ(unchanged.status, 204);
  EXPECT_EQ(changed.body, "state");
  EXPECT_EQ(ui.Version(), versionBefore + 1);
}

TEST_F(UiThreadTest, StoppingEndsModalLoopsAndRefusesLaterWork) {
  UiThread ui;
  std::atomic<bool> loopEnded{false};
  Reply opened;
  std::thread caller([&] {
    opened = ui.Call([&] {
      const bool answered = framework::RunModalLoop(HWND(), [] { return false; });
      loopEnded = !answered;
    }, [] { return Text("open"); }, false);
    ui.Stop();
  });
  ui.Run();
  caller.join();
  EXPECT_EQ(opened.body, "open");
  EXPECT_TRUE(loopEnded) << "the loop was told no more input comes";
  EXPECT_EQ(ui.Call([] {}, nullptr, false).status, 503);
  EXPECT_EQ(ui.WaitForVersionAfter(ui.Version(), 10s), ui.Version()) << "a stopped thread keeps no one waiting";
}

}  // namespace
}  // namespace app::serve
