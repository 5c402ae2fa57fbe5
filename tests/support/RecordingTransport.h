#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Transport.h"

namespace testsupport {

// Keeps every request that passes and forwards it; an interceptor may answer a request in the forward's
// place (it is still kept).
class RecordingTransport : public backend::Transport {
public:
    using Forward = std::function<backend::Answer(const backend::Request&)>;
    using Intercept = std::function<std::optional<backend::Answer>(const backend::Request&)>;

    explicit RecordingTransport(Forward forward) : forward_(std::move(forward)) {}
    backend::Answer Call(const backend::Request& request) override;

    size_t Count(const std::string& kind) const;

    std::vector<backend::Request> requests;
    Intercept intercept;

private:
    Forward forward_;
};

}  // namespace testsupport
