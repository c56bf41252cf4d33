// Games-table lines built by hand in the load's layout, for tests that only read their columns.
#pragma once

#include <string>

#include "platform/rtl/text.h"

// Name, status, type, size, then the id of an OK game or the parts map of a BAD one; an OK line
// without id shows spaces where the id goes.
inline std::string MakeGameLine(const std::string& name, bool ok, const std::string& size,
                                const std::string& idOrMap) {
  constexpr int kNameWidth = 32;
  constexpr int kIdWidth = 11;
  constexpr int kMapWidth = 15;
  std::string line = rtl::Copy(name + std::string(kNameWidth, ' '), 1, kNameWidth);
  line += ok ? "  OK  " : "  BAD ";
  line += " DVD ";
  line += ok ? size : "0.00";
  if (ok) {
    line += idOrMap.empty() ? std::string(kIdWidth + 1, ' ')
                            : " " + rtl::Copy(idOrMap + std::string(kIdWidth, ' '), 1, kIdWidth);
    line += "   ul.12345678." + idOrMap + ".00";
  } else {
    line += rtl::Copy(" [" + idOrMap + "]" + std::string(kMapWidth, ' '), 1, kMapWidth);
  }
  return line;
}
