/*
 * Checks the plain text helpers for trimming, replacing and upper-casing, with bytes outside the
 * ASCII letters among the inputs.
 */
#include "storage/plain_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using std::string;

TEST(TextHelpers, TrimSpacesRemovesOnlySpacesAtTheEnds) {
  struct {
    string In, Out;
  } cases[] = {{"  ab c  ", "ab c"},
               {"   ", ""},
               {"", ""},
               {"\tab ", "\tab"},
               {string(" a\0 ", 4), string("a\0", 2)},
               {"x", "x"}};
  for (const auto& c : cases) EXPECT_EQ(TrimSpaces(c.In), c.Out) << '"' << c.In << '"';
}

TEST(TextHelpers, ReplaceForbiddenCharsKeepsTheLength) {
  EXPECT_EQ(ReplaceForbiddenChars("a?b:c*d"), "a b c d");
  EXPECT_EQ(ReplaceForbiddenChars("\"*/:<>?\\|"), string(9, ' '));
  EXPECT_EQ(ReplaceForbiddenChars("a.b-c\x01\xE9"), "a.b-c\x01\xE9");
}

TEST(TextHelpers, UpperCaseAsciiLeavesAllButAToZ) {
  EXPECT_EQ(UpperCaseAscii(string(300, 'q')), string(300, 'Q'));
  EXPECT_EQ(UpperCaseAscii("az09\xE9\xE0{`@[_"), "AZ09\xE9\xE0{`@[_");
}

}  // namespace
