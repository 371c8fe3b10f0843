#pragma once

namespace kelvora::test {

// The ids whose exercises draw a coordinate system; posing them costs about five times as
// much as the others, so sweeps over many seeds give them fewer.
inline bool zeichnetKoordinaten(int id)
{
    return id <= 12 || (id >= 57 && id <= 62);
}

} // namespace kelvora::test
