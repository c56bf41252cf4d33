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
  // Sleeps until the next message; only the prompt's buttons can be reached, and end the wait.
  ui::Application.BeginAnswer(*Form1->Panel37);
  ui::Control* focused = ui::FocusFirstButton(*Form1->Panel37);
  do {
    ui::Application.HandleMessage();
  } while (OverwriteAnswer == kAnswerWaiting);
  ui::Application.EndAnswer(*Form1->Panel37);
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
