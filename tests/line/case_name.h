#pragma once

#include <gtest/gtest.h>

#include <string>

// Names the instances of a parameterised test after the name field of their case.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
