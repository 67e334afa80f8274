// Saving and opening drawings: everything comes back byte for byte, opening changes nothing, and
// a save keeps the old drawing as a backup, leaves it untouched when it fails, and clears only
// what killed saves left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <tuple>

#include "tests/drawing_file/sample_drawings.h"
#include "tests/drawing_file/scratch_folder.h"
#include "workbench/drawing_file.h"

namespace {

using drawing_file_samples::MakeBulkDrawing;
using drawing_file_samples::MakeDrawingWithEverything;
using drawing_file_samples::ReadBytes;
using drawing_file_samples::WriteBytes;
using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

// Each drawing goes through save, open, save to a second name and save over the first, and all
// three files must hold the same bytes. This shows that writing depends only on the drawing's
// content and that opening loses nothing.
TEST(DrawingFileSaveOpen, EveryDrawingComesBackAndSavesAgainToTheSameBytes) {
  drawing_file_samples::ScratchFolder folder;
  // The empty drawing, one with every kind of content and a bulk drawing of 20000 entities, each
  // named in the trace so that a failure shows which one broke.
  for (const wb::Drawing& original : {wb::Drawing(), MakeDrawingWithEverything(), MakeBulkDrawing(20000, 11)}) {
    SCOPED_TRACE(original.title);
    wb::SaveDrawingFile(original, folder / "first.pdx");
    const Bytes first = ReadBytes(folder / "first.pdx");
    const wb::Drawing opened = wb::OpenDrawingFile(folder / "first.pdx");
    EXPECT_EQ(opened, original);
    wb::SaveDrawingFile(opened, folder / "second.pdx");
    EXPECT_EQ(ReadBytes(folder / "second.pdx"), first);
    // Over itself too: nothing in the file depends on when or where it was written.
    wb::SaveDrawingFile(opened, folder / "first.pdx");
    EXPECT_EQ(ReadBytes(folder / "first.pdx"), first);
  }
}

// Checks that opening only reads: the file keeps its inode, modification time and bytes, and
// nothing is created beside it.
TEST(DrawingFileSaveOpen, OpeningChangesNothing) {
  drawing_file_samples::ScratchFolder folder;
  const std::filesystem::path file = folder / "house.pdx";
  wb::SaveDrawingFile(MakeDrawingWithEverything(), file);
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  const Bytes bytes = ReadBytes(file);
  // The first open's result is thrown away, so the checks below see the file after one whole open
  // has run, not only after the last.
  wb::OpenDrawingFile(file);
  // Equality takes -0 for 0, so the sign is checked on its own.
  EXPECT_TRUE(std::signbit(wb::OpenDrawingFile(file).Find(12)->attributes.at(3).floatValue));
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  // The same inode shows the file was not replaced by a rename, and the same modification time
  // shows it was not rewritten in place.
  EXPECT_EQ(std::tie(after.st_ino, after.st_mtim.tv_sec, after.st_mtim.tv_nsec),
            std::tie(before.st_ino, before.st_mtim.tv_sec, before.st_mtim.tv_nsec));
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_EQ(folder.Names(), Names{"house.pdx"}) << "no journal or lock beside it";
}

// A value that is not a number equals nothing, itself included, so equality cannot show that it
// came back: its bits are checked, and saving again must give the same file.
TEST(DrawingFileSaveOpen, ValuesThatAreNoNumbersComeBackBitForBit) {
  drawing_file_samples::ScratchFolder folder;
  wb::Drawing drawing = MakeDrawingWithEverything();
  std::vector<wb::Attribute>& attributes = drawing.Find(12)->attributes;
  // These checks make sure that indices 2 and 5 name the attributes meant, so the bit patterns
  // below land on float fields.
  ASSERT_EQ(attributes.at(2).name, "fov=");
  ASSERT_EQ(attributes.at(5).name, "eye=");
  attributes[2].floatValue = std::bit_cast<float>(0x7fc00001U);
  attributes[5].floats = {std::bit_cast<float>(0xffffff33U), std::bit_cast<float>(0x0000008fU), 1.0F};
  wb::SaveDrawingFile(drawing, folder / "first.pdx");
  const wb::Drawing opened = wb::OpenDrawingFile(folder / "first.pdx");
  const std::vector<wb::Attribute>& back = opened.Find(12)->attributes;
  // Comparing the raw bits catches any change to the payload or sign that a comparison of floats
  // cannot see.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back.at(2).floatValue), 0x7fc00001U);
  ASSERT_EQ(back.at(5).floats.size(), 3U);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back[5].floats[0]), 0xffffff33U);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(back[5].floats[1]), 0x0000008fU);
  wb::SaveDrawingFile(opened, folder / "second.pdx");
  EXPECT_EQ(ReadBytes(folder / "second.pdx"), ReadBytes(folder / "first.pdx"));
}

