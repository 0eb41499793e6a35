/*
 * Checks the mapping between code page 437 bytes and UTF-8 in both directions. A byte's text goes
 * through decodeOne to a code point, which the reverse mapping must turn back into the same byte.
 * Two entries swapped in both directions would survive that round trip, so a list of fixed glyphs
 * pins chosen bytes to their characters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolkit/screen.h"

namespace {

// Decodes one UTF-8 character; -1 when the bytes are not exactly one well-formed character.
long decodeOne(std::string_view bytes) {
    if (bytes.empty()) return -1;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (bytes.size() != size) return -1;
    // Masks off the length bits of the lead byte. For "☺" (E2 98 BA) the mask is 0xFF >> 4 = 0x0F,
    // leaving 2; the next two bytes add six bits each, giving 0x263A.
    long cp = size == 1 ? lead : lead & (0xFF >> (size + 1));
    for (std::size_t i = 1; i < size; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (bytes[i] & 0x3F);
    }
    return cp;
}

TEST(Cp437, EveryByteButZeroRoundTrips) {
    std::set<long> seen;
    // Byte 0 is drawn as a space, like byte 32, so it would break the one-glyph-per-byte check.
    for (int byte = 1; byte < 256; ++byte) {
        const long cp = decodeOne(tk::cp437ToUtf8(static_cast<std::uint8_t>(byte)));
        ASSERT_GE(cp, 0) << "byte " << byte;
        EXPECT_TRUE(seen.insert(cp).second) << "byte " << byte << " shares its glyph";
        EXPECT_EQ(tk::unicodeToCp437(static_cast<char32_t>(cp)), byte) << "byte " << byte;
    }
}

TEST(Cp437, KnownGlyphs) {
    struct Case {
        int byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0, " "},   {1, "☺"},   {3, "♥"},   {31, "▼"},       {65, "A"},  {127, "⌂"},
        {128, "Ç"}, {154, "Ü"}, {176, "░"}, {179, "│"},      {196, "─"}, {197, "┼"},
        {201, "╔"}, {205, "═"}, {218, "┌"}, {219, "█"},      {223, "▀"}, {225, "ß"},
        {249, "∙"}, {250, "·"}, {254, "■"}, {255, "\u00A0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tk::cp437ToUtf8(static_cast<std::uint8_t>(c.byte)), c.utf8) << c.byte;
    }
}

TEST(Cp437, CharactersOutsideTheCodePage) {
    EXPECT_EQ(tk::unicodeToCp437(U'€'), -1);
    EXPECT_EQ(tk::unicodeToCp437(U'ą'), -1);
    EXPECT_EQ(tk::unicodeToCp437(U'\U0001F600'), -1);
    EXPECT_EQ(tk::unicodeToCp437(U'a'), 'a');
    EXPECT_EQ(tk::unicodeToCp437(U'é'), 130);
}

}  // namespace
