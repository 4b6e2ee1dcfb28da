#pragma once

#include "support/driver_test.h"

/// The whole game, with short flat lanes in place of the levels that the tests visit.
class FlowTest : public DriverTest {
protected:
    FlowTest() {
        WriteLevel("Prologue", 0, 1);
        WriteLevel("1-1", 1, 1);
        WriteLevel("1-2", 1, 2);
        WriteLevel("6-3", 6, 3);
    }

    /// `pieces` is a YAML list of what stands in the lane besides.
    void WriteLevel(const std::string& name, int chapter, int number, const std::string& pieces = "[]") {
        WriteAsset("Levels/" + name, fmt::format("{{use: Flow/Lane, _chapter: {}, _levelNumber: {}, children: {}}}",
                                                 chapter, number, pieces));
    }
    void StartIn(const std::string& level) {
        options.level = level;
        Start();
    }

    /// A list of names in the state.
    std::vector<std::string> Listed(const char* field) { return State()[field]; }
    bool Shows(const std::string& text) { return testing::Value(Listed("texts"), testing::Contains(text)); }
    int Pref(const std::string& key) { return State()["prefs"].value("00" + key, 0); }
};
