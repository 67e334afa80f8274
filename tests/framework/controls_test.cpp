// The simple controls as a user works them: typing into an edit, pressing buttons and check
// boxes, resting the mouse on a tool, and the image lists behind icons.
#include <string>
#include <vector>

#include "framework/cdc.h"
#include "framework/cdialog.h"
#include "framework/resource_module.h"
#include "framework/controls/button.h"
#include "framework/controls/edit.h"
#include "framework/image_list.h"
#include "framework/render.h"
#include "framework/window_classes.h"
#include "tests/framework/framework_fixture.h"
#include "tests/framework/svg_reader.h"
#include "ui/controls/tool_tip_ctrl_ex.h"

namespace {

class ControlsTest : public FrameworkTest {
 protected:
  // Every control is a child of this 400 by 200 captioned window, whose recorder keeps each
  // WM_COMMAND as "id:code".
  ControlsTest() {
    host.CreateEx(0, framework::kDialogClass, "Controls", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(100, 100, 500, 300),
                  nullptr, 0);
  }

  std::string Text(const CWnd& w) const { return w.GetWindowText(); }

  CommandRecorder host;
};

TEST_F(ControlsTest, TypingEditsTheTextAtTheCaretAndReportsEachChange) {
  CEdit edit;
  // ES_AUTOHSCROLL lets typing go on past the 200-pixel width.
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 210, 32), &host, 30));
  user.Click(edit.m_hWnd);
  user.Type("Camra 1");
  // "Camra 1" has seven characters. Four Lefts put the caret after "Cam", where the 'e' belongs.
  for (int i = 0; i < 4; ++i) user.Press(VK_LEFT);
  user.Type("e");  // "Camera 1"
  user.Press(VK_END);
  // Backspace takes the '1', and the "2" typed next takes its place.
  user.Press(VK_BACK);
  user.Type("2");
  EXPECT_EQ(Text(edit), "Camera 2");
  user.Press(VK_HOME);
  // Selects only the first character.
  user.PressWith(VK_SHIFT, VK_RIGHT);
  user.Press(VK_DELETE);  // deletes the selected "C"
  EXPECT_EQ(Text(edit), "amera 2");
  int start = -1;
  int end = -1;
  // After the delete the caret collapses to position 0, so start and end both read 0.
  edit.GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  // One EN_CHANGE per change: eight characters typed, one taken back, one selection deleted,
  // and one more typed.
  const auto changes = std::count(host.commands.begin(), host.commands.end(), "30:" + std::to_string(EN_CHANGE));
  EXPECT_EQ(changes, 11);
}

TEST_F(ControlsTest, ALongTextScrollsSoThatTheCaretStaysInView) {
  CEdit edit;
  // Only 80 pixels wide, so the long text cannot all show.
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 90, 32), &host, 30));
  user.Click(edit.m_hWnd);
  user.Type("...sec_sym\\very long symbol library name");
  // Rendered after typing, when the caret sits at the end of the text.
  const SvgNode picture = ParseSvg(framework::RenderWindow(edit.m_hWnd));
  const std::vector<std::string> texts = TextsIn(picture);
  ASSERT_EQ(texts.size(), 1U);
  // The shown text must be a tail of the typed text, so the view scrolled to the caret rather than
  // showing the start.
  EXPECT_TRUE(std::string("...sec_sym\\very long symbol library name").ends_with(texts[0]));
  EXPECT_LT(texts[0].size(), 15U);  // only the end shows in 80 pixels
  EXPECT_EQ(texts[0].back(), 'e');
}

TEST_F(ControlsTest, ReadOnlyNumberAndShortEditsRefuseWhatTheyCannotTake) {
  CEdit readOnly;
  CEdit digits;
  CEdit fixed;
  ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(10, 10, 200, 30), &host, 31));
  ASSERT_TRUE(digits.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_AUTOHSCROLL, CRect(10, 40, 200, 60), &host, 32));
  ASSERT_TRUE(fixed.Create(WS_CHILD | WS_VISIBLE, CRect(10, 70, 40, 90), &host, 33));  // no sideways scrolling
  readOnly.SetWindowText("c:\\lib\\sec01");
  user.Click(readOnly.m_hWnd);
  // Neither typing nor Delete changes a read-only edit.
  user.Type("x");
  user.Press(VK_DELETE);
  EXPECT_EQ(Text(readOnly), "c:\\lib\\sec01");
  user.Click(digits.m_hWnd);
  user.Type("2a5.0");
  // ES_NUMBER drops the 'a' and the '.', keeping 2, 5 and 0.
  EXPECT_EQ(Text(digits), "250");
  digits.SetLimitText(4);
  user.Type("123");
  // With a limit of 4 and three characters present, only the '1' of "123" fits.
  EXPECT_EQ(Text(digits), "2501");
  user.Click(fixed.m_hWnd);
  user.Type("Mmmmmmmmmmmm");
  EXPECT_EQ(Text(fixed), "Mm");  // what fits in 26 pixels
}

