#include "operations/name_clash.h"

uint8_t OverwriteFlag = 0;
