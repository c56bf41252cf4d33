/*
 * Gives the shared block buffer its single definition in static, zero-filled storage.
 */
#include "operations/transfer_buffer.h"

alignas(4096) uint8_t TransferBuffer[kTransferBufferSize];
