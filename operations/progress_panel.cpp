#include "operations/progress_panel.h"

#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "storage/sizes.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/program_main.h"

uint8_t CancelFlag = 0;
int64_t GamesDone = 0;

namespace {

const std::string kCancelCaption = "Cancel";
const std::string kCloseCaption = "Close";

}  // namespace

std::string FormatBatchCounter(int64_t done, int64_t total) {
  return "(" + std::to_string(done) + "/" + std::to_string(total) + ")";
}

void SetProgressTitle(const char* job, uint16_t percent, const std::string& counter) {
  ui::Application.Title = job + std::to_string(percent) + "% " + counter;
}

void BeginProgressBatch(const std::string& from, const std::string& to) {
  Form1->Button25->Caption = kCancelCaption;
  ui::Application.BeginAnswer(*Form1->Button25);
  Form1->ProgressBar1->SetPosition(0);
  Form1->ProgressBar2->SetPosition(0);
  Form1->Label32->Caption = from;
  Form1->Label33->Caption = to;
}

void ShowCurrentProgress(uint16_t percent) {
  Form1->ProgressBar1->SetPosition(percent);
  // Read back from the bar, so the text shows the position it holds rather than the value passed
  // in.
  Form1->Label21->Caption = std::to_string(Form1->ProgressBar1->Position()) + " %";
}

void ShowBatchProgress(int64_t total) {
  Form1->Label22->Caption = FormatBatchCounter(GamesDone, total);
  Form1->ProgressBar2->SetPosition(ComputePercent(total, GamesDone));
}

void EndProgressCancel() {
  ui::Application.EndAnswer(*Form1->Button25);
}

void EndProgressBatch() {
  EndProgressCancel();
  Form1->Button25->Caption = kCloseCaption;
  Form1->Button25->Repaint();
}

// Runs nested inside the job's message processing when it is "Cancel": the job finds
// CancelFlag at 1 when that returns and ends after its current block.
void TForm1::Button25Click() {
  Panel21->Visible = false;
  Panel13->Visible = false;
  ui::Application.Title = kApplicationTitle;
  if (Button25->Caption == kCancelCaption) {
    CancelFlag = 1;
    Historialdecopiado1Click();
    ListBox5->SetFocus();
  }
  Button25->Caption = "";
  // After "Cancel" the history holds the lock until its own close.
  if (!IsDialogPanelShowing()) UnlockMainControls();
}
