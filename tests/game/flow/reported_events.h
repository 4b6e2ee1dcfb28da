#pragma once

#include "support/driver_test.h"

/// The names in a data folder's analytics file, in their order.
inline std::vector<std::string> ReportedEvents(const TemporaryFolder& dataFolder) {
    std::ifstream lines(dataFolder.Path() + "/analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) names.push_back(Json::parse(line).at("event"));
    return names;
}
