#pragma once

// Qt's own diagnostics ("XDG_RUNTIME_DIR not set", font and platform warnings) go to standard
// error. A console mode's standard error is a build script's log and carries only what the mode
// itself reports, so they are held from the start until the job is known, then either shown
// (the window, where they may explain a problem) or dropped. Fatal messages always pass.
void holdToolkitMessages();
void releaseToolkitMessages(bool show);
