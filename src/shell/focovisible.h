#pragma once
// The focus frame shown in every window from the moment it opens, not only
// once a key has moved the focus: a user on the keyboard sees at once which
// control, and which button Enter presses, has it.
namespace vadro {

// Watches the application's focus changes; installed once, later calls do nothing.
void MuestraSiempreElFoco();

}  // namespace vadro
