#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "line/jobs/job_file.h"

// What the command line tells on standard error, one message a line. A message
// about a file begins with the file's name as it was given.

inline constexpr const char* StandardInputName = "стандартный ввод";
inline constexpr const char* StandardOutputName = "стандартный вывод";

inline constexpr const char* FileNotFoundReason = "файл не найден";
inline constexpr const char* FileNotReadReason = "не удалось прочитать файл";
inline constexpr const char* FileNotWrittenReason = "не удалось записать файл";

inline constexpr const char* NoCommandMessage = "укажите --calculate ФАЙЛ, --check ФАЙЛ или --report ФАЙЛ";
inline constexpr const char* TwoCommandsMessage = "укажите только одно из --calculate, --check, --report";
inline constexpr const char* CableWithoutCheckMessage = "--cable указывается только с --check или --report";
inline constexpr const char* ReportWithoutOutputMessage = "для --report укажите --output ОТЧЕТ.pdf";

// A text from a file or the command line as a message may show it: control
// characters (below U+0020, U+007F to U+009F, and the bytes 0x80 to 0x9F that
// are no part of a UTF-8 character) become "\x1b", two lowercase hex digits,
// so that a text never drives the terminal.
std::string ShownText(std::string_view text);

// Why a file operation failed, in Russian, from its errno value: the common
// causes have their own words; any other gives systemText, the system's own,
// or fallback when that is empty.
std::string FileErrorReason(int errorNumber, std::string_view systemText, std::string_view fallback);

// "<name>: <reason>", the name as ShownText shows it.
std::string FileMessage(std::string_view name, std::string_view reason);

// "<name>: строка 4: нет строки заголовка"
std::string FileMessage(std::string_view name, const JobFileError& error);

// The error box's text for a fault: its message with the full stop the box adds
// ("Floating point overflow.").
std::string FaultText(std::string_view fault);

// "<name>: строка 5, столбец 3: значение «x» не принято"; without a place in
// the file, "<name>: значение «x» не принято".
std::string RejectionMessage(std::string_view name, const std::optional<TextPlace>& place, std::string_view text);

// "--cable: «x» не сечение в мм² и не размер AWG"
std::string BadCableMessage(std::string_view text);

// "--separator: «;» не «,» и не «.»"
std::string BadSeparatorMessage(std::string_view text);

// "--method указывается только с --check или --report"
std::string OptionWithoutCheckMessage(std::string_view option);

// "--feed указывается только с --check"
std::string OptionOnlyWithCheckMessage(std::string_view option);

// "--method: «x» не подходит; можно A1, A2, B1, B2, C, E, cord"
std::string BadOptionValueMessage(std::string_view option, std::string_view text, std::string_view allowed);

// A conductor temperature for no conductor stated.
inline constexpr const char* TemperatureWithoutConductorMessage =
    "--conductor-temperature указывается только с --material или --class, если задание не указывает жилу";

// "лишний аргумент «x»"
std::string ExtraArgumentMessage(std::string_view argument);

// "--output: пустое имя файла"
std::string EmptyFileNameMessage(std::string_view option);

// "--output указан больше одного раза"
std::string RepeatedOptionMessage(std::string_view option);

// "--output: «x» — файл задания: ..." for an output that would replace the job
// file it is made from; holdsMore tells that the file holds more than the job
// written back (JobReadResult::HoldsMore).
std::string OutputIsInputMessage(std::string_view output, bool holdsMore = false);
