#include "operations/overwrite_prompt.h"

#include "operations/name_clash.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "window/main_window.h"

uint8_t OverwriteAnswer = kAnswerWaiting;

void AskOverwriteOrSkip() {
  OverwriteAnswer = kAnswerWaiting;
  // Whichever job asks; a hidden panel stays hidden.
  Form1->Panel24->Enabled = false;
  Form1->Panel13->Enabled = false;
  Form1->Panel37->Visible = true;
  ui::Control* focused = ui::FocusFirstButton(*Form1->Panel37);
  // Sleeps until the next message; only the prompt's buttons end the wait.
  do {
    ui::Application.HandleMessage();
  } while (OverwriteAnswer == kAnswerWaiting);
  Form1->Panel24->Enabled = true;
  Form1->Panel13->Enabled = true;
  ui::ReturnFocus(focused);
}

void TForm1::Button42Click() {
  OverwriteFlag = 1;
  Panel37->Visible = false;
  Panel24->Enabled = true;
  OverwriteAnswer = kAnswerOverwrite;
}

void TForm1::Button43Click() {
  OverwriteFlag = 0;
  Panel37->Visible = false;
  Panel24->Enabled = true;
  OverwriteAnswer = kAnswerSkip;
}
