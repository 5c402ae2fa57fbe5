#pragma once

#include "platform/bundles/Builders.h"

namespace testsupport {

// Builders that a test registers last as long as this scope: the process-wide registry is put back as it
// was when the scope began, so no test sees another's builders.
class BuilderScope {
public:
    BuilderScope() : saved_(bundles::Builders::Global()) {}
    ~BuilderScope() { bundles::Builders::Global() = saved_; }
    BuilderScope(const BuilderScope&) = delete;
    BuilderScope& operator=(const BuilderScope&) = delete;

private:
    bundles::Builders saved_;
};

}  // namespace testsupport
