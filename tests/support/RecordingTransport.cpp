/*
 * Logs each request before anything can answer it, then asks the interceptor and, if that gives no
 * answer, the forward. Count reads the same log, so intercepted requests count too.
 */
#include "support/RecordingTransport.h"

#include <algorithm>

namespace testsupport {

backend::Answer RecordingTransport::Call(const backend::Request& request) {
    requests.push_back(request);
    if (intercept) {
        if (auto answer = intercept(request)) return *answer;
    }
    return forward_(request);
}

size_t RecordingTransport::Count(const std::string& kind) const {
    return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                             [&](const backend::Request& r) { return r.kind == kind; }));
}

}  // namespace testsupport
