// What the real executable does on Windows alone, as seen from outside Wine.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>

#include "tests/child.h"

std::vector<std::string> Command() { return {"wine", PROGRAM}; }

std::string DiskFullText() { return "Disk full."; }

namespace {

// Returns the text without escape sequences, but for a step to the right, which draws a blank.
std::string Visible(const std::string& drawn) {
  const std::string spaced = std::regex_replace(drawn, std::regex("\x1b\\[1?C"), " ");
  return std::regex_replace(spaced, std::regex("\x1b\\[[0-9;?]*[A-Za-z]|\r"), "");
}

// Wine's console starts in code page 437, which would garble the bytes of UTF-8.
TEST(Listing, ShowsOnAConsole) {
  const Fd screen(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  ASSERT_EQ(unlockpt(screen), 0);
  const Fd terminal(open(ptsname(screen), O_RDWR | O_NOCTTY | O_CLOEXEC));
  const winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
  ASSERT_EQ(ioctl(terminal, TIOCSWINSZ, &size), 0);

  EXPECT_EQ(Child(terminal, [&] { dup2(terminal, STDIN_FILENO); }).Wait(), (Outcome{0, ""}));

  // Another process draws the console, and may lag behind the program.
  std::string drawn;
  WaitUntil("the closing line feeds show", [&] {
    drawn += Contents(screen);
    return Visible(drawn).ends_with(")\n\n");
  });
  ExpectListing(Visible(drawn));
}

}  // namespace
