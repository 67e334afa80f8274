// The host calls the dialogs make: recent colours through the colour library loaded by name,
// the palette, the layers a drawing uses, the temporary folder and the symbol library's folders.
#include <fstream>

#include "framework/dynamic_library.h"
#include "shell/host/colormru.h"
#include "shell/host/qeldll_dialogs.h"
#include "tests/drawing_file/scratch_folder.h"
#include "tests/workbench/host_fixture.h"
#include "workbench/host_ui/host_libraries.h"

namespace {

class DialogCallsTest : public HostTest {
 protected:
  // Each test ends with the colour library uninstalled, so a test that installs it and then fails
  // partway still leaves the next test without it.
  void TearDown() override { wb::ui::InstallColourLibrary(false); }
};

// What the colour library answers, as the colour list reads it.
std::vector<std::int32_t> RecentThroughLibrary() {
  const HMODULE library = LoadLibrary(host::colormru::kLibraryName);
  // -99 marks a host where the library cannot be loaded by name, so that case differs from any
  // list the library returns, including its -1 end mark.
  if (!library) return {-99};
  const auto size = reinterpret_cast<host::colormru::GetMRUColorsSize>(GetProcAddress(library, "GetMRUColorsSize"));
  const auto color = reinterpret_cast<host::colormru::GetMRUColor>(GetProcAddress(library, "GetMRUColor"));
  std::vector<std::int32_t> colours;
  // The loop runs i from 0 up to size() inclusive, so it reads one place past the last colour;
  // with five recent colours it reads six times and the sixth answer is -1. If either export is
  // missing, nothing is read and the list is empty.
  for (std::int32_t i = 0; size != nullptr && color != nullptr && i <= size(); ++i) colours.push_back(color(i));
  // Every load is paired with this release, which is why the loaded-library count checked below
  // must come back to zero.
  FreeLibrary(library);
  return colours;
}

TEST_F(DialogCallsTest, TheColourLibraryHandsOutTheHostsRecentColoursNewestFirst) {
  wb::ui::InstallColourLibrary(true);
  EXPECT_EQ(RecentThroughLibrary(), (std::vector<std::int32_t>{1, 5, 3, 7, 2, -1})) << "-1 past the end";
  // Colour 40 is used first and 3 second, so 41 to 48 then push them to the back; the original 1,
  // 5, 7 and 2 fall off because only ten are kept.
  for (std::int32_t colour : {40, 3, 41, 42, 43, 44, 45, 46, 47, 48}) Session().Colours().UseColour(colour);
  EXPECT_EQ(RecentThroughLibrary(), (std::vector<std::int32_t>{48, 47, 46, 45, 44, 43, 42, 41, 3, 40, -1}))
      << "a colour used again moves to the front; ten are kept";
  EXPECT_EQ(framework::LoadedLibraryCount(), 0U);

  wb::ui::InstallColourLibrary(false);
  EXPECT_EQ(RecentThroughLibrary(), std::vector<std::int32_t>{-99}) << "a host without it";
}

TEST_F(DialogCallsTest, PaletteAndPickerAnswerOnlyForColoursThePaletteHas) {
  EXPECT_EQ(_wn3_inq_color(1), 0x0000FFU) << "red, as 0x00BBGGRR";
  EXPECT_EQ(_wn3_inq_color(5), 0xFF0000U);
  EXPECT_EQ(_wn3_inq_color(-1), 0U);
  EXPECT_EQ(_wn3_inq_color(256), 0U);
  // With no pickColour answer set, the picker reports -1 as a cancel.
  EXPECT_EQ(force_get_color_from_dialog(3), -1) << "no one to ask: cancelled";
  Session().Questions().pickColour = [](std::int32_t current) { return std::optional<std::int32_t>(current + 300); };
  // 3 + 300 = 303 lies outside palette indices 0 to 255, so the choice is refused.
  EXPECT_EQ(force_get_color_from_dialog(3), -1) << "a colour the palette lacks is no choice";
  Session().Questions().pickColour = [](std::int32_t current) { return std::optional<std::int32_t>(current + 30); };
  EXPECT_EQ(force_get_color_from_dialog(3), 33);
  // An accepted choice is also put at the front of the recent colours.
  EXPECT_EQ(Session().Colours().recent.front(), 33);
  // Clearing the questions leaves later tests with no picker.
  Session().Questions() = {};
}

TEST_F(DialogCallsTest, UsedLayersAreMarkedForTheDrawingTheDbBlockNames) {
  AddLine();
  EntityHandle onFive = AddLine(2);
  host::EntityHeader header{};
  ASSERT_EQ(qel_read_entity_header(db.handle, onFive, &header), 1);
  // The second line is moved to layer 5 by rewriting the layer byte of its header and writing the
  // header back.
  header.bytes[host::kHeaderLayer] = 5;
  ASSERT_EQ(qel_update_entity_header(db.handle, onFive, &header), 1);
  std::uint8_t used[256];
  // Filling with 0xFF shows which entries the call touches: it may only set marks to 1 and must
  // leave every other entry as it was.
  std::fill(std::begin(used), std::end(used), std::uint8_t{0xFF});
  hdl_test_used_layers(db.layerTable, used, 1);
  std::vector<int> marked;
  for (int n = 0; n < 256; ++n) {
    if (used[n] == 1) marked.push_back(n);
    EXPECT_TRUE(used[n] == 1 || used[n] == 0xFF) << "layer " << n << " left as it was";
  }
  EXPECT_EQ(marked, (std::vector<int>{0, 5}));
  std::fill(std::begin(used), std::end(used), std::uint8_t{0xFF});
  // A table handle offset by 1000 matches no drawing, so nothing is marked.
  hdl_test_used_layers(db.layerTable + 1000, used, 1);
  EXPECT_EQ(std::count(std::begin(used), std::end(used), 1), 0) << "no drawing has that table";
}

TEST_F(DialogCallsTest, TemporaryPathsStayInTheHostsFolderAndLibraryPathsInTheLibrary) {
  char* path = get_temp_path("selreport.txt");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(std::filesystem::path(path).filename(), "selreport.txt");
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(path).parent_path()));
  // The path from get_temp_path is released with log_free.
  log_free(path);
  // Parent references, absolute paths, nested names and the bare dot names all give null instead
  // of a path.
  for (const char* escaping : {"../selreport.txt", "/etc/passwd", "a/b.txt", "..", "."}) {
    EXPECT_EQ(get_temp_path(escaping), nullptr) << escaping;
  }

  drawing_file_samples::ScratchFolder root;
  std::filesystem::create_directories(root / "sec_sym");
  std::filesystem::create_directories(root / "arrows");
  std::ofstream(root / "sec_sym" / "cut.sym") << "symbol";
  std::ofstream(root / "sec_sym" / "notes.txt") << "not a symbol";
  const wb::SymbolLibrary library(root.Path());
  // Folders are listed sorted by name, and Symbols lists only .sym files, without their extension.
  EXPECT_EQ(library.Folders(), (std::vector<std::string>{"arrows", "sec_sym"}));
  EXPECT_EQ(library.Symbols("sec_sym"), std::vector<std::string>{"cut"});
  EXPECT_TRUE(library.Symbols("..").empty());
  for (const char* names : {"...sec_sym\\", "...sec_sym", "...\\sec_sym\\"}) {
    // A name starting with "..." is taken as a folder of the library, with leading and trailing
    // backslashes allowed.
    EXPECT_EQ(library.FolderOf(names), std::optional<std::string>("sec_sym")) << names;
  }
  // Parent steps, a bare "...", a folder that does not exist and a drive path all give no folder.
  for (const char* outside : {"...\\..\\sec_sym", "...", "...missing\\", "c:\\sec_sym", "...sec_sym\\..\\arrows"}) {
    EXPECT_EQ(library.FolderOf(outside), std::nullopt) << outside;
  }
}

}  // namespace
