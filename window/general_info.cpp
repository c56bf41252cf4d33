/*
 * Builds and shows the summary panel of the open games list. Opening it locks the main controls,
 * works out the figures from the lines of the table and shows the panel; closing hides it and
 * unlocks them. The figures are taken once per opening, and the region box is both the display and
 * the record of the regions already met.
 */
#include "window/general_info.h"

#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "storage/game_line.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/drive_lists.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/status_line.h"

namespace {

constexpr char kRegionsText[] = "Included reg.";

}  // namespace

bool IsRegionListed(const std::string& region) {
  const ui::ComboBoxEx& regions = *Form1->ComboBoxEx7;
  const std::string wanted = UpperCaseAscii(region);
  for (int i = 0; i < regions.Count(); ++i) {
    if (UpperCaseAscii(regions.Entry(i)) == wanted) return true;
  }
  return false;
}

void ComputeGeneralInformation() {
  const ui::ListBox& games = *Form1->ListBox1;
  const int count = games.Count();
  int ok = 0;
  int bad = 0;
  ui::ComboBoxEx& regions = *Form1->ComboBoxEx7;
  regions.Clear();
  regions.Text = kRegionsText;
  for (int i = 0; i < count; ++i) {
    const std::string& line = games.Item(i);
    if (IsOkGameLine(line)) ++ok;
    if (IsBadGameLine(line)) ++bad;
    // BAD lines open their parts map here with '['; lines without an id hold spaces.
    const std::string region = GetGameLineRegion(line);
    // The comparison ignores case, so a region met in two spellings is listed once, as first
    // written.
    if (!IsRegionListed(region) && !HasOnlySpaces(region) && rtl::CharAt(region, 1) != '[') {
      regions.Add(region);
    }
  }
  Form1->Label131->Caption = rtl::IntToStr(ok);
  Form1->Label132->Caption = rtl::IntToStr(bad);
  Form1->Label133->Caption = rtl::IntToStr(count);
  Form1->Label139->Caption = GetSelectedSizeText(true);
  Form1->Label140->Caption = FormatFreeSpace(GamesDir);
  Form1->Label141->Caption = FormatDiskSize(rtl::CharAt(GamesDir, 1));
  // Characters count from 1: "T:\g\" gives 'T' here and "[ T:]" in the label below.
  Form1->Label137->Caption = "[ " + rtl::Copy(GamesDir, 1, 2) + "]";
}

void TForm1::Informegeneral1Click() {
  // Leaves before the lock, as no panel would come up to release it.
  if (ListBox1->Count() == 0) return;
  LockMainControls();
  ComputeGeneralInformation();
  Panel48->Visible = true;
  ui::FocusFirstButton(*Panel48);
  Panel48->Repaint();
}

void TForm1::Button64Click() {
  Panel48->Visible = false;
  UnlockMainControls();
}

void TForm1::ComboBoxEx7Click() {
  // Puts the heading back after a pick, which selects nothing.
  ComboBoxEx7->Text = kRegionsText;
}
