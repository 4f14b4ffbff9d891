#include "line/report/report_title.h"

#include "line/text/file_name_from_title.h"

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<ReportField> TitleFields(const JobTitle& title, const std::string& printedAt)
{
    std::vector<ReportField> fields;
    for (const auto& [label, value] :
         {std::pair{"Объект", &title.Object}, std::pair{"Заказчик", &title.Customer},
          std::pair{"Монтажная организация", &title.Installer}, std::pair{"Составил", &title.DrawnUpBy}}) {
        if (std::string text = Trimmed(*value); !text.empty()) {
            fields.push_back({label, std::move(text)});
        }
    }
    if (std::string date = Trimmed(title.Date); !date.empty()) {
        fields.push_back({"Дата расчета", std::move(date)});
    } else if (!printedAt.empty()) {
        fields.push_back({"Дата печати", printedAt.substr(0, printedAt.find(' '))});
    }
    return fields;
}

std::string DocumentTitle(const ReportContent& content)
{
    if (std::string object = Trimmed(content.Title.Object); !object.empty()) {
        return object;
    }
    return content.JobFileName.empty() ? SheetHeading : content.JobFileName;
}

std::string ProposedFileName(const JobTitle& title)
{
    std::string name = FileNameFromTitle(Trimmed(title.Object));
    return name.empty() ? SheetHeading : name;
}
