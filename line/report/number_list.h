#pragma once

#include <string>
#include <vector>

// "5", "4, 5", "2, 4–7": numbers in ascending order, runs of three or more as
// a range.
std::string NumberList(const std::vector<int>& numbers);
