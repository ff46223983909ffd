// Conversion between code page 437, in which the programs keep all text, and the host's UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kotra {

// The glyph of a byte. Bytes below 20h are glyphs too, so the result is never a control character.
std::string_view GlyphOf(char byte);

std::string ToUtf8(std::string_view text);

// Characters that the code page lacks become "?".
std::string FromUtf8(std::string_view utf8);

// The byte for one UTF-8 character, if the code page has it.
std::optional<char> CodePageByte(std::string_view utf8Character);

// The number of bytes that a UTF-8 character with this first byte claims.
std::size_t Utf8Length(char lead);

bool IsUtf8Continuation(char byte);

}  // namespace kotra
