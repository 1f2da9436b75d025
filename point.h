#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

// A point in the plane with whole-number coordinates.
struct Point {
  std::int32_t x;
  std::int32_t y;
};

// Returns the point's text form, such as "(7,-44)".
inline std::string String(Point point) {
  std::array<char, sizeof "(-2147483648,-2147483648)"> text{};
  std::snprintf(text.data(), text.size(), "(%d,%d)", point.x, point.y);
  return text.data();
}
