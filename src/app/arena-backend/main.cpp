/*
 * Runs the HTTP backend as one process. Options and environment become the settings, the service
 * opens the database, and the server is bound and started on threads of its own. The main thread
 * then sleeps until SIGTERM or SIGINT and takes things down in the opposite order: first the
 * server, then the service its requests use. A failure before the server starts is logged and ends
 * the process with 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>

#include "app/arena-backend/BackendServer.h"
#include "app/arena-backend/Secrets.h"
#include "platform/backend/Database.h"
#include "platform/backend/Service.h"
#include "platform/engine/ResourceFiles.h"

namespace {

// The server's own data folder, for its default SQLite file: $XDG_DATA_HOME/arena-backend, else
// ~/.local/share/arena-backend.
std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "arena-backend";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "arena-backend";
    // With neither variable set the path is empty, which main takes as a reason to stop instead of
    // putting a database in the current folder.
    return {};
}

// The server logs from several threads at once; the lock keeps each line whole.
std::mutex logMutex;
void Log(const std::string& line) {
    std::lock_guard lock(logMutex);
    std::cerr << "arena-backend: " << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"arena-backend: the game backend of arena over HTTP, shared by every player"};
    cli.footer(
        "Environment:\n"
        "  ARENA_BACKEND_DB      the database when --db is not given\n"
        "  PGPASSWORD, ~/.pgpass the PostgreSQL password (keep it out of the address)\n"
        "  ARENA_STORE_RECEIPT_KEY[_FILE]   the key the store signs receipts with\n"
        "  ARENA_SOCIAL_TOKEN_SECRET[_FILE] the secret social-network tokens are signed with\n"
        "TLS is left to a reverse proxy in front (give its address with --trusted-proxy).");
    arena_backend::BackendServer::Options options;
    std::string db;
    std::string dataDir;
    std::string titleData = (engine::InstallDataDir() / "title-data").string();
    cli.add_option("--host", options.host, "the address to listen on (default: 127.0.0.1)");
    cli.add_option("--port", options.port, "the TCP port (0: a free one, printed at start; default: 8080)");
    cli.add_option("--db", db,
                   "sqlite:PATH or postgresql://USER@HOST:PORT/NAME (default: $ARENA_BACKEND_DB, else "
                   "sqlite: in the data folder)");
    cli.add_option("--data-dir", dataDir,
                   "the folder of the default SQLite file (default: "
                   "$XDG_DATA_HOME/arena-backend or ~/.local/share/arena-backend)");
    cli.add_option("--title-data", titleData, "the folder of title-data files seeded at start");
    cli.add_option("--threads", options.threads, "requests served at once (default: 8)");
    cli.add_option("--rate", options.ticketRate, "requests a second per session (0: no limit; default: 50)");
    cli.add_option("--burst", options.ticketBurst, "requests one session may send at once (default: 200)");
    cli.add_option("--address-rate", options.addressRate, "requests a second per address (0: no limit)");
    cli.add_option("--trusted-proxy", options.trustedProxy,
                   "the reverse proxy whose X-Forwarded-For names the caller (default: none)");
    // The macro returns from main by itself after --help or a bad option, so nothing below runs
    // then.
    CLI11_PARSE(cli, argc, argv);

    backend::Settings settings;
    // The address comes from --db, else from ARENA_BACKEND_DB, else from the data folder. An empty
    // variable falls through to the folder, and --data-dir has no effect once an address is found.
    if (db.empty()) {
        if (const char* fromEnvironment = std::getenv("ARENA_BACKEND_DB")) db = fromEnvironment;
    }
    if (db.empty()) {
        const std::filesystem::path folder =
            dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(dataDir);
        if (folder.empty()) {
            Log("no data folder for the database: give --db or --data-dir");
            return 1;
        }
        db = "sqlite:" + (folder / backend::Settings::kDatabaseFileName).string();
    }
    settings.databasePath = db;
    settings.titleDataFolder = titleData;
    std::string error;
    // The second secret is not read when the first fails, so the error logged belongs to the one
    // that failed. A secret that is not set keeps the value the settings began with.
    if (!arena_backend::ReadSecret("ARENA_STORE_RECEIPT_KEY", settings.storeReceiptKey, error) ||
        !arena_backend::ReadSecret("ARENA_SOCIAL_TOKEN_SECRET", settings.socialTokenSecret, error)) {
        Log(error);
        return 1;
    }
    // The HTTP side takes its body limit from the service's settings, in place of the default in
    // Options.
    options.maxBodyBytes = settings.maxRequestBytes;

    // Signals wait for the main thread, which stops the server outside of any handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A new thread inherits the mask of the thread that makes it, so this comes before the service
    // and the server start theirs. Otherwise a signal could reach a worker and end the process at
    // once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::Service::Opened opened = backend::Service::Open(settings);
    if (!opened.service) {
        Log(opened.error);
        return 1;
    }
    // Bad title data is logged but does not keep the server from starting.
    for (const std::string& problem : opened.seed.errors) Log("title data: " + problem);
    arena_backend::BackendServer server(*opened.service, options, Log);
    // Binding apart from serving lets a taken port end the process with a message, and makes the
    // real port known for the line printed below when --port is 0.
    if (!server.Bind(error)) {
        Log(error);
        return 1;
    }
    server.Start();
    std::cout << "arena-backend: listening on port " << server.port() << " ("
              << backend::Database::Describe(db) << ")" << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    Log("stopping: answering the requests in flight");
    server.Stop();
    // The requests in flight use the service, so it may go only after Stop has returned.
    opened.service.reset();
    std::cout << "arena-backend: stopped" << std::endl;
    return 0;
}
