#pragma once
// Interruption of a program without windows (Ctrl+C, kill, a closed
// terminal): the file being written is left as it was and the program ends
// with status 128 + the signal's number.
namespace vadro {

// Handles SIGINT, SIGTERM and SIGHUP for the rest of the program.
void InstalaSenales();

}  // namespace vadro
