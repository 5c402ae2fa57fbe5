#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace web {

// One web request by address (http, https or file). Fill in the request part, hand it to
// WebModule::Send and read the answer part once `isDone`; a routine can co_await it like any operation.
// `progress` is the download progress, 0 until bytes arrive, 1 once done.
class WebRequest : public engine::AsyncOperation {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/x-www-form-urlencoded");

    // The request.
    std::string url;
    std::string method = "GET";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Seconds of the world's real time until the request gives up with "Request timeout"; 0 waits for ever.
    float timeout = 30.0f;
    // The largest answer this request takes; 0: the module's limit. A larger one fails as too large.
    std::size_t maxResponseBytes = 0;
    // Runs once in the completions pass of the frame the request ends in, after `completed`.
    std::function<void(WebRequest&)> onComplete;

    // The answer.
    Result result = Result::InProgress;
    // The HTTP status of the last response; 0 for file addresses and for requests that got none.
    long responseCode = 0;
    std::vector<std::uint8_t> data;
    // Header names in lower case; the headers of the last response of a redirect chain.
    std::map<std::string, std::string> responseHeaders;
    std::uint64_t downloadedBytes = 0;
    // The announced size of the body, -1 while unknown.
    std::int64_t expectedBytes = -1;

    std::string text() const { return std::string(data.begin(), data.end()); }
    // "" when the response has no such header.
    std::string GetResponseHeader(const std::string& name) const;
    bool succeeded() const { return result == Result::Success; }
    bool sent() const { return sent_; }

    // Ends the request; it is answered with "Request aborted" in a later frame. Nothing once it is done.
    void Abort() { abortRequested_ = true; }
    bool abortRequested() const { return abortRequested_; }

private:
    friend class WebModule;
    bool sent_ = false;
    bool abortRequested_ = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace web
