// The one user-interface thread of `pandex serve`. The window system and the plug-in are
// single-threaded, as on the real host: the HTTP threads only queue work here and wait for its
// answer, and every piece of work runs on the thread that called Run, in arrival order.
//
// A piece of work that opens a modal window (a message box, the host asking for points) does
// not return until that window closes, which takes the person's next requests. So work is
// answered when the thread next waits for input, whether at the top or inside a modal loop:
// the answer describes the screen as the person will see it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "framework/message_queue.h"

namespace app::serve {

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

class UiThread final : public framework::InputSource {
 public:
  // Runs on the UI thread; may wait in modal loops. An exception becomes a 409 answer.
  using Act = std::function<void()>;
  // Runs on the UI thread when it waits for input again; makes the reply.
  using Answer = std::function<Reply()>;

  // A cheap fingerprint of what the screen shows; the same value means nothing to redraw.
  using Signature = std::function<std::uint64_t()>;

  // At most `maxQueued` pieces of work wait at once; more are refused with 503. Without a
  // signature every change counts as one.
  explicit UiThread(Signature signature = nullptr, std::size_t maxQueued = 64);
  ~UiThread();
  UiThread(const UiThread&) = delete;
  UiThread& operator=(const UiThread&) = delete;

  // From any thread but the UI thread: queues the work and waits for its answer (503 when the
  // queue is full, the thread stops, or no answer comes within `timeout`). Work that may change
  // something (`changes`) and did change the screen moves the version on when it is answered;
  // when the screen stayed as it was, it is answered 204 without its answer being made.
  Reply Call(Act act, Answer answer, bool changes, std::chrono::milliseconds timeout = std::chrono::seconds(60));

  // On the UI thread: runs work until Stop. Becomes the input source of modal loops meanwhile.
  void Run();
  // Any thread: no more work is taken; modal loops waiting for input are told none will come.
  void Stop();
  bool Stopping() const;

  // Moves on whenever answered work changed what the screen shows, and when time passing
  // changed it (a tip appears).
  std::uint64_t Version() const;
  // Waits until the version passes `seen`, the thread stops, or the timeout ends; answers the
  // version then.
  std::uint64_t WaitForVersionAfter(std::uint64_t seen, std::chrono::milliseconds timeout) const;
  // Called from within work: the screen changed (for changes made outside Call).
  void Touch();
  // How deep in modal loops the work now running is (0 at the top).
  int Depth() const { return depth_; }

 private:
  struct Job;

  bool AwaitInput(HWND modalWindow) override;
  // Answers what ran since the last wait, then waits for and runs the next job; false when
  // stopping.
  bool RunNext();
  void AnswerStarted();
  // Real time passes for the window system's clock while the thread waits, so that tips and
  // the slow second click of a label edit come as they would. True when a timer fired.
  bool LetTimePass();

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::deque<std::shared_ptr<Job>> started_;  // UI thread only
  Signature signature_;
  std::size_t maxQueued_;
  bool stopping_ = false;
  std::uint64_t version_ = 1;
  int depth_ = 0;  // UI thread only
  std::chrono::steady_clock::time_point lastTick_;
  framework::InputSource* previous_ = nullptr;
};

}  // namespace app::serve
