#pragma once
#include <QByteArray>
#include <bitset>
#include <optional>

// The X server's keyboard, asked on Qt's own connection, which is the client
// the server sends the keys to. Without X (offscreen) nothing is asked and
// nothing is known.

// Asks the server to send a held key as presses only, and one release as it
// goes up. A server may refuse.
void AskForDetectableAutoRepeat();

// The keys that are down on the server now, by X key code.
std::optional<std::bitset<256>> XKeysDown();

// Whether a native event that Qt hands its filters is the server telling a
// window of the program's that it has the keyboard focus.
bool IsXFocusIn(const QByteArray& eventType, const void* message);
