#pragma once

// Registers the loading screen's template "LoadSceneRoot" (a LoadScene over a background, texts and a
// progress bar) in the process-wide resources; safe to call more than once.
void RegisterLoadSceneTemplate();
