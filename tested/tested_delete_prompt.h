// The prompt that confirms deleting the focused entry of the tested-games list.
#pragma once

// Removes the focused entry, rewrites the file and reloads the panel.
void DeleteCurrentTestedLine();
