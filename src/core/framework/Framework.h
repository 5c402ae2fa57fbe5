#pragma once

// Registers what every world of the game needs from its start: the helper library's utility object, and the
// templates of the UI, of touch dispatch and of the loading screen.
// Safe to call more than once.
void InstallFramework();
