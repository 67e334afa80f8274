// Listing the 2D folder and handing out only its own drawings by their plain names.
#include "app/serve/output_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/drawing_file/scratch_folder.h"

namespace app::serve {
namespace {

namespace fs = std::filesystem;
using drawing_file_samples::ScratchFolder;

// Creates or truncates the file and writes the text as raw bytes.
void Write(const fs::path& file, const std::string& text = "x") { std::ofstream(file, std::ios::binary) << text; }

TEST(OutputFiles, ListsEachViewsDrawingWithItsPreviewNewestFirst) {
  const ScratchFolder scratch;
  // The output folder is "2D_" beside the drawing; listing it before it exists gives an empty
  // list.
  const fs::path folder = OutputFolder(scratch / "house.pdx");
  EXPECT_EQ(folder, scratch.Path() / "2D_");
  EXPECT_TRUE(ListOutputs(folder).empty()) << "no folder yet";
  fs::create_directory(folder);
  Write(folder / "house_A_Default.dxf");
  Write(folder / "house_A_Default.svg");
  Write(folder / "house_Site plan.dxf");
  // The temporary, the text file, a folder named like a drawing and a symbolic link are all left
  // out of the listing.
  Write(folder / ".house_B.dxf.1a2b.tmp");  // a killed write's temporary
  Write(folder / "notes.txt");
  fs::create_directory(folder / "sub.svg");
  fs::create_symlink(scratch / "elsewhere.svg", folder / "link.svg");
  // Aging both A files by two hours makes "house_Site plan" the newest; a .dxf and a .svg with the
  // same stem form one sheet.
  fs::last_write_time(folder / "house_A_Default.dxf", fs::file_time_type::clock::now() - std::chrono::hours(2));
  fs::last_write_time(folder / "house_A_Default.svg", fs::file_time_type::clock::now() - std::chrono::hours(2));

  const std::vector<OutputSheet> sheets = ListOutputs(folder);
  ASSERT_EQ(sheets.size(), 2U);
  EXPECT_EQ(sheets[0].name, "house_Site plan");
  EXPECT_TRUE(sheets[0].dxf);
  EXPECT_FALSE(sheets[0].svg);
  EXPECT_EQ(sheets[1].name, "house_A_Default");
  EXPECT_TRUE(sheets[1].dxf && sheets[1].svg);
  EXPECT_GT(sheets[0].modified, sheets[1].modified);
  // The second argument caps the number of sheets returned.
  EXPECT_EQ(ListOutputs(folder, 1).size(), 1U);
}

TEST(OutputFiles, ResolvesOnlyPlainDrawingsOfTheFolder) {
  const ScratchFolder scratch;
  const fs::path folder = scratch / "2D_";
  fs::create_directory(folder);
  Write(folder / "house_A.svg");
  Write(folder / "house_A.dxf");
  Write(scratch / "house.pdx");
  Write(scratch / "secret.svg");
  fs::create_symlink(scratch / "secret.svg", folder / "leak.svg");
  fs::create_directory(folder / "inner");
  Write(folder / "inner" / "deep.svg");
  Write(folder / "notes.txt");

  // A plain name of a drawing in the folder resolves to its canonical path; the names below
  // (parent paths, links, subfolders, other extensions, empty, absolute, missing, trailing
  // separator, backslash) all fail.
  EXPECT_EQ(ResolveOutputFile(folder, "house_A.svg"), fs::canonical(folder / "house_A.svg"));
  EXPECT_EQ(ResolveOutputFile(folder, "house_A.dxf"), fs::canonical(folder / "house_A.dxf"));
  for (const char* name : {"../house.pdx", "../secret.svg", "leak.svg", "inner/deep.svg", "inner", "notes.txt", "",
                           ".", "..", "/etc/passwd", "missing.svg", "house_A.svg/", "..\\secret.svg"}) {
    EXPECT_FALSE(ResolveOutputFile(folder, name)) << name;
  }
  // The length 16 includes the NUL, so ".txt" follows it inside the name, and the name must still
  // fail.
  EXPECT_FALSE(ResolveOutputFile(folder, std::string("house_A.svg\0.txt", 16)));
  // The folder may be reached through a link; its own files still resolve.
  fs::create_directory_symlink(folder, scratch / "alias");
  // The result is the canonical path of the real folder, not the link.
  EXPECT_EQ(ResolveOutputFile(scratch / "alias", "house_A.svg"), fs::canonical(folder / "house_A.svg"));
}

}  // namespace
}  // namespace app::serve