// Each save moves the previous version to plan.pdx.bak. With i = 1 the backup must hold
// versions[0], and with i = 2 it must hold versions[1].
TEST(DrawingFileSaveOpen, ThePreviousVersionStaysAsBackupAndAFailedSaveChangesNothing) {
  drawing_file_samples::ScratchFolder folder;
  const std::filesystem::path file = folder / "plan.pdx";
  const std::array<wb::Drawing, 3> versions = {MakeBulkDrawing(50, 1), MakeBulkDrawing(60, 2),
                                               MakeDrawingWithEverything()};
  wb::SaveDrawingFile(versions[0], file);
  // The mode is set after the first save only, so 0640 at the end shows that both later saves
  // carried the mode forward from the file they replaced.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  for (std::size_t i = 1; i < versions.size(); ++i) {
    wb::SaveDrawingFile(versions[i], file);
    EXPECT_EQ(wb::OpenDrawingFile(file), versions[i]);
    EXPECT_EQ(wb::OpenDrawingFile(folder / "plan.pdx.bak"), versions[i - 1]);
  }
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640U) << "the new version keeps the permissions";

  const Bytes bytes = ReadBytes(file);
  // Each entry breaks one rule of a valid drawing and gives text the error must contain. Every
  // entry starts from versions[2], which is what the file holds at this point.
  const std::pair<std::function<void(wb::Drawing&)>, const char*> failures[] = {
      {[](wb::Drawing& d) { d.Find(13)->members.push_back(99); }, "entity 13 lists the member 99"},
      {[](wb::Drawing& d) { d.Find(14)->members.push_back(15); }, "contains itself"},
      {[](wb::Drawing& d) { d.Find(1)->record.resize(27); }, "entity 1 has a record of 27 bytes where its type"},
      {[](wb::Drawing& d) { d.slots[4].handle = 9; }, "slot 5 holds handle 9"},
      {[](wb::Drawing& d) { d.Find(12)->attributes[4].type = static_cast<wb::AttributeType>(77); },
       "attribute 5 has the unknown type 77"},
  };
  // Each break is applied to a fresh copy, so only one fault is present at a time.
  for (const auto& [breakIt, expected] : failures) {
    wb::Drawing broken = versions[2];
    breakIt(broken);
    try {
      wb::SaveDrawingFile(broken, file);
      ADD_FAILURE() << "saved despite " << expected;
    } catch (const wb::DrawingFileError& error) {
      EXPECT_EQ(error.GetReason(), wb::DrawingFileError::Reason::CannotWrite);
      // The message must start with the path and a colon, and the specific reason follows it.
      EXPECT_EQ(std::string(error.what()).find("cannot write " + file.string() + ": "), 0U) << error.what();
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
    // The drawing's bytes are unchanged, and the names show that no temporary was left and no
    // extra file was made.
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(folder.Names(), (Names{"plan.pdx", "plan.pdx.bak"}));
  }
}

// Leftovers: [0] belongs to another drawing, [1] is an unlocked leftover of plan.pdx, [2] is
// locked by a save still running, and [3] has no hex number. Only [1] and then [2] may be cleared.
TEST(DrawingFileSaveOpen, LeftoversOfKilledSavesAreClearedButNotThoseOfRunningOnes) {
  drawing_file_samples::ScratchFolder folder;
  const Names leftovers = {".other.pdx.0123456789abcdef.saving", ".plan.pdx.0123456789abcdef.saving",
                           ".plan.pdx.fedcba9876543210.saving", ".plan.pdx.notahexnumber.saving"};
  for (const std::string& name : leftovers) WriteBytes(folder / name, Bytes(5000, 0xAB));
  // A save still running in another process holds the lock on its temporary.
  const int running = open((folder / leftovers[2]).c_str(), O_RDONLY);
  ASSERT_GE(running, 0);
  ASSERT_EQ(flock(running, LOCK_EX), 0);
  wb::SaveDrawingFile(MakeBulkDrawing(10, 1), folder / "plan.pdx");
  // No backup yet: this is the first save of plan.pdx, so there was no old version to keep.
  EXPECT_EQ(folder.Names(), (Names{leftovers[0], leftovers[2], leftovers[3], "plan.pdx"}));
  // Closing the descriptor drops the lock, so the next save finds [2] abandoned and removes it.
  close(running);
  wb::SaveDrawingFile(MakeBulkDrawing(10, 1), folder / "plan.pdx");
  EXPECT_EQ(folder.Names(), (Names{leftovers[0], leftovers[3], "plan.pdx", "plan.pdx.bak"}));
}

