// The game's own platform layer, found first on the game's include path: the component's
// headers must never include it in place of theirs.
#pragma once

#define GAME_OWN_PLATFORM_H 1

namespace game {
int PlatformTicks();
}
