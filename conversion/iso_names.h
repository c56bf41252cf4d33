// The texts the ISO dialogs and jobs share: the image files' extension, and what a name edit
// shows when several files or games are chosen, each then named after itself.
#pragma once

#include <string>

inline const std::string kIsoExtension = ".iso";
inline const std::string kDefaultNames = "Default names";
