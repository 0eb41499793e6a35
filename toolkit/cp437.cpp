// Code page 437 to Unicode and back: the screen shows PC bytes as their Unicode look-alikes.
#include <array>
#include <cstdint>
#include <string_view>

#include "toolkit/screen.h"

namespace tk {
namespace {

// The glyphs of bytes 0..31 (0 is shown as a blank) and 127..255.
constexpr std::u32string_view kLow = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
// Indexed by byte - 127, so the order of the glyphs is the mapping itself.
constexpr std::u32string_view kHigh =
    U"⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// codePointOf indexes without a bounds check, so a glyph lost or added while editing must stop the
// build: 32 low bytes, and 129 from 127 to 255.
static_assert(kLow.size() == 32 && kHigh.size() == 129);

constexpr char32_t codePointOf(int byte) {
    if (byte < 32) return kLow[byte];
    if (byte < 127) return static_cast<char32_t>(byte);
    return kHigh[byte - 127];
}

struct Utf8 {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
};

// Handles code points up to U+FFFF, which covers both glyph tables. For example, U+00E9 takes the
// two-byte branch and becomes C3 A9.
constexpr Utf8 encode(char32_t cp) {
    Utf8 out;
    auto put = [&out](unsigned value) { out.bytes[out.size++] = static_cast<char>(value); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return out;
}

// Built at compile time with static storage, so the views cp437ToUtf8 returns stay valid for the
// whole program.
constexpr std::array<Utf8, 256> kUtf8 = [] {
    std::array<Utf8, 256> table{};
    for (int byte = 0; byte < 256; ++byte) table[byte] = encode(codePointOf(byte));
    return table;
}();

}  // namespace

char32_t cp437CodePoint(std::uint8_t ch) {
    return codePointOf(ch);
}

std::string cp437TextToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (char c : cp437) {
        const auto byte = static_cast<std::uint8_t>(c);
        // Bytes below 128 pass through unchanged, so a line break stays a line break; cp437ToUtf8
        // would turn it into its screen glyph.
        if (byte < 0x80)
            out += c;
        else
            out += cp437ToUtf8(byte);
    }
    return out;
}

std::string_view cp437ToUtf8(std::uint8_t ch) {
    const Utf8& glyph = kUtf8[ch];
    return {glyph.bytes.data(), glyph.size};
}

int unicodeToCp437(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    // A linear search where the lowest matching byte wins: U+00E9 gives 130. A character the page
    // lacks gives -1.
    for (int byte = 1; byte < 256; ++byte) {
        if (codePointOf(byte) == codePoint) return byte;
    }
    return -1;
}

}  // namespace tk
