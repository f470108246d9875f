#pragma once

// What a headless run of the program's widgets and web engine (tests and
// benchmarks) sets before its application object exists: the offscreen
// platform unless another is asked for, the engine's sandbox off as root
// (it refuses to start otherwise), GStreamer music (FFmpeg's crashes without
// a sound device), and the GL context the web views share.
void prepareHeadlessProcess();
