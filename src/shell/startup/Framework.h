#pragma once

// Wires the game's parts together for every world from its start: the helper library's utility object; the
// templates of the UI, of touch dispatch and of the loading screen; the master's title data read from the
// game backend and its re-login's flag for the login screen; and the way back to Login when the player
// retries a failed login.
// Safe to call more than once.
void InstallFramework();
