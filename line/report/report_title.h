#pragma once

#include <string>
#include <vector>

#include "line/jobs/job.h"
#include "line/report/report_content.h"

// The title block of the printed sheet and the name of its document.

// "Объект", "Заказчик", "Монтажная организация", "Составил" and "Дата
// расчета", each only when filled in; a job without a date has "Дата печати",
// the day of printedAt ("ДД.ММ.ГГГГ ЧЧ:ММ"), when it is printed.
std::vector<ReportField> TitleFields(const JobTitle& title, const std::string& printedAt);

// The title of the sheet's document: the object, else the job file's name,
// else SheetHeading.
std::string DocumentTitle(const ReportContent& content);

// The name, without extension, proposed for a file of the job (its job file,
// its sheet's PDF): the object as FileNameFromTitle makes it a file's name,
// else SheetHeading.
std::string ProposedFileName(const JobTitle& title);
