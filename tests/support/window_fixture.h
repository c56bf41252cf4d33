// The window that the storage routines work on, built headless over a temporary drive T:
// holding the games directory T:\games\. Every notice shown is recorded and closed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "operations/name_clash.h"
#include "platform/rtl/attributes.h"
#include "platform/rtl/fault_seam.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/headless_backend.h"
#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "tests/support/games_dir.h"
#include "tests/support/record_bytes.h"
#include "tests/support/storage_fixture.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = &ui::headless::InstallHeadlessBackend();
    ui::Application.Initialize();
    window_ = std::make_unique<TForm1>();
    Form1 = window_.get();
    ui::Application.FormCreated(*Form1);
    // Note each notice as the user closes it.
    ui::Event close = Form1->Button27->OnClick;
    Form1->Button27->OnClick = [this, close] {
      notices_.push_back(Form1->Panel18->Caption);
      close();
    };
    backend_->Respond("Panel18", "Button27");
    // Shown from the first opening of a list on.
    Form1->ListBox1->Visible = true;
    GamesDir = drive_.MakeDir("games/");
    GamesListPath = GamesDir + "ul.cfg";
    NoticeCode = kNoticeNone;
    OverwriteFlag = 0;
    BuildCrcTable();
  }

  void TearDown() override {
    rtl::SimulateDiskFullAfter(-1);
    Form1 = nullptr;
    window_.reset();
    GamesDir.clear();
    GamesListPath.clear();
    NoticeCode = kNoticeNone;
    OverwriteFlag = 0;
  }

  // Runs Work as the handler of a user event, so that a notice can wait for its "Close"; a
  // failure that reaches the dispatcher fails the test.
  void InHandler(const std::function<void()>& work) {
    ui::Application.Dispatch(work);
    for (const auto& error : backend_->TakeErrors()) ADD_FAILURE() << "error box: " << error.Text;
  }

  // The notices shown since the last call.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> shown;
    shown.swap(notices_);
    return shown;
  }

  std::string Games(const std::string& name) const { return drive_.Host("games/" + name); }

  // Writes the parts of a game into T:\games\ under the names the loader expects; Sizes gives
  // each part's size, a negative one leaves that part out.
  void WriteParts(const RecordFields& fields, const std::vector<int64_t>& sizes) const {
    WriteGameParts(drive_, "games/", fields, sizes);
  }

  TempDrive drive_;
  ui::headless::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<TForm1> window_;
  std::vector<std::string> notices_;
};
