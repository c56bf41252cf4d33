// The game id that a found boot line gives. It names the part files, so only an id that is safe
// in a file name and that the loaders can look up is taken.
#pragma once

#include <string>

// The eleven characters after the first backslash of BootText, when all of them are letters,
// digits, '_' or '.'; empty otherwise (a separator, a zero byte or a control character, a line
// cut short, no backslash), and the image then counts as having no boot line.
std::string TakeGameId(const std::string& bootText);
