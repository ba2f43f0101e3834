#pragma once

/// Gives the libraries below the client what they cannot include: the stores their `upcalls()`, and the protocol its log.
void wireLibraries();