TEST_F(ControlsTest, AButtonClicksOnReleaseInsideAndCheckBoxesToggleByMouseOrSpace) {
  CButton push;
  CButton check;
  CButton radio;
  ASSERT_TRUE(push.Create("Start", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 35), &host, 5070));
  ASSERT_TRUE(check.Create("Auto clip", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 50, 150, 65), &host, 5077));
  ASSERT_TRUE(radio.Create("Whole", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 70, 150, 85), &host, 40));
  // Clicked by caption. A push button reports code 0 (BN_CLICKED) when released inside.
  user.Click("Start");
  user.Click("Auto clip");
  EXPECT_EQ(check.GetCheck(), BST_CHECKED);
  user.Press(VK_SPACE);  // the check box has the focus now
  EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
  user.Click(radio.m_hWnd);
  // The second click leaves the radio button checked but still sends a notification, so two "40:0"
  // entries appear.
  user.Click(radio.m_hWnd);
  EXPECT_EQ(radio.GetCheck(), BST_CHECKED);  // a radio button stays chosen
  // BM_CLICK on the enabled button adds one more "5070:0".
  push.SendMessage(BM_CLICK);
  push.EnableWindow(FALSE);
  push.SendMessage(BM_CLICK);  // a disabled button cannot be pressed
  // In order: the mouse click, two check-box toggles, two radio clicks, then the message click.
  // The disabled click adds nothing.
  EXPECT_EQ(host.commands, (std::vector<std::string>{"5070:0", "5077:0", "5077:0", "40:0", "40:0", "5070:0"}));
}

TEST_F(ControlsTest, AnOwnerDrawnButtonIsDrawnByItsObjectThroughItsParent) {
  class Swatch : public CButton {
   public:
    UINT lastState = 0;
    void DrawItem(LPDRAWITEMSTRUCT item) override {
      // Keeps the state of the last draw call so the test can check it.
      lastState = item->itemState;
      CDC::FromHandle(item->hDC)->FillSolidRect(item->rcItem, RGB(255, 0, 0));
    }
  } swatch;
  ASSERT_TRUE(swatch.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 30), &host, 5054));
  // The focus is set before rendering, so the draw call should carry ODS_FOCUS.
  swatch.SetFocus();
  const SvgNode picture = ParseSvg(framework::RenderWindow(host.m_hWnd));
  const SvgNode* drawn = FindControl(picture, 5054);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(FindAll(*drawn, [](const SvgNode& n) { return n.Attribute("fill") == "#ff0000"; }).size(), 1U);
  // Exactly ODS_FOCUS, with no selected or other state bit.
  EXPECT_EQ(swatch.lastState, ODS_FOCUS);
}

TEST_F(ControlsTest, AToolTipShowsTheStringOfItsToolAfterTheMouseRestsAndHidesOnAClick) {
  CButton layers;
  CToolTipCtrlEx tips;
  ASSERT_TRUE(layers.Create("Layers", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), &host, 5033));
  ASSERT_TRUE(tips.Create(&host));
  ASSERT_TRUE(tips.AddTool(&layers, 71));
  EXPECT_EQ(tips.GetToolCount(), 1);
  EXPECT_EQ(tips.GetText(&layers), "Layer Configuration");

  // The resting point lies inside the button.
  user.MoveTo(layers.m_hWnd, {20, 10});
  EXPECT_FALSE(tips.IsWindowVisible());  // not before the mouse has rested
  // A 600 ms wait counts as resting.
  user.Wait(600);
  EXPECT_TRUE(tips.IsWindowVisible());
  EXPECT_EQ(tips.GetWindowText(), "Layer Configuration");
  RECT tipRect;
  tips.GetWindowRect(&tipRect);
  POINT mouse;
  GetCursorPos(&mouse);
  EXPECT_EQ(tipRect.top, mouse.y + 20);  // below the pointer

  // A click on the tool hides the tip.
  user.Click(layers.m_hWnd);
  EXPECT_FALSE(tips.IsWindowVisible());
  user.MoveTo(host.m_hWnd, {300, 150});  // off the tool: nothing comes back
  // Even a long wait does not bring the tip back once the pointer is off the tool.
  user.Wait(1000);
  EXPECT_FALSE(tips.IsWindowVisible());
}

TEST_F(ControlsTest, ImageListsHoldIconsByIndexUntilDestroyed) {
  // The live count is taken first, so lists made elsewhere do not affect the comparison.
  const std::size_t lists = framework::LiveImageListCount();
  {
    CImageList images;
    // Icons are 16 by 16 with a mask, starting with room for 1 and growing by 1.
    ASSERT_TRUE(images.Create(16, 16, ILC_COLORDDB | ILC_MASK, 1, 1));
    // Add returns the index of the new image.
    EXPECT_EQ(images.Add(AfxLoadIcon(5006)), 0);
    EXPECT_EQ(images.Add(AfxLoadIcon(5008)), 1);
    EXPECT_EQ(images.Add(AfxLoadIcon(4999)), -1);  // no such picture
    // The failed add leaves the count at 2.
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(framework::IconResourceId(images.ExtractIcon(1)), 5008U);
    // Replacing at index 0 returns that index and puts icon 5007 there.
    EXPECT_EQ(ImageList_ReplaceIcon(images.GetSafeHandle(), 0, AfxLoadIcon(5007)), 0);
    EXPECT_EQ(framework::IconResourceId(images.ExtractIcon(0)), 5007U);
    EXPECT_EQ(AfxLoadIcon(5007), images.ExtractIcon(0));  // one handle per icon
    // This list is the only one added.
    EXPECT_EQ(framework::LiveImageListCount(), lists + 1);
  }
  // Leaving the scope destroys the list, and the count returns to where it began.
  EXPECT_EQ(framework::LiveImageListCount(), lists);
}

}  // namespace
