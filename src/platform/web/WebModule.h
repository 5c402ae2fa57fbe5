#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/WebRequest.h"

namespace engine {
class World;
}

namespace web {

// The web requests of one world: `world.Module<web::WebModule>()`. Transfers run on libcurl's multi
// interface, polled once a frame without blocking (in the animators phase); every request is answered in
// the completions pass of a later frame than the one that sent it, never inside Send. Timeouts count the
// world's real time, so a stepped test meets them frame-exactly. File addresses are read here, a slice
// per frame, so that their progress moves like a download's.
class WebModule {
public:
    struct Settings {
        // A larger body fails the request.
        std::size_t maxResponseBytes = 64u << 20;
        // Bytes of a file address read per request and frame.
        std::size_t fileChunkBytes = 256u << 10;
        long maxRedirects = 5;
        std::string userAgent = "Arena";
    };

    explicit WebModule(engine::World& world);
    ~WebModule();
    WebModule(const WebModule&) = delete;
    WebModule& operator=(const WebModule&) = delete;

    Settings& settings() { return settings_; }

    // Starts the request; a none request answers none, a request sent before is left as it is.
    WebRequestPtr Send(WebRequestPtr request);
    WebRequestPtr Get(std::string url, std::function<void(WebRequest&)> onComplete = {});

    // Requests sent and not yet answered.
    std::size_t activeCount() const { return transfers_.size(); }

    // One request in flight (opaque; public so that libcurl's callbacks can reach it).
    struct Transfer;

private:
    void Poll();
    void StartHttp(Transfer& t);
    void StartFile(Transfer& t);
    void ReadFileSlice(Transfer& t);
    void FinishHttp(Transfer& t, int code);
    void End(Transfer& t, WebRequest::Result result, std::string error);
    void Release(Transfer& t);
    void Deliver(Transfer& t);

    engine::World& world_;
    Settings settings_;
    void* multi_ = nullptr;  // CURLM
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace web
