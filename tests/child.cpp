/*
 * Runs the program in a child process and gathers what it did. Child forks, points the standard
 * streams at the test's descriptors and executes the command; Wait polls until the process ends,
 * then reads its standard error from a pipe. The remaining functions supply descriptors, polling
 * with a deadline and the expected listing, which SignalBlockedWrite combines to catch the program
 * inside a blocked write.
 */
#include "tests/child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

int Check(int result) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return result;
}

// The state letter follows the closing parenthesis of the command name, and S is a sleep that a
// signal can interrupt. If the process has vanished, the line stays empty and the answer is false.
bool IsAsleep(pid_t pid) {
  std::string stat;
  std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), stat);
  return stat.find(") S ") != std::string::npos;
}

}  // namespace

Fd::Fd(int fd) : fd_(Check(fd)) {}

Fd::~Fd() { Close(); }

void Fd::Close() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
}

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << ", standard error \"" << outcome.errors << '"';
}

Child::Child(int output, const std::function<void()>& prepare, std::vector<std::string> command)
    : errors_(Pipe()), pid_(Check(fork())) {
  if (pid_ != 0) {
    return;
  }
  // A signal that the test runner ignores would stay ignored, and hide what the program does.
  for (int signal = 1; signal < NSIG; ++signal) {
    std::signal(signal, SIG_DFL);
  }
  // Away from the developer's terminal, a run is the same as in CI.
  setsid();
  // The copies that dup2 makes lack close-on-exec, so streams 0 to 2 survive exec while the
  // descriptors they came from close.
  dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(errors_.writer, STDERR_FILENO);
  if (prepare) {
    prepare();
  }
  std::vector<char*> argv(command.size() + 1);
  std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });
  execvp(argv[0], argv.data());
  std::perror(argv[0]);
  _exit(127);
}

Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

Outcome Child::Wait() {
  int status = 0;
  WaitUntil("the program ends", [&] { return Check(waitpid(pid_, &status, WNOHANG)) != 0; });
  // The process has been reaped and its number may be reused, so zero keeps the destructor from
  // killing a stranger.
  pid_ = 0;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), Contents(errors_.reader)};
}

Channel Pipe() {
  std::array<int, 2> ends{};
  Check(pipe2(ends.data(), O_CLOEXEC));
  return {Fd(ends[0]), Fd(ends[1])};
}

Fd TemporaryFile() {
  std::string path = testing::TempDir() + "quadrilateral-XXXXXX";
  const int fd = Check(mkostemp(path.data(), O_CLOEXEC));
  unlink(path.c_str());
  return Fd(fd);
}

std::string Contents(int fd) {
  // The program's writes moved the offset it shares with this descriptor, so a file must be
  // rewound; on a pipe the call fails and changes nothing.
  lseek(fd, 0, SEEK_SET);
  std::string text;
  pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
  for (char byte = 0; Check(poll(&ready, 1, 0)) == 1 && read(fd, &byte, 1) == 1;) {
    text += byte;
  }
  return text;
}

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("gave up waiting until " + what);
    }
    std::this_thread::sleep_for(1ms);
  }
}

const std::vector<std::string>& VertexLines() {
  // In UTF-8 the lines take 63, 63, 62 and 63 bytes, which with the two closing line feeds make
  // 253. They stand in byte order, so sorted output can be compared with them.
  static const std::vector<std::string> lines = {
      "\nВершина четырехугольника: α = (89, 47)",
      "\nВершина четырехугольника: β = (86, 65)",
      "\nВершина четырехугольника: γ = (7, 44)",
      "\nВершина четырехугольника: δ = (15, 44)",
  };
  return lines;
}

void ExpectListing(const std::string& text) {
  // The four lines and the ending add up to the size, which leaves no room for anything else.
  EXPECT_EQ(text.size(), 253U) << text;
  for (const std::string& line : VertexLines()) {
    EXPECT_NE(text.find(line), std::string::npos) << text << "lacks" << line;
  }
  EXPECT_TRUE(text.ends_with("\n\n")) << text;
}

Outcome SignalBlockedWrite(int signal) {
  // The pipe has room for any one vertex line, but not for two.
  const Channel pipe = Pipe();
  // The kernel rounds the size of 1 up to at least a page and returns the real capacity: 4096
  // would give 4033 bytes of filler and leave 63, the longest line.
  const int filled = Check(fcntl(pipe.writer, F_SETPIPE_SZ, 1)) - 63;
  const std::string filler(static_cast<std::size_t>(filled), '.');
  EXPECT_EQ(write(pipe.writer, filler.data(), filler.size()), filled);

  Child child(pipe.writer);
  // More bytes than the filler show that the first write is in; only then does sleep mean that the
  // second is blocked.
  WaitUntil("the second write blocks", [&] {
    int held = 0;
    Check(ioctl(pipe.reader, FIONREAD, &held));
    return held > filled && IsAsleep(child.Pid());
  });
  Check(kill(child.Pid(), signal));
  Outcome outcome = child.Wait();

  const std::string written = Contents(pipe.reader).substr(filler.size());
  EXPECT_EQ(std::ranges::count(VertexLines(), written), 1) << written;
  return outcome;
}
