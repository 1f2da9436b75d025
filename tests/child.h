#pragma once

#include <sys/types.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The command that starts the program, defined beside each platform's own tests.
std::vector<std::string> Command();

// The system's text for a full disk, defined beside each platform's own tests.
std::string DiskFullText();

// Owns a file descriptor, and throws if the call that was to make it failed.
class Fd {
 public:
  explicit Fd(int fd);
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();

  operator int() const { return fd_; }

  // Closes the descriptor early.
  void Close();

 private:
  int fd_;
};

// The two ends of a pipe, a socket pair or a terminal.
struct Channel {
  Fd reader;
  Fd writer;
};

// How a run ended: its exit status, or minus the signal that killed it, and its standard error.
struct Outcome {
  int status = 0;
  std::string errors;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

// The running program, which is killed if the test leaves it behind.
class Child {
 public:
  // Starts the program with `output` as its standard output, calling `prepare` just before exec.
  explicit Child(int output, const std::function<void()>& prepare = nullptr,
                 std::vector<std::string> command = Command());
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  [[nodiscard]] pid_t Pid() const { return pid_; }

  // Waits for the program to end.
  Outcome Wait();

 private:
  Channel errors_;
  pid_t pid_;
};

// Makes an empty pipe.
Channel Pipe();

// Makes an empty file without a name.
Fd TemporaryFile();

// Reads all that a file holds or that a channel has ready, without waiting for more.
std::string Contents(int fd);

// Returns once the condition holds, and throws if that takes unreasonably long.
void WaitUntil(const std::string& what, const std::function<bool()>& condition);

// The four vertex lines, each with its leading line feed.
const std::vector<std::string>& VertexLines();

// Expects exactly the bytes of the listing, with the vertex lines in any order.
void ExpectListing(const std::string& text);

// Signals the program while its second write is blocked, and expects only the first to be made.
Outcome SignalBlockedWrite(int signal);
