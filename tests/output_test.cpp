// Sequences of write results that no real device gives on demand, from a scripted platform.

#include "platform/output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

// Write answers the n-th call for standard output with the n-th result here, and handed_over
// records the text offered in that call.
std::vector<platform::WriteResult> script;
std::vector<std::string> handed_over;
std::string errors;

}  // namespace

platform::WriteResult platform::Write(Stream stream, std::string_view text) {
  if (stream == Stream::kError) {
    errors += text;
    return {.count = text.size()};
  }
  handed_over.emplace_back(text);
  // The text is recorded first, so the size less one is this call's index. A call beyond the
  // script throws, which exposes an unexpected retry.
  return script.at(handed_over.size() - 1);
}

bool platform::MeansNoReader(int error) { return error == EPIPE; }

std::string platform::ErrorText(int error) { return std::strerror(error); }

namespace {

TEST(Output, CompletesShortWritesAndReportsTheFirstLoss) {
  struct Case {
    std::string name;
    std::vector<platform::WriteResult> script;
    std::vector<std::string> handed_over;
    std::string reason;
  };
  // In "recovery", one byte of "abc" is taken, then "bc" fails and is dropped; "de" is still
  // handed over, but the failure stays on record. In "no reader first", EPIPE counts as no loss,
  // so the later EFBIG becomes the first failure.
  const std::vector<Case> cases = {
      {"short writes", {{1}, {1}, {1}, {2}}, {"abc", "bc", "c", "de"}, ""},
      {"recovery", {{1}, {0, ENOSPC}, {2}}, {"abc", "bc", "de"}, "No space left on device"},
      {"two failures", {{0, EFBIG}, {0, ENOSPC}}, {"abc", "de"}, "File too large"},
      {"no reader first", {{0, EPIPE}, {0, EFBIG}}, {"abc", "de"}, "File too large"},
      {"no reader last", {{0, EFBIG}, {0, EPIPE}}, {"abc", "de"}, "File too large"},
      {"no progress", {{0}, {2}}, {"abc", "de"}, "Input/output error"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The script and both records outlive a case, so each case must start them afresh.
    script = test.script;
    handed_over.clear();
    errors.clear();

    platform::Output output;
    output.Print("abc");
    output.Print("de");
    EXPECT_EQ(handed_over, test.handed_over);
    // Print stays silent about a loss; the report appears only in Finish.
    EXPECT_EQ(errors, "");

    const bool lost = !test.reason.empty();
    EXPECT_EQ(output.Finish(), lost ? 1 : 0);
    EXPECT_EQ(errors, lost ? "quadrilateral: write error: " + test.reason + "\n" : "");
  }
}

}  // namespace
