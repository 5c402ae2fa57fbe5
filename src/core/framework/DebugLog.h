/*
 * A component whose static Log needs no instance and leaves currentLog untouched.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"

class DebugLog : public engine::Component {
    ENGINE_CLASS(DebugLog, engine::Component)

    std::string currentLog;

    static void Log(const std::string& log);
};
