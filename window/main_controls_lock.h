// The lock of the main controls around every dialog panel. Locks do not nest.
#pragma once

void LockMainControls();
void UnlockMainControls();
// True while a dialog panel shows over the games list (the notice and the wait strip aside):
// what closes above it (a notice, the progress panel) leaves the lock to that panel's close.
bool IsDialogPanelShowing();
