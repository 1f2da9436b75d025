#pragma once

#include <optional>
#include <string>

namespace platform {

// Unbuffered, formatted standard output that remembers whether any of it was lost.
class Output {
 public:
  // Formats as printf does and writes the result at once, even after an earlier failure.
  [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...);

  // Reports the first failure, if there was one, on standard error and returns the exit status.
  [[nodiscard]] int Finish() const;

 private:
  std::optional<std::string> first_failure_;
};

}  // namespace platform
