#include "line/report/number_list.h"

#include <cstddef>

std::string NumberList(const std::vector<int>& numbers)
{
    std::string list;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1) {
            ++end;
        }
        if (!list.empty()) {
            list += ", ";
        }
        list += std::to_string(numbers[i]);
        if (end >= i + 2) {
            list += "–" + std::to_string(numbers[end]);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return list;
}
