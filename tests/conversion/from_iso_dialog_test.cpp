// The opening of the from-ISO dialog when the loaded games directory is no longer there.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "platform/rtl/file_ops.h"
#include "tests/support/window_fixture.h"

namespace {

struct GoneCase {
  const char* Name;
  const char* GamesDir;     // the loaded directory, Windows-style
  const char* Remove;       // what is removed from the drive before the opening
  const char* Destination;  // where the destination list opens; empty: anywhere that exists
};

void PrintTo(const GoneCase& c, std::ostream* os) {
  *os << c.Name;
}

class FromIsoGoneGamesDirTest : public WindowTest,
                                public ::testing::WithParamInterface<GoneCase> {};

TEST_P(FromIsoGoneGamesDirTest, OpensWithoutAnErrorBox) {
  const GoneCase& c = GetParam();
  drive_.MakeDir("usb/games/");
  GamesDir = c.GamesDir;
  std::filesystem::remove_all(drive_.Host(c.Remove));
  InHandler([] { Form1->ConvertirISOajuego1Click(); });
  EXPECT_TRUE(Form1->Panel24->Visible);
  const std::string shown = Form1->DirectoryListBox5->Directory();
  if (*c.Destination != '\0') {
    EXPECT_EQ(shown, c.Destination);
    EXPECT_EQ(Form1->ComboBoxEx3->Text, std::string(c.Destination, 2));
  }
  EXPECT_TRUE(rtl::DirectoryExists(shown)) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromIsoGoneGamesDirTest,
    ::testing::Values(GoneCase{"TheDirectoryItselfOpensOnItsParent", "T:\\usb\\games\\",
                               "usb/games", "T:\\usb"},
                      GoneCase{"TwoLevelsGoneOpensOnTheRoot", "T:\\usb\\games\\", "usb", "T:\\"},
                      GoneCase{"ItsDriveGoneOpensWhereTheListWas", "Q:\\games\\", "usb", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
