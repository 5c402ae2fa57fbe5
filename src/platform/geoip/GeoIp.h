#pragma once

#include <memory>

#include "platform/geoip/GeoIpLookup.h"
#include "platform/geoip/GeoIpSettings.h"

namespace engine {
class World;
}

namespace geoip {

// The IP geolocation service of one world: `world.Module<geoip::GeoIp>()`. A lookup is one web GET of the
// settings' address; its answer, an error or the timeout ends it in a later frame, never inside Lookup.
class GeoIp {
public:
    explicit GeoIp(engine::World& world) : world_(world) {}
    GeoIp(const GeoIp&) = delete;
    GeoIp& operator=(const GeoIp&) = delete;

    GeoIpSettings& settings() { return settings_; }

    std::shared_ptr<GeoIpLookup> Lookup();

private:
    engine::World& world_;
    GeoIpSettings settings_;
};

}  // namespace geoip
