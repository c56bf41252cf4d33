// Games-table lines built by hand in the load's layout, for tests that only read their columns.
#pragma once

#include <string>

#include "platform/rtl/text.h"

// Name, status, type, size, then the id of an OK game or the parts map of a BAD one; an OK line
// without id shows spaces where the id goes.
inline std::string MakeGameLine(const std::string& name, bool ok, const std::string& size,
                                const std::string& idOrMap) {
  const int nameWidth = 32;
  const int idWidth = 11;
  const int mapWidth = 15;
  std::string line = rtl::Copy(name + std::string(nameWidth, ' '), 1, nameWidth);
  line += ok ? "  OK  " : "  BAD ";
  line += " DVD ";
  line += ok ? size : "0.00";
  if (ok) {
    line += idOrMap.empty() ? std::string(idWidth + 1, ' ')
                            : " " + rtl::Copy(idOrMap + std::string(idWidth, ' '), 1, idWidth);
    line += "   ul.12345678." + idOrMap + ".00";
  } else {
    line += rtl::Copy(" [" + idOrMap + "]" + std::string(mapWidth, ' '), 1, mapWidth);
  }
  return line;
}
