#pragma once

#include <string>

class QDateTime;
class QPagedPaintDevice;
struct ReportContent;

// The printed report of a calculation, in Russian: heading with the title
// block, the inputs and what the check assumed, the job file's rejected
// texts, every row of the table, the voltage chart and the drawing of the line
// (the wiring diagram for a plain chain, else its network), one cable for the
// whole line with its verdict, and lines to sign on. Text is
// drawn as text (selectable, its font embedded in a PDF), and the pictures as
// vectors. A table longer than a page goes on over the next pages with its
// heading repeated; every page is numbered.

// A4 portrait with margins of 15 mm, the page the report is laid out for.
void SetUpReportPage(QPagedPaintDevice& device);

// Prints content on device, which no painter is active on, from its current
// (first) page, laid out within the page's paint rectangle. Throws
// std::runtime_error when the device cannot be painted on.
void PrintReport(QPagedPaintDevice& device, const ReportContent& content);

// The time a report is printed at, as the heading shows it: "ДД.ММ.ГГГГ ЧЧ:ММ".
std::string PrintedAtText(const QDateTime& time);
