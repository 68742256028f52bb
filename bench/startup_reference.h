#pragma once

#include <QWidget>
#include <functional>

// Starts Qt as the calendar program does where it matters for timing (no
// scaling, the Fusion style), shows a window of the program's window's size
// where the program shows its own, holding what fill puts in it with the
// probe colours above, and runs until ended.
int RunReferenceWindow(char* programPath, const std::function<void(QWidget& window)>& fill);
