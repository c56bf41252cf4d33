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
// Creates the file, emptying one of that name.
void CreateIsoPart(rtl::File& file, const std::string& path);
int ReadIsoBlock(rtl::File& file, void* buffer, int count);
int WriteIsoBlock(rtl::File& file, const void* buffer, int count);
// Makes the part's bytes reach the medium, then closes it.
void FlushAndCloseIsoPart(rtl::File& file);
void CloseIsoFile(rtl::File& file);
