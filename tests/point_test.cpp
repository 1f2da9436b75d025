/*
 * Checks the text form of points across signs and the limits of the coordinates.
 */
#include "point.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Point, TextForm) {
  // The last text is the longest, 25 characters, and with its terminator exactly fills the array
  // in String.
  const std::vector<std::pair<Point, std::string>> cases = {
      {{0, 0}, "(0,0)"},
      {{7, 44}, "(7,44)"},
      {{-1, -1}, "(-1,-1)"},
      {{0, -5}, "(0,-5)"},
      {{INT32_MAX, INT32_MAX}, "(2147483647,2147483647)"},
      {{INT32_MIN, INT32_MAX}, "(-2147483648,2147483647)"},
      {{INT32_MIN, INT32_MIN}, "(-2147483648,-2147483648)"},
  };
  for (const auto& [point, text] : cases) {
    EXPECT_EQ(String(point), text);
  }
}

}  // namespace
