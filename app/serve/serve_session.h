// The drawing `pandex serve` shows: opened in the workbench with the plug-in loaded, the main
// window with the manager pane docked in it. Opening another drawing replaces all of it, as a
// host closes one drawing before it opens the next; the drawing is saved only when asked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/plugin_session.h"
#include "workbench/drawing_file_lock.h"
#include "workbench/host_ui/main_frame.h"

namespace app::serve {

class ServeSession {
 public:
  // An empty path opens the built-in sample house, whose 2D drawings go into the current
  // folder's "2D_" folder as `pandex build-2d` puts them.
  explicit ServeSession(const std::string& drawingPath);
  ~ServeSession();
  ServeSession(const ServeSession&) = delete;
  ServeSession& operator=(const ServeSession&) = delete;

  // Reads the other drawing first: when it cannot be read (or another program holds it) the
  // present one stays, and the error is thrown.
  void Open(const std::filesystem::path& file);
  // Saves to `file`, or to the drawing's own file when empty; throws when it has none yet.
  // Afterwards the drawing is that file.
  std::filesystem::path Save(const std::filesystem::path& file);

  wb::ui::MainFrame& Frame() { return *frame_; }
  bool HasOwnFile() const { return ownFile_; }
  // The drawing's file, or where the sample's would be (its 2D folder lies beside it).
  const std::filesystem::path& DrawingFile() const { return file_; }
  std::string Title() const;

 private:
  void Start(wb::Drawing drawing);
  void Stop();

  std::filesystem::path file_;
  bool ownFile_ = false;
  std::unique_ptr<wb::DrawingFileLock> lock_;
  std::unique_ptr<PluginSession> plugin_;
  std::unique_ptr<wb::ui::MainFrame> frame_;
};

}  // namespace app::serve
