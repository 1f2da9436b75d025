#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/output.h"
#include "platform/platform.h"
#include "point.h"

int main() {
  platform::Start();

  // Keyed by identity, so points with equal coordinates stay separate vertices.
  std::unordered_map<std::unique_ptr<Point>, std::string_view> rect;
  rect.reserve(4);
  rect[std::make_unique<Point>(Point{.x = 89, .y = 47})] = "α";
  rect[std::make_unique<Point>(Point{.x = 86, .y = 65})] = "β";
  rect[std::make_unique<Point>(Point{.x = 7, .y = 44})] = "γ";
  rect[std::make_unique<Point>(Point{.x = 15, .y = 44})] = "δ";

  platform::Output output;
  for (const auto& [a, b] : rect) {
    // Every name views a whole literal, so it has the terminator that %s needs.
    output.Print("\nВершина четырехугольника: %s = (%d, %d)", b.data(), a->x, a->y);
  }
  output.Print("\n\n");
  return output.Finish();
}
