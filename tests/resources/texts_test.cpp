// The help and about texts: their length, the texts they must keep exactly, and their topics in
// order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/form_description.h"

namespace {

constexpr std::size_t kHelpLineCount = 272;
constexpr std::size_t kAboutLineCount = 18;
constexpr std::size_t kLongestLine = 60;  // what the list shows without scrolling sideways

// The first line at or after From that holds Text, or npos.
std::size_t FindLine(const std::vector<std::string>& lines, const std::string& text,
                     std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return std::string::npos;
}

TEST(TextsTest, HelpAndAboutHaveTheirLengths) {
  EXPECT_EQ(resources::HelpLines().size(), kHelpLineCount);
  EXPECT_EQ(resources::AboutLines().size(), kAboutLineCount);
}

TEST(TextsTest, LinesFitTheListAndNameNoWebSiteOrAddress) {
  for (const auto* text : {&resources::HelpLines(), &resources::AboutLines()}) {
    for (const std::string& line : *text) {
      SCOPED_TRACE(line);
      if (text == &resources::HelpLines()) {
        EXPECT_LE(line.size(), kLongestLine);
      }
      for (const char* banned : {"http", "www.", "@", ".com"}) {
        EXPECT_EQ(line.find(banned), std::string::npos);
      }
    }
  }
}

TEST(TextsTest, AboutHoldsTheCreditTheQuotedLinesAndTheDate) {
  const std::vector<std::string>& about = resources::AboutLines();
  const std::size_t first =
      FindLine(about, "This program is an utility for those who use USBAdvance or USBExtreme");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(about[first], "This program is an utility for those who use USBAdvance or USBExtreme");
  ASSERT_LT(first + 1, about.size());
  EXPECT_EQ(about[first + 1], "in their Play Station 2.");
  const std::size_t credit = FindLine(about, "the Kelvane team");
  EXPECT_LT(credit, first);
  EXPECT_NE(FindLine(about, "Design and programming"), std::string::npos);
  const std::size_t thanks = FindLine(about, "Thanks", first);
  const std::size_t opinions = FindLine(about, "opinions", first);
  EXPECT_LT(thanks, opinions);
  EXPECT_NE(FindLine(about, "README", opinions), std::string::npos);
  EXPECT_NE(FindLine(about, "September 2008", opinions), std::string::npos);
}

TEST(TextsTest, HelpKeepsTheQuotedTextsExactly) {
  const char* quoted[] = {
      "\"Copy/Move\"",
      "\"Selection\"",
      "\"Rest. Spc.\"",
      "\"Sort\"",
      "\"Rename\"",
      "\"Delete\"",
      "\"To ISO\"",
      "\"Reload\"",
      "\"All the games in OK status\"",
      "\"All the games in BAD status\"",
      "\"Invert selection.\"",
      "\"All the games\"",
      "\"File\"",
      "\"Open games list\"",
      "\"Open ISO to create game(s)\"",
      "\"Close ul.cfg\"",
      "\"Exit\"",
      "\"Utils\"",
      "\"Recover games\"",
      "\"Copying Historial\"",
      "\"General information\"",
      "\"Help\"",
      "\"About the progam\"",
      "\"Some games tested\"",
      "\"(*)- Incorrect Size Vs Type.\"",
      "\"(Unkn)- Size unknown.\"",
      "\"(BAD)- Damaged game. \"",
      "kelvane.ljs",
      "ul-old.cfg",
  };
  for (const char* text : quoted) {
    EXPECT_NE(FindLine(resources::HelpLines(), text), std::string::npos) << text;
  }
}

TEST(TextsTest, HelpFollowsItsTopicsInOrder) {
  // One mark of each topic, in the order in which the topics come.
  const char* marks[] = {
      "MINI-HELP",                  // heading
      "USBAdvance and USBExtreme",  // what the program is for
      "FAT32 or NTFS",              // drives and file systems
      "its own ul.cfg",             // one list per directory
      "\"Copy/Move\"",              // the main buttons
      "\"Reload\"",
      "\"Open games list\"",  // the menus as a tree
      "\"Some games tested\"",
      "kelvane.ljs",                       // the tested-games list
      "\"(*)- Incorrect Size Vs Type.\"",  // the marks
      "[12.45]",                           // BAD games and recovery
      "ul-old.cfg",
      "subject to change",  // origin, plans, thanks
      "README",             // the contact line
  };
  const std::vector<std::string>& help = resources::HelpLines();
  std::size_t at = 0;
  for (const char* mark : marks) {
    const std::size_t found = FindLine(help, mark, at);
    ASSERT_NE(found, std::string::npos) << mark << " after line " << at;
    at = found;
  }
  EXPECT_EQ(at, help.size() - 1);  // the contact line closes the help
}

TEST(TextsTest, HelpLineFormsOfTheTestedGamesList) {
  const std::vector<std::string>& help = resources::HelpLines();
  const std::size_t list = FindLine(help, "kelvane.ljs");
  ASSERT_NE(list, std::string::npos);
  bool notRunning = false;
  bool afterDnas = false;
  for (std::size_t i = list; i < help.size() && i < list + 20; ++i) {
    const std::size_t text = help[i].find_first_not_of(' ');
    if (text == std::string::npos) continue;
    notRunning = notRunning || help[i][text] == '*';
    afterDnas = afterDnas || help[i][text] == '+';
  }
  EXPECT_TRUE(notRunning);
  EXPECT_TRUE(afterDnas);
  EXPECT_NE(FindLine(help, "50", list), std::string::npos);
}

// A load tells of every damaged game, empty parts included, with the one notice of games with
// errors; the help must not promise another.
TEST(TextsTest, HelpQuotesTheNoticeThatALoadOfDamagedGamesShows) {
  std::string help;
  for (const std::string& line : resources::HelpLines()) {
    const std::size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos) help += (help.empty() ? "" : " ") + line.substr(text);
  }
  const std::size_t load = help.find("tells you so as it loads");
  ASSERT_NE(load, std::string::npos);
  EXPECT_EQ(help.find("\"Games with errors, you can: Rest.Space/Try Recover.\"", load),
            load + std::string("tells you so as it loads: ").size());
  EXPECT_EQ(help.find("parts in zero"), std::string::npos);
}

}  // namespace
