// The lines of a profile that a reader does not take: which they are, how they are listed, and
// how they are written back beside the reader's own.
#include "model/UnusedProfileParts.h"

#include "model/TextEncoding.h"

#include <gtest/gtest.h>

namespace balka {
namespace {

// A reader of [A] k and [B] k.
ProfileKeySet ReaderKeys() {
    // Reader keys for every test here: only [A] k and [B] k belong to the reader; every other line
    // is unused.
    ProfileKeySet keys;
    keys.Add("A", "k");
    keys.Add("B", "k");
    return keys;
}

// Encodes to Windows-1251 first, so parsing goes the way of a file the program wrote.
Profile Parsed(const std::string& utf8Text) {
    return Profile::FromFileBytes(EncodeWindows1251(utf8Text));
}

TEST(ProfileKeySetTest, NamesMatchWhateverTheirCase) {
    ProfileKeySet keys;
    keys.Add("Пролет 1", "Длина");
    EXPECT_TRUE(keys.HasSection("ПРОЛЕТ 1"));
    EXPECT_TRUE(keys.Has("пролет 1", "ДЛИНА"));
    EXPECT_FALSE(keys.Has("Пролет 1", "Длина опирания"));
    EXPECT_FALSE(keys.HasSection("Пролет 2"));
    EXPECT_FALSE(keys.Has("Пролет 2", "Длина"));
}

TEST(FindUnusedPartsTest, AReadersOwnProfileHasNone) {
    const UnusedProfileParts unused =
        FindUnusedParts(Parsed("[A]\r\nk=1\r\n[b]\r\nK=2\r\n"), ReaderKeys());
    // "[b]" and "K" match the reader's [B] k by case, so nothing is left over.
    EXPECT_EQ(unused.Parts, ProfileParts{});
    EXPECT_TRUE(unused.Listed.empty());
}

TEST(FindUnusedPartsTest, ListsAndKeepsEveryOtherLineInTheFilesOrder) {
    const Profile profile = Parsed("; заметка\r\nx=1\r\n"
                                   "[A]\r\nk=1\r\nnote= a \r\nтекст\r\nK=2\r\nnote=b\r\n=c\r\n"
                                   "\r\n[C]\r\nk=3\r\n"
                                   "[a]\r\nk=4\r\nmore=5\r\n"
                                   "[C]\r\n"
                                   "[B]\r\nk=6\r\n");
    // The blank line is neither kept nor listed. Lines without '=' and the line "=c" are kept with
    // an empty key and the whole line as value. "K=2" is unused because the first k wins. The
    // whole second [a], with its k=4, is kept because only the first section is read. The trailing
    // blank of "note= a " is stripped, but the leading one is kept.
    const UnusedProfileParts unused = FindUnusedParts(profile, ReaderKeys());
    const ProfileParts expected{
        {"; заметка", "x=1"},
        {ProfileSection{"A",
                        {{"note", " a"}, {"", "текст"}, {"K", "2"}, {"note", "b"}, {"", "=c"}}},
         ProfileSection{"C", {{"k", "3"}}}, ProfileSection{"a", {{"k", "4"}, {"more", "5"}}},
         ProfileSection{"C", {}}}};
    EXPECT_EQ(unused.Parts, expected);
    // Each key name is listed once per section: the second "note" and the second [C] add no entry,
    // while duplicates get "(повторно)".
    EXPECT_EQ(unused.Listed, (std::vector<std::string>{"строка \"; заметка\" до первого раздела",
                                                       "строка \"x=1\" до первого раздела",
                                                       "[A] note", "[A] строка \"текст\"",
                                                       "[A] K (повторно)", "[A] строка \"=c\"",
                                                       "раздел [C]", "раздел [a] (повторно)"}));
}

TEST(WriteUnusedPartsTest, WritesEachLineAfterItsSectionsOwnAndNewSectionsLast) {
    Profile profile;
    profile.WriteString("A", "k", "1");
    profile.WriteString("B", "k", "2");
    const ProfileParts parts{{"; заметка"},
                             {ProfileSection{"C", {{"x", "1"}}},
                              ProfileSection{"a", {{"note", "n"}, {"", "текст"}, {"note", "m"}}},
                              ProfileSection{"D", {}}}};
    // Lines from before any section come first. The entries of "a" join the reader's own [A] after
    // k, in their order, with empty-key entries written as bare lines. Unknown sections C and D
    // follow the reader's [B] in their given order, and D is written as a bare header.
    WriteUnusedParts(profile, parts, ReaderKeys());
    EXPECT_EQ(profile.ToFileBytes(),
              EncodeWindows1251("; заметка\r\n[A]\r\nk=1\r\nnote=n\r\nтекст\r\nnote=m\r\n"
                                "[B]\r\nk=2\r\n[C]\r\nx=1\r\n[D]\r\n"));
}

// The reader's own key stands for itself: an old line of its name is left out, whether the
// profile holds a value for it or, as for a value given nowhere, none.
TEST(WriteUnusedPartsTest, LeavesOutALineOfAKeyTheReaderTakes) {
    Profile profile;
    profile.WriteString("A", "k", "1");
    const ProfileParts parts{
        {},
        {ProfileSection{"A", {{"K", "old"}, {"note", "n"}}}, ProfileSection{"B", {{"k", "old"}}}}};
    WriteUnusedParts(profile, parts, ReaderKeys());
    // "K" is dropped from [A] by case-insensitive match. [B] k is dropped too, and no [B] section
    // is created although the profile holds no [B].
    EXPECT_EQ(profile.ToFileBytes(), "[A]\r\nk=1\r\nnote=n\r\n");
}

TEST(WriteUnusedPartsTest, WhatIsFoundIsWrittenBackAsItWas) {
    const std::string text = "; заметка\r\n[A]\r\nk=1\r\nnote=n\r\nтекст\r\n[C]\r\nx= \"1\"\r\n";
    const Profile read = Parsed(text);
    Profile written;
    written.WriteString("A", "k", "1");
    // The byte-for-byte match shows that unused values keep their raw text, quotes and leading
    // blank included, not the stripped form ReadString returns.
    WriteUnusedParts(written, FindUnusedParts(read, ReaderKeys()).Parts, ReaderKeys());
    EXPECT_EQ(written.ToFileBytes(), EncodeWindows1251(text));
}

} // namespace
} // namespace balka
