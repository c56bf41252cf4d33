#include "operations/match_first_part.h"

#include <unordered_map>
#include <vector>

#include "operations/first_part_name.h"
#include "operations/game_parts_probe.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/record_listing.h"
#include "window/main_window.h"

namespace {

// The listing's line numbers, in order, by the upper-cased name of the first part that the load
// looks for: the same name in another letter case is the same file to it.
std::unordered_map<std::string, std::vector<int>> LinesByFirstPart;
const std::vector<int> kNoLines;
// The lines before this one carry a repaired state byte.
int RepairedLines = 0;

// The listed record's first part by the load's own rule, so that a game that it finds (a
// one-character id gives a name without one) is never taken for an unlisted one.
std::string BuildListedFirstPartName(int line) {
  return BuildPartFileName(BuildPartBaseName(GetListedRecord(line)), 0);
}

// Puts a 0 state byte into the lines before UpTo.
void RepairStateBytes(int upTo) {
  for (; RepairedLines < upTo; ++RepairedLines) ClearListedStateByte(RepairedLines);
}

}  // namespace

void IndexRecordListing() {
  LinesByFirstPart.clear();
  RepairedLines = 0;
  ui::ListBox& listing = *Form1->ListBox6;
  for (int i = 0; i < listing.Count(); ++i) {
    const std::string name = BuildListedFirstPartName(i);
    // The load finds no file of such a name.
    if (HoldsWildcards(name)) continue;
    LinesByFirstPart[UpperCaseAscii(name)].push_back(i);
  }
}

int MatchFirstPartToListing(const std::string& dir, const std::string& fileName) {
  if (HoldsWildcards(fileName)) return kNoListedLine;
  const auto found = LinesByFirstPart.find(UpperCaseAscii(fileName));
  const std::vector<int>& lines = found == LinesByFirstPart.end() ? kNoLines : found->second;
  if (lines.empty() && !IsFirstPartName(fileName)) return kNoListedLine;
  for (int i : lines) {
    RepairStateBytes(i + 1);
    if (ProbeGameParts(dir, fileName, GetListedRecord(i).PartCount).Complete) {
      return i;
    }
  }
  RepairStateBytes(Form1->ListBox6->Count());
  return kNoListedLine;
}
