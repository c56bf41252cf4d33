/*
 * Checks the text helpers: access by position, cutting and inserting, number parsing, fixed-point
 * output and letter case. Most tests run a table of cases through functions that work on their
 * arguments alone, so no drive is needed. Positions count from 1, and the functions differ in what
 * they do with one outside the text: some raise a Failure, others clamp it or do nothing.
 */
#include "platform/rtl/text.h"

#include <gtest/gtest.h>

#include "platform/rtl/failure.h"

namespace {

using rtl::Failure;

// Runs the action and hands back the text of the Failure it raises. An empty result means that
// nothing was raised, so a missing failure shows up as a mismatch with the expected message. Other
// exception types pass through.
std::string FailureMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "";
}

TEST(RtlText, CharAtOutsideTheTextRaisesRangeCheckError) {
  struct Case {
    std::string text;
    int index;
    bool inside;
  };
  const Case cases[] = {
      {"abc", 1, true},  {"abc", 3, true},   {"abc", 0, false},
      {"abc", 4, false}, {"abc", -1, false}, {"", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.index));
    if (c.inside) {
      EXPECT_EQ(rtl::CharAt(c.text, c.index), c.text[c.index - 1]);
      std::string changed = c.text;
      rtl::SetCharAt(changed, c.index, 'X');
      EXPECT_EQ(changed[c.index - 1], 'X');
    } else {
      EXPECT_EQ(FailureMessage([&] { rtl::CharAt(c.text, c.index); }), "Range check error");
      std::string changed = c.text;
      EXPECT_EQ(FailureMessage([&] { rtl::SetCharAt(changed, c.index, 'X'); }),
                "Range check error");
      // The index is checked before the write, so a refused change leaves the text as it was.
      EXPECT_EQ(changed, c.text);
    }
  }
}

TEST(RtlText, CopyClampsIndexAndCount) {
  const std::string line62(62, 'x');
  struct Case {
    std::string text;
    int index, count;
    std::string expected;
  };
  // A count that runs past the end is cut there: index 4 with count 100 gives "def". A count of 0
  // or less gives an empty text.
  const Case cases[] = {
      {"abcdef", 2, 3, "bcd"},  {"abcdef", 4, 100, "def"},
      {"abcdef", 0, 2, "ab"},  // an index below 1 counts as 1; the count stays
      {"abcdef", -5, 3, "abc"}, {"abcdef", 7, 1, ""},  // past the end
      {"abcdef", 6, 1, "f"},    {"abcdef", 2, 0, ""},
      {"abcdef", 2, -1, ""},    {line62, 63, 10, ""},
      {"", 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.index) + "," + std::to_string(c.count));
    EXPECT_EQ(rtl::Copy(c.text, c.index, c.count), c.expected);
  }
}

TEST(RtlText, DeleteAndInsertClampAsThePlatformDoes) {
  struct DeleteCase {
    int index, count;
    std::string expected;
  };
  // An index below 1 deletes nothing, where Copy would move it to 1: index 0 with count 2 leaves
  // "abcdef" whole, while Copy gives "ab".
  const DeleteCase deletes[] = {
      {2, 2, "adef"},   {5, 100, "abcd"},  {1, 6, ""},       {7, 1, "abcdef"},
      {0, 2, "abcdef"}, {-1, 3, "abcdef"}, {3, 0, "abcdef"}, {3, -2, "abcdef"},
  };
  for (const DeleteCase& c : deletes) {
    SCOPED_TRACE("delete " + std::to_string(c.index) + "," + std::to_string(c.count));
    std::string text = "abcdef";
    rtl::Delete(text, c.index, c.count);
    EXPECT_EQ(text, c.expected);
  }
  struct InsertCase {
    int index;
    std::string expected;
  };
  // Insert clamps at both ends: below 1 goes to the front, and 9 goes to the end just like 4, the
  // place after the last character.
  const InsertCase inserts[] = {
      {1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {9, "abcXY"}, {0, "XYabc"}, {-3, "XYabc"},
  };
  for (const InsertCase& c : inserts) {
    SCOPED_TRACE("insert at " + std::to_string(c.index));
    std::string text = "abc";
    rtl::Insert("XY", text, c.index);
    EXPECT_EQ(text, c.expected);
  }
}

TEST(RtlText, PosCountsFromOneAndGivesZeroWhenAbsent) {
  EXPECT_EQ(rtl::Pos("cd", "abcdcd"), 3);
  EXPECT_EQ(rtl::Pos("a", "abc"), 1);
  EXPECT_EQ(rtl::Pos("x", "abc"), 0);
  // An empty search text counts as absent, unlike std::string::find, which would find it at the
  // start.
  EXPECT_EQ(rtl::Pos("", "abc"), 0);
  EXPECT_EQ(rtl::Pos("abcd", "abc"), 0);
  // The explicit 3 keeps the zero byte and what follows; a plain literal would stop at "a".
  EXPECT_EQ(rtl::Length(std::string("a\0b", 3)), 3);
}

TEST(RtlText, StrToIntAcceptsWholeDecimalNumbersOnly) {
  struct Case {
    std::string text;
    bool valid;
    int64_t value;
  };
  // Spaces may lead but not follow, and one sign may stand before the digits. One above INT64_MAX
  // is refused, not wrapped or clamped.
  const Case cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"-17", true, -17},
      {"+8", true, 8},
      {"  12", true, 12},
      {"9223372036854775807", true, INT64_MAX},
      {"9223372036854775808", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"12 ", false, 0},
      {"1.5", false, 0},
      {"abc", false, 0},
      {"+-3", false, 0},
      {"-", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    // No valid case has this value, so finding it afterwards proves that a refused text leaves the
    // variable alone.
    int64_t value = -99;
    EXPECT_EQ(rtl::TryStrToInt(c.text, value), c.valid);
    if (c.valid) {
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(rtl::StrToInt(c.text), c.value);
    } else {
      EXPECT_EQ(value, -99);
      EXPECT_EQ(FailureMessage([&] { rtl::StrToInt(c.text); }),
                "'" + c.text + "' is not a valid integer value");
    }
  }
}

