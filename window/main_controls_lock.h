// The lock of the main controls around every dialog panel. Locks do not nest.
#pragma once

void LockMainControls();
void UnlockMainControls();
