// Reading and writing of the "Расчет" section. The key names are the file's own and must not
// change: files written by every earlier version of the program carry them.
#include "design/DesignSettings.h"

#include "model/QuotedValue.h"
#include "model/Ranges.h"

#include <algorithm>
#include <utility>

#include <algorithm>
#include <iterator>

namespace balka {

namespace {

constexpr std::string_view kSection = kDesignSection;

constexpr std::string_view kType = "Тип материала";
constexpr std::string_view kWidthCount = "Количество элементов";
constexpr std::string_view kWidth = "Ширина сечения";
constexpr std::string_view kHeight = "Высота сечения";
constexpr std::string_view kClassResp = "Класс ответственности";
constexpr std::string_view kClassExp = "Класс эксплуатации";
constexpr std::string_view kAntipiren = "Пропитка антипиренами";
constexpr std::string_view kTemp35 = "Температура до 35";
constexpr std::string_view kTemp35To50 = "Температура от 35 до 50";
constexpr std::string_view kTemp50 = "Температура от 50";
constexpr std::string_view kTemp = "Температура";
constexpr std::string_view kDeflection = "Допустимый прогиб";
constexpr std::string_view kLongTerm = "Длительные";
constexpr std::string_view kShortTerm = "Кратковременные";
constexpr std::string_view kLP = "Длина Lp";
constexpr std::string_view kMmax = "Момент на участке Lp";
constexpr std::string_view kKf = "Коэффициент формы эпюры на участке Lp";
constexpr std::string_view kRast = "Подкрепление растянутой зоны";
constexpr std::string_view kRastCount =
    "Количество точек подкрепления растянутой зоны на участке Lp";
constexpr std::string_view kPatterning = "Невыгодное загружение";
constexpr std::string_view kNorms = "Нормы";
constexpr std::string_view kStrengthClass = "Класс LVL";
constexpr std::string_view kLoadMode = "Режим нагружения";
constexpr std::string_view kUseClass = "Класс условий эксплуатации";
constexpr std::string_view kServiceLife = "Срок службы, лет";
constexpr std::string_view kTallRoom = "Высота помещения более 6 м";
constexpr std::string_view kFireRating = "Предел огнестойкости";
constexpr std::string_view kFireFaces = "Обогрев сечения";
constexpr std::string_view kFireProtection = "Огнезащита";
constexpr std::string_view kLvlType = "Тип LVL";
constexpr std::string_view kFormula95 = "Переход к обеспеченности 0,8";
constexpr std::string_view kFirePsi = "Пожар: коэффициент сочетаний";
constexpr std::string_view kFireGammaF = "Пожар: коэффициент надежности";

// The fire keys after the rating: those of a list with its size, the two factors with kText.
constexpr std::pair<std::string_view, int32_t> kFireKeys[] = {
    {kFireFaces, 2}, {kFireProtection, 4}, {kLvlType, 2}, {kFormula95, 2}, {kFirePsi, 0},
    {kFireGammaF, 0},
};
// "по СП 20 (табл. Д.1)", the last item of the deflection limits.
constexpr int32_t kTableDeflection = 9;

// Every key in the file's order; those holding a list index with the size of their list, the
// flags with -1 (a list of two items is no flag: "Нормы" takes only 0 and 1), the texts with 0.
struct KeyKind {
    std::string_view Key;
    int32_t ListSize;
};
constexpr int32_t kText = 0;
constexpr int32_t kFlag = -1;
constexpr KeyKind kKeys[] = {
    {kType, 4},           {kWidthCount, kText}, {kWidth, kText},     {kHeight, kText},
    {kClassResp, 3},      {kClassExp, 3},       {kAntipiren, kFlag}, {kTemp35, kFlag},
    {kTemp35To50, kFlag}, {kTemp50, kFlag},     {kTemp, kText},      {kDeflection, 10},
    {kLongTerm, kFlag},   {kShortTerm, kFlag},  {kLP, kText},        {kMmax, kText},
    {kKf, kText},         {kRast, kFlag},       {kRastCount, kText},
};

// Keys a complete section may lack; a value they hold must still name an item of its list.
constexpr KeyKind kLaterKeys[] = {
    {kNorms, 2}, {kStrengthClass, 3}, {kLoadMode, 3}, {kUseClass, 6}, {kTallRoom, kFlag},
};

// A flag takes any whole number, a list index must name an item of its list.
bool Fits(const Profile& profile, const KeyKind& kind) {
    const std::optional<int32_t> number = profile.FindInteger(kSection, kind.Key);
    return number && (kind.ListSize == kFlag || (*number >= 0 && *number < kind.ListSize));
}

} // namespace

std::vector<std::string> DesignSettingsGaps(const Profile& profile) {
    const std::string section = "[" + std::string(kSection) + "] ";
    if (!profile.HasSection(kSection)) {
        return {"раздел [" + std::string(kSection) + "]"};
    }
    std::vector<std::string> gaps;
    for (const KeyKind& kind : kKeys) {
        const std::optional<std::string> value = profile.FindValue(kSection, kind.Key);
        if (!value) {
            gaps.push_back(section + std::string(kind.Key));
            continue;
        }
        if (kind.ListSize != kText && !Fits(profile, kind)) {
            gaps.push_back(section + std::string(kind.Key) + " = " + ShownValue(*value));
        }
    }
    for (const KeyKind& kind : kLaterKeys) {
        const std::optional<std::string> value = profile.FindValue(kSection, kind.Key);
        if (value && kind.ListSize != kText && !Fits(profile, kind)) {
            gaps.push_back(section + std::string(kind.Key) + " = " + ShownValue(*value));
        }
    }
    // The keys of the current rules are written all together: a file holding some of them
    // lost the others, and the calculation would take a default for a value it chose.
    const std::string_view laterKeys[] = {kNorms,    kStrengthClass, kLoadMode,
                                          kUseClass, kServiceLife,   kTallRoom};
    const bool someLater =
        std::any_of(std::begin(laterKeys), std::end(laterKeys), [&](std::string_view key) {
            return profile.FindValue(kSection, key).has_value();
        });
    if (someLater) {
        for (const std::string_view key : laterKeys) {
            if (!profile.FindValue(kSection, key)) {
                gaps.push_back(section + std::string(key));
            }
        }
    }
    const std::optional<std::string> patterning = profile.FindValue(kSection, kPatterning);
    if (patterning && !profile.FindInteger(kSection, kPatterning)) {
        gaps.push_back(section + std::string(kPatterning) + " = " + ShownValue(*patterning));
    }
    return gaps;
}

const std::vector<int32_t>& FireRatings() {
    static const std::vector<int32_t> ratings{0, 15, 30, 45, 60, 90, 120};
    return ratings;
}

namespace {

bool IsFireRating(int32_t minutes) {
    const std::vector<int32_t>& ratings = FireRatings();
    return std::find(ratings.begin(), ratings.end(), minutes) != ratings.end();
}

// A factor text that reads as a number within its range.
bool FactorFits(const std::string& text, Quantity quantity) {
    const std::optional<float> value = TryTextToFloat(text);
    return value && IsWithin(quantity, *value);
}

} // namespace

std::vector<std::string> FireSettingsGaps(const Profile& profile) {
    const std::string section = "[" + std::string(kSection) + "] ";
    const std::optional<std::string> rating = profile.FindValue(kSection, kFireRating);
    if (!rating) {
        return {};
    }
    const std::optional<int32_t> minutes = profile.FindInteger(kSection, kFireRating);
    if (!minutes || !IsFireRating(*minutes)) {
        return {section + std::string(kFireRating) + " = " + ShownValue(*rating)};
    }
    if (*minutes == 0) {
        return {};
    }
    std::vector<std::string> gaps;
    for (const auto& [key, listSize] : kFireKeys) {
        const std::optional<std::string> value = profile.FindValue(kSection, key);
        if (!value) {
            gaps.push_back(section + std::string(key));
            continue;
        }
        bool fits = false;
        if (listSize > 0) {
            const std::optional<int32_t> index = profile.FindInteger(kSection, key);
            fits = index && *index >= 0 && *index < listSize;
        } else {
            fits = FactorFits(*value, key == kFirePsi ? Quantity::FireCombinationFactor
                                                      : Quantity::FireLoadFactor);
        }
        if (!fits) {
            gaps.push_back(section + std::string(key) + " = " + ShownValue(*value));
        }
    }
    return gaps;
}

std::vector<std::string_view> DesignSettingsKeys() {
    std::vector<std::string_view> keys;
    for (const KeyKind& kind : kKeys) {
        keys.push_back(kind.Key);
    }
    keys.push_back(kPatterning);
    for (const KeyKind& kind : kLaterKeys) {
        keys.push_back(kind.Key);
    }
    keys.push_back(kServiceLife);
    keys.push_back(kFireRating);
    for (const auto& fireKey : kFireKeys) {
        keys.push_back(fireKey.first);
    }
    return keys;
}

namespace {

// Each fire value the file lacks or holds out of range keeps its default; FireSettingsGaps
// names them.
void ReadFireSettings(const Profile& profile, DesignSettings& settings) {
    const auto listed = [&](std::string_view key, int32_t size, int32_t fallback) {
        const std::optional<int32_t> index = profile.FindInteger(kSection, key);
        return index && *index >= 0 && *index < size ? *index : fallback;
    };
    const std::optional<int32_t> rating = profile.FindInteger(kSection, kFireRating);
    settings.FireRating = rating && IsFireRating(*rating) ? *rating : 0;
    settings.FireFacesIndex = listed(kFireFaces, 2, 0);
    settings.FireProtectionIndex = listed(kFireProtection, 4, 0);
    settings.LvlTypeIndex = listed(kLvlType, 2, 0);
    settings.Formula95 = listed(kFormula95, 2, 0) == 1;
    const std::optional<std::string> psi = profile.FindValue(kSection, kFirePsi);
    if (psi && FactorFits(*psi, Quantity::FireCombinationFactor)) {
        settings.FirePsi = *psi;
    }
    const std::optional<std::string> gammaF = profile.FindValue(kSection, kFireGammaF);
    if (gammaF && FactorFits(*gammaF, Quantity::FireLoadFactor)) {
        settings.FireGammaF = *gammaF;
    }
}

// The fire keys are written only for a project whose fire fields differ from a new one's, so
// the files of earlier versions keep every byte.
bool FireFieldsAsNew(const DesignSettings& settings) {
    const DesignSettings fresh;
    return settings.FireRating == fresh.FireRating &&
           settings.FireFacesIndex == fresh.FireFacesIndex &&
           settings.FireProtectionIndex == fresh.FireProtectionIndex &&
           settings.LvlTypeIndex == fresh.LvlTypeIndex && settings.Formula95 == fresh.Formula95 &&
           settings.FirePsi == fresh.FirePsi && settings.FireGammaF == fresh.FireGammaF;
}

} // namespace

DesignSettings ReadDesignSettings(const Profile& profile) {
    const auto text = [&](std::string_view key, std::string_view fallback) {
        return profile.ReadString(kSection, key, fallback);
    };
    const auto index = [&](std::string_view key) { return profile.ReadInteger(kSection, key, 0); };
    const auto flag = [&](std::string_view key, bool fallback) {
        return profile.ReadBool(kSection, key, fallback);
    };

    DesignSettings settings;
    settings.TypeIndex = index(kType);
    settings.WidthCount = text(kWidthCount, "1");
    settings.Width = text(kWidth, "10");
    settings.Height = text(kHeight, "100");
    settings.ClassRespIndex = index(kClassResp);
    settings.ClassExpIndex = index(kClassExp);
    settings.Antipiren = flag(kAntipiren, false);
    // Each true choice of a radio group switches the others off, so the last true one wins.
    const bool temp35 = flag(kTemp35, true);
    const bool temp35To50 = flag(kTemp35To50, false);
    const bool temp50 = flag(kTemp50, false);
    if (temp50) {
        settings.TemperatureMode = TTemperatureMode::From50;
    } else if (temp35To50) {
        settings.TemperatureMode = TTemperatureMode::From35To50;
    } else if (temp35) {
        settings.TemperatureMode = TTemperatureMode::UpTo35;
    }
    settings.Temp = text(kTemp, "40");
    // A file without the limit takes the dialog's own default, the table of СП 20, as a value
    // that names no item of the list does; never the most lenient L/120.
    settings.DeflectionIndex = profile.ReadInteger(kSection, kDeflection, kTableDeflection);
    const bool longTerm = flag(kLongTerm, false);
    const bool shortTerm = flag(kShortTerm, true);
    if (shortTerm) {
        settings.Loads = DeflectionLoads::ShortTerm;
    } else if (longTerm) {
        settings.Loads = DeflectionLoads::LongTerm;
    }
    settings.LP = text(kLP, "");
    settings.Mmax = text(kMmax, "");
    settings.Kf = text(kKf, "");
    settings.Rast = flag(kRast, false);
    settings.RastCount = text(kRastCount, "");
    // Without the key the numbers stay those the file was made with; a value that does not read
    // must not take the smaller all-loaded forces for granted.
    settings.Patterning =
        profile.FindValue(kSection, kPatterning).has_value() && flag(kPatterning, true);
    settings.Norms = index(kNorms) == 1 ? TDesignNorms::Sp64 : TDesignNorms::Former;
    settings.StrengthClassIndex = index(kStrengthClass);
    settings.LoadModeIndex = index(kLoadMode);
    settings.UseClassIndex = profile.ReadInteger(kSection, kUseClass, 2);
    settings.ServiceLife = text(kServiceLife, "50");
    settings.TallRoom = flag(kTallRoom, false);
    ReadFireSettings(profile, settings);
    return settings;
}

void WriteDesignSettings(Profile& profile, const DesignSettings& settings) {
    const auto text = [&](std::string_view key, const std::string& value) {
        profile.WriteString(kSection, key, value);
    };
    const auto number = [&](std::string_view key, int32_t value) {
        profile.WriteInteger(kSection, key, value);
    };
    const auto flag = [&](std::string_view key, bool value) {
        profile.WriteBool(kSection, key, value);
    };

    number(kType, settings.TypeIndex);
    text(kWidthCount, settings.WidthCount);
    text(kWidth, settings.Width);
    text(kHeight, settings.Height);
    number(kClassResp, settings.ClassRespIndex);
    number(kClassExp, settings.ClassExpIndex);
    flag(kAntipiren, settings.Antipiren);
    flag(kTemp35, settings.TemperatureMode == TTemperatureMode::UpTo35);
    flag(kTemp35To50, settings.TemperatureMode == TTemperatureMode::From35To50);
    flag(kTemp50, settings.TemperatureMode == TTemperatureMode::From50);
    text(kTemp, settings.Temp);
    number(kDeflection, settings.DeflectionIndex);
    flag(kLongTerm, settings.Loads == DeflectionLoads::LongTerm);
    flag(kShortTerm, settings.Loads == DeflectionLoads::ShortTerm);
    text(kLP, settings.LP);
    text(kMmax, settings.Mmax);
    text(kKf, settings.Kf);
    flag(kRast, settings.Rast);
    text(kRastCount, settings.RastCount);
    flag(kPatterning, settings.Patterning);
    // A project of the former rules whose keys of the current ones all read as a file without
    // them does is written without them, so the files of earlier versions stay as they were.
    DesignSettings withoutLaterKeys;
    withoutLaterKeys.Norms = TDesignNorms::Former;
    const bool laterKeysAbsent = settings.Norms == withoutLaterKeys.Norms &&
                                 settings.StrengthClassIndex == withoutLaterKeys.StrengthClassIndex &&
                                 settings.LoadModeIndex == withoutLaterKeys.LoadModeIndex &&
                                 settings.UseClassIndex == withoutLaterKeys.UseClassIndex &&
                                 settings.ServiceLife == withoutLaterKeys.ServiceLife &&
                                 settings.TallRoom == withoutLaterKeys.TallRoom;
    if (!laterKeysAbsent) {
        number(kNorms, static_cast<int32_t>(settings.Norms));
        number(kStrengthClass, settings.StrengthClassIndex);
        number(kLoadMode, settings.LoadModeIndex);
        number(kUseClass, settings.UseClassIndex);
        text(kServiceLife, settings.ServiceLife);
        flag(kTallRoom, settings.TallRoom);
    }
    if (FireFieldsAsNew(settings)) {
        return;
    }
    number(kFireRating, settings.FireRating);
    number(kFireFaces, settings.FireFacesIndex);
    number(kFireProtection, settings.FireProtectionIndex);
    number(kLvlType, settings.LvlTypeIndex);
    number(kFormula95, settings.Formula95 ? 1 : 0);
    text(kFirePsi, settings.FirePsi);
    text(kFireGammaF, settings.FireGammaF);
}

} // namespace balka
