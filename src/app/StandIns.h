#pragma once

#include <QString>

// Modes whose window machinery is still being built: each says so and fails.
int runUnavailableMode(const char* option);
