// Starting, replacing and saving the drawing the server shows.
#include "app/serve/serve_session.h"

#include <stdexcept>

#include "samples/sample_drawing.h"
#include "workbench/drawing_file.h"
#include "workbench/workbench.h"

namespace app::serve {
namespace {

constexpr int kShowPane = 1;
// The sample gets this name and no lock, and ownFile_ stays false. Title then says "sample house",
// and Save with an empty name throws.
constexpr const char* kSampleName = "sample.pdx";

}  // namespace

ServeSession::ServeSession(const std::string& drawingPath) {
  if (drawingPath.empty()) {
    file_ = std::filesystem::current_path() / kSampleName;
    Start(samples::MakeSampleDrawing());
    return;
  }
  // Absolute and normalized paths let Open and Save compare paths with !=, so "a/../b.pdx" and
  // "b.pdx" count as the same file.
  file_ = std::filesystem::absolute(drawingPath).lexically_normal();
  ownFile_ = true;
  // The person edits the drawing: no other command changes it while it is shown.
  lock_ = std::make_unique<wb::DrawingFileLock>(file_, wb::DrawingFileLock::Mode::Exclusive);
  Start(wb::OpenDrawingFile(file_));
}

ServeSession::~ServeSession() { Stop(); }

// The plug-in session exists before the main window is created, and the pane is shown only once
// the window exists.
void ServeSession::Start(wb::Drawing drawing) {
  plugin_ = std::make_unique<PluginSession>(std::move(drawing));
  wb::Workbench& bench = wb::Workbench::Get();
  bench.SetDrawingPath(bench.Current(), file_.string());
  frame_ = std::make_unique<wb::ui::MainFrame>();
  if (!frame_->Create("Workbench - " + Title())) throw std::runtime_error("cannot open the main window");
  frame_->RunSubCommand(kShowPane);
}

void ServeSession::Stop() {
  frame_.reset();  // the pane goes with the window it is docked in, while the plug-in is loaded
  plugin_.reset();
}

void ServeSession::Open(const std::filesystem::path& file) {
  const std::filesystem::path path = std::filesystem::absolute(file).lexically_normal();
  std::unique_ptr<wb::DrawingFileLock> lock;
  // Reopening the file already locked reuses the present lock; any other path, or the unlocked
  // sample, needs a new one.
  if (path != file_ || !lock_) lock = std::make_unique<wb::DrawingFileLock>(path, wb::DrawingFileLock::Mode::Exclusive);
  // The drawing is read before Stop, so a failed read leaves the present drawing and lock as they
  // were and releases the new lock.
  wb::Drawing drawing = wb::OpenDrawingFile(path);
  Stop();
  // The old lock is released only after the new one is held.
  if (lock) lock_ = std::move(lock);
  file_ = path;
  ownFile_ = true;
  Start(std::move(drawing));
}

std::filesystem::path ServeSession::Save(const std::filesystem::path& file) {
  if (file.empty() && !ownFile_) throw std::runtime_error("the drawing has no file yet: save it under a name");
  const std::filesystem::path path = file.empty() ? file_ : std::filesystem::absolute(file).lexically_normal();
  std::unique_ptr<wb::DrawingFileLock> lock;
  // If SaveDrawingFile throws, the file, ownFile_ and lock all stay as they were.
  if (path != file_ || !lock_) lock = std::make_unique<wb::DrawingFileLock>(path, wb::DrawingFileLock::Mode::Exclusive);
  wb::Workbench& bench = wb::Workbench::Get();
  wb::SaveDrawingFile(bench.CurrentDrawing(), path);
  if (lock) lock_ = std::move(lock);
  file_ = path;
  ownFile_ = true;
  bench.SetDrawingPath(bench.Current(), file_.string());
  // The window title follows the new name, such as "Workbench - house.pdx".
  frame_->SetWindowText("Workbench - " + Title());
  return path;
}

std::string ServeSession::Title() const { return ownFile_ ? file_.filename().string() : std::string("sample house"); }

}  // namespace app::serve
