#include "line/cli/command_messages.h"

#include <cerrno>

#include "line/cable/standard_sizes.h"
#include "line/text/number_to_text.h"

namespace {

std::string Quoted(std::string_view text)
{
    return "«" + ShownText(text) + "»";
}

void AppendEscaped(std::string& shown, unsigned char byte)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    shown += "\\x";
    shown += Digits[byte >> 4U];
    shown += Digits[byte & 0xFU];
}

// The length of the UTF-8 character that begins at text[at], or 0 when the
// bytes there are none.
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(text[next]) & 0xC0U) != 0x80)
            return 0;
    }
    return length;
}

}  // namespace

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8Length(text, at);
        if (length == 0) {
            // Not UTF-8: a byte that an 8-bit terminal takes as a control is escaped.
            if (byte >= 0x80 && byte <= 0x9F)
                AppendEscaped(shown, byte);
            else
                shown += text[at];
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscaped(shown, byte);
            ++at;
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
            AppendEscaped(shown, static_cast<unsigned char>(text[at + 1]));
            at += 2;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

std::string FileErrorReason(int errorNumber, std::string_view systemText, std::string_view fallback)
{
    switch (errorNumber) {
    case ENOENT:
        return "нет такого файла или папки";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EROFS:
        return "файловая система только для чтения";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "нет места на диске";
    case EISDIR:
        return "это папка, а не файл";
    case EFBIG:
        return "файл слишком большой";
    default:
        return std::string(systemText.empty() ? fallback : systemText);
    }
}

std::string FileMessage(std::string_view name, std::string_view reason)
{
    return ShownText(name) + ": " + std::string(reason);
}

std::string FileMessage(std::string_view name, const JobFileError& error)
{
    // A reason may quote a value of the file.
    return FileMessage(name, ShownText(error.Message()));
}

std::string FaultText(std::string_view fault)
{
    // The box adds the stop after a last character above "." only, and a
    // UTF-8 byte past ASCII is above it like the character it ends.
    std::string text(fault);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

std::string RejectionMessage(std::string_view name, const std::optional<TextPlace>& place, std::string_view text)
{
    std::string message = ShownText(name);
    if (place) {
        message += ": строка " + std::to_string(place->Line) + ", столбец " + std::to_string(place->Column);
    }
    return message + ": значение " + Quoted(text) + " не принято";
}

std::string BadCableMessage(std::string_view text)
{
    return "--cable: " + Quoted(text) + " не сечение в мм² и не размер AWG";
}

std::string OptionWithoutCheckMessage(std::string_view option)
{
    return std::string(option) + " указывается только с --check или --report";
}

std::string OptionOnlyWithCheckMessage(std::string_view option)
{
    return std::string(option) + " указывается только с --check";
}

std::string BadOptionValueMessage(std::string_view option, std::string_view text, std::string_view allowed)
{
    return std::string(option) + ": " + Quoted(text) + " не подходит; можно " + std::string(allowed);
}

std::string BadSeparatorMessage(std::string_view text)
{
    return "--separator: " + Quoted(text) + " не «,» и не «.»";
}

std::string ExtraArgumentMessage(std::string_view argument)
{
    return "лишний аргумент " + Quoted(argument);
}

std::string EmptyFileNameMessage(std::string_view option)
{
    return std::string(option) + ": пустое имя файла";
}

std::string RepeatedOptionMessage(std::string_view option)
{
    return std::string(option) + " указан больше одного раза";
}

std::string OutputIsInputMessage(std::string_view output, bool holdsMore)
{
    std::string message = "--output: " + Quoted(output) + " — файл задания";
    if (holdsMore)
        message += ", в нем есть то, что не записывается обратно (разделитель, поля, номера строк)";
    return message + "; укажите другой файл";
}
