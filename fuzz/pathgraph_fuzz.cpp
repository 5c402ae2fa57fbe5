// Path-graph files: any text is a graph or a reason, and a graph answers searches.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/pathgraph/Graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto graph = pathgraph::Graph::FromJson(text, &error);
    if (!graph) {
        if (error.empty()) std::abort();
        return 0;
    }
    const int start = graph->NearestNode({0, 0, 0});
    if (start >= 0 && graph->Reachable(start, 20000).empty()) std::abort();
    return 0;
}
