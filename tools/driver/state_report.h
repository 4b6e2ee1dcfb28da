#pragma once

#include "driver/json.h"

/// The fields with which the `state` command answers.
Json StateReport();
