// Random valid projects for comparing the two builds: balka_random_projects FOLDER COUNT SEED
// writes COUNT project files random-SEED-N.lvl of a few spans each with every feature a beam may
// have (slope, each end support, hinges, springs and settlements, bearing lengths, every load
// kind with couples and trapezoids, permanent and temporary loads, holes) and a design under
// either rules, with and without the arrangements of temporary loads. The same seed gives the
// same files, so a difference found once repeats.
#include "model/Numbers.h"
#include "model/TextEncoding.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace balka;

// Each file gets its own Chance, so the values one file draws never depend on how many files came
// before it. Every draw takes the next value from the generator, so adding, removing or reordering
// any call below changes every later value and every file built from a given seed.
class Chance {
  public:
    // The same seed always starts the Mersenne Twister in the same state, so one seed always
    // yields the same sequence of draws.
    explicit Chance(uint32_t seed) : random_(seed) {}
    // Whole from `low` to `high`.
    int32_t Between(int32_t low, int32_t high) {
        // Both ends are included, and low must not exceed high; every caller below keeps that
        // order.
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }
    // True with odds of one in n, for example OneIn(4) holds for a quarter of draws.
    bool OneIn(int32_t n) { return Between(1, n) == 1; }
    // A value with `decimals` decimals from low to high, as a person types it.
    std::string Decimal(int32_t low, int32_t high, int32_t decimals) {
        // Works in whole units of 10^decimals so the result has exactly that many decimals. For
        // example, Decimal(0, 40, 1) draws 0..400 and 253 becomes 25.3. With zero decimals the
        // scale stays 1 and the value is a whole number.
        int32_t scale = 1;
        for (int32_t i = 0; i < decimals; ++i) {
            scale *= 10;
        }
        const int32_t units = Between(low * scale, high * scale);
        return FormatCompact(static_cast<double>(units) / scale);
    }

  private:
    std::mt19937 random_;
};

// Lengths are drawn in whole millimetres and written through FormatMillimetresInMetres, so a draw
// of 2350 is written in metres.
std::string Metres(int32_t mm) {
    return FormatMillimetresInMetres(mm);
}

// Every line ends in CR LF, and main writes in binary mode so these bytes reach the file
// unchanged.
std::string Line(const std::string& key, const std::string& value) {
    return key + "=" + value + "\r\n";
}

// Gives 1 for picks 1..5, 2 for picks 6..8 and 3 for picks 9..10, so the odds are five, three and
// two in ten. The code below treats 3 as a free end and 2 as a fixed end.
int32_t EndSupport(Chance& chance) {
    const int32_t pick = chance.Between(1, 10);
    return pick <= 5 ? 1 : (pick <= 8 ? 2 : 3);
}

