// The design records: the user's design choices (TDesignInput) and the result lines shown in
// the design dialog; the numbers of a calculation (TBeamCalc) and the material values come
// with it from the layers below. Plain data without behaviour; every record starts with its numbers
// 0, its flags false and its lists empty (the design input starts with the dialog's defaults).
// Units: section sizes mm (cm where named Cm), section properties cm, cm3, cm4, strengths and
// moduli MPa, moments kg*m, forces kg, deflections mm; every real value is a 32-bit float.
#pragma once

#include "model/BeamCalc.h"
#include "refdata/MaterialValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace balka {

// Service temperature of the structure, as the design dialog's radio group offers it.
enum class TTemperatureMode {
    UpTo35,     // "до 35 °С"
    From35To50, // "от 35 до 50 °С", the temperature itself then matters
    From50,     // "от 50 °С"
};

// The faces a fire reaches: the sides and the soffit (the floor covers the top), or all four.
enum class TFireFaces : int32_t {
    Three = 0, // "с трех сторон (сверху перекрытие)"
    Four = 1,  // "с четырех сторон"
};

// The type of LVL by its charring rate: I of parallel veneers, II with some veneers crosswise.
enum class TLvlType : int32_t {
    One = 0,
    Two = 1,
};

// The fire check's choices: the required rating R (minutes, 0 for no check), the faces, the
// protection of the exposed faces (0 none, 1..3 К0(15), К0(30), К0(45)), the type of LVL, the
// passage to the 0,8 fractile of formula (95) and the two factors of a short-term load in fire.
struct TFireInput {
    int32_t RequiredMinutes = 0;
    TFireFaces Faces = TFireFaces::Three;
    int32_t Protection = 0;
    TLvlType LvlType = TLvlType::One;
    bool Formula95 = false;
    float Psi = 0.8f;
    float GammaF = 0.5f;
};

// The user's design choices, validated by the design dialog before a calculation starts.
struct TDesignInput {
    int32_t MaterialIndex = 0;
    std::string MaterialName;
    int32_t Width = 0;  // mm, one element
    int32_t Height = 0; // mm
    int32_t Count = 1;
    int32_t ServiceClass = 1;
    int32_t ResponsibilityClass = 2;
    TTemperatureMode TemperatureMode = TTemperatureMode::UpTo35;
    int32_t Temperature = 40; // degrees C, read only in From35To50
    bool Impregnated = false;
    int32_t DeflectionDivisor = 200; // n of the limit L/n
    bool LongTermDeflection = false; // permanent and long-term loads instead of short-term
    std::optional<float> Lp;         // m
    std::optional<float> MomentLp;   // kg*m
    std::optional<float> Kf;
    std::optional<int32_t> RestraintCount; // present only when the tensile edge is restrained
    // l_оп of every support that carries load, left to right (mm); absent where not given, and
    // supports past the list's end have none.
    std::vector<std::optional<int32_t>> BearingLengths;
    // The normative values of the grade MaterialIndex, read from the material table by the
    // caller, so the design does not depend on how that table is stored; under СП 64 those of
    // the LVL class StrengthClass, built into the program.
    TMaterialValues Material;
    // The rules, and what only the current ones ask: the LVL strength class (0 1/К45, 1 2/К40,
    // 2 3/К35), the load mode chosen (the mode Б comes by itself), the service class of their
    // table 1 (0..5: 1а, 1б, 2, 3, 4а, 4б) and the service life in years. ResponsibilityClass
    // 1..3 is КС-3, КС-2, КС-1 there.
    TDesignNorms Norms = TDesignNorms::Former;
    int32_t StrengthClass = 0;
    TLoadMode LoadMode = TLoadMode::Floors;
    int32_t UseClass = 2;
    int32_t ServiceLife = 50;
    // The limit of СП 20 table Д.1 instead of L / DeflectionDivisor, under either rules, with
    // its last two points at 24 and 36 m instead of 12 and 24 m for a room higher than 6 m.
    bool DeflectionByTable = false;
    bool TallRoom = false;
    // Checked only under the current rules.
    TFireInput Fire;
};

// How a line of the result summary is shown.
enum class TResultStyle {
    Normal,
    Failed,      // red
    SpanHeading, // bold and underlined; also the heading of the weakened-section block
    HoleHeading, // bold
};

struct TResultLine {
    std::string Text;
    TResultStyle Style = TResultStyle::Normal;
    // A line that states a check carries the share of its limit used (percent) and the name of
    // the check as the status bar writes it ("прогиб, пролет 1"); other lines carry neither.
    std::optional<float> Utilisation{};
    std::string Check{};
};

} // namespace balka
