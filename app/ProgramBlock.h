#pragma once

// Creates the window and runs until it closes.
void ProgramBlock();