std::string Project(Chance& chance) {
    // A quarter of projects get 5..10 spans and the rest get 1..4.
    const int32_t spans = chance.OneIn(4) ? chance.Between(5, 10) : chance.Between(1, 4);
    int32_t left = EndSupport(chance);
    int32_t right = EndSupport(chance);
    // A free end needs the other end fixed on a single span; two free ends never carry.
    if (left == 3 && right == 3) {
        // If both ends are free, the right end becomes fixed.
        right = 2;
    }
    // A single span with one free end fixes the other end. For example, left 3 and right 1 turn
    // into left 3 and right 2.
    if (spans == 1 && (left == 3 || right == 3)) {
        (left == 3 ? right : left) = 2;
    }
    std::string text = "[Геометрия]\r\n" + Line("Количество пролетов", std::to_string(spans)) +
                       Line("Угол", chance.OneIn(3) ? chance.Decimal(0, 40, 1) : "0") +
                       Line("Левая опора", std::to_string(left)) +
                       Line("Правая опора", std::to_string(right));
    std::vector<int32_t> lengths;
    for (int32_t i = 1; i <= spans; ++i) {
        // A span ending in a free end draws 300..2000 mm and any other span draws 800..9000 mm.
        // The lengths are kept because loads, holes and hinges below are placed inside them.
        const bool cantilever = (i == 1 && left == 3) || (i == spans && right == 3);
        lengths.push_back(cantilever ? chance.Between(300, 2000) : chance.Between(800, 9000));
        text += "[Пролет " + std::to_string(i) + "]\r\n" + Line("Длина", Metres(lengths.back()));
    }
    const int32_t loads = chance.Between(1, 12);
    text += "[Нагрузки]\r\n" + Line("Количество нагрузок", std::to_string(loads));
    for (int32_t j = 1; j <= loads; ++j) {
        const int32_t kind = chance.Between(1, 6);
        // Kind 1 carries span 0, so its length is 0 and it gets no position. Every other kind
        // lands on a real span.
        const int32_t span = kind == 1 ? 0 : chance.Between(1, spans);
        const int32_t length = span == 0 ? 0 : lengths[static_cast<size_t>(span - 1)];
        // A single space is written for the position fields when a kind has no position.
        std::string start = " ";
        std::string part = " ";
        if (kind == 3 || kind == 5) {
            // Kinds 3 and 5 start at least 100 mm before the span's end and run 50 mm up to the
            // end of the span. The shortest span is 300 mm, so both ranges stay valid.
            const int32_t from = chance.Between(0, length - 100);
            start = Metres(from);
            part = Metres(chance.Between(50, length - from));
        } else if (kind == 4 || kind == 6) {
            // Kinds 4 and 6 get a single position strictly inside the span, from 1 mm to length −
            // 1 mm.
            start = Metres(chance.Between(1, length - 1));
        }
        // Kind 6 is the only kind that may be negative, with a range of −800..800. Kind 4 draws
        // 5..3000, and every other kind draws 5..900, all with one decimal.
        const std::string value = kind == 6 ? chance.Decimal(-800, 800, 1)
                                            : chance.Decimal(5, kind == 4 ? 3000 : 900, 1);
        text += "[Нагрузка " + std::to_string(j) + "]\r\n" +
                Line("Пролет", std::to_string(span)) + Line("Тип", std::to_string(kind)) +
                Line("Значение", value) +
                Line("Коэффициент надежности", FormatCompact(chance.Between(100, 150) / 100.0)) +
                Line("Коэффициент длительности", FormatCompact(chance.Between(0, 100) / 100.0)) +
                Line("Привязка", start) + Line("Длина", part) +
                Line("Постоянная", chance.OneIn(2) ? "1" : "0");
        // Only kind 5 gets a value for the end of its length.
        if (kind == 5) {
            text += Line("Значение в конце", chance.Decimal(0, 900, 1));
        }
    }
    // Half the projects have no holes. The others have 1..4 holes, each placed in a random span
    // with its x position anywhere along that span.
    const int32_t holes = chance.OneIn(2) ? 0 : chance.Between(1, 4);
    text += "[Отверстия]\r\n" + Line("Количество отверстий", std::to_string(holes));
    for (int32_t k = 1; k <= holes; ++k) {
        const int32_t span = chance.Between(1, spans);
        text += "[Отверстие " + std::to_string(k) + "]\r\n" +
                Line("Пролет", std::to_string(span)) +
                Line("Диаметр", std::to_string(chance.Between(10, 80))) +
                Line("Привязка х",
                     Metres(chance.Between(0, lengths[static_cast<size_t>(span - 1)]))) +
                Line("Привязка у", Metres(chance.Between(-60, 60)));
    }
    // Springs and settlements on the supports that carry load, save a fixed end.
    const int32_t supports = spans + 1 - (left == 3 ? 1 : 0) - (right == 3 ? 1 : 0);
    // Decided once per project, so a third of projects may have springs at all. Each eligible
    // support then gets one with odds of one in two.
    const bool yielding = chance.OneIn(3);
    for (int32_t s = 1; s <= supports; ++s) {
        // The first support is fixed when the left end is 2, and the last support is fixed when
        // the right end is 2. These two never get a stiffness or settlement.
        const bool fixedEnd = (s == 1 && left == 2) || (s == supports && right == 2);
        std::string section;
        // A bearing length of 40..200 is added independently of the spring.
        if (chance.OneIn(2)) {
            section += Line("Длина опирания", std::to_string(chance.Between(40, 200)));
        }
        if (yielding && !fixedEnd && chance.OneIn(2)) {
            // Zero decimals make the stiffness a whole number from 20 to 5000. The settlement is 0
            // half the time, and otherwise 0..15 with one decimal.
            section += Line("Жесткость", chance.Decimal(20, 5000, 0));
            section += Line("Осадка", chance.OneIn(2) ? "0" : chance.Decimal(0, 15, 1));
        }
        // A support section is written only when it holds at least one key.
        if (!section.empty()) {
            text += "[Опора " + std::to_string(s) + "]\r\n" + section;
        }
    }
    // Hinges no more than the supports hold beyond a statically determinate beam, each in a
    // span of its own between two supports, no two in neighbouring spans: the beam stays a beam.
    const int32_t redundant = supports - 2 + (left == 2 ? 1 : 0) + (right == 2 ? 1 : 0);
    // For example, 3 spans with both ends 1 give 4 supports and 2 redundant supports. With a free
    // left end and a fixed right end, 3 spans give 3 supports and 2 redundant supports.
    std::vector<int32_t> hingeSpans;
    // The coin in the condition is drawn only while the earlier tests hold. The loop ends at the
    // first failed coin, so later spans are reached less often than earlier ones.
    for (int32_t span = 1; span <= spans && redundant > 0 && chance.OneIn(2); ++span) {
        const bool cantilever = (span == 1 && left == 3) || (span == spans && right == 3);
        const bool besideOne = !hingeSpans.empty() && hingeSpans.back() == span - 1;
        // A span is skipped if it ends in a free end, if it follows a span that already has a
        // hinge, or if the hinge count has reached the redundancy. Otherwise a second coin
        // decides.
        if (!cantilever && !besideOne && static_cast<int32_t>(hingeSpans.size()) < redundant &&
            chance.OneIn(2)) {
            hingeSpans.push_back(span);
        }
    }
    if (!hingeSpans.empty()) {
        text += "[Шарниры]\r\n" + Line("Количество", std::to_string(hingeSpans.size()));
        for (size_t h = 0; h < hingeSpans.size(); ++h) {
            const int32_t span = hingeSpans[h];
            text += "[Шарнир " + std::to_string(h + 1) + "]\r\n" +
                    Line("Пролет", std::to_string(span)) +
                    Line("Привязка", Metres(chance.Between(
                                         1, lengths[static_cast<size_t>(span - 1)] - 1)));
        }
    }
    // Widths and heights are picked by index, and the ranges 0..5 and 0..7 match the array sizes.
    const int32_t widths[] = {39, 45, 51, 63, 75, 90};
    const int32_t heights[] = {200, 240, 300, 360, 400, 450, 500, 600};
    // One of three temperature flags is set. The typed temperature is 35..50 only when the middle
    // flag is set, and otherwise it is 40.
    const int32_t temperature = chance.Between(0, 2);
    // The long-term and short-term flags always take opposite values.
    const bool longTerm = chance.OneIn(2);
    text += "[Расчет]\r\n" + Line("Тип материала", std::to_string(chance.Between(0, 3))) +
            Line("Количество элементов", std::to_string(chance.Between(1, 3))) +
            Line("Ширина сечения", std::to_string(widths[chance.Between(0, 5)])) +
            Line("Высота сечения", std::to_string(heights[chance.Between(0, 7)])) +
            Line("Класс ответственности", std::to_string(chance.Between(0, 2))) +
            Line("Класс эксплуатации", std::to_string(chance.Between(0, 2))) +
            Line("Пропитка антипиренами", chance.OneIn(4) ? "1" : "0") +
            Line("Температура до 35", temperature == 0 ? "1" : "0") +
            Line("Температура от 35 до 50", temperature == 1 ? "1" : "0") +
            Line("Температура от 50", temperature == 2 ? "1" : "0") +
            Line("Температура", std::to_string(temperature == 1 ? chance.Between(35, 50) : 40)) +
            Line("Допустимый прогиб", std::to_string(chance.Between(0, 9))) +
            Line("Длительные", longTerm ? "1" : "0") +
            Line("Кратковременные", longTerm ? "0" : "1") +
            Line("Длина Lp", chance.OneIn(2) ? "" : chance.Decimal(1, 6, 1)) +
            Line("Момент на участке Lp", "") +
            Line("Коэффициент формы эпюры на участке Lp", "") +
            Line("Подкрепление растянутой зоны", "0") +
            Line("Количество точек подкрепления растянутой зоны на участке Lp", "") +
            Line("Невыгодное загружение", chance.OneIn(2) ? "1" : "0") +
            Line("Нормы", chance.OneIn(2) ? "1" : "0") +
            Line("Класс LVL", std::to_string(chance.Between(0, 2))) +
            Line("Режим нагружения", std::to_string(chance.Between(0, 2))) +
            Line("Класс условий эксплуатации", std::to_string(chance.Between(0, 5))) +
            Line("Срок службы, лет", chance.OneIn(2) ? "50" : std::to_string(chance.Between(25, 100))) +
            Line("Высота помещения более 6 м", chance.OneIn(4) ? "1" : "0");
    return text;
}

} // namespace

