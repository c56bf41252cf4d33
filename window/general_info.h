// The general information panel: counts, regions and the drive of the open list.
#pragma once

#include <string>

void ComputeGeneralInformation();
bool IsRegionListed(const std::string& region);
