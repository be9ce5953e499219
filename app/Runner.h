#pragma once
#include "app/Options.h"

/// The process exit codes.
enum ExitCode : int {
    kExitOk = 0,
    /// Nothing to show on: no display, no window, a screenshot that could not be written.
    kExitFailed = 1,
    /// What the player asked for cannot be: bad options, an unreadable script, no such scene.
    kExitBadInput = 2,
};

/// Runs the game as the options say; returns the process exit code.
int RunGame(const Options& options);
