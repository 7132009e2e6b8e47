#pragma once

// Parses the game's command line and runs the chosen command; returns the process exit status.
int RunCommandLine(int argc, char** argv);
