/*
 * Starts a lookup and returns a handle shared with the pending callback, so the caller may drop it
 * early. Both paths fill in the result before they call Finish.
 */
#include "platform/geoip/GeoIp.h"

#include <utility>

#include "platform/engine/World.h"
#include "platform/web/WebModule.h"

namespace geoip {

std::shared_ptr<GeoIpLookup> GeoIp::Lookup() {
    auto lookup = std::make_shared<GeoIpLookup>();
    if (settings_.address.empty()) {
        // Posted rather than finished here, so the caller holds the handle before it completes.
        world_.Post([lookup] {
            lookup->error = "No geolocation address is set";
            lookup->Finish();
        });
        return lookup;
    }
    auto request = web::WebRequest::Get(settings_.address);
    // A negative or NaN setting is passed on as 0.
    request->timeout = settings_.timeoutSeconds > 0 ? settings_.timeoutSeconds : 0;
    request->maxResponseBytes = settings_.maxAnswerBytes;
    request->onComplete = [lookup](web::WebRequest& answer) {
        lookup->succeeded = answer.succeeded();
        if (lookup->succeeded) {
            lookup->text = answer.text();
        } else {
            lookup->error = answer.error.empty() ? "The geolocation request failed" : answer.error;
        }
        lookup->Finish();
    };
    world_.Module<web::WebModule>().Send(std::move(request));
    return lookup;
}

}  // namespace geoip
