// The file calls of the ISO-to-game job. Each lets its own file error through as the platform's
// failure, which ends the batch in the error box; messages handled in between do not raise. A
// guard closes a file that is still open when such a failure ends the job.
#pragma once

#include <memory>
#include <string>

#include "platform/rtl/untyped_file.h"

// Closes File, without raising, if it is open.
void CloseIfOpen(rtl::File& file);

using FileCloser = std::unique_ptr<rtl::File, void (*)(rtl::File*)>;
// Closes File, without raising, if it is still open when the guard goes.
FileCloser CloseOnExit(rtl::File& file);

void OpenIsoForReading(rtl::File& file, const std::string& path);
// Creates the part anew under Name, or, when anything has that name already (the part of a game
// that an "Overwrite" replaces only once the new one is whole, a link), under a temporary name
// beside it; Path gets the name created.
void CreateIsoPart(rtl::File& file, const std::string& name, std::string& path);
int ReadIsoBlock(rtl::File& file, void* buffer, int count);
int WriteIsoBlock(rtl::File& file, const void* buffer, int count);
// Makes the bytes of the closed part Path reach the medium; an error that the writes left
// behind is this flush's.
void FlushIsoPart(const std::string& path);
void CloseIsoFile(rtl::File& file);
