#pragma once

// Registers what every world of the game needs from its start (the helper library's utility object).
// Safe to call more than once.
void InstallFramework();
