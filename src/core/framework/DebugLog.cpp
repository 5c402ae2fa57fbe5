/*
 * Forwards the text unchanged to the engine's debug log.
 */
#include "core/framework/DebugLog.h"

#include "platform/engine/Console.h"

void DebugLog::Log(const std::string& log) {
    engine::Debug::Log(log);
}
