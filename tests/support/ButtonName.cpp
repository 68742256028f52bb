/*
 * Gives each mouse button its word, with "left" as the fallback.
 */
#include "support/ButtonName.h"

const char* ButtonName(TMouseButton button)
{
    switch (button) {
    case mbRight: return "right";
    case mbMiddle: return "middle";
    default: return "left";
    }
}