// Names of 231, 243 and 255 bytes end in two-byte characters. For 255, 125 pairs make 250 bytes,
// one 'p' is put in front, and ".pdx" is added.
TEST(DrawingFileSaveOpen, NamesUpToTheLongestTheFileSystemTakesSaveWithTheirBackups) {
  drawing_file_samples::ScratchFolder folder;
  const std::string twoBytes = "\xC3\xA9";  // e acute
  for (const std::size_t length : {231U, 243U, 255U}) {
    SCOPED_TRACE(length);
    std::string name;
    while (name.size() + twoBytes.size() + 4 <= length) name += twoBytes;
    name = std::string(length - 4 - name.size(), 'p') + name + ".pdx";
    ASSERT_EQ(name.size(), length);
    wb::SaveDrawingFile(MakeBulkDrawing(10, 1), folder / name);
    wb::SaveDrawingFile(MakeBulkDrawing(20, 2), folder / name);
    EXPECT_EQ(wb::OpenDrawingFile(folder / name), MakeBulkDrawing(20, 2));
    // The backup keeps as much of the name as fits, in whole characters.
    std::string backup = name.substr(0, std::min<std::size_t>(name.size(), 251));
    if ((static_cast<unsigned char>(backup.back()) & 0xC0) == 0xC0) backup.pop_back();
    EXPECT_EQ(wb::OpenDrawingFile(folder / (backup + ".bak")), MakeBulkDrawing(10, 1));
    // Only the drawing and its backup remain: temporaries are gone.
    EXPECT_EQ(folder.Names().size(), 2U);
    // Clearing the folder makes the next length start with no backup.
    for (const std::string& left : folder.Names()) std::filesystem::remove(folder / left);
  }
}

// Saving through a chain of links writes the real file and puts the backup beside it, leaving both
// links in place.
TEST(DrawingFileSaveOpen, SavingThroughLinksChangesTheDrawingTheyLeadToAndKeepsTheLinks) {
  drawing_file_samples::ScratchFolder folder;
  std::filesystem::create_directory(folder / "real");
  wb::SaveDrawingFile(MakeBulkDrawing(10, 1), folder / "real" / "plan.pdx");
  // A relative link in another folder, and a link to that link.
  std::filesystem::create_directory(folder / "links");
  // The relative target is resolved from the links folder, not from the folder the save was called
  // in.
  std::filesystem::create_symlink("../real/plan.pdx", folder / "links" / "plan.pdx");
  std::filesystem::create_symlink(folder / "links" / "plan.pdx", folder / "shortcut.pdx");
  const wb::Drawing changed = MakeBulkDrawing(30, 2);
  wb::SaveDrawingFile(changed, folder / "shortcut.pdx");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "shortcut.pdx"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "links" / "plan.pdx"));
  EXPECT_EQ(wb::OpenDrawingFile(folder / "real" / "plan.pdx"), changed);
  EXPECT_EQ(wb::OpenDrawingFile(folder / "real" / "plan.pdx.bak"), MakeBulkDrawing(10, 1));
  // Nothing is created beside the links: the backup lives in real beside the file it backs up.
  EXPECT_EQ(folder.Names(), (Names{"links", "real", "shortcut.pdx"}));
  // A link to a drawing not saved yet makes it; a loop of links is refused.
  std::filesystem::create_symlink("real/new.pdx", folder / "ahead.pdx");
  wb::SaveDrawingFile(changed, folder / "ahead.pdx");
  EXPECT_EQ(wb::OpenDrawingFile(folder / "real" / "new.pdx"), changed);
  // The link points at itself, so following it never reaches a file; the save throws and the link
  // survives.
  std::filesystem::create_symlink("loop.pdx", folder / "loop.pdx");
  EXPECT_THROW(wb::SaveDrawingFile(changed, folder / "loop.pdx"), wb::DrawingFileError);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop.pdx"));
}

// The three paths are a file in a missing folder, an existing folder named like a drawing, and a
// path that ends in a slash with no file name.
TEST(DrawingFileSaveOpen, PlacesThatCannotTakeAFileAreLeftAsTheyWere) {
  drawing_file_samples::ScratchFolder folder;
  std::filesystem::create_directory(folder / "taken.pdx");
  for (const std::filesystem::path& path : {folder / "no" / "plan.pdx", folder / "taken.pdx", folder.Path() / ""}) {
    EXPECT_THROW(wb::SaveDrawingFile(MakeBulkDrawing(10, 1), path), wb::DrawingFileError) << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken.pdx"));
  // No temporary or backup is left after any of the three failures.
  EXPECT_EQ(folder.Names(), Names{"taken.pdx"});
}

}  // namespace
