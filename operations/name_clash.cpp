#include "operations/name_clash.h"

#include "operations/overwrite_prompt.h"
#include "platform/rtl/file_ops.h"
#include "storage/files.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/record_listing.h"
#include "window/main_window.h"
#include "window/notices.h"

uint8_t OverwriteFlag = 0;
uint8_t ClashCheckFailed = 0;

bool CheckNameClash(const std::string& dir, const std::string& name, int& index) {
  OverwriteFlag = 0;
  ClashCheckFailed = 0;
  Form1->Label99->Caption = name;
  const std::string path = AddTrailingBackslash(dir) + kGamesListName;
  if (!rtl::FileExists(path)) return false;
  const int64_t size = GetFileSize64(path);
  if (size == 0) return false;
  LoadRecordListing(AddTrailingBackslash(dir), false);
  const ui::ListBox& listing = *Form1->ListBox6;
  if (listing.Count() == 0) {
    // A tail of fewer than 64 bytes is no record: nothing to clash with, and storing drops it.
    // A file with records that cannot be read gives no answer; storing into it would lose them.
    if (size < kRecordSize) return false;
    ClashCheckFailed = 1;
    NoticeCode = NoticeReadFailed;
    return true;
  }
  for (int i = 0; i < listing.Count(); ++i) {
    index = i;
    if (GetRecordLineName(listing.Item(i)) == name) {
      AskOverwriteOrSkip();
      return true;
    }
  }
  return false;
}
