#pragma once

// How a host starts and ends the game. In between it runs the director's frames, and tells `engine::Application::current()`
// when the game leaves the screen and returns.

/// A drawing surface of this many pixels is ready. The first call launches the game; a later one means that the graphics
/// context was made anew, and restores only that.
void startRenderer(int width, int height);

/// Ends the game as the end of the process would, so that it can be started again.
void endApplication();
