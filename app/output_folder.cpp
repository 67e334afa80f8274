// Output folders named on the command line: only the last part of one is ever made.
#include "app/output_folder.h"

#include <stdexcept>
#include <system_error>

namespace app {

// Decides in order: an existing folder is returned as is, a file of that name is refused, and a
// missing parent is refused. Only then is the last part made. With /tmp present, "/tmp/new" is
// made, while "/tmp/a/b" is refused when /tmp/a is missing.
std::filesystem::path MakeOutputFolder(const std::string& folder, std::ostream& out) {
  const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return path;
  if (std::filesystem::exists(path, error)) {
    throw std::runtime_error("the output folder " + path.string() + " is a file");
  }
  // A trailing separator leaves an empty filename, and parent_path then still names the folder, so
  // one more step up reaches its real parent.
  const std::filesystem::path parent = path.has_filename() ? path.parent_path() : path.parent_path().parent_path();
  if (!std::filesystem::is_directory(parent, error)) {
    throw std::runtime_error("the output folder " + path.string() + " cannot be made: " + parent.string() +
                             " does not exist");
  }
  // False with no error code means the folder already exists, which is accepted.
  if (!std::filesystem::create_directory(path, error) && error) {
    throw std::runtime_error("the output folder " + path.string() + " cannot be made: " + error.message());
  }
  out << "Made the output folder " << path.string() << '\n';
  return path;
}

}  // namespace app
