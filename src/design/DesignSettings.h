// The design dialog's fields as the project file keeps them: the texts of its boxes, the item
// indexes of its lists (counted from 0) and the states of its choices, without any checking;
// the dialog validates them only when a calculation starts. A new record holds the dialog's
// own defaults. The record is read from and written to the project file's "Расчет" section,
// every key in the file's order.
#pragma once

#include "design/DesignRecords.h"
#include "model/Numbers.h"
#include "model/Profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balka {

// Which loads the deflections are computed from (the radio pair of the dialog).
enum class DeflectionLoads {
    LongTerm, // "учитывать постоянные и длительные" (rbDlitelnie)
    ShortTerm, // "учитывать постоянные и кратковременные" (rbKratkovremennie)
};

struct DesignSettings {
    int32_t TypeIndex = 0;        // cbType: the material type, a row of the material table
    std::string WidthCount = "1"; // edWidthCount: elements side by side
    std::string Width;            // cbWidth, mm; the dialog puts the first catalogue width here
    std::string Height;           // cbHeight, mm; likewise the first catalogue height
    int32_t ClassRespIndex = 1;   // cbClassResp: items "1", "2", "3"
    int32_t ClassExpIndex = 0;    // cbClassExp: items "1", "2", "3"
    bool Antipiren = false;       // cbAntipiren: deep fire-retardant impregnation
    TTemperatureMode TemperatureMode = TTemperatureMode::UpTo35; // rbTemp35, rbTemp35_50, rbTemp50
    std::string Temp = "40";                                     // edTemp, degrees C
    // cbDeflection: "L/120", "L/150", "L/200", ... "L/600", "по СП 20 (табл. Д.1)"; a new
    // project takes the last.
    int32_t DeflectionIndex = 9;
    DeflectionLoads Loads = DeflectionLoads::ShortTerm;
    std::string LP;        // edLP, m; empty when not given
    std::string Mmax;      // edMmax, kg*m; empty when not given
    std::string Kf;        // edKf; empty when not given
    bool Rast = false;     // cbRast: the tension edge is braced
    std::string RastCount; // edRastCount: braced points of the tension edge
    // "учитывать невыгодное загружение пролетов временными нагрузками": a new project takes
    // the most unfavourable arrangement of the temporary loads; a file without the key keeps
    // the numbers it was made with (off).
    bool Patterning = true;
    // "Нормы": a new project takes СП 64; a file without the key keeps the former rules, so its
    // numbers stay as they were.
    TDesignNorms Norms = TDesignNorms::Sp64;
    int32_t StrengthClassIndex = 0; // cbClassLvl: "LVL 1/К45", "LVL 2/К40", "LVL 3/К35"
    int32_t LoadModeIndex = 0;      // cbLoadMode: В, Г, Д
    int32_t UseClassIndex = 2;      // cbUseClass: 1а, 1б, 2, 3, 4а, 4б
    std::string ServiceLife = "50"; // edServiceLife, years
    bool TallRoom = false;          // cbTallRoom: "Высота помещения более 6 м"
    // The panel "Огнестойкость": the required rating in minutes (0 for no check, else 15, 30,
    // 45, 60, 90 or 120), the faces (0 three, 1 four), the protection (0 none, 1..3 К0(15),
    // К0(30), К0(45)), the type of LVL (0 I, 1 II), the passage of formula (95), and the texts of
    // ψ and γf of a short-term load in fire.
    int32_t FireRating = 0;
    int32_t FireFacesIndex = 0;
    int32_t FireProtectionIndex = 0;
    int32_t LvlTypeIndex = 0;
    bool Formula95 = false;
    std::string FirePsi = FormatCompact(0.8);
    std::string FireGammaF = FormatCompact(0.5);

    bool operator==(const DesignSettings&) const = default;
};

// The "Расчет" section. A missing key reads as the file's default for it, which differs from
// the dialog's own default for the class of responsibility (index 0), the width ("10") and the
// height ("100"), the arrangements of temporary loads (off) and the rules (the former ones).
// The keys of the arrangements and of the current rules came later than the others: a file
// without them is complete, but one whose arrangements value is no whole number ("да", "1,0",
// empty) has them on, the side of the larger forces. The radio choices are read in the file's
// order as the dialog sets them, so the last one that reads true wins; when none does, the
// dialog's default choice is kept.
DesignSettings ReadDesignSettings(const Profile& profile);
void WriteDesignSettings(Profile& profile, const DesignSettings& settings);

// What a complete "Расчет" section has and this profile lacks, each read as its default: the
// whole section ("раздел [Расчет]"), a key ("[Расчет] Ширина сечения"), or a value that names
// no item of its list or is no whole number ("[Расчет] Допустимый прогиб = 12"), the value of
// "Невыгодное загружение" too when the key is there. The keys of the current rules may all be
// missing (a file of the former rules), but not some of them. An item of a wrong value always
// reads "[section] key = value", one of a missing part never holds " = ".
std::vector<std::string> DesignSettingsGaps(const Profile& profile);

// The fire values of a file that asks for a fire check (a "Предел огнестойкости" present and
// not 0) and lacks them or holds them out of range, and that rating itself when it is no
// rating, each read as its default: "[Расчет] Огнезащита" for a missing key, "[Расчет] Тип LVL =
// 2" for a wrong value. A file without the rating, or with 0, has none.
std::vector<std::string> FireSettingsGaps(const Profile& profile);

// The ratings the list offers, minutes, 0 first for no check.
const std::vector<int32_t>& FireRatings();

// The section's name and every key it is read from, in the file's order.
inline constexpr std::string_view kDesignSection = "Расчет";
std::vector<std::string_view> DesignSettingsKeys();

} // namespace balka
