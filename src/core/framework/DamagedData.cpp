/*
 * Collects report lines in one string per world until Take hands them over.
 */
#include "core/framework/DamagedData.h"

engine::WorldLocal<std::string> DamagedData::reports;

void DamagedData::Report(const std::string& what) {
    std::string& all = *reports;
    if (!all.empty()) all += "\n";
    all += what;
}

std::string DamagedData::Take() {
    std::string all = std::move(*reports);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    reports = std::string();
    return all;
}
