#pragma once

// Turns one process start into exactly one job and returns its exit code.
int runApplication(int argc, char** argv);
