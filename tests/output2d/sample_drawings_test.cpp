// The sample house's drawings, read back from the files the batch writes and checked by their
// structure as a drafter would look at them: the layers they hold, cut faces closed, filled and
// without seams, no stroke drawn twice, no seam at the jambs of the openings, plans in model
// coordinates and sections in their own frame, texts and dimensions with their strings.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "display/build_batch.h"
#include "samples/sample_house.h"
#include "tests/output2d/output2d_fixture.h"
#include "views/view_collection.h"
#include "workbench/draft/dxf_reader.h"
#include "workbench/draft/dxf_writer.h"

namespace output2d_test {
namespace {

using wb::draft::Fill;
using wb::draft::Label;
using wb::draft::Point2;
using wb::draft::Sheet;
using wb::draft::Stroke;
using wb::draft::StrokeKind;
using Strings = std::vector<std::string>;

constexpr double kClose = 1e-4;  // drawing units: a tenth of a millimetre in the sample

double Cross(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Inside the fills of a layer taken together (even-odd over all their loops).
bool InsideFills(const Sheet& sheet, std::uint8_t layer, Point2 p) {
  bool inside = false;
  for (const Fill& fill : sheet.fills) {
    if (fill.layer != layer) continue;
    for (const std::vector<Point2>& loop : fill.loops) {
      for (std::size_t i = 0; i < loop.size(); ++i) {
        const Point2 a = loop[i];
        const Point2 b = loop[(i + 1) % loop.size()];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
      }
    }
  }
  return inside;
}

// Every cut stroke bounds its layer's fill: filled on exactly one side (no seam inside the
// poché, no outline without poché); every fill loop is closed and outlined by cut strokes.
void ExpectCutFacesClosedFilledAndWithoutSeams(const Sheet& sheet) {
  std::map<std::uint8_t, double> cutLength;
  std::map<std::uint8_t, double> perimeter;
  for (const Stroke& stroke : sheet.strokes) {
    if (stroke.kind != StrokeKind::Cut) continue;
    const double length = Distance(stroke.a, stroke.b);
    cutLength[stroke.layer] += length;
    const Point2 middle{(stroke.a.x + stroke.b.x) / 2, (stroke.a.y + stroke.b.y) / 2};
    const Point2 step{-(stroke.b.y - stroke.a.y) / length * 1e-3, (stroke.b.x - stroke.a.x) / length * 1e-3};
    const bool left = InsideFills(sheet, stroke.layer, {middle.x + step.x, middle.y + step.y});
    const bool right = InsideFills(sheet, stroke.layer, {middle.x - step.x, middle.y - step.y});
    EXPECT_NE(left, right) << "cut stroke (" << stroke.a.x << ", " << stroke.a.y << ")-(" << stroke.b.x << ", "
                           << stroke.b.y << ") on layer " << int{stroke.layer};
  }
  for (const Fill& fill : sheet.fills) {
    if (fill.kind != StrokeKind::Cut) continue;
    for (const std::vector<Point2>& loop : fill.loops) {
      ASSERT_GE(loop.size(), 3u);
      for (std::size_t i = 0; i < loop.size(); ++i) {
        const double side = Distance(loop[i], loop[(i + 1) % loop.size()]);
        EXPECT_GT(side, kClose) << "a loop of layer " << int{fill.layer} << " repeats a point";
        perimeter[fill.layer] += side;
      }
    }
  }
  EXPECT_FALSE(perimeter.empty());
  for (const auto& [layer, length] : perimeter) EXPECT_NEAR(cutLength[layer], length, 1e-6 * length) << int{layer};
}

// No two strokes of one layer and kind lie on one another for more than a point.
void ExpectNoStrokeTwice(const Sheet& sheet) {
  for (std::size_t i = 0; i < sheet.strokes.size(); ++i) {
    const Stroke& s = sheet.strokes[i];
    const double length = Distance(s.a, s.b);
    for (std::size_t j = i + 1; j < sheet.strokes.size(); ++j) {
      const Stroke& t = sheet.strokes[j];
      if (t.layer != s.layer || t.kind != s.kind || length == 0.0) continue;
      if (std::fabs(Cross(s.a, s.b, t.a)) / length > kClose || std::fabs(Cross(s.a, s.b, t.b)) / length > kClose) continue;
      const auto along = [&](Point2 p) { return ((p.x - s.a.x) * (s.b.x - s.a.x) + (p.y - s.a.y) * (s.b.y - s.a.y)) / length; };
      const double overlap = std::min(length, std::max(along(t.a), along(t.b))) - std::max(0.0, std::min(along(t.a), along(t.b)));
      EXPECT_LE(overlap, kClose) << "strokes " << i << " and " << j << " on layer " << int{s.layer} << " at ("
                                 << s.a.x << ", " << s.a.y << ")";
    }
  }
}

class SampleDrawingsTest : public Output2DTest {
 protected:
  void SetUp() override {
    Output2DTest::SetUp();
    samples::BuildSampleHouse();
  }

  // The batch in the given mode; the sheet of the named view, read back from its DXF file.
  Sheet Drawn(HRUtility::BuildMode mode, const std::string& view) {
    const host::DatabaseHandle database = Bench().Current();
    const HRUtility::BuildResult result =
        HRUtility::Build2DBatch(mode, CollectSectionHandles(database), CollectPlanHandles(database)).Run();
    EXPECT_TRUE(result.AllSaved());
    for (const HRUtility::BuildStep& step : result.steps) {
      if (step.view == view) return wb::draft::ReadDxfSheet(step.file + ".dxf");
    }
    ADD_FAILURE() << "no view " << view;
    return {};
  }

  static std::vector<const Stroke*> Strokes(const Sheet& sheet, std::uint8_t layer, StrokeKind kind) {
    std::vector<const Stroke*> found;
    for (const Stroke& stroke : sheet.strokes) {
      if (stroke.layer == layer && stroke.kind == kind) found.push_back(&stroke);
    }
    return found;
  }
};

// Section A runs along x at y = 3.75 from x = -3: its drawing measures x from there along the
// cut line and y as height, and looks north onto the back wall and its window.
TEST_F(SampleDrawingsTest, SectionAIsCutFilledAndDrawnInItsOwnFrame) {
  const Sheet sheet = Drawn(HRUtility::BuildMode::Sections, "A_Default");
  EXPECT_EQ(sheet.units, wb::draft::DrawingUnits::Metres);
  EXPECT_EQ(wb::draft::WrittenLayerNames(sheet),
            (Strings{"Walls", "Roof", "Stairs", "Walls-CUT", "Slabs-CUT", "Roof-CUT"}));
  ExpectCutFacesClosedFilledAndWithoutSeams(sheet);
  ExpectNoStrokeTwice(sheet);
  // The ground slab's poché: model x from -0.2 to 10.2, 0.25 thick under height 0.
  bool groundSlab = false;
  for (const Fill& fill : sheet.fills) {
    for (const std::vector<Point2>& loop : fill.loops) {
      const auto [low, high] = std::minmax_element(loop.begin(), loop.end(), [](Point2 a, Point2 b) { return a.x < b.x; });
      groundSlab = groundSlab || (fill.layer == samples::kSlabs && std::fabs(low->x - 2.8) < kClose &&
                                  std::fabs(high->x - 13.2) < kClose && std::fabs(loop[0].y + 0.125) < 0.13);
    }
  }
  EXPECT_TRUE(groundSlab);
  // The back wall's window (model x 3.5 to 6.5, sills at 0.9 and 3.9, heads at 2.1 and 5.1): its
  // jambs are drawn only beside the openings, not on as seams between the wall's pieces.
  int jambs = 0;
  for (const Stroke* stroke : Strokes(sheet, samples::kWalls, StrokeKind::Edge)) {
    const bool upright = std::fabs(stroke->a.x - stroke->b.x) < kClose;
    if (!upright || (std::fabs(stroke->a.x - 6.5) > kClose && std::fabs(stroke->a.x - 9.5) > kClose)) continue;
    const double low = std::min(stroke->a.y, stroke->b.y);
    const double high = std::max(stroke->a.y, stroke->b.y);
    const bool beside = (low > 0.9 - kClose && high < 2.1 + kClose) || (low > 3.9 - kClose && high < 5.1 + kClose);
    EXPECT_TRUE(beside) << "a jamb line from " << low << " to " << high << " at " << stroke->a.x;
    ++jambs;
  }
  EXPECT_GE(jambs, 4);
}

// The ground-floor plan: walls cut at 1.2 m, filled as one region per layer in model x and y.
TEST_F(SampleDrawingsTest, GroundFloorPlanIsInModelCoordinatesWithOneWallRegion) {
  const Sheet sheet = Drawn(HRUtility::BuildMode::Plans, "Ground floor_Default");
  EXPECT_EQ(wb::draft::WrittenLayerNames(sheet), (Strings{"Walls", "Slabs", "Stairs", "Walls-CUT", "Stairs-CUT"}));
  ExpectCutFacesClosedFilledAndWithoutSeams(sheet);
  ExpectNoStrokeTwice(sheet);
  // The walls' poché reaches the house's corners exactly; inside it, no stroke marks the butt
  // joints of the walls or the jambs of the door (model x 4.4 and 5.4) but the jambs themselves.
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (const Fill& fill : sheet.fills) {
    if (fill.layer != samples::kWalls) continue;
    for (const auto& loop : fill.loops) {
      for (const Point2& p : loop) {
        low = std::min(low, p.x + p.y);
        high = std::max(high, p.x + p.y);
      }
    }
  }
  EXPECT_NEAR(low, 0.0, kClose);
  EXPECT_NEAR(high, 18.0, kClose);
  for (const double x : {4.4, 5.4}) {
    EXPECT_TRUE(InsideFills(sheet, samples::kWalls, {x + (x < 5 ? -0.05 : 0.05), 0.15}));
    EXPECT_FALSE(InsideFills(sheet, samples::kWalls, {x + (x < 5 ? 0.05 : -0.05), 0.15}));
  }
  EXPECT_TRUE(sheet.labels.empty());
}

// The annotated plan carries the ground floor's texts and the dimensions over, shows the section
// marks, labelled, and leaves the upper floor's text and the roof out.
TEST_F(SampleDrawingsTest, AnnotatedPlanHoldsTextsDimensionsAndSectionMarks) {
  const Sheet sheet = Drawn(HRUtility::BuildMode::Cameras, "Annotated plan");
  EXPECT_EQ(wb::draft::WrittenLayerNames(sheet), (Strings{"Walls", "Slabs", "Stairs", "Dimensions", "Texts", "Sections"}));
  ExpectNoStrokeTwice(sheet);
  std::multiset<std::string> texts;
  for (const Label& label : sheet.labels) texts.insert(label.text);
  EXPECT_EQ(texts, (std::multiset<std::string>{"10.00", "8.00", "A", "A", "B", "B", "Kitchen", "Living"}));
  for (const Label& label : sheet.labels) {
    if (label.text == "Living") {
      EXPECT_NEAR(label.at.x, 3.0, kClose);
      EXPECT_NEAR(label.at.y, 4.0, kClose);
      EXPECT_EQ(label.horizontal, wb::draft::HorizontalAlign::Center);
      EXPECT_NEAR(label.height, 0.35, 1e-6);
    }
    if (label.text == "8.00") {
      EXPECT_NEAR(std::fabs(label.angle), 90.0, 1e-9);
    }
    if (label.text == "B") {
      EXPECT_EQ(label.layer, samples::kSections);
    }
  }
  // The dimension line along the front, 1 m before it, from corner to corner.
  const auto dimensions = Strokes(sheet, samples::kDimensions, StrokeKind::Preserved);
  EXPECT_TRUE(std::any_of(dimensions.begin(), dimensions.end(), [](const Stroke* s) {
    return std::fabs(s->a.y + 1.0) < kClose && std::fabs(s->b.y + 1.0) < kClose &&
           std::fabs(std::fabs(s->b.x - s->a.x) - 10.0) < kClose;
  }));
  EXPECT_GE(dimensions.size(), 10u) << "two lines with two ticks and two extension lines each";
  // Each section mark is a filled arrow at each end of its line.
  EXPECT_EQ(std::count_if(sheet.fills.begin(), sheet.fills.end(),
                          [](const Fill& fill) { return fill.layer == samples::kSections; }),
            4);
}

}  // namespace
}  // namespace output2d_test
