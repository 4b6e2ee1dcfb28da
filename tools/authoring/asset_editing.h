#pragma once

#include <string>

#include "engine/host/engine.h"

// Changes to authored files. A file is replaced whole or not at all, and whatever is wrong is a std::runtime_error.

/// Opens the template in a running, editing engine, runs the authoring command on each component of that class, lets
/// the edit-time hooks run and saves. Nothing is saved if an error was logged. Of the file's comments, only those at
/// its top are kept. Returns the file.
std::string RunAuthoringCommand(engine::Engine& editor, const std::string& templatePath,
                                const std::string& componentName, const std::string& commandName);

/// Creates a data asset at a resource path of `assetFolder`, with every field at its default. Returns the file.
std::string CreateDataAsset(const std::string& assetFolder, const std::string& typeName, const std::string& path);
