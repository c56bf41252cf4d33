// Games with real part data for the copy tests, and the destination's ul.cfg read back as the
// console-side loader reads it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "tests/support/record_bytes.h"
#include "tests/support/storage_fixture.h"

// Bytes that differ from game to game and part to part, so a part copied from the wrong place
// or cut short shows.
inline std::string PartData(const RecordFields& game, int part, size_t size) {
  const std::string seed = game.Name + "/" + std::to_string(part) + ";";
  std::string data;
  data.reserve(size);
  for (size_t i = 0; data.size() < size; ++i) {
    data += static_cast<char>(seed[i % seed.size()] + i / seed.size());
  }
  data.resize(size);
  return data;
}

// A whole part is written sparse: PartData up to this many bytes, then zeros to PartSize; so it
// costs nothing to build, and a copy that shifts or drops bytes still shows.
constexpr size_t kWholePartHead = 4096;

// Part of Game in HostPath: Size bytes of PartData, or for a whole part its head and zeros.
inline void WriteDataPart(const std::string& hostPath, const RecordFields& game, int part,
                          size_t size) {
  if (size < static_cast<size_t>(PartSize)) {
    WriteBytes(hostPath, PartData(game, part, size));
    return;
  }
  WriteBytes(hostPath, PartData(game, part, kWholePartHead));
  std::filesystem::resize_file(hostPath, size);
}

// True when HostPath holds what WriteDataPart writes, read in pieces: a GiB is never held.
inline bool HoldsPartData(const std::string& hostPath, const RecordFields& game, int part,
                          size_t size) {
  const size_t head = size < static_cast<size_t>(PartSize) ? size : kWholePartHead;
  std::string expected = PartData(game, part, head);
  FILE* file = std::fopen(hostPath.c_str(), "rb");
  if (file == nullptr) return false;
  std::vector<char> piece(1 << 20);
  const std::vector<char> zeros(piece.size());
  size_t at = 0;
  bool same = true;
  for (size_t got; same && (got = std::fread(piece.data(), 1, piece.size(), file)) > 0; at += got) {
    // The head lies within the first piece.
    const size_t data = at == 0 ? std::min(head, got) : 0;
    same = at + got <= size && std::equal(piece.begin(), piece.begin() + data, expected.begin()) &&
           std::equal(piece.begin() + data, piece.begin() + got, zeros.begin());
  }
  std::fclose(file);
  return same && at == size;
}

inline std::string PartFileName(const RecordFields& game, int part) {
  BuildCrcTable();
  return BuildPartFileName(BuildPartBaseName(RecordOf(game)), part);
}

// The parts of Game in Dir (relative, ending in '/'), part k as WriteDataPart writes Sizes[k].
inline void WriteDataParts(const TempDrive& drive, const std::string& dir, const RecordFields& game,
                           const std::vector<size_t>& sizes) {
  for (size_t k = 0; k < sizes.size(); ++k) {
    const int part = static_cast<int>(k);
    WriteDataPart(drive.Host(dir + PartFileName(game, part)), game, part, sizes[k]);
  }
}

// True when Dir holds every part of Game as WriteDataParts writes them.
inline bool HoldsDataParts(const TempDrive& drive, const std::string& dir, const RecordFields& game,
                           const std::vector<size_t>& sizes) {
  for (size_t k = 0; k < sizes.size(); ++k) {
    const int part = static_cast<int>(k);
    if (!HoldsPartData(drive.Host(dir + PartFileName(game, part)), game, part, sizes[k])) {
      return false;
    }
  }
  return true;
}

// Dir with a ul.cfg of Games and their parts.
inline void WriteDataGamesDir(const TempDrive& drive, const std::string& dir,
                              const std::vector<RecordFields>& games,
                              const std::vector<std::vector<size_t>>& sizes) {
  drive.MakeDir(dir);
  WriteBytes(drive.Host(dir + "ul.cfg"), MakeGamesList(games));
  for (size_t i = 0; i < games.size(); ++i) WriteDataParts(drive, dir, games[i], sizes[i]);
}

// The loader takes 64 bytes at a time and the name up to its first zero byte; it checks no
// field, so a file whose size is not a multiple of 64, or a record with a non-zero state byte,
// is a fault here.
inline std::vector<std::string> LoaderGameNames(const std::string& list) {
  EXPECT_EQ(list.size() % 64, 0u) << "a ul.cfg the loader misreads";
  std::vector<std::string> names;
  for (size_t at = 0; at + 64 <= list.size(); at += 64) {
    const std::string rec = list.substr(at, 64);
    EXPECT_EQ(rec[46], '\0') << "state byte of record " << at / 64;
    EXPECT_EQ(rec.substr(32, 3), "ul.");
    names.push_back(rec.substr(0, rec.find('\0')));
  }
  return names;
}
