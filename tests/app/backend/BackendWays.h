#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackendExe.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/Service.h"
#include "platform/engine/World.h"
#include "support/ChildProcess.h"
#include "support/TestPostgres.h"

inline constexpr float kFrameTime = 1.0f / 30.0f;
// The key the store signs the tests' receipts with, given to every backend the tests start.
inline constexpr const char* kTestReceiptKey = "test-store-receipt-key";

// `arena-backend` on a free local port over the database `db`.
inline std::unique_ptr<testsupport::ChildProcess> StartServer(const std::string& db,
                                                              std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--port", "0", "--db", db, "--title-data", ARENA_TITLE_DATA_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<testsupport::ChildProcess>(
        ARENA_BACKEND_EXE, args,
        std::vector<std::string>{std::string("ARENA_STORE_RECEIPT_KEY=") + kTestReceiptKey});
}

inline std::string AddressOf(const testsupport::ChildProcess& server) {
    return "http://127.0.0.1:" + std::to_string(server.port());
}

// Hands a request to a transport and steps the device's frames until it is answered (a server on
// loopback answers within the deadline).
inline backend::Answer Ask(engine::World& device, backend::Transport& transport,
                           const backend::Request& request) {
    backend::ClientSettings settings;
    settings.timeout = 0;  // the deadline below counts instead: stepped frames are no measure of a server
    std::optional<backend::Answer> answer;
    transport.Send(device, request, settings, [&](backend::Answer a) { answer = std::move(a); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline) device.Step(kFrameTime);
    if (!answer) return backend::Answer::Failure("NoAnswer", request.kind + " was not answered in 10 s");
    return *answer;
}

// One way to the game backend: in process or through an arena-backend server, on SQLite or PostgreSQL.
struct Way {
    const char* name;
    bool http;
    bool postgres;
};

// A backend reached one way, on a database of its own.
class WayBackend {
public:
    WayBackend(const Way& way, const std::string& folder) {
        std::string db = "sqlite:" + folder + "/backend.sqlite3";
        if (way.postgres) {
            postgres_ = std::make_unique<testsupport::TestPostgres>();
            db = postgres_->url();
            if (db.empty()) return;
        }
        if (way.http) {
            server_ = StartServer(db);
            if (server_->port() == 0) {
                ADD_FAILURE() << "arena-backend did not start: " << server_->output();
                return;
            }
            http_ = std::make_unique<backend::HttpTransport>(AddressOf(*server_));
            transport_ = http_.get();
            return;
        }
        backend::Settings settings;
        settings.databasePath = db;
        settings.titleDataFolder = ARENA_TITLE_DATA_DIR;
        settings.storeReceiptKey = kTestReceiptKey;
        auto opened = backend::Service::Open(settings);
        if (!opened.service) {
            ADD_FAILURE() << opened.error;
            return;
        }
        service_ = std::move(opened.service);
        transport_ = service_.get();
    }

    backend::Transport* transport() { return transport_; }
    testsupport::ChildProcess* server() { return server_.get(); }

private:
    std::unique_ptr<testsupport::TestPostgres> postgres_;
    std::unique_ptr<backend::Service> service_;
    std::unique_ptr<testsupport::ChildProcess> server_;
    std::unique_ptr<backend::HttpTransport> http_;
    backend::Transport* transport_ = nullptr;
};
