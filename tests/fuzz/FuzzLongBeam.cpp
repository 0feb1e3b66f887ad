// Long beams as a project file: a few bytes become a project of up to 100 spans, 1000 loads and
// 1000 holes with every span length, slope, end support and load kind the program takes, written
// as a .lvl file (now and then padded up to the size limit of project files, or one byte past
// it) and opened and calculated as the program does, then designed. Whatever the beam, every
// value of its statics is a finite number and the design reactions carry the design loads; the
// largest beam calculated is printed when the run ends. Beams of up to a hundred loads are also
// designed, and every share of a limit their result lines carry is written as the figure it is.
#include "FuzzSupport.h"

#include "design/Utilisation.h"
#include "model/ConversionError.h"
#include "model/FileAccess.h"
#include "model/MessageSink.h"
#include "model/Numbers.h"
#include "model/Ranges.h"
#include "model/SilentMainView.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"
#include "statics/FiniteStatics.h"
#include "statics/SupportReactions.h"
#include "workspace/Workspace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace balka;

class QuietMessages : public MessageSink {
  public:
    void ShowMessage(const std::string&) override {}
};

// Beams of up to this many loads are also designed.
constexpr int32_t kDesignedLoads = 100;

// The input's bytes read in turn, from the start again when they run out: a short input still
// describes a long beam.
class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint32_t Byte() { return size_ == 0 ? 0 : data_[next_++ % size_]; }
    uint32_t Word() { return Byte() << 8 | Byte(); }
    // Whole from 0 to `most`.
    int32_t Upto(int32_t most) {
        return static_cast<int32_t>(Word() % static_cast<uint32_t>(most + 1));
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t next_ = 0;
};

// Millimetres as the tables write metres: "12,345".
std::string Metres(int32_t mm) {
    return FormatMetres(static_cast<float>(mm) * 0.001f);
}

// A value over many orders of magnitude: mantissa and a power of ten from 1e-3 to 1e6.
std::string Magnitude(ByteReader& bytes) {
    const float value = static_cast<float>(1 + bytes.Upto(999)) * 0.001f;
    float scale = 1;
    for (uint32_t power = bytes.Byte() % 10; power > 0; --power) {
        scale *= 10;
    }
    return FormatCompact(std::min(value * scale, 1000000.0f));
}

struct Largest {
    int32_t Spans = 0;
    int32_t Loads = 0;
    ~Largest() {
        std::fprintf(stderr, "fuzz_longbeam: largest beam calculated: %d spans, %d loads\n",
                     static_cast<int>(Spans), static_cast<int>(Loads));
    }
};

Largest largest;

