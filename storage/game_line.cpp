#include "storage/game_line.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"

namespace {

// What the search for a part takes, and what it skips.
constexpr int kPartSearchAttr = rtl::faReadOnly | rtl::faHidden | rtl::faArchive;
constexpr int kSkippedBySearch = rtl::faSysFile | rtl::faVolumeID | rtl::faDirectory;
constexpr int kAnyEntry = rtl::faAnyFile;

// What the existence test and the search learn of one part.
struct PartEntry {
  bool Exists = false;  // a file of that name, whatever its attributes
  bool Found = false;   // found by the search, which skips system files
  std::string Name;     // as the disk spells it
  int64_t Size = 0;
};

// One look at the part's directory entry serves the existence test, the search and the size
// test; a load of a large list asks for thousands of parts. A name with wildcards (a foreign
// id) names no file that Windows could hold, so only the search can match it.
PartEntry LookUpPart(const std::string& dir, const std::string& name) {
  PartEntry part;
  // A separator in the name (a foreign id such as \..\..\x) would lead out of Dir, to a file
  // that a delete or a copy of the game must not touch: such a name names no part.
  if (name.find_first_of("\\/") != std::string::npos) return part;
  const bool wildcards = name.find_first_of("*?") != std::string::npos;
  const int attributes = wildcards ? kPartSearchAttr : kAnyEntry;
  rtl::SearchRec entry;
  if (rtl::FindFirst(dir + name, attributes, entry) == 0) {
    part.Exists = !wildcards && (entry.Attr & rtl::faDirectory) == 0;
    part.Found = (entry.Attr & kSkippedBySearch) == 0;
    part.Name = entry.Name;
    part.Size = entry.Size;
  }
  rtl::FindClose(entry);
  return part;
}

// The size of the last part that CheckGameParts found, as its lookup measured it.
int64_t LastFoundPartSize = 0;

const std::string kBadSize = " 0.00";
const std::string kUnknownType = "Unkn";

}  // namespace

void AddGameLine(const GameRecord& rec) {
  std::string partsMap;
  std::string lastPartName;
  int64_t size = 0;
  std::string status;
  std::string line = GetRecordName(rec);
  AnalyzeGameRecord(rec, partsMap, lastPartName, size, status);
  line += status;
  if (status == kStatusBad) {
    line += FormatTypeColumn(rec) + kBadSize;
    line += rtl::Copy(" [" + partsMap + "]" + PadSpaces, 1, kIdColumnWidth);
    line += lastPartName;
  } else {
    // Parts larger than PartSize can add up to 10 GiB or more: the number is cut to its column,
    // since every later column, the last part name above all, is read back by position.
    std::string sizeText =
        rtl::Copy(FormatGigabytes(kGigabytesOfBytes, "", size), 1, kSizeNumberWidth);
    line += FormatTypeColumn(rec) + " " + sizeText + FormatGameIdColumn(rec) + "   " + lastPartName;
  }
  Form1->ListBox1->Add(line, GetRecordBytes(rec));
}

GameRecord GetGameLineRecord(int index) {
  const ui::ListBox& table = *Form1->ListBox1;
  GameRecord rec;
  if (!ReadKeptRecord(table.Data(index), rec)) BuildRecordFromGameLine(table.Item(index), rec);
  return rec;
}

void SetGameLineRecord(int index, const GameRecord& rec) {
  Form1->ListBox1->SetData(index, GetRecordBytes(rec));
}

void AnalyzeGameRecord(const GameRecord& rec, std::string& partsMap, std::string& lastPartName,
                       int64_t& size, std::string& status) {
  partsMap.clear();
  lastPartName.clear();
  if (!HasValidPartCount(rec)) {
    status = kStatusBad;
  } else {
    std::string base = BuildPartBaseName(rec);
    CheckGameParts(kCheckParts, partsMap, base, GamesDir, rec.PartCount);
    lastPartName = base;
    if (lastPartName.empty() || NoticeCode != kNoticeNone) {
      status = kStatusBad;
    } else {
      status = kStatusOk;
      // From the check's own lookup: a load asks for thousands of parts, each once.
      size = (rec.PartCount - 1) * PartSize + LastFoundPartSize;
    }
  }
  if (rec.StateByte != 0) status = kStatusBad;
}

