/*
 * Drives the real program on a virtual X display through command-line tools and reads the result
 * back from screenshots. SetUp starts the display and makes the temporary root that serves as
 * drive C:; StartProgram and then FindMainWindow must follow, since clicks, keys and screenshots
 * need the window id. ClickAt and ColourAt take client coordinates, which RectOf works out from
 * the form's description, and add the menu bar's height themselves. The window draws in its own
 * time, so tests poll screenshots with WaitUntil.
 */
#include "tests/gui/real_window.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/ui/fltk/window_metrics.h"
#include "resources/form_description.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The caption as a pattern for xdotool: the whole name, its dot and brackets taken literally.
constexpr char kCaptionPattern[] = "^Kelvane ver 1\\.02 \\(English\\)$";
constexpr auto kWindowLimit = 30s;
constexpr auto kToolLimit = 20s;
constexpr auto kPollPause = 50ms;
// Well inside the time in which two clicks make a double click.
constexpr int kDoubleClickGapMs = 80;

constexpr const char* kTools[] = {"Xvfb", "xdotool", "xwininfo", "xprop", "import", "convert"};

const resources::ControlDescription& DescriptionOf(const std::string& name) {
  for (const auto& control : resources::MainFormDescription().Controls) {
    if (control.Name == name) return control;
  }
  throw std::invalid_argument("no control " + name + " in the window's description");
}

// ImageMagick's WIDTHxHEIGHT+X+Y. The picture takes in the menu bar above the client area, so Y
// moves down by its height: one pixel at (10, 20) gives 1x1+10+ and then 20 plus kMenuBarHeight.
std::string Crop(ClientPoint corner, int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(corner.X) +
         "+" + std::to_string(corner.Y + ui::fltk::kMenuBarHeight);
}

// The number after Label on its line of xwininfo's report, -1 when missing.
int ReadField(const std::string& report, const std::string& label) {
  std::size_t at = report.find(label);
  if (at == std::string::npos) return -1;
  return std::atoi(report.c_str() + at + label.size());
}

std::string WindowY(int clientY) {
  return std::to_string(clientY + ui::fltk::kMenuBarHeight);
}

}  // namespace

ClientRect RectOf(const std::string& name) {
  const auto& described = DescriptionOf(name);
  ClientRect rect{0, 0, described.Width, described.Height};
  // Controls on a panel are placed relative to it.
  for (const auto* control = &described;; control = &DescriptionOf(control->Parent)) {
    // Adds up the offsets from the control out to the form: a button at Left 10 on a panel at Left
    // 200 gives X 210. An empty Parent ends the walk, and the size stays the control's own.
    rect.X += control->Left;
    rect.Y += control->Top;
    if (*control->Parent == '\0') return rect;
  }
}

ClientPoint CentreOf(const std::string& name) {
  ClientRect rect = RectOf(name);
  return {rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
}

void RealWindowTest::SetUp() {
  for (const char* tool : kTools) {
    if (!HasProgram(tool)) {
      GTEST_SKIP() << "The real window needs " << tool
                   << " (packages xvfb, xauth, xdotool, x11-utils, imagemagick)";
    }
  }
  display_ = std::make_unique<VirtualDisplay>(kScreenWidth, kScreenHeight);
  if (!display_->Started()) GTEST_SKIP() << "Xvfb did not start: " << display_->Failure();
  char pattern[] = "/tmp/kelvane-gui-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  root_ = pattern;
}

void RealWindowTest::TearDown() {
  // The program is killed and reaped first, while its display and directory are still there. After
  // a skip in SetUp the root can be empty, hence the check before the delete.
  program_.reset();
  display_.reset();
  if (!root_.empty()) fs::remove_all(root_);
}

Environment RealWindowTest::DisplayEnv() const {
  return {{"DISPLAY", display_->Name()}};
}

void RealWindowTest::StartProgram() {
  Environment env = DisplayEnv();
  env["KELVANE_DRIVES"] = "C=" + root_.string();
  program_ = std::make_unique<ChildProcess>(std::vector<std::string>{KELVANE_PROGRAM_PATH}, env,
                                            root_.string());
  ASSERT_TRUE(program_->Started());
}

std::string RealWindowTest::FindMainWindow() {
  ToolResult found =
      RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", kCaptionPattern},
              DisplayEnv(), kWindowLimit);
  std::istringstream lines(found.Out);
  std::string id;
  // Only the first id is taken. When the search prints nothing the id is empty, which callers must
  // test before they use it.
  std::getline(lines, id);
  return id;
}

std::string RealWindowTest::Tool(const std::vector<std::string>& argv) {
  ToolResult result = RunTool(argv, DisplayEnv(), kToolLimit);
  EXPECT_EQ(result.ExitCode, 0) << argv[0] << " failed";
  return result.Out;
}

