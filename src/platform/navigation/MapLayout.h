#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace navigation {

// One map as data: data/resources/maps/<scene name>.json, a file a person reads and edits.
//   {"ground": {"size": [80, 80], "center": [0, 0, 0]},
//    "obstacles": [{"name": "Block_1", "center": [-26.5, 2, -26.5], "size": [8, 4, 8]}, ...],
//    "points": {"CenterPoint": [0, 0, 0], "OverHeadPosition": [0, 30, 0], "UICamera": [0, 60, 0]},
//    "pathGraph": "Map_City",
//    "agent": {"radius": 0.5, "height": 2.0, "climb": 0.4},
//    "camera": {"offset": [0, 14, -9], "angles": [55, 0, 0], "fieldOfView": 50},
//    "sceneValues": {"isAutoNavigateToLogin": false, "pathOffset": [0, 0, 0],
//                    "useBloom": false, "bloomAmount": 0.5}}
// The ground is a flat slab whose top is at the centre's height; obstacles are boxes standing on it.
// "agent", "camera", "points" entries and "sceneValues" may be left out (the defaults below).
struct MapLayout {
    struct Box {
        std::string name;
        engine::Vector3 center;
        engine::Vector3 size;
    };
    struct Point {
        std::string name;
        engine::Vector3 position;
    };
    struct Agent {
        float radius = 0.5f;
        float height = 2.0f;
        float climb = 0.4f;
    };
    // Where the gameplay camera sits under the camera rig, and its field of view.
    struct CameraView {
        engine::Vector3 offset{0, 14, -9};
        engine::Vector3 angles{55, 0, 0};
        float fieldOfView = 50;
    };
    struct SceneValues {
        bool isAutoNavigateToLogin = false;
        engine::Vector3 pathOffset;
        bool useBloom = false;
        float bloomAmount = 0.5f;
    };

    std::string name;
    float groundWidth = 0;  // along x
    float groundDepth = 0;  // along z
    engine::Vector3 groundCenter;
    std::vector<Box> obstacles;
    std::vector<Point> points;
    std::string pathGraph;
    Agent agent;
    CameraView camera;
    SceneValues sceneValues;

    const Point* FindPoint(std::string_view pointName) const;

    // A layout file's text; none with the reason in `error`.
    static std::optional<MapLayout> FromJson(std::string_view text, const std::string& name,
                                             std::string* error);
};

}  // namespace navigation
