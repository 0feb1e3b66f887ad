// Text inside the program is UTF-8. The program's files are written in Windows-1251; readers
// accept Windows-1251, and UTF-8 (with or without a byte-order mark).
//
// Which of the two a file is: UTF-8 when its bytes are valid UTF-8, and also when they hold more
// well-formed multi-byte UTF-8 characters than bytes that break UTF-8 (a UTF-8 file with a few
// damaged bytes); Windows-1251 otherwise. A Windows-1251 text seldom holds even one such
// character: its letters are single bytes, which a continuation byte (0x80..0xBF, no letter but
// Ё, ё and a few of other alphabets) would have to follow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace balka {

bool IsValidUtf8(std::string_view bytes);
// File bytes to UTF-8: a byte-order mark is dropped; a byte that breaks the UTF-8 of a UTF-8
// file becomes '?', and so does 0x98 of a Windows-1251 one, which the code page leaves unused.
std::string DecodeFileText(const std::string& bytes);

// A byte that is no character of the file's text: a control byte other than tab, CR and LF
// (a NUL among them), a byte that breaks the UTF-8 of a UTF-8 file, 0x98 in a Windows-1251 one.
struct NonTextByte {
    int32_t Line = 0; // counted from 1; CR LF, LF and a lone CR each end a line
    uint8_t Byte = 0;
};
// The first such byte, or nothing when every byte is text.
std::optional<NonTextByte> FindNonTextByte(const std::string& bytes);
// A byte as messages name it: "0x00", "0xFF".
std::string ByteCode(uint8_t byte);

// What becomes of a character that Windows-1251 lacks: '?', or in HTML its character
// reference ("&#8308;"), which every reader shows as the character itself.
enum class MissingCharacter { QuestionMark, HtmlReference };

// UTF-8 to Windows-1251. Bytes that are not UTF-8 become '?' either way.
std::string EncodeWindows1251(const std::string& utf8,
                              MissingCharacter missing = MissingCharacter::QuestionMark);

} // namespace balka
