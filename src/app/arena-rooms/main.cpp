/*
 * Opens the realtime room server on a UDP port and runs it on the main thread until a signal sets
 * the stop flag that Run was given.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>

#include "platform/realtime/NetworkServer.h"

namespace {
std::atomic<bool> stopRequested{false};
// Little may be done inside a signal handler, so this one just sets an atomic flag.
void OnSignal(int) {
    stopRequested = true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"arena-rooms: the realtime room service of arena, on ENet"};
    std::string host;
    uint16_t port = 5055;
    bool quiet = false;
    realtime::RoomLimits limits;
    cli.add_option("--host", host, "the address to listen on (default: every address)");
    cli.add_option("--port", port, "the UDP port (0: a free one, printed at start)");
    cli.add_flag("--quiet", quiet, "no log lines");
    cli.add_option("--connections-per-address", limits.connectionsPerAddress,
                   "connections from one address at once (default: 16; 0: no limit)");
    CLI11_PARSE(cli, argc, argv);

    // The handlers are in place before the server opens, so a signal during opening is kept in the
    // flag that Run gets.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::string error;
    // A null server means opening failed, with the reason in error; that is printed even under
    // --quiet, which silences just the server's own lines.
    auto server = realtime::NetworkServer::Open(
        host, port,
        [quiet](const std::string& line) {
            if (!quiet) std::cerr << line << "\n";
        },
        error, limits);
    if (!server) {
        std::cerr << "arena-rooms: " << error << "\n";
        return 1;
    }
    std::cout << "arena-rooms: listening on port " << server->port() << std::endl;
    server->Run(stopRequested);
    std::cout << "arena-rooms: stopped" << std::endl;
    return 0;
}
