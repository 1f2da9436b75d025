#include "platform/output.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace platform {
namespace {

// Writes all of the text, or returns the reason why some of it was lost.
std::optional<std::string> WriteAll(Stream stream, std::string_view text) {
  while (!text.empty()) {
    const auto [count, error] = Write(stream, text);
    if (error != 0) {
      // A caller who closes the stream or stops reading has chosen to discard the text.
      return MeansNoReader(error) ? std::nullopt : std::optional(ErrorText(error));
    }
    if (count == 0) {
      // Trying again could go on for ever.
      return std::strerror(EIO);
    }
    text.remove_prefix(count);
  }
  return std::nullopt;
}

}  // namespace

void Output::Print(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  std::string text(static_cast<std::size_t>(std::vsnprintf(nullptr, 0, format, values)), '\0');
  va_end(values);
  va_start(values, format);
  std::vsnprintf(text.data(), text.size() + 1, format, values);
  va_end(values);

  auto failure = WriteAll(Stream::kOutput, text);
  if (!first_failure_) {
    first_failure_ = std::move(failure);
  }
}

int Output::Finish() const {
  if (!first_failure_) {
    return EXIT_SUCCESS;
  }
  // If this write fails too, the status is all that is left to say so.
  WriteAll(Stream::kError, "quadrilateral: write error: " + *first_failure_ + "\n");
  return EXIT_FAILURE;
}

}  // namespace platform