TEST(RtlText, StrToFloatReadsNumbersWithAPoint) {
  struct Case {
    std::string text;
    bool valid;
    double value;
  };
  // Spaces are accepted on both sides here, while StrToInt refuses one at the end. Digits on one
  // side of the point are enough, but an exponent needs its own. The words inf and nan are
  // refused, though strtod would read them.
  const Case cases[] = {
      {"4.37", true, 4.37}, {" 0.01 ", true, 0.01}, {"-0.00", true, 0.0},  {"10", true, 10.0},
      {".5", true, 0.5},    {"2.", true, 2.0},      {"+1.25", true, 1.25}, {"1e3", true, 1000.0},
      {"", false, 0},       {"4,37", false, 0},     {"4.37 G", false, 0},  {"inf", false, 0},
      {"nan", false, 0},    {".", false, 0},        {"1e", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    double value = -99;
    EXPECT_EQ(rtl::TryStrToFloat(c.text, value), c.valid);
    if (c.valid) {
      // This comparison allows a few units in the last place and takes -0.0 and 0.0 as equal,
      // which the "-0.00" case needs.
      EXPECT_DOUBLE_EQ(value, c.value);
    } else {
      EXPECT_EQ(FailureMessage([&] { rtl::StrToFloat(c.text); }),
                "'" + c.text + "' is not a valid floating point value");
    }
  }
}

TEST(RtlText, FormatFixedRoundsToTheNearest) {
  struct Case {
    double value;
    int decimals;
    std::string expected;
  };
  // A tie counts only when the double holds it exactly, as 0.125 and 2.5 do; printf with its usual
  // rounding to even would give 0.12 and 2 there. A negative value that rounds to zero keeps its
  // sign, and large values are written out without an exponent.
  const Case cases[] = {
      {1.9996, 3, "2.000"},
      {1.9994, 3, "1.999"},
      {0.5, 2, "0.50"},
      {10.5, 2, "10.50"},
      {-1.0 / 1073741824, 3, "-0.000"},
      {500.0, 2, "500.00"},
      {1e15, 2, "1000000000000000.00"},
      // Exact ties go away from zero.
      {0.125, 2, "0.13"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {9.995, 2, "9.99"},  // not a tie: the double lies below 9.995
      {99.5, 0, "100"},
      {-0.125, 2, "-0.13"},
      {0.0625, 3, "0.063"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(rtl::FormatFixed(c.value, c.decimals), c.expected);
  }
}

TEST(RtlText, LetterCaseTouchesOnlyAtoZ) {
  // Byte E9 stays as it is, although in Latin-1 it is a letter with the capital C9.
  EXPECT_EQ(rtl::UpperCase("ab\xe9z1-"), "AB\xe9Z1-");
  EXPECT_EQ(rtl::LowerCase("AB\xc9Z1-"), "ab\xc9z1-");
  EXPECT_EQ(rtl::CompareText("ul.CFG", "UL.cfg"), 0);
  EXPECT_TRUE(rtl::SameText("Games", "GAMES"));
  EXPECT_FALSE(rtl::SameText("Game", "Games"));
  // Only the sign of the result counts. By plain bytes "abc" would come after "ABD", so this shows
  // that case is folded before comparing; a text that is the start of another comes first.
  EXPECT_LT(rtl::CompareText("abc", "ABD"), 0);
  EXPECT_GT(rtl::CompareText("b", "A"), 0);
  EXPECT_LT(rtl::CompareText("ab", "abc"), 0);
  // Bytes above 127 sort after the letters, as unsigned characters.
  EXPECT_GT(rtl::CompareText("\xe9", "z"), 0);
}

}  // namespace