void CheckGameParts(int mode, std::string& partsMap, std::string& base, const std::string& dir,
                    uint8_t count) {
  Form1->Panel30->Visible = true;
  NoticeCode = kNoticeNone;
  ui::Application.ProcessMessages();
  // Every caller passes GamesDir, so the existence test, the search and the delete all look
  // in the one directory given.
  std::string partsDir = AddTrailingBackslash(dir);
  partsMap.clear();
  // A Count of 0 looks at nothing and ends with notice 0.
  std::string last;
  int found = 0;
  for (int k = 0; k < count; ++k) {
    std::string name = BuildPartFileName(base, k);
    PartEntry part = LookUpPart(partsDir, name);
    if (part.Exists) {
      last = name;
      LastFoundPartSize = part.Size;
      partsMap += static_cast<char>('1' + k);
    } else {
      partsMap += '.';
      NoticeCode = NoticeGamesWithErrors;
    }
    if (part.Found) {
      ++found;
      if (part.Size == 0) NoticeCode = NoticeEmptyParts;
      if (mode == kDeleteParts) {
        if (!ForceDeleteFile(partsDir + part.Name)) NoticeCode = NoticeDeleteFailed;
      }
    }
  }
  base = last;
  if (found != count) NoticeCode = NoticeGamesWithErrors;
  Form1->Panel30->Visible = false;
}

std::string FormatTypeColumn(const GameRecord& rec) {
  if (!HasValidPartCount(rec)) return kUnknownType;
  std::string column = rec.PartCount >= 2 && rec.MediaType != MediaTypeDvd ? "*" : " ";
  column += rec.MediaType == MediaTypeCd ? "CD " : "DVD";
  return column;
}

std::string FormatGameIdColumn(const GameRecord& rec) {
  if (rec.GameId[0] == 0) return std::string(1 + kGameIdSize, ' ');
  // A zero byte inside the id shows as a space: the list would cut the line at it, losing the
  // columns after it and the LastPartName.
  std::string column = " ";
  for (uint8_t b : rec.GameId) column += b == 0 ? ' ' : static_cast<char>(b);
  return column;
}

void BuildRecordFromGameLine(const std::string& line, GameRecord& rec) {
  // Zero-filled first, so a record rebuilt from an "Unkn" line gets MediaType 0.
  std::memset(&rec, 0, sizeof rec);
  std::memcpy(rec.Name, PadNameWithNul(line).data(), kRecordNameSize);
  rec.StateByte = 0;
  rec.PartCount = GetGameLinePartCount(line);
  if (IsBadGameLine(line)) {
    std::string rest = rtl::Copy(line, kMapSearchColumn, rtl::Length(line));
    int open = rtl::Pos("[", rest);
    int close = rtl::Pos("]", rest);
    rec.PartCount = static_cast<uint8_t>(std::max(0, close - open - 1));
  }
  char type = rtl::CharAt(line, kMediaLetterColumn);
  if (type == 'C') rec.MediaType = MediaTypeCd;
  if (type == 'D') rec.MediaType = MediaTypeDvd;
  rec.Fixed = kRecordFixedValue;
  std::memcpy(rec.Prefix, "ul.", sizeof rec.Prefix);
  std::string lastPart = GetGameLineLastPartName(line);
  if (lastPart.empty()) return;
  std::string id = rtl::Copy(lastPart, kHashedPrefixLength + 1, rtl::Length(lastPart));
  if (id.empty() || id[0] == '.') return;
  id = rtl::Copy(id, 1, rtl::Length(id) - kPartSuffixLength);
  std::memcpy(rec.GameId, id.data(), std::min<size_t>(id.size(), kGameIdSize));
}

std::string PadNameWithNul(const std::string& text) {
  std::string result = text;
  for (int column = kRecordNameSize; column >= 1 && rtl::CharAt(result, column) == ' '; --column) {
    rtl::SetCharAt(result, column, '\0');
  }
  return result;
}

bool IsOkGameLine(const std::string& line) {
  return rtl::CharAt(line, kStatusColumn) == kStatusOkLetter;
}

bool IsBadGameLine(const std::string& line) {
  return rtl::CharAt(line, kStatusColumn) == kStatusBadLetter;
}

std::string GetGameLineNameColumn(const std::string& line) {
  return rtl::Copy(line, kNameColumn, kNameWidth);
}

std::string GetGameLineName(const std::string& line) {
  return TrimSpaces(GetGameLineNameColumn(line));
}

uint8_t GetGameLinePartCount(const std::string& line) {
  if (IsBadGameLine(line)) return 1;
  // An OK line ends with the name of the game's last part, part PartCount - 1.
  return static_cast<uint8_t>(rtl::CharAt(line, rtl::Length(line)) - '0' + 1);
}

std::string GetGameLineLastPartName(const std::string& line) {
  return rtl::Copy(line, kLastPartColumn, rtl::Length(line));
}

std::string GetGameLinePartBaseName(const std::string& line) {
  const std::string last = GetGameLineLastPartName(line);
  if (rtl::Length(last) <= kPartSuffixLength) return "";
  return rtl::Copy(last, 1, rtl::Length(last) - kPartSuffixLength);
}

std::string GetGameLineSizeText(const std::string& line) {
  return rtl::Copy(line, kSizeNumberColumn, kSizeNumberWidth);
}

std::string GetGameLineHintId(const std::string& line) {
  return rtl::Copy(line, kIdColumn, kHintIdWidth);
}

std::string GetGameLineRegion(const std::string& line) {
  return rtl::Copy(line, kRegionColumn, kRegionWidth);
}
