#pragma once
class QKeyEvent;

// The one place that knows which keys are down, so that a key held down acts
// once. An X server sends a held key's repeats as a release and a press, and
// Qt marks the pair as a repeat only if the press is already queued as it
// handles the release, which it often is not. So the server is asked for
// detectable auto-repeat: a held key then sends presses only, and one release
// as it goes up; a press of a key already down is a repeat. Where the server
// refuses, Qt's mark stays the rule.

// Start-up calls it once Qt's application object is made.
void WatchKeysDown();

// A press is a repeat when Qt marks it so, or when its key was already down
// before this press reached the program.
bool IsKeyRepeat(const QKeyEvent& press);
