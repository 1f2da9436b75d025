// What the real executable does on every platform.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>

#include "tests/child.h"

namespace {

TEST(Listing, GoesToAFile) {
  const Fd file = TemporaryFile();
  EXPECT_EQ(Child(file).Wait(), (Outcome{0, ""}));
  ExpectListing(Contents(file));
}

TEST(Listing, GoesToAPipe) {
  const Channel pipe = Pipe();
  EXPECT_EQ(Child(pipe.writer).Wait(), (Outcome{0, ""}));
  ExpectListing(Contents(pipe.reader));
}

TEST(Listing, IgnoresArgumentsLocaleAndInput) {
  const Channel input = Pipe();
  ASSERT_EQ(write(input.writer, "1 2\n", 4), 4);
  const auto prepare = [&] {
    // This runs after Child has put /dev/null on standard input, so it replaces that.
    dup2(input.reader, STDIN_FILENO);
    setenv("LC_ALL", "ru_RU.KOI8-R", 1);
  };
  std::vector<std::string> command = Command();
  command.insert(command.end(), {"--help", "-", "%s%n"});

  const Fd file = TemporaryFile();
  EXPECT_EQ(Child(file, prepare, command).Wait(), (Outcome{0, ""}));
  ExpectListing(Contents(file));
  // The test still holds the reading end, so bytes that the program left unread are still in the
  // pipe.
  EXPECT_EQ(Contents(input.reader), "1 2\n");
}

TEST(Listing, TakesOneWriteForEachVertexAndOneToClose) {
  // This kind of socket keeps the boundaries between writes.
  std::array<int, 2> ends{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()), 0);
  const Channel socket{Fd(ends[0]), Fd(ends[1])};
  EXPECT_EQ(Child(socket.writer).Wait(), (Outcome{0, ""}));

  std::vector<std::string> writes;
  std::array<char, 512> packet{};
  ssize_t size = 0;
  // Each call takes one packet, and none comes near 512 bytes. The test keeps the writing end
  // open, so an empty queue gives an error, not an end of file, and MSG_DONTWAIT keeps that from
  // blocking.
  while ((size = recv(socket.reader, packet.data(), packet.size(), MSG_DONTWAIT)) > 0) {
    writes.emplace_back(packet.data(), static_cast<std::size_t>(size));
  }
  ASSERT_EQ(writes.size(), 5U);
  EXPECT_EQ(writes.back(), "\n\n");
  writes.pop_back();
  // The program walks an unordered map, so the vertices may come in any order; only the closing
  // write has a fixed place.
  std::ranges::sort(writes);
  EXPECT_EQ(writes, VertexLines());
}

TEST(FailedWrite, ClosedOutputIsSilent) {
  // Passing the descriptor's own number makes Child's dup2 change nothing, and the closing then
  // happens just before exec.
  EXPECT_EQ(Child(STDOUT_FILENO, [] { close(STDOUT_FILENO); }).Wait(), (Outcome{0, ""}));
}

TEST(FailedWrite, PipeWithoutAReaderIsSilent) {
  Channel pipe = Pipe();
  // The child's inherited copy closes at exec, so once this one is closed no reader remains and
  // writes fail instead of filling the pipe.
  pipe.reader.Close();
  EXPECT_EQ(Child(pipe.writer).Wait(), (Outcome{0, ""}));
}

TEST(FailedWrite, FullDiskIsReportedOnce) {
  // Every write to this device fails for lack of space, so all five calls of Print lose text, yet
  // only the first failure is reported.
  const Fd full(open("/dev/full", O_WRONLY | O_CLOEXEC));
  EXPECT_EQ(Child(full).Wait(),
            (Outcome{1, "quadrilateral: write error: " + DiskFullText() + "\n"}));
}

TEST(FailedWrite, StatusSurvivesTheLossOfTheReport) {
  const Fd full(open("/dev/full", O_WRONLY | O_CLOEXEC));
  // The report goes to the full device instead of the pipe, so the outcome has no error text, only
  // the status.
  EXPECT_EQ(Child(full, [&] { dup2(full, STDERR_FILENO); }).Wait(), (Outcome{1, ""}));
}

TEST(Interrupt, CtrlCEndsABlockedWrite) { EXPECT_EQ(SignalBlockedWrite(SIGINT), (Outcome{2, ""})); }

}  // namespace
