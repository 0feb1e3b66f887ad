// The recalculation: editors' tables in, a fresh beam model with its statics out, and the
// caption and status bar brought up to date. The tables hold text; a cell that does not
// convert, or holds a value outside its range or its span, ends the recalculation with a
// ConversionError naming the table, row and column. However it ends, no earlier result stands:
// the report view goes, and SchemeReady is set again only by a run that finishes.
#pragma once

#include "model/Beam.h"
#include "model/MainView.h"
#include "model/SupportYieldTexts.h"
#include "model/TextTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace balka {

// The design dialog's section texts, read for the mass.
struct SectionTexts {
    std::string ElementCount;
    std::string Width;
    std::string Height;
};

// Everything the recalculation reads of the windows: the editor tables (the hinges table with
// its count of data rows), the geometry editor's slope text and support choices (index 0..2, -1
// when none is chosen), and the design dialog's element count, width and height texts for the
// mass.
struct RecalcInputs {
    const TextTable& Spans;
    const TextTable& Loads;
    const TextTable& Holes;
    const TextTable& Hinges;
    int32_t HingeCount = 0;
    std::string SlopeText;
    int LeftSupportIndex = 0;
    int RightSupportIndex = 0;
    SectionTexts Section;
    // The design dialog's "учитывать невыгодное загружение пролетов временными нагрузками".
    bool Patterning = false;
    // The stiffness and settlement texts of the reactions window, per node.
    std::vector<SupportYieldText> Yields;
    // EI (kg*m^2) of the design dialog's section for the beam just read (its loads give the
    // modulus's duration factor); 0 when the dialog names no section. Asked only when a support
    // yields, since only then do the forces depend on the stiffness.
    std::function<float(const TBeam&)> SectionStiffness;
};

enum class RecalcOutcome {
    Finished,
    // The end supports cannot carry load: the scheme is drawn with a note why no diagrams
    // follow, no statics, both flags cleared, and the status bar says why.
    StoppedUnstable,
    // A value did not convert or lies out of range: Recalculate throws ConversionError after
    // clearing both flags, the spans and the picture, the status bar saying so; the workspace
    // keeps this outcome for the commands that refuse until a recalculation has finished. A
    // beam whose supports yield while the design dialog names no section stops the same way,
    // its scheme left on the picture.
    StoppedOnInput,
};

RecalcOutcome Recalculate(TBeam& beam, const RecalcInputs& inputs, MainView& view);

void ReadSpans(TBeam& beam, const RecalcInputs& inputs);
void ReadLoads(TBeam& beam, const TextTable& loads);
void ReadHoles(TBeam& beam, const TextTable& holes);
// The joints in table order (hinge j is row j), X and SlopeX from the span's left support; one
// at a span's end stands exactly over the support (X = Length, SlopeX = SlopeLength).
void ReadHinges(TBeam& beam, const TextTable& hinges, int32_t count);
// The yields of the supports that carry load, a fixed end passed over; nodes that give nothing
// stay out of the list's end.
void ReadYields(TBeam& beam, const std::vector<SupportYieldText>& yields);
// True when the forces depend on the section: a support is a spring or settles.
bool NeedsBendingStiffness(const TBeam& beam);

void ShowAngleAndLength(const TBeam& beam, MainView& view);
void ShowMass(const TBeam& beam, const SectionTexts& section, MainView& view);
void ShowStatus(const TBeam& beam, MainView& view);

// The window caption for the project's file and modified state.
std::string ProgramCaption(const TBeam& beam, bool modified);

} // namespace balka
