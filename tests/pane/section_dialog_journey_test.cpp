// A user's journeys through the section settings dialog, opened by a double-click in the pane:
// the section stored afterwards, the defaults for new sections, and what the dialog showed.
#include "shell/host/argument_blocks.h"
#include "shell/pandex_app.h"
#include "tests/pane/pane_fixture.h"
#include "views/hr_section.h"
#include "workbench/host_ui/host_libraries.h"

namespace {

// Each test's changes to the unit letter and decimals globals are undone in TearDown, and the
// colour library is put back, so later tests start from the same state.
class SectionDialogTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    unit_ = globc[kUnitLetter];
    decimals_ = globr[kDecimals];
  }
  void TearDown() override {
    globc[kUnitLetter] = unit_;
    globr[kDecimals] = decimals_;
    wb::ui::InstallColourLibrary(true);
    PaneTest::TearDown();
  }

  // Loads the section at the given index among the HRSection entities and returns its settings;
  // EXPECT rather than ASSERT lets the helper still return a value after a failed load.
  static SectionSettings Stored(std::size_t index) {
    HRSection section;
    EXPECT_EQ(section.Load(OfClass("HRSection").at(index)->handle), 0);
    SectionSettings settings;
    section.GetSettings(settings);
    return settings;
  }
  // ASSERT inside a void helper only returns from the helper, so the calling test continues after
  // a failed load or save.
  static void Store(std::size_t index, const SectionSettings& settings) {
    HRSection section;
    ASSERT_EQ(section.Load(OfClass("HRSection").at(index)->handle), 0);
    section.SetSettings(settings);
    ASSERT_EQ(section.Save(), 0);
  }
  // Counts only Command entries with this name; the tests clear the journal first, so the count
  // covers just the dialog journey.
  static int InternalCommands(const std::string& name) {
    int count = 0;
    for (const wb::JournalEntry& entry : Bench().GetJournal().Entries()) {
      count += entry.kind == wb::JournalEntry::Kind::Command && entry.name == name ? 1 : 0;
    }
    return count;
  }

  static constexpr int kUnitLetter = 94;
  static constexpr int kDecimals = 56;

 private:
  char unit_ = 0;
  float decimals_ = 0.0F;
};

TEST_F(SectionDialogTest, LineTypeZeroWidthTwoCentimetresAndACancelledColourPicker) {
  SectionSettings a = Stored(0);
  // The drawing stores 250 and with unit 'c' and 2 decimals the dialog shows "2.50"; typing 3 is
  // then stored as 300.
  a.start[0] = 250.0F;
  a.lineType = 2;
  a.lineWidth = 2;
  a.lineColor = 3;
  Store(0, a);
  globc[kUnitLetter] = 'c';
  globr[kDecimals] = 2.0F;
  Bench().GetJournal().Clear();

  const std::string read = Run(R"(tab sections
double-click A
read
choose 5054 "Select color"
colour cancel
read
type 5045 3
choose 5052 0
read
click OK)");
  // Opened: 250 shown in the user's unit, the second width, the third colour.
  EXPECT_TRUE(Shows(read, "field 5045 \"2.50\"")) << read;
  EXPECT_TRUE(Shows(read, "list 5052 \"2\" of 8")) << read;
  EXPECT_TRUE(Shows(read, "list 5053 \"2\" of 2")) << read;
  EXPECT_TRUE(Shows(read, "list 5054 \"3\" of 6")) << read;
  // The cancelled picker kept colour 3; line type 0 then took the width and colour lists away.
  const std::vector<std::string> reads = Reads(read);
  ASSERT_EQ(reads.size(), 3U);
  EXPECT_TRUE(Shows(reads[1], "list 5054 \"3\" of 6")) << reads[1];
  // The final read shows the colour and width lists disabled once line type 0 was chosen.
  EXPECT_TRUE(Shows(read, "list 5054 \"3\" of 6 (disabled)")) << read;
  EXPECT_TRUE(Shows(read, "list 5053 \"2\" of 2 (disabled)")) << read;

  const SectionSettings stored = Stored(0);
  EXPECT_EQ(stored.start[0], 300.0F) << "3 typed in centimetres";
  EXPECT_EQ(stored.start[1], a.start[1]);
  EXPECT_EQ(stored.end[0], a.end[0]);
  EXPECT_EQ(stored.lineType, 0);
  EXPECT_EQ(stored.lineWidth, 0) << "a plain line keeps no width";
  EXPECT_EQ(stored.lineColor, 0) << "nor a colour";
  EXPECT_EQ(stored.symbolFile, a.symbolFile);
  // Confirming with OK redraws once.
  EXPECT_EQ(InternalCommands("redraw_all"), 1);
  // The dialog's values became the defaults for the next section.
  EXPECT_EQ(TheApp()->lineType, 0);
  // The stored section dropped width and colour, but the defaults keep the width 2 and colour 3
  // the dialog had shown.
  EXPECT_EQ(TheApp()->lineWidth, 2);
  EXPECT_EQ(TheApp()->lineColor, 3);
}

