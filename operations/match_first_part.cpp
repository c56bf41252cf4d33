#include "operations/match_first_part.h"

#include <unordered_map>
#include <vector>

#include "operations/first_part_name.h"
#include "operations/game_parts_probe.h"
#include "platform/rtl/text.h"
#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/record_listing.h"
#include "window/main_window.h"

namespace {

// Columns of a RecordLine.
constexpr int kIdColumn = 36;
constexpr int kIdLength = kGameIdSize;
constexpr int kStateColumn = 47;
constexpr int kPartCountColumn = 48;
constexpr char kCodedZero = '0';

// The listing's line numbers, in order, by the upper-cased name of the first part that the load
// looks for: the same name in another letter case is the same file to it.
std::unordered_map<std::string, std::vector<int>> LinesByFirstPart;
const std::vector<int> kNoLines;
// The lines before this one carry a repaired state byte.
int RepairedLines = 0;

// The listed record's first part by the load's own rule, so that a game that it finds (a
// one-character id gives a name without one) is never taken for an unlisted one.
std::string BuildListedFirstPartName(const std::string& line) {
  return BuildPartFileName(BuildPartBaseName(BuildRecordFromRecordLine(line)), 0);
}

// Puts a 0 state byte into the lines before UpTo.
void RepairStateBytes(int upTo) {
  ui::ListBox& listing = *Form1->ListBox6;
  for (; RepairedLines < upTo; ++RepairedLines) {
    std::string line = listing.Item(RepairedLines);
    // A line cut at its state byte (a byte of 208 lists as the zero character that ends it)
    // takes the repaired byte in its place; the rewrite gives back the bytes lost after it.
    if (rtl::Length(line) >= kStateColumn) {
      rtl::SetCharAt(line, kStateColumn, kCodedZero);
    } else {
      line += kCodedZero;
    }
    listing.SetItem(RepairedLines, line);
  }
}

// The part count a listed line gives; a line cut short before it (a zero character among the
// coded bytes) gives none.
uint8_t ListedPartCount(const std::string& line) {
  if (rtl::Length(line) < kPartCountColumn) return kPartCountUnknown;
  return static_cast<uint8_t>(rtl::CharAt(line, kPartCountColumn) - kCodedZero);
}

}  // namespace

void IndexRecordListing() {
  LinesByFirstPart.clear();
  RepairedLines = 0;
  ui::ListBox& listing = *Form1->ListBox6;
  for (int i = 0; i < listing.Count(); ++i) {
    const std::string name = BuildListedFirstPartName(listing.Item(i));
    // The load finds no file of such a name.
    if (HoldsWildcards(name)) continue;
    LinesByFirstPart[UpperCaseAscii(name)].push_back(i);
  }
}

int MatchFirstPartToListing(const DirEntries& entries, const std::string& fileName) {
  if (HoldsWildcards(fileName)) return kNoListedLine;
  const auto found = LinesByFirstPart.find(UpperCaseAscii(fileName));
  const std::vector<int>& lines = found == LinesByFirstPart.end() ? kNoLines : found->second;
  if (lines.empty() && !IsFirstPartName(fileName)) return kNoListedLine;
  const int count = Form1->ListBox6->Count();
  if (count == 0) return kNoListedLine;
  for (int i : lines) {
    RepairStateBytes(i + 1);
    if (ProbeGameParts(entries, fileName, ListedPartCount(Form1->ListBox6->Item(i))).Complete) {
      return i;
    }
  }
  RepairStateBytes(count);
  return kNoListedLine;
}

// The old name trimmed, the old part count and media type, the GameId upper-cased, StateByte 0
// and the fixed bytes.
void BuildListedGameRecord(int line, GameRecord& rec) {
  const std::string text = Form1->ListBox6->Item(line);
  const std::string lineId = TrimSpaces(UpperCaseAscii(rtl::Copy(text, kIdColumn, kIdLength)));
  const GameRecord listed = BuildRecordFromRecordLine(text);
  BuildGameRecord(GetRecordLineName(text), listed.PartCount, listed.MediaType, lineId, rec);
}
