// UTF-8 decoding for text drawing and glyph orders.
#pragma once

#include <string>
#include <string_view>

namespace rt::gfx {

// Decodes UTF-8; a malformed byte becomes U+FFFD and decoding goes on with the next byte.
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(char32_t c);

}  // namespace rt::gfx
