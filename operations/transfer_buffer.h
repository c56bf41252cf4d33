// The one buffer through which every copying job moves its blocks, so that no block, part or
// game allocates. Only one job runs at a time.
//
// A job reads a block of kTransferBlockSize bytes into TransferBuffer and writes it on. Copy,
// move and games to ISO use it from offset 0; ISO to games reads its blocks at
// kTransferCarrySize and keeps the last kTransferCarrySize bytes of the previous block in front
// of them.
#pragma once

#include <cstdint>

constexpr int kTransferBlockSize = 8388608;  // 8 MiB
constexpr int kTransferCarrySize = 32;
constexpr int kTransferBufferSize = kTransferBlockSize + kTransferCarrySize;

// Page-aligned, so that the kernel copies whole pages to and from it.
alignas(4096) extern uint8_t TransferBuffer[kTransferBufferSize];
