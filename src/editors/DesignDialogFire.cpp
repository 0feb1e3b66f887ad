// The design dialog's panel "Огнестойкость": its lists and edits. The check itself belongs to
// the current rules; under the former ones the panel keeps its fields and says so.
#include "editors/DesignDialog.h"

#include "editors/DesignDialogChoices.h"

#include <string>

namespace balka {

// Builds the texts once, on the first call, one per entry of FireRatings() and in the same order,
// so a list index is also an index into FireRatings(). A rating of 0 minutes shows as "нет", and
// 30 shows as "R30".
const std::vector<std::string>& DesignDialog::FireRatingItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> texts;
        for (const int32_t minutes : FireRatings()) {
            texts.push_back(minutes == 0 ? std::string("нет") : "R" + std::to_string(minutes));
        }
        return texts;
    }();
    return items;
}

const std::vector<std::string>& DesignDialog::FireFacesItems() {
    static const std::vector<std::string> items{"с трех сторон (сверху перекрытие)",
                                                "с четырех сторон"};
    return items;
}

const std::vector<std::string>& DesignDialog::FireProtectionItems() {
    static const std::vector<std::string> items{"нет", "К0(15)", "К0(30)", "К0(45)"};
    return items;
}

const std::vector<std::string>& DesignDialog::LvlTypeItems() {
    static const std::vector<std::string> items{"I (шпон вдоль)", "II (часть шпона поперек)"};
    return items;
}

// Searches linearly for the stored minutes. A value that is not in FireRatings() selects item 0,
// the same item that cbFireRatingChange stores 0 for.
int32_t DesignDialog::FireRatingIndex() const {
    const std::vector<int32_t>& ratings = FireRatings();
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        if (ratings[i] == Settings.FireRating) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

// An empty result under the current rules means the panel shows no note there; under the former
// rules it points the user to the "Нормы" list.
std::string DesignDialog::FireNote() const {
    if (CurrentRules()) {
        return {};
    }
    return "Огнестойкость проверяется только по действующим нормам (СП 64.13330.2017, раздел "
           "10): выберите их в списке \"Нормы\".";
}

// An index outside FireRatings() stores 0 minutes. This is the only fire handler here that also
// calls Refresh after MarkModified.
void DesignDialog::cbFireRatingChange(int32_t index) {
    const std::vector<int32_t>& ratings = FireRatings();
    Settings.FireRating =
        design_dialog::IndexIn(index, ratings.size()) ? ratings[static_cast<std::size_t>(index)] : 0;
    MarkModified();
    Refresh();
}

// The raw index is stored unchecked. InputFromSettings later reads 1 as four faces and any other
// value as three.
void DesignDialog::cbFireFacesChange(int32_t index) {
    Settings.FireFacesIndex = index;
    MarkModified();
}

void DesignDialog::cbFireProtectionChange(int32_t index) {
    Settings.FireProtectionIndex = index;
    MarkModified();
}

// Stored unchecked as well: InputFromSettings reads 1 as LVL type II and any other value as type
// I.
void DesignDialog::cbLvlTypeChange(int32_t index) {
    Settings.LvlTypeIndex = index;
    MarkModified();
}

void DesignDialog::cbFormula95Click(bool checked) {
    Settings.Formula95 = checked;
    MarkModified();
}

// The text is kept unparsed. FirstRefusal checks it only when FireFactorsEnabled() holds, and
// InputFromSettings parses it under the same condition.
void DesignDialog::edFirePsiChange(const std::string& text) {
    Settings.FirePsi = text;
    MarkModified();
}

void DesignDialog::edFireGammaFChange(const std::string& text) {
    Settings.FireGammaF = text;
    MarkModified();
}

} // namespace balka
