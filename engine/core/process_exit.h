#pragma once
// EndProcess: the quick end of the process once main's scopes are gone (the
// world, the window, the services and their saves). It runs what is still
// queued on the shared thread pool and joins its workers (a save handed to
// the pool is not lost), flushes stdio, and ends the process with
// std::_Exit, skipping the static destructors: what is left is memory the
// system takes back and the audio device, whose closing would wait for its
// buffers to drain (tens of milliseconds) for nothing. Nothing left at that
// point writes to disk or holds anything outside the process: the data
// folder's lock, the record files, the preferences and the notification tray
// are written and released within main's scopes. In a leak-checking build
// the leak check runs first, so a leak still fails the run.

namespace Engine {

[[noreturn]] void EndProcess(int code);

}  // namespace Engine
