#include "ui/ClassExplanationDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace balka {

namespace {

struct ClassText {
    const char* Heading;
    std::vector<const char*> Lines;
};

struct Explanation {
    const char* Caption;
    QSize ClientSize;
    std::vector<ClassText> Classes;
};

Explanation ServiceClasses() {
    return {
        "Класс условий эксплуатации",
        QSize(412, 315),
        {{"1 класс",
          {"- влажность материала конструкции в процессе эксплуатации 8-12 %; ",
           "- относительная влажность воздуха 40-60 %;", "- температура воздуха +15 - +25 °С."}},
         {"2 класс",
          {"- влажность материала конструкции в процессе эксплуатации 18-22 %; ",
           "- относительная влажность воздуха 60-90 %;", "- температура воздуха +15 - +25 °С."}},
         {"3 класс",
          {"- влажность материала конструкции в процессе эксплуатации более 22 %; ",
           "- относительная влажность воздуха - без ограничений;",
           "- температура воздуха - без ограничений."}}}};
}

Explanation ResponsibilityClasses() {
    return {"Класс ответственности",
            QSize(417, 315),
            {{"1 класс",
              {"Конструкции для зданий I уровня ответственности, используемых в качестве "
               "несущих, когда выход из строя конструкции вызывает разрушение здания и "
               "сооружения или его части, что связано с большими материальными или людскими "
               "потерями. К ним относятся большепролетные конструкции спортивно-зрелищных, "
               "торговых, жилых и общественных зданий и сооружений, как правило, "
               "индивидуального проектирования."}},
             {"2 класс",
              {"Конструкции для зданий II уровня ответственности. К ним относятся конструкции "
               "производственных, складских и т.п. зданий."}},
             {"3 класс",
              {"Преимущественно ненесущие конструкции для зданий III уровня ответственности, к "
               "которым относятся брусья стен, каркасы ограждающих конструкций панелей, "
               "архитектурно-декоративные и другие элементы."}}}};
}

Explanation UseClasses() {
    return {"Класс условий эксплуатации (СП 64.13330.2017, табл. 1, прил. А)",
            QSize(460, 470),
            {{"1а (mв = 1)",
              {"Влажность древесины до 8 %: отапливаемые помещения с сухим режимом "
               "(относительная влажность воздуха до 50 %)."}},
             {"1б (mв = 1)",
              {"Влажность древесины до 10 %: отапливаемые помещения с нормальным режимом "
               "(влажность воздуха 50-60 %) - жилые и общественные здания."}},
             {"2 (mв = 1)",
              {"Влажность древесины до 12 %: отапливаемые помещения с влажным режимом "
               "(влажность воздуха 61-75 %), неотапливаемые помещения внутри здания."}},
             {"3 (mв = 0,9)",
              {"Влажность древесины до 15 %: неотапливаемые помещения, чердаки, конструкции "
               "под навесом (влажность воздуха 76-95 %)."}},
             {"4а (mв = 0,85)",
              {"Влажность древесины до 20 %: на открытом воздухе, с периодическим "
               "увлажнением."}},
             {"4б (mв = 0,75)",
              {"Влажность древесины более 20 %: постоянное увлажнение, в грунте или в "
               "воде."}}}};
}

Explanation ConsequenceClasses() {
    return {"Класс сооружения (ГОСТ 27751-2014)",
            QSize(440, 330),
            {{"КС-3 (повышенный), γn = 1,1",
              {"Особо опасные, технически сложные и уникальные объекты: большепролетные "
               "покрытия, здания с массовым пребыванием людей, сооружения, отказ которых ведет "
               "к тяжелым последствиям."}},
             {"КС-2 (нормальный), γn = 1",
              {"Все здания и сооружения, не относящиеся к классам КС-3 и КС-1: жилые, "
               "общественные, производственные здания."}},
             {"КС-1 (пониженный), γn = 0,8",
              {"Сооружения с ограниченным пребыванием людей: теплицы, парники, склады "
               "сезонного хранения, временные сооружения."}}}};
}

Explanation ExplanationOf(ClassExplanation kind) {
    switch (kind) {
    case ClassExplanation::ServiceClass:
        return ServiceClasses();
    case ClassExplanation::ResponsibilityClass:
        return ResponsibilityClasses();
    case ClassExplanation::UseClass:
        return UseClasses();
    case ClassExplanation::ConsequenceClass:
        break;
    }
    return ConsequenceClasses();
}

} // namespace

ClassExplanationDialog::ClassExplanationDialog(ClassExplanation kind, QWidget* parent)
    : InfoDialog(QString::fromUtf8(ExplanationOf(kind).Caption), ExplanationOf(kind).ClientSize,
                 parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(2);
    for (const ClassText& text : ExplanationOf(kind).Classes) {
        auto* heading = new QLabel(QString::fromUtf8(text.Heading), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);
        for (const char* line : text.Lines) {
            auto* label = new QLabel(QString::fromUtf8(line), this);
            label->setWordWrap(true);
            label->setIndent(14);
            layout->addWidget(label);
        }
        layout->addSpacing(4);
    }
    layout->addStretch();
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setAutoDefault(false);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace balka
