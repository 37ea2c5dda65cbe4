#pragma once

namespace scr {

// Code page 437 bitmap fonts, indexed [code point][row]; bit 7 (0x80) is the
// leftmost pixel of the 8-pixel-wide row.
extern const unsigned char kFont8x16[256][16];  // 8 x 16 cells
extern const unsigned char kFont8x8[256][8];    // 8 x 8 cells

}  // namespace scr
