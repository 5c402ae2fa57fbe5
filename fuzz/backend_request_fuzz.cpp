// Request bodies to the backend through its transport: the input is "<kind>\n<body>", sent with the ticket
// of a fresh login to a fresh in-memory service that holds a second player's private data. Every answer is
// a JSON object or an error code, and none carries the other player's private data.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/backend/Service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\n');
    if (split == std::string_view::npos) return 0;

    backend::Service::Opened opened = backend::Service::Open(backend::Settings{});
    if (!opened.service) std::abort();
    backend::Transport& transport = *opened.service;
    const backend::Answer login =
        transport.Call({"LoginWithCustomID", "", R"({"CustomId":"fuzz-device","CreateAccount":true})"});
    if (!login.ok) std::abort();
    const std::string ticket = login.Result()->at("SessionTicket").get<std::string>();
    const backend::Answer other =
        transport.Call({"LoginWithCustomID", "", R"({"CustomId":"other-device","CreateAccount":true})"});
    if (!other.ok) std::abort();
    const std::string otherTicket = other.Result()->at("SessionTicket").get<std::string>();
    constexpr const char* kSecret = "other-players-secret";
    if (!transport.Call({"UpdateUserData", otherTicket, R"({"Data":{"Character":"other-players-secret"}})"})
             .ok ||
        !transport
             .Call({"UpdateUserPublisherData", otherTicket, R"({"Data":{"Email":"other-players-secret"}})"})
             .ok)
        std::abort();

    const backend::Answer answer =
        transport.Call({std::string(input.substr(0, split)), ticket, std::string(input.substr(split + 1))});
    // (Unless the input itself carries the text, which an error may quote back.)
    if (input.find(kSecret) == std::string_view::npos &&
        (answer.result.ToText().find(kSecret) != std::string::npos ||
         answer.errorMessage.find(kSecret) != std::string::npos))
        std::abort();
    if (answer.ok) {
        const auto result = answer.Result();
        if (!result || !result->is_object()) std::abort();
    } else if (answer.error.empty()) {
        std::abort();
    }
    return 0;
}
