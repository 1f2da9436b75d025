#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/platform.h"

namespace platform {
namespace {

void OnInterrupt(int /*signal*/) { _exit(kInterruptedStatus); }

}  // namespace

void Start() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGQUIT, OnInterrupt);
  // These would kill the process; ignored, they become a write's EPIPE and EFBIG.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

WriteResult Write(Stream stream, std::string_view text) {
  const int fd = stream == Stream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
  const ssize_t count = write(fd, text.data(), text.size());
  if (count < 0) {
    return {.error = errno};
  }
  return {.count = static_cast<std::size_t>(count)};
}

bool MeansNoReader(int error) { return error == EBADF || error == EPIPE; }

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace platform
