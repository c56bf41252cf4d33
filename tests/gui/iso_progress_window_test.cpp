// The disc-image jobs in the real window: the progress bars show the job done on their navy
// panel, and one click on "Create" makes one game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "storage/name_hash.h"
#include "tests/gui/real_window.h"
#include "tests/support/record_bytes.h"
#include "tests/support/storage_fixture.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kShowLimit = 10s;
constexpr auto kJobLimit = 30s;
constexpr auto kSecondBatchLimit = 2s;
constexpr int kInset = 4;
constexpr int kRightEndInset = 6;
// A few blocks of the join.
constexpr int kPartBytes = 24 << 20;

const RecordFields kAlpha = {.Name = "Alpha Racing", .GameId = "SLES_123.45", .MediaType = 0x12};
const RecordFields kBeta = {.Name = "Beta Quest", .GameId = "SLUS_201.99", .MediaType = 0x12};

ClientPoint InsetOf(const std::string& name) {
  ClientRect rect = RectOf(name);
  return {rect.X + kInset, rect.Y + kInset};
}

// Just inside the right end of a bar: filled only at 100 %.
ClientPoint RightEndOf(const std::string& bar) {
  ClientRect rect = RectOf(bar);
  return {rect.X + rect.Width - kInset, rect.Y + rect.Height / 2};
}

// A quarter of the way along a bar: filled from 25 % on.
ClientPoint QuarterOf(const std::string& bar) {
  ClientRect rect = RectOf(bar);
  return {rect.X + rect.Width / 4, rect.Y + rect.Height / 2};
}

class IsoProgressWindowTest : public RealWindowTest {
 protected:
  fs::path Shot(const std::string& name = "window.png") { return TakeScreenshot(window_, name); }
  bool Shows(ClientPoint at, const std::string& hex) { return ColourAt(Shot(), at) == hex; }
  std::string window_;
};

// Two games, the first one's image there already and skipped: the current bar is full, the
// batch bar half full, and a filled part stands out from the navy panel it sits on.
TEST_F(IsoProgressWindowTest, TheBarsShowTheJobDoneOnTheNavyPanel) {
  WriteBytes((root_ / "ul.cfg").string(), MakeGamesList({kAlpha, kBeta}));
  BuildCrcTable();
  for (const RecordFields& game : {kAlpha, kBeta}) {
    const std::string part = BuildPartFileName(BuildPartBaseName(RecordOf(game)), 0);
    WriteSparseFile((root_ / part).string(), kPartBytes);
  }
  WriteBytes((root_ / "Alpha Racing.iso").string(), "old image");
  StartProgram();
  window_ = FindMainWindow();
  ASSERT_FALSE(window_.empty());
  PressKeys(window_, "ctrl+a");
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel1"), kCaptionBlue); }, kShowLimit));
  ClickAt(window_, InsetOf("FileListBox1"));
  ClickAt(window_, CentreOf("Button19"));
  ClientRect list = RectOf("ListBox1");
  const ClientPoint firstLine{list.X + list.Width - kRightEndInset, list.Y + kGamesLineHeight / 2};
  const ClientPoint secondLine{firstLine.X, firstLine.Y + kGamesLineHeight};
  ASSERT_TRUE(WaitUntil([&] { return Shows(firstLine, kNavy); }, kShowLimit));
  ClickAt(window_, secondLine, "shift");
  ASSERT_TRUE(WaitUntil([&] { return Shows(secondLine, kNavy); }, kShowLimit));

  ClickAt(window_, CentreOf("Button36"));
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel28"), kCaptionBlue); }, kShowLimit));
  const std::string buttonFace = ColourAt(Shot(), InsetOf("Button31"));
  ClickAt(window_, CentreOf("Button31"));
  // The Overwrite/Skip prompt for the image that is there; its "Skip" lies where the progress
  // panel shows navy.
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Button43"), buttonFace); }, kShowLimit));
  ClickAt(window_, CentreOf("Button43"));
  fs::path shot;
  std::string fill;
  const bool done = WaitUntil(
      [&] {
        shot = Shot("to_iso_done.png");
        fill = ColourAt(shot, RightEndOf("ProgressBar1"));
        // At 0 % both bars show their empty colour throughout; at the end the current one is
        // full and the batch one half.
        return fill != kNavy && fill == ColourAt(shot, QuarterOf("ProgressBar2")) &&
               fill != ColourAt(shot, RightEndOf("ProgressBar2"));
      },
      kJobLimit);
  KeepScreenshot(shot);
  ASSERT_TRUE(done) << "current bar " << fill << ", batch bar "
                    << ColourAt(shot, QuarterOf("ProgressBar2"));
  EXPECT_NE(ColourAt(shot, RightEndOf("ProgressBar2")), kNavy);
  EXPECT_EQ(fs::file_size(root_ / "Beta Quest.iso"), static_cast<uintmax_t>(kPartBytes));
}

struct CreateCase {
  const char* Name;
  bool ByTab;  // from the media buttons, else a click
};

void PrintTo(const CreateCase& c, std::ostream* os) {
  *os << c.Name;
}

class CreateWindowTest : public IsoProgressWindowTest,
                         public ::testing::WithParamInterface<CreateCase> {};

// "Create" also runs when it takes the focus, by the Tab key from the media buttons or by a
// mouse press: either way one game is made, with no second batch meeting the first one's record.
TEST_P(CreateWindowTest, MakesOneGame) {
  std::string image(1 << 20, '\0');
  const std::string line = "BOOT2 = cdrom0:\\SLUS_203.12;1";
  image.replace(100, line.size(), line);
  WriteBytes((root_ / "Game.iso").string(), image);
  StartProgram();
  window_ = FindMainWindow();
  ASSERT_FALSE(window_.empty());
  PressKeys(window_, "ctrl+j");
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel34"), kCaptionBlue); }, kShowLimit));
  const std::string buttonFace = ColourAt(Shot(), InsetOf("Button39"));
  ClickAt(window_, InsetOf("FileListBox2"));
  if (GetParam().ByTab) {
    ClickAt(window_, CentreOf("RadioButton3"));
    PressKeys(window_, "Tab");
  } else {
    ClickAt(window_, CentreOf("Button39"));
  }
  fs::path shot;
  // Done: both bars full.
  ASSERT_TRUE(WaitUntil(
      [&] {
        shot = Shot("from_iso_done.png");
        const std::string fill = ColourAt(shot, RightEndOf("ProgressBar1"));
        return fill != kWhite && fill != kNavy &&
               fill == ColourAt(shot, RightEndOf("ProgressBar2"));
      },
      kJobLimit));
  KeepScreenshot(shot);
  EXPECT_FALSE(WaitUntil([&] { return Shows(InsetOf("Button43"), buttonFace); }, kSecondBatchLimit))
      << "the Overwrite/Skip prompt of a second batch shows";
  EXPECT_EQ(fs::file_size(root_ / "ul.cfg"), 64u);
}

INSTANTIATE_TEST_SUITE_P(Ways, CreateWindowTest,
                         ::testing::Values(CreateCase{"AClick", false},
                                           CreateCase{"TabFromTheMedia", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
