// What the recovery takes for a complete game: a table of part sets, built as sparse files.
#include "operations/game_parts_probe.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "storage/game_record.h"
#include "storage/sizes.h"
#include "tests/support/storage_fixture.h"

namespace {

// Each case writes a set of part files, asks ProbeGameParts about part 00 and checks the verdict,
// the part count and the media type; both outputs are filled in for incomplete sets too. The cases
// describe a complete game as one to five parts without a gap, each but the last exactly PartSize
// long, and the last neither empty nor larger than that. This constant marks a part that is not
// written.
constexpr int64_t kMissing = -1;
// Ends in the part number, whose last digit the test replaces to name the other parts.
const std::string kFirstPart = "ul.2D0BD5DE.SLUS_200.62.00";

struct ProbeCase {
  const char* Name;
  std::vector<int64_t> Sizes;  // of parts 00, 01, ...; kMissing leaves one out
  // Decides only when the last part is exactly PartSize long: two full parts pass with 2 and fail
  // with 3 or no count. A short last part marks the end by itself, so {PartSize, 9} passes even
  // with 4.
  uint8_t ListedCount;         // what a record says, kPartCountUnknown for none
  bool Complete;
  // The number of files found, not the highest part number: with parts 00 and 02 only, it is 2.
  uint8_t PartCount;
  uint8_t MediaType;
};

const ProbeCase kCases[] = {
    {"OneSmallPartIsACd", {PartSize / 2}, kPartCountUnknown, true, 1, MediaTypeCd},
    {"OnePartAtTheCdLimitIsACd", {CdSizeLimit}, kPartCountUnknown, true, 1, MediaTypeCd},
    {"OneByteMoreIsADvd", {CdSizeLimit + 1}, kPartCountUnknown, true, 1, MediaTypeDvd},
    {"TwoPartsOfAnySizeAreADvd", {PartSize, 5}, kPartCountUnknown, true, 2, MediaTypeDvd},
    {"FiveParts",
     {PartSize, PartSize, PartSize, PartSize, 7},
     kPartCountUnknown,
     true,
     5,
     MediaTypeDvd},
    {"NoPartAtAll", {}, kPartCountUnknown, false, 0, MediaTypeDvd},
    {"ALoneEmptyFirstPart", {0}, kPartCountUnknown, false, 1, MediaTypeCd},
    {"AnEmptyLastPart", {PartSize, 0}, kPartCountUnknown, false, 2, MediaTypeDvd},
    {"SixParts",
     {PartSize, PartSize, PartSize, PartSize, PartSize, 9},
     kPartCountUnknown,
     false,
     6,
     MediaTypeDvd},
    {"AGapBelowTheHighestPart", {PartSize, kMissing, 9}, kPartCountUnknown, false, 2, MediaTypeDvd},
    {"NoFirstPartButLaterOnes", {kMissing, PartSize, 9}, kPartCountUnknown, false, 2, MediaTypeDvd},
    {"AShortMiddlePart", {PartSize, PartSize / 2, 9}, kPartCountUnknown, false, 3, MediaTypeDvd},
    {"AnOversizedMiddlePart", {PartSize + 1, 9}, kPartCountUnknown, false, 2, MediaTypeDvd},
    {"ALastPartOfTwoGibibytes", {2 * PartSize}, kPartCountUnknown, false, 1, MediaTypeDvd},
    // An image of a whole number of parts, cut: complete only where a record says how many.
    {"ExactLastPartWithoutRecord", {PartSize, PartSize}, kPartCountUnknown, false, 2, MediaTypeDvd},
    {"ExactLastPartMatchingTheRecord", {PartSize, PartSize}, 2, true, 2, MediaTypeDvd},
    {"ExactLastPartOfAGameTheRecordGivesMorePartsThan",
     {PartSize, PartSize},
     3,
     false,
     2,
     MediaTypeDvd},
    {"ExactSinglePartMatchingTheRecord", {PartSize}, 1, true, 1, MediaTypeDvd},
    {"ASmallLastPartWhateverTheRecordSays", {PartSize, 9}, 4, true, 2, MediaTypeDvd},
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
  *os << c.Name;
}

class ProbeGamePartsTest : public ::testing::TestWithParam<ProbeCase> {
 protected:
  TempDrive drive_;
};

TEST_P(ProbeGamePartsTest, TellsACompleteGame) {
  const ProbeCase& c = GetParam();
  const std::string dir = drive_.MakeDir("g/");
  for (size_t k = 0; k < c.Sizes.size(); ++k) {
    if (c.Sizes[k] == kMissing) continue;
    std::string name = kFirstPart;
    name.back() = static_cast<char>('0' + k);
    WriteSparseFile(drive_.Host("g/" + name), c.Sizes[k]);
  }
  const ProbedGame game = ProbeGameParts(dir, kFirstPart, c.ListedCount);
  EXPECT_EQ(game.Complete, c.Complete);
  EXPECT_EQ(game.PartCount, c.PartCount);
  EXPECT_EQ(game.MediaType, c.MediaType);
}

INSTANTIATE_TEST_SUITE_P(Parts, ProbeGamePartsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The parts are renamed by the names the directory gives them, which need not be spelt as the
// first part is; a directory of a part's name is no part.
TEST(ProbeGamePartsNamesTest, GivesThePartsAsTheDirectorySpellsThem) {
  TempDrive drive;
  const std::string dir = drive.MakeDir("g/");
  WriteSparseFile(drive.Host("g/" + kFirstPart), PartSize);
  WriteSparseFile(drive.Host("g/UL.2d0bd5de.slus_200.62.01"), 5);
  drive.MakeDir("g/ul.2D0BD5DE.SLUS_200.62.02/");
  const ProbedGame game = ProbeGameParts(dir, kFirstPart);
  EXPECT_TRUE(game.Complete);
  EXPECT_EQ(game.PartNames, (std::vector<std::string>{kFirstPart, "UL.2d0bd5de.slus_200.62.01"}));
}

}  // namespace
