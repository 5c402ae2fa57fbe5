#pragma once

#include <string>

#include "platform/engine/AsyncOperation.h"

namespace geoip {

// One lookup of the device's country by its address on the network. Done in a later frame than the one that
// asked: `succeeded` with the service's JSON answer in `text`, else `error` says why.
class GeoIpLookup : public engine::AsyncOperation {
public:
    bool succeeded = false;
    std::string text;
};

}  // namespace geoip
