#include "line/text/label_without_unit.h"

std::string LabelWithoutUnit(std::string_view label)
{
    const std::size_t unit = label.rfind(" (");
    return std::string(unit != std::string_view::npos && label.ends_with(')') ? label.substr(0, unit) : label);
}
