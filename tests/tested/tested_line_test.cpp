// The two forms of a tested-games entry: the file line and the fixed-column list line, each way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tested/tested_line.h"

namespace {

// The list line of a text, status word from column 51: the text is cut or filled to Columns.
std::string ListLine(const std::string& text, int columns, const std::string& end) {
  return (text + std::string(columns, ' ')).substr(0, columns) + end;
}
std::string Runs(const std::string& text) {
  return ListLine(text, 49, " YES");
}
std::string Dnas(const std::string& text) {
  return ListLine(text, 48, "  DNAS");
}
std::string No(const std::string& text) {
  return ListLine(text, 48, "  NO");
}

const std::string kSixty = "A game name that goes on and on well past the list's columns";

struct LineCase {
  const char* Name;
  std::string FileLine;
  std::string Line;
  int Running;
  TestedStatus Status;
  std::string Back;  // the file line that the list line writes
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.Name;
}

class TestedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TestedLineTest, FileLineToListLineAndBack) {
  const LineCase& c = GetParam();
  int running = 5;
  const std::string line = FormatTestedLine(c.FileLine, running);
  EXPECT_EQ(line, c.Line);
  EXPECT_EQ(running, 5 + c.Running);
  EXPECT_EQ(GetTestedStatus(line), c.Status);
  EXPECT_EQ(FormatTestedFileLine(line), c.Back);
  // Written and read again, an entry neither changes nor moves.
  int again = 0;
  EXPECT_EQ(FormatTestedLine(c.Back, again), line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestedLineTest,
    ::testing::Values(
        LineCase{"Runs", "Zelda", Runs("Zelda"), 1, kTestedRuns, "Zelda"},
        LineCase{"RunsTrimmed", "   Ico  ", Runs("Ico"), 1, kTestedRuns, "Ico"},
        LineCase{"DnasWithSpacesAround", "  +Fifa 2005 DNAS 1.04  ", Dnas("Fifa 2005 DNAS 1.04"), 1,
                 kTestedRunsWithDnas, "+Fifa 2005 DNAS 1.04"},
        LineCase{"DoesNotRun", "*Broken game", No("Broken game"), 0, kTestedDoesNotRun,
                 "*Broken game"},
        LineCase{"SpaceAfterTheSignStays", "* Broken", No(" Broken"), 0, kTestedDoesNotRun,
                 "* Broken"},
        LineCase{"RunsLongKeeps49", kSixty, Runs(kSixty.substr(0, 49)), 1, kTestedRuns,
                 kSixty.substr(0, 49)},
        LineCase{"DnasLongKeeps48", "+" + kSixty, Dnas(kSixty.substr(0, 48)), 1,
                 kTestedRunsWithDnas, "+" + kSixty.substr(0, 48)},
        LineCase{"DoesNotRunLongKeeps48", "*" + kSixty, No(kSixty.substr(0, 48)), 0,
                 kTestedDoesNotRun, "*" + kSixty.substr(0, 48)},
        // A cut that ends in a space is trimmed when written; read again it is the same line.
        LineCase{"CutAtASpace", std::string(48, 'x') + " tail", Runs(std::string(48, 'x')), 1,
                 kTestedRuns, std::string(48, 'x')},
        LineCase{"LoneDoesNotRunSign", "*", No(""), 0, kTestedDoesNotRun, "*"},
        LineCase{"LoneDnasSign", " + ", Dnas(""), 1, kTestedRunsWithDnas, "+"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TestedLineTest, StatusWordsStandFromColumn51) {
  int running = 0;
  for (const char* fileLine : {"a", "+a", "*a"}) {
    const std::string line = FormatTestedLine(fileLine, running);
    EXPECT_EQ(line[49], ' ') << fileLine;
    EXPECT_NE(std::string("YDN").find(line[50]), std::string::npos) << fileLine;
  }
}

TEST(TestedLineTest, TextOfAListLineIsWithoutSignOrPadding) {
  int running = 0;
  EXPECT_EQ(GetTestedText(FormatTestedLine("+  Fifa DNAS", running)), "Fifa DNAS");
  EXPECT_EQ(GetTestedText(FormatTestedLine(kSixty, running)), kSixty.substr(0, 49));
}

TEST(TestedLineTest, StatusPrefix) {
  EXPECT_EQ(AddTestedStatusPrefix("Ico", kTestedRuns), "Ico");
  EXPECT_EQ(AddTestedStatusPrefix("Ico", kTestedRunsWithDnas), "+Ico");
  EXPECT_EQ(AddTestedStatusPrefix("Ico", kTestedDoesNotRun), "*Ico");
  EXPECT_EQ(AddTestedStatusPrefix("Ico", 7), "Ico");
}

TEST(TestedLineTest, ControlCharactersBecomeSpaces) {
  const char raw[] =
      "a\rb\nc\x1a"
      "d\0e\tf\x1f"
      "g";
  const std::string text(raw, sizeof raw - 1);
  EXPECT_EQ(ReplaceControlChars(text), "a b c d e f g");
  // Letters of other code pages are the user's own.
  EXPECT_EQ(ReplaceControlChars("Pok\xe9mon ~"), "Pok\xe9mon ~");
}

}  // namespace
