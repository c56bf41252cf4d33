// Records built by hand as the program's GameRecord, and back to raw bytes.
#pragma once

#include <cstring>
#include <string>

#include "storage/game_record.h"
#include "tests/support/storage_fixture.h"

inline GameRecord RecordOf(const RecordFields& fields) {
  GameRecord rec;
  std::string bytes = MakeRecordBytes(fields);
  std::memcpy(&rec, bytes.data(), sizeof rec);
  return rec;
}

inline std::string BytesOf(const GameRecord& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}