TEST_F(SectionDialogTest, AColourPickedJoinsTheRecentColoursAndIsStored) {
  const std::string read = Run(R"(tab sections
double-click B
choose 5054 "Select color"
colour 40
read
choose 5056 Whole
click OK)");
  // The picked colour 40 is added to the colour list, growing it from 6 entries to 7, and becomes
  // the most recent colour.
  EXPECT_TRUE(Shows(read, "list 5054 \"40\" of 7")) << read;
  EXPECT_EQ(Stored(1).lineColor, 40);
  // Choosing "Whole" in list 5056 is stored as cut type 'w'.
  EXPECT_EQ(Stored(1).cutType, 'w');
  EXPECT_EQ(Bench().Colours().recent.front(), 40);
}

TEST_F(SectionDialogTest, ASymbolBrowsedBecomesTheDefaultEvenWhenTheDialogIsCancelled) {
  const SectionSettings before = Stored(1);
  const std::string read = Run(R"(tab sections
double-click B
click 5055
library north_arrows compass
read
click Cancel
click add
pick 0,-2 8,-2)");
  EXPECT_TRUE(Shows(read, "field 5041 \"...north_arrows\\compass\"")) << read;
  EXPECT_EQ(Stored(1).symbolFile, before.symbolFile) << "the edited section kept its symbol";
  EXPECT_EQ(TheApp()->symbolFile, "...north_arrows\\compass");
  // The section added after the cancelled dialog is the third, index 2, and takes the browsed
  // symbol.
  EXPECT_EQ(Stored(2).symbolFile, "...north_arrows\\compass") << "the next new section has it";

  // A browse given up changes nothing; the host heard the library protocol in its order.
  Bench().GetJournal().Clear();
  Run(R"(double-click B
click 5055
library cancel
click OK)");
  EXPECT_EQ(Stored(1).symbolFile, before.symbolFile);
  std::vector<std::string> heard;
  // Only Command and Overlay entries are kept, so the expected order interleaves both kinds.
  for (const wb::JournalEntry& entry : Bench().GetJournal().Entries()) {
    if (entry.kind == wb::JournalEntry::Kind::Command || entry.kind == wb::JournalEntry::Kind::Overlay) {
      heard.push_back(entry.name);
    }
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"set_symbol_table", "libset", "set_symbol_table", "libset",
                                             "set_symbol_table", "nwalls", "redraw_all"}));
}

TEST_F(SectionDialogTest, ACoordinateThatIsNoNumberIsRefusedByName) {
  const SectionSettings before = Stored(0);
  const std::string read = Run(R"(tab sections
double-click A
type 5046 "3.7x"
click OK
read
answer ok
read
type 5046 ""
click OK
answer ok
click Cancel)");
  // Both the bad text and the empty field are refused with a message naming the field, Start Y,
  // and Cancel then leaves the stored value alone.
  EXPECT_TRUE(Shows(read, "text \"Start Y is not a number.\"")) << read;
  ASSERT_EQ(Reads(read).size(), 2U);
  EXPECT_TRUE(Reads(read)[1].starts_with("\"Section Settings\":")) << "the dialog stays open:\n" << read;
  const SectionSettings stored = Stored(0);
  EXPECT_EQ(stored.start[1], before.start[1]);
  // No refused confirm and no cancel triggers a redraw.
  EXPECT_EQ(InternalCommands("redraw_all"), 0);
}

TEST_F(SectionDialogTest, WithoutTheColourLibraryTheSectionKeepsItsColour) {
  SectionSettings a = Stored(0);
  a.lineColor = 5;
  Store(0, a);
  // Without the library the colour list is empty, yet the stored colour 5 survives while the width
  // change to 2 is saved.
  wb::ui::InstallColourLibrary(false);
  const std::string read = Run(R"(tab sections
double-click A
read
choose 5053 2
click OK)");
  EXPECT_TRUE(Shows(read, "list 5054 (none) of 0")) << read;
  EXPECT_EQ(Stored(0).lineColor, 5);
  EXPECT_EQ(Stored(0).lineWidth, 2);
}

}  // namespace
