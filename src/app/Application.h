#pragma once

// Turns one process start into exactly one job and returns its exit code.
int runApplication(int argc, char** argv);

// The program's name, organisation and icon, as the window system and the per-user settings
// store know it. Called once the application object exists.
void setApplicationIdentity();
