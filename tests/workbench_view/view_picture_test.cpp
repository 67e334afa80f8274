// The viewport's picture of the view: each display style draws what it shows, the window shown
// keeps the place's shape, and the picking plan's coordinates are the drawing's own.
#include "workbench/host_ui/view_picture.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "tests/workbench/host_fixture.h"
#include "workbench/draft/solid_mesh.h"

namespace {

using wb::ui::ViewStyle;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class ViewPictureTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    wb::draft::WriteSolidMesh(Current().Add(host::kTypeSolid), wb::draft::MakeBox({0, 0, 0}, {20, 4, 3}));
    View().eye = {40, -40, 30};
    View().target = {10, 2, 1.5F};
    View().perspective = false;
  }

  std::string Picture(ViewStyle style) {
    wb::ui::PictureSpec spec = wb::ui::HostPictureSpec();
    spec.style = style;
    spec.generate.hideHiddenLines = style != ViewStyle::kEdges;
    spec.window = *wb::ui::ShownExtents(Current(), spec);
    return wb::ui::ViewPicture(Current(), spec, 400, 300);
  }
};

// A box seen from a corner above: 12 edges, 9 of them in sight; 12 triangles to fill.
TEST_F(ViewPictureTest, EachStyleDrawsEdgesHiddenLinesOrLitFaces) {
  const std::string edges = Picture(ViewStyle::kEdges);
  const std::string hidden = Picture(ViewStyle::kHiddenLines);
  const std::string shaded = Picture(ViewStyle::kShaded);
  const std::string rendered = Picture(ViewStyle::kRendered);
  EXPECT_EQ(Count(edges, "<line"), 12U);
  EXPECT_EQ(Count(edges, "<polygon"), 0U);
  EXPECT_EQ(Count(hidden, "<line"), 9U);
  EXPECT_EQ(Count(shaded, "<line"), 9U);
  EXPECT_EQ(Count(shaded, "<polygon"), 12U);
  EXPECT_EQ(Count(rendered, "<line"), 0U);
  EXPECT_EQ(Count(rendered, "<polygon"), 12U);
  // Faces turned differently to the light are lit differently.
  std::smatch fill;
  std::set<std::string> fills;
  for (std::string rest = shaded; std::regex_search(rest, fill, std::regex("fill=\"(#[0-9a-f]{6})\"")); rest = fill.suffix()) {
    fills.insert(fill[1]);
  }
  EXPECT_GE(fills.size(), 4U) << "white page, and at least three lit sides";
}

TEST_F(ViewPictureTest, TheStyleFollowsTheDisplayMode) {
  EXPECT_EQ(wb::ui::StyleOfDisplay(Display()), ViewStyle::kEdges);
  globc[wb::letter::kSolidState] = 's';
  for (const auto& [letter, style] : {std::pair{'w', ViewStyle::kEdges}, {'h', ViewStyle::kHiddenLines},
                                      {'S', ViewStyle::kShaded}, {'M', ViewStyle::kPaleShaded}, {'b', ViewStyle::kHiddenLines}}) {
    Display().displayLetter = letter;
    EXPECT_EQ(wb::ui::StyleOfDisplay(Display()), style) << letter;
  }
  Display().EnterRender();
  EXPECT_EQ(wb::ui::StyleOfDisplay(Display()), ViewStyle::kRendered);
}

TEST_F(ViewPictureTest, TheWindowShownKeepsItsMiddleAndTakesThePlacesShape) {
  const wb::ui::ViewWindow wide = wb::ui::FittedWindow({-10, -5, 10, 5}, 100, 100);
  EXPECT_EQ(wide, (wb::ui::ViewWindow{-10, -10, 10, 10}));
  const wb::ui::ViewWindow tall = wb::ui::FittedWindow({0, 0, 2, 2}, 200, 100);
  EXPECT_EQ(tall, (wb::ui::ViewWindow{-1, 0, 3, 2}));
  // A window that cannot be drawn is left as it is.
  EXPECT_EQ(wb::ui::FittedWindow({1, 1, 1, 3}, 200, 100), (wb::ui::ViewWindow{1, 1, 1, 3}));
}

// The plan in which a person picks: straight down, uncut, the drawing's own x and y.
TEST_F(ViewPictureTest, ThePickingPlanShowsTheDrawingsOwnCoordinates) {
  View().section.active = true;  // a cut in the host's view does not cut the plan
  const wb::ui::PictureSpec plan = wb::ui::PlanPictureSpec(Current());
  EXPECT_FALSE(plan.generate.section);
  EXPECT_FALSE(plan.generate.view.perspective);
  EXPECT_LT(plan.window[0], 0.0);
  EXPECT_GT(plan.window[0], -2.0);
  EXPECT_GT(plan.window[2], 20.0);
  EXPECT_LT(plan.window[2], 22.0);
  EXPECT_LT(plan.window[1], 0.0);
  EXPECT_GT(plan.window[3], 4.0);
  EXPECT_EQ(Count(wb::ui::ViewPicture(Current(), plan, 400, 300, {{0, 0}, {20, 4}}), "<circle"), 2U);
}

// A plan's 2D drawing lies in the drawing's x and y while the host's window is about the
// target: the view fitted from above a point off the origin still frames every edge.
TEST_F(ViewPictureTest, APlanSeenFromAboveAPointOffTheOriginIsFramedWhole) {
  View().target = {15, 3, 0};
  View().eye = {15, 3, 50};
  ASSERT_TRUE(wb::ui::FitViewWindow(Current()));
  EXPECT_NEAR((View().window[0] + View().window[2]) / 2.0, -5.0, 1e-3) << "the box's middle, from the target";
  const std::string picture = wb::ui::ViewPicture(Current(), wb::ui::HostPictureSpec(), 400, 300);
  std::smatch box;
  ASSERT_TRUE(std::regex_search(picture, box, std::regex("viewBox=\"(\\S+) (\\S+) (\\S+) (\\S+)\"")));
  const double left = std::stod(box[1]);
  const double top = std::stod(box[2]);
  const double right = left + std::stod(box[3]);
  const double bottom = top + std::stod(box[4]);
  std::smatch line;
  int lines = 0;
  const std::regex ends("x1=\"(\\S+)\" y1=\"(\\S+)\" x2=\"(\\S+)\" y2=\"(\\S+)\"");
  for (std::string rest = picture; std::regex_search(rest, line, ends); rest = line.suffix(), ++lines) {
    for (const int at : {1, 3}) {
      EXPECT_GE(std::stod(line[at]), left);
      EXPECT_LE(std::stod(line[at]), right);
      EXPECT_GE(std::stod(line[at + 1]), top);
      EXPECT_LE(std::stod(line[at + 1]), bottom);
    }
  }
  EXPECT_GE(lines, 4);
}

}  // namespace
