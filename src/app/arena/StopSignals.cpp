#include "app/arena/StopSignals.h"

#include <csignal>

namespace arena {

namespace {
volatile std::sig_atomic_t g_received = 0;
struct sigaction g_oldInt, g_oldTerm;

void OnStopSignal(int signal) {
    g_received = signal;
}
}  // namespace

StopSignals::StopSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_oldInt);
    sigaction(SIGTERM, &action, &g_oldTerm);
    // A game started with a signal ignored (in the background, under nohup) keeps ignoring it.
    if (g_oldInt.sa_handler == SIG_IGN) sigaction(SIGINT, &g_oldInt, nullptr);
    if (g_oldTerm.sa_handler == SIG_IGN) sigaction(SIGTERM, &g_oldTerm, nullptr);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
}

int StopSignals::received() {
    return g_received;
}

}  // namespace arena
