// Length conversion by the host's unit letter and number formatting by its precision.
#include <cmath>
#include <limits>

#include "shell/display_units.h"
#include "shell/host/argument_blocks.h"
#include "tests/shell/plugin_fixture.h"

namespace {

using DisplayUnitsTest = LoadedPluginTest;

// Sets globc[94] and globr[56] directly and checks that ToDisplayLength, FromDisplayLength and
// FormatNumber follow them. 'c' scales lengths by 100, 'l' by 1000, and any other letter leaves
// them alone. globr[56] gives the number of decimals.
TEST_F(DisplayUnitsTest, CentimetresAndMetresScaleBothWays) {
  globc[94] = 'c';
  EXPECT_FLOAT_EQ(ToDisplayLength(250.0F), 2.5F);
  EXPECT_FLOAT_EQ(FromDisplayLength(2.5F), 250.0F);
  globc[94] = 'l';
  EXPECT_FLOAT_EQ(ToDisplayLength(2500.0F), 2.5F);
  EXPECT_FLOAT_EQ(FromDisplayLength(2.5F), 2500.0F);
}

TEST_F(DisplayUnitsTest, OtherLettersLeaveLengthsUnchanged) {
  for (char letter : {'m', 'x', '\0', static_cast<char>(-61)}) {
    globc[94] = letter;
    EXPECT_EQ(ToDisplayLength(123.25F), 123.25F) << static_cast<int>(letter);
    EXPECT_EQ(FromDisplayLength(123.25F), 123.25F) << static_cast<int>(letter);
  }
}

TEST_F(DisplayUnitsTest, FormatterTruncatesThePrecisionSetting) {
  globr[56] = 2.0F;
  EXPECT_EQ(FormatNumber(1.5F), "1.50");
  globr[56] = 3.9F;
  EXPECT_EQ(FormatNumber(1.5F), "1.500");
  globr[56] = 0.0F;
  EXPECT_EQ(FormatNumber(2.75F), "3");
  globr[56] = 1.0F;
  EXPECT_EQ(FormatNumber(-0.25F), "-0.2");
}

TEST_F(DisplayUnitsTest, DamagedPrecisionSettingsStayBounded) {
  // A negative or NaN setting gives no decimals, and 1e30 is held to 1000.
  globr[56] = -3.0F;
  EXPECT_EQ(FormatNumber(1.5F), "2");
  globr[56] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(FormatNumber(1.5F), "2");
  globr[56] = 1e30F;
  EXPECT_EQ(FormatNumber(1.0F), "1." + std::string(1000, '0'));
}

TEST_F(DisplayUnitsTest, MoreDecimalsThanADoubleHoldsAreShownAsAsked) {
  globr[56] = 20.0F;
  // 0.1F is shown with the digits of its stored value, not as 0.1.
  EXPECT_EQ(FormatNumber(0.1F), "0.10000000149011611938");
  globr[56] = 25.0F;
  EXPECT_EQ(FormatNumber(1.5F), "1.5000000000000000000000000");
}

}  // namespace
