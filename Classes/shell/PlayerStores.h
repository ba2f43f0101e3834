#pragma once

/// Destroys the stores that hold one player's state, and the battle's. Each is made anew, empty, when it is next used.
void purgePlayerStores();