Geometry RealWindowTest::GeometryOf(const std::string& window) {
  std::string report = Tool({"xwininfo", "-id", window});
  return {ReadField(report, "Absolute upper-left X:"), ReadField(report, "Absolute upper-left Y:"),
          ReadField(report, "Width:"), ReadField(report, "Height:")};
}

// Here x and y are picture pixels from the top left corner, without the menu bar shift of Crop. A
// convert that prints no number gives 0.
int RealWindowTest::ColoursIn(const fs::path& picture, int x, int y, int width, int height) {
  std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                     std::to_string(x) + "+" + std::to_string(y);
  return std::atoi(
      Tool({"convert", picture.string(), "-crop", crop, "+repage", "-format", "%k", "info:"})
          .c_str());
}

void RealWindowTest::KeepScreenshot(const fs::path& taken) {
  fs::path kept = fs::path(KELVANE_BINARY_DIR) / "screenshots" / taken.filename();
  fs::create_directories(kept.parent_path());
  // Copied under a name with the process id and then renamed in the same directory, so another
  // test process saving the same picture does not expose a half-written one.
  fs::path part = kept;
  part += "." + std::to_string(getpid());
  fs::copy_file(taken, part, fs::copy_options::overwrite_existing);
  fs::rename(part, kept);
}

void RealWindowTest::PressKeys(const std::string& window, const std::string& keys) {
  RunTool({"xdotool", "key", "--window", window, keys}, DisplayEnv(), kToolLimit);
}

void RealWindowTest::TypeText(const std::string& window, const std::string& text) {
  Tool({"xdotool", "type", "--window", window, text});
}

void RealWindowTest::ClickAt(const std::string& window, ClientPoint at,
                             const std::string& modifier) {
  // One xdotool call carries the whole chain, so the modifier goes down after the move and comes
  // up right after the click.
  std::vector<std::string> argv = {"xdotool", "mousemove",          "--window",
                                   window,    std::to_string(at.X), WindowY(at.Y)};
  if (!modifier.empty()) argv.insert(argv.end(), {"keydown", modifier});
  argv.insert(argv.end(), {"click", "1"});
  if (!modifier.empty()) argv.insert(argv.end(), {"keyup", modifier});
  Tool(argv);
}

void RealWindowTest::DoubleClickAt(const std::string& window, ClientPoint at) {
  Tool({"xdotool", "mousemove", "--window", window, std::to_string(at.X), WindowY(at.Y), "click",
        "--repeat", "2", "--delay", std::to_string(kDoubleClickGapMs), "1"});
}

// Y is used as given, with no menu bar added, so it counts from the top of the window itself.
void RealWindowTest::ClickAtWindow(const std::string& window, int x, int y) {
  Tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
        "1"});
}

void RealWindowTest::MoveMouseTo(const std::string& window, ClientPoint at) {
  Tool({"xdotool", "mousemove", "--window", window, std::to_string(at.X), WindowY(at.Y)});
}

fs::path RealWindowTest::TakeScreenshot(const std::string& window, const std::string& name) {
  fs::path picture = root_ / name;
  // Polling reuses the same name; without this a failed import would leave the earlier picture to
  // be read as the new one.
  fs::remove(picture);
  Tool({"import", "-window", window, picture.string()});
  return picture;
}

bool RealWindowTest::IsFilledWith(const fs::path& picture, ClientPoint corner, int width,
                                  int height, const std::string& hex) {
  std::string found = Tool({"convert", picture.string(), "-crop", Crop(corner, width, height),
                            "+repage", "-format", "%k %[hex:u.p{0,0}]", "info:"});
  // The first field counts the colours and the second is the top left pixel, so an area in the
  // single colour 000080 gives "1 000080". The text must match exactly, so hex has to be in the
  // form ImageMagick prints.
  return found == "1 " + hex;
}

std::string RealWindowTest::ColourAt(const fs::path& picture, ClientPoint at) {
  return Tool({"convert", picture.string(), "-crop", Crop(at, 1, 1), "+repage", "-format",
               "%[hex:u.p{0,0}]", "info:"});
}

int RealWindowTest::CountOtherWindows(const std::string& window) {
  // Depth 0 is the root window alone, which the search of depth 1 finds as well.
  std::istringstream rootIds(Tool({"xdotool", "search", "--maxdepth", "0", "--name", ""}));
  std::string root;
  std::getline(rootIds, root);
  std::istringstream ids(
      RunTool({"xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""}, DisplayEnv(),
              kToolLimit)
          .Out);
  int count = 0;
  for (std::string id; std::getline(ids, id);) {
    if (id != window && id != root) ++count;
  }
  return count;
}

bool RealWindowTest::WaitUntil(const std::function<bool()>& condition,
                               std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The condition is tried before the clock is looked at, so it runs at least once even with a
    // zero limit, and a slow last try can end after the limit and still succeed.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollPause);
  }
}