// A wrong argument count prints the usage line and returns 2. Failures inside the try block return
// 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Использование: balka_random_projects ПАПКА КОЛИЧЕСТВО ЗЕРНО\n");
        return 2;
    }
    try {
        // Set before any project is built, since every number below is formatted after it.
        SetDecimalSeparator(',');
        const std::filesystem::path folder = argv[1];
        // If std::stoi or std::stoul meet text that is not a number or is out of range, they
        // throw. The catch reports it and returns 1. A count of zero or less writes no files and
        // returns 0.
        const int count = std::stoi(argv[2]);
        const uint32_t seed = static_cast<uint32_t>(std::stoul(argv[3]));
        std::filesystem::create_directories(folder);
        for (int i = 1; i <= count; ++i) {
            // The product wraps modulo 2^32, so any seed is accepted. File N of a seed is the same
            // whatever COUNT is.
            Chance chance(seed * 100003u + static_cast<uint32_t>(i));
            const std::filesystem::path file =
                folder / ("random-" + std::to_string(seed) + "-" + std::to_string(i) + ".lvl");
            // Binary mode keeps the CR LF endings and the EncodeWindows1251 bytes exactly as
            // produced.
            std::ofstream out(file, std::ios::binary);
            out << EncodeWindows1251(Project(chance));
            // A failed open or write stops the run with 1, and files written before it are left in
            // place.
            if (!out) {
                std::fprintf(stderr, "Не удалось записать %s\n", file.string().c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