std::string MakeProject(ByteReader& bytes) {
    // Every other input has the most spans a beam may have.
    const int32_t spans = bytes.Byte() % 2 == 0 ? kMaxSpanCount : 1 + bytes.Upto(kMaxSpanCount - 1);
    const uint32_t ends = bytes.Byte();
    const uint32_t angle = bytes.Word() % 9000; // hundredths of a degree, below 90
    std::vector<int32_t> lengths;
    std::string text = "[Геометрия]\r\nКоличество пролетов=" + std::to_string(spans) +
                       "\r\nУгол=" + FormatCompact(static_cast<float>(angle) * 0.01f) +
                       "\r\nЛевая опора=" + std::to_string(1 + ends % 3) +
                       "\r\nПравая опора=" + std::to_string(1 + ends / 3 % 3) + "\r\n";
    for (int32_t i = 1; i <= spans; ++i) {
        // 2 mm to 50 m, short spans as often as long ones.
        const int32_t mm = bytes.Byte() % 2 == 0 ? 2 + bytes.Upto(2000) : 2 + bytes.Upto(49998);
        lengths.push_back(mm);
        text += "[Пролет " + std::to_string(i) + "]\r\nДлина=" + Metres(mm) + "\r\n";
    }
    // The most loads in one input of eight: a thousand loads on a hundred spans take a second.
    const int32_t loads = bytes.Byte() % 8 == 0 ? kMaxLoadCount : bytes.Upto(kDesignedLoads);
    text += "[Нагрузки]\r\nКоличество нагрузок=" + std::to_string(loads) + "\r\n";
    for (int32_t j = 1; j <= loads; ++j) {
        const int32_t span = 1 + bytes.Upto(spans - 1);
        const int32_t length = lengths[static_cast<size_t>(span - 1)];
        const uint32_t type = 1 + bytes.Byte() % 4;
        std::string x = " ";
        std::string s = " ";
        if (type == 3) {
            const int32_t start = bytes.Upto(length - 1);
            x = Metres(start);
            s = Metres(1 + bytes.Upto(length - start - 1));
        } else if (type == 4) {
            x = Metres(1 + bytes.Upto(length - 2));
        }
        text += "[Нагрузка " + std::to_string(j) + "]\r\nПролет=" + std::to_string(span) +
                "\r\nТип=" + std::to_string(type) + "\r\nЗначение=" + Magnitude(bytes) +
                "\r\nКоэффициент надежности=" + FormatCompact(bytes.Upto(1000) * 0.01f) +
                "\r\nКоэффициент длительности=" + FormatCompact(bytes.Upto(100) * 0.01f) +
                "\r\nПривязка=" + x + "\r\nДлина=" + s + "\r\n";
    }
    const int32_t holes = bytes.Byte() % 4 == 0 ? bytes.Upto(kMaxHoleCount) : bytes.Upto(10);
    text += "[Отверстия]\r\nКоличество отверстий=" + std::to_string(holes) + "\r\n";
    for (int32_t k = 1; k <= holes; ++k) {
        const int32_t span = 1 + bytes.Upto(spans - 1);
        const int32_t length = lengths[static_cast<size_t>(span - 1)];
        text += "[Отверстие " + std::to_string(k) + "]\r\nПролет=" + std::to_string(span) +
                "\r\nДиаметр=" + std::to_string(1 + bytes.Upto(999)) +
                "\r\nПривязка х=" + Metres(bytes.Upto(length)) +
                "\r\nПривязка у=" + Metres(bytes.Upto(2000)) + "\r\n";
    }
    text += "[Расчет]\r\nТип материала=" + std::to_string(bytes.Byte() % 4) +
            "\r\nКоличество элементов=" + std::to_string(1 + bytes.Upto(9)) +
            "\r\nШирина сечения=" + std::to_string(1 + bytes.Upto(999)) +
            "\r\nВысота сечения=" + std::to_string(1 + bytes.Upto(1999)) +
            "\r\nКласс ответственности=1\r\nКласс эксплуатации=0\r\n"
            "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
            "Температура от 50=0\r\nТемпература=20\r\nДопустимый прогиб=3\r\nДлительные=0\r\n"
            "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
            "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
            "Количество точек подкрепления растянутой зоны на участке Lp=\r\n";
    return text;
}

// One input in 32 fills the file up to the size limit of project files, one in 32 one byte
// beyond it; the padding is a line the profile reader passes over.
void Pad(std::string& text, ByteReader& bytes) {
    const uint32_t choice = bytes.Byte() % 32;
    if (choice > 1 || text.size() >= kMaxProjectFileBytes) {
        return;
    }
    const size_t size = kMaxProjectFileBytes + (choice == 1 ? 1 : 0);
    text += std::string(size - text.size() - 2, ';') + "\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetDecimalSeparator(',');
    ByteReader bytes(data, size);
    std::string text = MakeProject(bytes);
    Pad(text, bytes);
    const std::filesystem::path file = fuzz::TheInputFolder().Write("long.lvl", text);

    SilentMainView view;
    QuietMessages messages;
    ProgramFolders folders = BuildTreeFolders(BALKA_PROGRAM_FOLDER);
    folders.Reports = file.parent_path();
    Workspace workspace(view, messages, folders);
    workspace.LoadReferenceData();
    workspace.Beam.FilePath = file.string();
    try {
        if (LoadProject(workspace, AbsentRows::Refuse) != RecalcOutcome::Finished) {
            return fuzz::kKeepInput;
        }
    } catch (const FileError&) {
        fuzz::Require(text.size() > kMaxProjectFileBytes, "a generated project is read");
        return fuzz::kKeepInput;
    } catch (const ConversionError&) {
        // A value of the generated file that a span cannot hold (a point load of a 2 mm span).
        return fuzz::kKeepInput;
    }
    fuzz::Require(text.size() <= kMaxProjectFileBytes, "a file beyond the limit is refused");
    const TBeam& beam = workspace.Beam;
    fuzz::Require(StaticsAreFinite(beam), "the statics is finite");
    fuzz::Require(ComputeSupportReactions(beam).Balanced, "the reactions carry the loads");
    largest.Spans = std::max(largest.Spans, beam.SpanCount);
    largest.Loads = std::max(largest.Loads, beam.LoadCount);
    // The design re-runs the statics for its deflections; the largest beams are only calculated.
    if (beam.LoadCount <= kDesignedLoads) {
        workspace.Design.OnCalculate();
        for (const TResultLine& line : workspace.Design.ResultLines) {
            if (line.Utilisation && *line.Utilisation >= 0) {
                const std::string figure =
                    FormatUtilisation(*line.Utilisation, line.Style == TResultStyle::Failed);
                fuzz::Require(figure.front() != '-', "a share is written as a share");
            }
        }
    }
    return fuzz::kKeepInput;
}
