#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A file name made of a title typed by the user (UTF-8): every character a
// file system or a file dialog refuses or reads as a separator ( / \ : * ? " < >
// | ) and every control character becomes "_", as does a byte that is not
// UTF-8; the name keeps at most MaxFileNameCharacters characters, never part of
// one, and loses its trailing dots and spaces. Empty when nothing is left.
std::string FileNameFromTitle(std::string_view title);

inline constexpr std::size_t MaxFileNameCharacters = 150;
