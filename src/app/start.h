#pragma once

namespace kelvora {

// Program start: the four windows in their order, then the event loop.
int starteProgramm(int argc, char **argv);

} // namespace kelvora
