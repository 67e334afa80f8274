// The UI thread's queue: work in arrival order, answered at the next wait for input.
#include "app/serve/ui_thread.h"

#include <algorithm>
#include <exception>
#include <future>

#include <nlohmann/json.hpp>

namespace app::serve {
namespace {

// How often the waiting thread lets the window system's clock catch up with real time.
constexpr auto kTick = std::chrono::milliseconds(50);
constexpr DWORD kClockStep = 10;       // as the input entry point lets time pass
constexpr DWORD kLongestCatchUp = 1000;  // after a long piece of work, timers run once, not in a burst

Reply ErrorReply(int status, const std::string& message) {
  return {status, nlohmann::json{{"error", message}}.dump(), "application/json"};
}

}  // namespace

struct UiThread::Job {
  Act act;
  Answer answer;
  bool changes = false;
  std::string error;  // what the act threw
  bool failed = false;
  std::uint64_t screenBefore = 0;
  std::promise<Reply> promise;
};

UiThread::UiThread(Signature signature, std::size_t maxQueued) : signature_(std::move(signature)), maxQueued_(maxQueued) {}

UiThread::~UiThread() { Stop(); }

Reply UiThread::Call(Act act, Answer answer, bool changes, std::chrono::milliseconds timeout) {
  auto job = std::make_shared<Job>();
  job->act = std::move(act);
  job->answer = std::move(answer);
  job->changes = changes;
  std::future<Reply> answered = job->promise.get_future();
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return ErrorReply(503, "the workbench is closing");
    if (queue_.size() >= maxQueued_) return ErrorReply(503, "too much work waiting; try again");
    queue_.push_back(std::move(job));
  }
  changed_.notify_all();
  if (answered.wait_for(timeout) != std::future_status::ready) return ErrorReply(503, "the workbench is busy");
  return answered.get();
}

void UiThread::Run() {
  previous_ = framework::GetInputSource();
  framework::SetInputSource(this);
  lastTick_ = std::chrono::steady_clock::now();
  while (RunNext()) {
  }
  AnswerStarted();
  std::deque<std::shared_ptr<Job>> refused;
  {
    const std::lock_guard lock(mutex_);
    refused.swap(queue_);
  }
  for (const auto& job : refused) job->promise.set_value(ErrorReply(503, "the workbench is closing"));
  framework::SetInputSource(previous_);
}

void UiThread::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
}

bool UiThread::Stopping() const {
  const std::lock_guard lock(mutex_);
  return stopping_;
}

std::uint64_t UiThread::Version() const {
  const std::lock_guard lock(mutex_);
  return version_;
}

std::uint64_t UiThread::WaitForVersionAfter(std::uint64_t seen, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [&] { return stopping_ || version_ > seen; });
  return version_;
}

void UiThread::Touch() {
  {
    const std::lock_guard lock(mutex_);
    ++version_;
  }
  changed_.notify_all();
}

bool UiThread::AwaitInput(HWND) {
  ++depth_;
  const bool more = RunNext();
  --depth_;
  return more;
}

void UiThread::AnswerStarted() {
  while (!started_.empty()) {
    const std::shared_ptr<Job> job = started_.front();
    started_.pop_front();
    Reply reply;
    const bool changed = job->changes && (!signature_ || signature_() != job->screenBefore);
    if (job->failed) {
      reply = ErrorReply(409, job->error);
    } else if (job->changes && !changed) {
      reply = Reply{204, "", "text/plain"};
    } else {
      try {
        reply = job->answer ? job->answer() : Reply{204, "", "text/plain"};
      } catch (const std::exception& error) {
        reply = ErrorReply(500, error.what());
      }
    }
    if (changed) Touch();
    job->promise.set_value(std::move(reply));
  }
}

bool UiThread::RunNext() {
  AnswerStarted();
  std::shared_ptr<Job> job;
  while (!job) {
    {
      std::unique_lock lock(mutex_);
      if (queue_.empty() && !stopping_) changed_.wait_for(lock, kTick);
      if (stopping_) return false;
      if (!queue_.empty()) {
        job = std::move(queue_.front());
        queue_.pop_front();
        break;
      }
    }
    // A timer that fired may have ended a modal loop: its caller looks before waiting again.
    if (LetTimePass()) return true;
  }
  if (job->changes && signature_) job->screenBefore = signature_();
  started_.push_back(job);
  // Nothing thrown may leave here: the work may run inside a modal loop of a plug-in handler.
  try {
    if (job->act) job->act();
  } catch (const std::exception& error) {
    job->failed = true;
    job->error = error.what();
  } catch (...) {
    job->failed = true;
    job->error = "the action failed";
  }
  // The host's idle pump: what the work posted is delivered before the next wait.
  framework::PumpPendingMessages();
  lastTick_ = std::chrono::steady_clock::now();
  return true;
}

bool UiThread::LetTimePass() {
  const auto now = std::chrono::steady_clock::now();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastTick_).count();
  if (elapsed < static_cast<long long>(kClockStep)) return false;
  lastTick_ = now;
  if (framework::LiveTimerCount() == 0 && framework::PendingMessageCount() == 0) {
    framework::AdvanceClock(static_cast<DWORD>(std::min<long long>(elapsed, kLongestCatchUp)));
    return false;
  }
  const std::uint64_t before = signature_ ? signature_() : 0;
  std::size_t delivered = 0;
  for (DWORD waited = 0; waited < std::min<long long>(elapsed, kLongestCatchUp); waited += kClockStep) {
    framework::AdvanceClock(kClockStep);
    delivered += framework::PumpPendingMessages();
  }
  if (delivered == 0 || (signature_ && signature_() == before)) return false;
  Touch();
  return true;
}

}  // namespace app::serve
