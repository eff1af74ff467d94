#pragma once
// A window that closes hands the keyboard back to the window it opened over.
// A window manager does that itself; on a bare X server nobody does, and the
// keys a user types next go nowhere.
namespace vadro {

// Watches the application's windows; installed once, later calls do nothing.
void DevuelveLaActivacion();

}  // namespace vadro
