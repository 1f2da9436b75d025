// What the real executable does on POSIX systems alone.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/child.h"

std::vector<std::string> Command() { return {PROGRAM}; }

std::string DiskFullText() { return "No space left on device"; }

namespace {

TEST(FailedWrite, FileSizeLimitIsReported) {
  // At 252 the closing write is merely short: only handing over its last byte shows the failure.
  for (const rlim_t size : {0U, 100U, 251U, 252U}) {
    SCOPED_TRACE(size);
    const Fd file = TemporaryFile();
    const rlimit limit{size, size};
    EXPECT_EQ(Child(file, [&] { setrlimit(RLIMIT_FSIZE, &limit); }).Wait(),
              (Outcome{1, "quadrilateral: write error: File too large\n"}));
    EXPECT_EQ(Contents(file).size(), size);
  }
}

TEST(Interrupt, QuitEndsABlockedWrite) { EXPECT_EQ(SignalBlockedWrite(SIGQUIT), (Outcome{2, ""})); }

TEST(Interrupt, OtherSignalsKeepTheirDefault) {
  for (const int signal : {SIGHUP, SIGTERM}) {
    EXPECT_EQ(SignalBlockedWrite(signal), (Outcome{-signal, ""}));
  }
}

}  // namespace
