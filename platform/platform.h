#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What each operating system provides, in a source file of its own.
namespace platform {

// The exit status of a run that Ctrl+C or Ctrl+Break ended.
inline constexpr int kInterruptedStatus = 2;

// Standard output or standard error.
enum class Stream { kOutput, kError };

// The bytes that a write took or, if it failed, the system's non-zero error code.
struct WriteResult {
  std::size_t count = 0;
  int error = 0;
};

// Prepares the streams for Write and makes an interrupt end the process with kInterruptedStatus.
void Start();

// Hands UTF-8 text to the stream in one write, which may take only the start of it.
WriteResult Write(Stream stream, std::string_view text);

// Tells whether a write's error means that the stream is closed or that its reader has gone.
bool MeansNoReader(int error);

// Returns the system's text for a write's error, as one line of UTF-8 without a line ending.
std::string ErrorText(int error);

}  // namespace platform
